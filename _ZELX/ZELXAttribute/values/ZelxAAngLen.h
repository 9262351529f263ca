#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxIObjectAttribute.h"

/// An angle and a length: `ZELX_PAR_ANG` and `ZELX_PAR_LEN`.
class ZELXATTRIBUTE_EXPORT ZelxAAngLen : public ZelxIObjectAttribute
{
public:
    static const long _version;

    using ZelxIObjectAttribute::GetValue;
    using ZelxIObjectAttribute::SetValue;
    bool GetValue(long par, double& out, int index) const override;
    bool SetValue(long par, double value, int index) override;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    double m_angle = 0.0;
    double m_length = 0.0;

    /// Every parameter, in the order in which the record files them.
    template <class Self>
    static auto Params(Self& self);
};
