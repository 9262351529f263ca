/*
 * Binds the value template to `long` and its parameter and adds filing. The value itself lives in
 * the template, so the filing methods here work directly on the inherited field.
 */
#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTValueAttribute.h"
#include "zelx_paramList.h"

/// A 32-bit integer.
class ZELXATTRIBUTE_EXPORT ZelxALong : public ZelxTValueAttribute<long, ZELX_PAR_LONG>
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
