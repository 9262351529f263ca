#pragma once

#include "ZelxIObjectAttribute.h"

/// The base of the dimension attributes. They have a DXF name, but nothing of them is filed to DXF.
class ZEL_INTERFACE ZelxIDimAttribute : public ZelxIObjectAttribute
{
public:
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override
    {
        return filer ? filer->filerStatus() : Kvad::eNoFiler;
    }
};
