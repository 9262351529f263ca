#pragma once

#include "ZeltBaseAttribute.h"

/// The base of the formwork family's attributes. Each files itself to DWG; one that keeps the
/// defaults below has no DXF form.
///
/// A reader takes every version up to its own, 0 and below included, and answers `eNewerVersion` for a
/// later one. A DXF reader that does not stand at its subclass marker reads nothing and answers the filer's
/// status. One that collects its groups in any order answers `eEndOfFile` on success, any other `eOk`.
///
/// The classes that have a DXF name share one buffer for it, which each `GetDxfName` overwrites.
class ZEL_INTERFACE ZelxIObjectAttribute : public ZeltBaseAttribute
{
public:
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* /*filer*/) override { return Kvad::eOk; }
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* /*filer*/) const override { return Kvad::eOk; }
    const wchar_t* GetDxfName() const override { return L""; }
};
