#pragma once

// What contours and profiles share as data objects.

#include "HwIData.h"
#include "ListAttribute.h"
#include "ZELTObjectMaps.h"
#include "ZelxProfileNumbers.h"
#include "zelx_objList.h"

inline const wchar_t* FormworkTypeName(long objectType)
{
    return GetObjectMaps(ZELTCONTEXT_FORMWORK)->Num2Obj(objectType).GetString();
}

/// Answers the parameter by which an attribute hands itself out as a data object.
inline bool GetDataObject(const HwIData& self, long par, HwIData*& out)
{
    if (par != ZelxPar::kDataObject)
        return false;
    out = const_cast<HwIData*>(&self);
    return true;
}
