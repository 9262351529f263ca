#pragma once

#include "KvDbObjectId.h"
#include "KvGePoint3d.h"

/// A dimension point as the modules that draw dimensions collect it.
struct Zelx3dPnt
{
    KvGePoint3d point;
    long attrib = 0;
    double height = 0.0;
    double width = 0.0;
    double sill = 0.0;
    KvDbObjectId holeId;
    long clientValue = 0;
};
