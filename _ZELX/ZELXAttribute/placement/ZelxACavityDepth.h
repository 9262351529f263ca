#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTPlacementAttribute.h"
#include "zelx_paramList.h"

/// The depth of a cavity, and the type of that measure.
class ZELXATTRIBUTE_EXPORT ZelxACavityDepth
    : public ZelxTPlacementAttribute<long, ZELX_PAR_TYPE, ZELX_PAR_DEPTH>
{
public:
    static const long _version;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;
};
