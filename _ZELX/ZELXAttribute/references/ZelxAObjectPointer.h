#pragma once

#include "HwIAttribute.h"
#include "ZELXAttribute_export.h"

/// Points to a data object that it does not own: `ZELX_PAR_OBJECTDATA`, which can only be read.
/// It is not filed.
class ZELXATTRIBUTE_EXPORT ZelxAObjectPointer : public HwIAttribute
{
public:
    ZelxAObjectPointer(HwIData* data = nullptr) : m_data(data) {}

    /// Points to `data` from now on.
    ZelxAObjectPointer& operator()(HwIData* data);

    using HwIAttribute::GetValue;
    bool GetValue(long par, HwIData*& out, int index) const override;

private:
    HwIData* m_data;
};
