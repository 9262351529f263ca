#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTTextAttribute.h"
#include "zelx_paramList.h"

/// The name of an entity's representation, or none. Exact spelling: clients and drawings use it.
class ZELXATTRIBUTE_EXPORT ZelxAReprezentation : public ZelxTTextAttribute<ZELX_PAR_REPREZENTATION>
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
