#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxALong.h"
#include "ZelxIObjectAttribute.h"

/// A priority in two parts. Priorities are ordered by their value and, within one value, the higher
/// numerator is the lower priority. It has no parameters of its own and no DXF form.
class ZELXATTRIBUTE_EXPORT ZelxAPriority : public ZelxIObjectAttribute
{
public:
    static const short m_nLastVersion;

    long GetNumerator() const { return m_Numerator.Get(); }
    void SetNumerator(long numerator) { m_Numerator.Set(numerator); }

    bool operator==(const ZelxAPriority& other) const;
    bool operator<(const ZelxAPriority& other) const;
    bool operator>(const ZelxAPriority& other) const { return other < *this; }

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    ZelxALong m_Value;
    ZelxALong m_Numerator;
};
