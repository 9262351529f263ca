#pragma once

#include "ZeltBaseAttribute.h"

/// The base of the formwork family's attributes. Each files itself to DWG; one that keeps the
/// defaults below has no DXF form.
class ZEL_INTERFACE ZelxIObjectAttribute : public ZeltBaseAttribute
{
public:
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* /*filer*/) override { return Kvad::eOk; }
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* /*filer*/) const override { return Kvad::eOk; }
    const wchar_t* GetDxfName() const override { return L""; }
};
