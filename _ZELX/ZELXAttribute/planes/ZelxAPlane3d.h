#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTPointsAttribute.h"

/// A plane given by four points.
class ZELXATTRIBUTE_EXPORT ZelxAPlane3d : public ZelxTPointsAttribute<4>
{
public:
    static const long _version;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;
};
