#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxIObjectAttribute.h"

/// The corners of a box in the plane: `ZELX_PAR_POINT_MIN` and `ZELX_PAR_POINT_MAX`.
class ZELXATTRIBUTE_EXPORT ZelxAExtents2d : public ZelxIObjectAttribute
{
public:
    static const long _version;

    using ZelxIObjectAttribute::GetValue;
    using ZelxIObjectAttribute::SetValue;
    bool GetValue(long par, KvGePoint2d& out, int index) const override;
    bool SetValue(long par, const KvGePoint2d& value, int index) override;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    KvGePoint2d m_minimum;
    KvGePoint2d m_maximum;

    /// Every parameter, in the order in which the record files them.
    template <class Self>
    static auto Params(Self& self);
};
