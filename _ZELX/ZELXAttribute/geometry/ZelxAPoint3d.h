#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTValueAttribute.h"
#include "zelx_paramList.h"

/// A point in space.
class ZELXATTRIBUTE_EXPORT ZelxAPoint3d : public ZelxTValueAttribute<KvGePoint3d, ZELX_PAR_POINT>
{
public:
    static const long _version;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    /// Answers `eEndOfFile` on success.
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;
};
