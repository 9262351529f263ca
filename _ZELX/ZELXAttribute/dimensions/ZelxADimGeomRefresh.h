#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxIDimAttribute.h"
#include "ZelxUnnamedParams.h"

/// Two settings for refreshing a dimension's geometry: `ZelxPar::kDimFirstRefresh` and
/// `ZelxPar::kDimSecondRefresh`. They are filed as booleans.
class ZELXATTRIBUTE_EXPORT ZelxADimGeomRefresh : public ZelxIDimAttribute
{
public:
    static const long m_nLastVersion;

    using ZelxIDimAttribute::GetValue;
    using ZelxIDimAttribute::SetValue;
    bool GetValue(long par, long& out, int index) const override;
    bool SetValue(long par, long value, int index) override;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    long m_first = 0;
    long m_second = 0;

    /// Every parameter, by its number.
    template <class Self>
    static auto Params(Self& self);
};
