#pragma once

#include <cstdint>

/// The data type of a template parameter. Values without a name occur too, and are kept as they are.
enum DATA_TYPE : std::int32_t
{
    D_DOUBLE = 1,
    D_INT = 2,
    D_STRING = 3,
    D_BOOL = 4,
    D_SHORT = 5,
    D_CHAR = 6,
    D_LONG = 7,
    D_ANGLE = 8,
    D_LABEL = 9,
    D_POINT2D = 10,
    D_POINT3D = 11,
    D_PLOTTABLESTYLE = 12,
    D_LINEWEIGHT = 13,
    D_ARROWHEAD = 14,
    D_COLOR = 15,
    D_PLOTNAMESTYLE = 16,
    D_HWIDATA = 17,
    D_TEXTNAMESTYLE = 18,
    D_BITMAP = 19,
    D_MATRIX2D = 20,
    D_MATRIX3D = 21,
    D_OBJECTID = 22,
    D_ENUM = 23,
    D_LINETYPESTYLE = 24,
    D_ANGLE_UCS = 25,
};
