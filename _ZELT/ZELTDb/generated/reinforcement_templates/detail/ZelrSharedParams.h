#pragma once

// The parameter lists that reinforcement templates of several topics have in common.

#include "detail/TemplateTable.h"
#include "zelr_units.h"

namespace TemplateTable::Reinforcement {

constexpr Params kPointSpacingParams = {
    {830, D_DOUBLE, ZELRUnit::Spacing},
    {832, D_INT},
    {834, D_DOUBLE, ZELRUnit::ReinfSurface},
    {835, D_DOUBLE, ZELRUnit::Spacing},
    {836, D_DOUBLE, ZELRUnit::Spacing},
    {833, D_DOUBLE, ZELRUnit::BarLength},
};

constexpr Params kDescriptionParams = {
    {2024, D_LONG},
    {2023, D_STRING},
    {1213, D_LONG},
    {1214, D_SHORT},
    {1215, D_SHORT},
    {1217, D_SHORT},
    {1218, D_SHORT},
    {1219, D_SHORT},
    {1221, D_SHORT},
    {1222, D_SHORT},
    {1223, D_SHORT},
    {1250, D_SHORT},
    {1230, D_SHORT},
    {1216, D_STRING},
    {1220, D_STRING},
    {1231, D_STRING},
    {1225, D_STRING},
    {1224, D_SHORT},
    {1232, D_SHORT},
    {1247, D_SHORT},
    {1248, D_STRING},
    {1249, D_STRING},
};

constexpr Params kAttr301Params = {
    {602, D_POINT3D},
    {603, D_LONG},
    {1236, D_ANGLE, ZELRUnit::Angle},
};

constexpr Params kBarAxisParams = {
    {608, D_POINT3D},
    {609, D_POINT3D},
    {615, D_DOUBLE, ZELRUnit::Cover},
    {610, D_POINT3D},
    {618, D_LONG},
    {614, D_DOUBLE, ZELRUnit::Cover},
    {612, D_BOOL},
    {613, D_BOOL},
    {619, D_LONG},
    {2210, D_DOUBLE, ZELRUnit::BarLength},
    {622, D_DOUBLE},
    {623, D_LONG},
    {624, D_LONG},
};

constexpr Params kAttr1505Params = {
    {1239, D_STRING},
    {806, D_STRING},
    {2311, D_DOUBLE, ZELRUnit::BarDiameter},
    {2312, D_DOUBLE, ZELRUnit::BarDiameter},
    {2313, D_DOUBLE, ZELRUnit::BarLength},
    {2314, D_DOUBLE, ZELRUnit::BarLength},
    {2315, D_DOUBLE, ZELRUnit::Spacing},
    {2316, D_DOUBLE, ZELRUnit::Spacing},
    {2317, D_DOUBLE, ZELRUnit::Spacing},
    {2318, D_DOUBLE, ZELRUnit::Spacing},
};

} // namespace TemplateTable::Reinforcement
