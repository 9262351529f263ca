#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxAAbstractPlane3d.h"

/// A plane of three points together with the side to which its normal points.
///
/// `ZELX_PAR_VECTOR`, taken as a point, reads the normal. Writing it turns the plane over when the given
/// direction points to the other side, and answers false whether it did or not.
class ZELXATTRIBUTE_EXPORT ZelxAAbstractHalfplane3d : public ZelxAAbstractPlane3d
{
public:
    static const long _version;

    using ZelxAAbstractPlane3d::GetValue;
    using ZelxAAbstractPlane3d::SetValue;
    bool GetValue(long par, KvGePoint3d& out, int index) const override;
    bool SetValue(long par, const KvGePoint3d& value, int index) override;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

protected:
    /// Not normalised.
    KvGeVector3d GetNormal() const;
};
