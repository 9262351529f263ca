#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTPlacementAttribute.h"
#include "zelx_paramList.h"

/// The level object on which an element is placed, and its offset from it.
class ZELXATTRIBUTE_EXPORT ZelxADefLevel
    : public ZelxTPlacementAttribute<KvDbObjectId, ZELX_PAR_PLANE_POINTER, ZELX_PAR_OFFSET>
{
public:
    static const long _version;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;
};
