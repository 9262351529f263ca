/*
 * Binds the value template to `double` and its parameter and adds filing. The template holds the
 * value; this class supplies the record's version and name.
 */
#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTValueAttribute.h"
#include "zelx_paramList.h"

/// A real number.
class ZELXATTRIBUTE_EXPORT ZelxADouble : public ZelxTValueAttribute<double, ZELX_PAR_DOUBLE>
{
public:
    static const long _version;

    ZelxADouble() = default;
    // The value belongs to the base class, so it is assigned rather than initialised here.
    explicit ZelxADouble(double value) { m_value = value; }

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    /// Answers `eEndOfFile` on success.
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;
};
