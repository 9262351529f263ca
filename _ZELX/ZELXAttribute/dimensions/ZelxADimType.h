#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxIDimAttribute.h"

/// Which groups of dimension lines to draw: the `ZELX_PAR_DIMGR_` flags, each read as 0 or 1.
class ZELXATTRIBUTE_EXPORT ZelxADimType : public ZelxIDimAttribute
{
public:
    static const long _version;

    using ZelxIDimAttribute::GetValue;
    using ZelxIDimAttribute::SetValue;
    bool GetValue(long par, long& out, int index) const override;
    bool SetValue(long par, long value, int index) override;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    bool m_total = true;
    bool m_linePoints = false;
    bool m_holePoints = false;
    bool m_axisPoints = false;
    bool m_connectionPoints = false;

    /// Every parameter, in the order in which the newest record files them.
    template <class Self>
    static auto Params(Self& self);
};
