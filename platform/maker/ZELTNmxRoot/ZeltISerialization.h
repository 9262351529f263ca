#pragma once

#include "KvDbDwgFiler.h"
#include "KvDbDxfFiler.h"
#include "ZELTNmxRoot_export.h"

/// A value that files itself into drawings.
class ZELTNMXROOT_EXPORT ZeltISerialization
{
public:
    virtual ~ZeltISerialization();

    virtual Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) = 0;
    virtual Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const = 0;
    virtual Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) = 0;
    virtual Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const = 0;

    /// The name in the class's DXF subclass marker.
    virtual const wchar_t* GetDxfName() const = 0;

protected:
    ZeltISerialization() = default;
    ZeltISerialization(const ZeltISerialization&) = default;
    ZeltISerialization& operator=(const ZeltISerialization&) = default;
};
