#pragma once

// The reinforcement templates of the descriptions of bars, meshes and profiles.

#include "ZelrSharedParams.h"
#include "detail/TemplateTable.h"
#include "zelr_objList.h"
#include "zelr_units.h"

namespace TemplateTable::Reinforcement {

constexpr Params kAttr328Params = {
    {2101, D_BOOL},
    {1241, D_BOOL},
    {2208, D_DOUBLE},
    {602, D_POINT3D},
};

constexpr ObjectRow kBarshapedesc = {ZELR_OBJ_BARSHAPEDESC, {
    {313, kSingle, {{1233, D_HWIDATA}}},
    {300, kSingle, kDescriptionParams},
    {301, kSingle, kAttr301Params},
    {305, kSingle, kAttr301Params},
    {502, kSingle, {{602, D_POINT3D}}},
    {500, kSingle, {{600, D_LONG}}},
    {310, kSingle, {{605, D_BOOL}}},
    {308, kSingle, {
        {602, D_POINT3D},
        {1236, D_ANGLE, ZELRUnit::Angle},
    }},
    {330, kSingle, {{605, D_LONG}}},
}};

constexpr ObjectRow kBarddesc = {ZELR_OBJ_BARDDESC, {
    {313, kSingle, {{1233, D_HWIDATA}}},
    {300, kList, kDescriptionParams},
    {305, kList, kAttr301Params},
    {500, kSingle, {{600, D_LONG}}},
    {502, kList, {{602, D_POINT3D}}},
    {314, kSingle, {{605, D_LONG}}},
    {310, kSingle, {{605, D_BOOL}}},
    {301, kSingle, kAttr301Params},
    {328, kSingle, kAttr328Params},
    {517, kSingle, {
        {1245, D_POINT3D},
        {1246, D_ENUM},
    }},
}};

// Attribute 301 stands twice: a look-up finds the first, a walk meets both.
constexpr ObjectRow kObject603 = {603, {
    {300, kList, kDescriptionParams},
    {215, kSingle, {{600, D_LONG}}},
    {313, kSingle, {{1233, D_HWIDATA}}},
    {305, kList, kAttr301Params},
    {502, kList, {{602, D_POINT3D}}},
    {301, kList, {{602, D_POINT3D}}},
    {314, kSingle, {{605, D_LONG}}},
    {310, kSingle, {{605, D_BOOL}}},
    {301, kSingle, kAttr301Params},
}};

constexpr ObjectRow kSurfaceDescDialog = {ZELR_OBJ_SURFACE_DESC_DIALOG, {
    {313, kSingle, {{1233, D_HWIDATA}}},
    {324, kSingle, {{605, D_LONG}}},
    {314, kSingle, {{605, D_LONG}}},
    {300, kSingle, {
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
        {1230, D_SHORT},
        {1250, D_SHORT},
        {1216, D_STRING},
        {1220, D_STRING},
        {1231, D_STRING},
        {1225, D_STRING},
        {1224, D_SHORT},
        {1232, D_SHORT},
        {1247, D_SHORT},
        {1248, D_STRING},
        {1249, D_STRING},
    }},
    {301, kSingle, kAttr301Params},
    {502, kSingle, {{602, D_POINT3D}}},
    {500, kSingle, {{600, D_LONG}}},
    {305, kSingle, kAttr301Params},
    {310, kSingle, {{605, D_BOOL}}},
    {328, kSingle, kAttr328Params},
    {517, kSingle, {
        {1245, D_POINT3D},
        {1246, D_ENUM},
    }},
}};

constexpr ObjectRow kNetsideDesc = {ZELR_OBJ_NETSIDE_DESC, {
    {313, kSingle, {{1233, D_HWIDATA}}},
    {300, kSingle, kDescriptionParams},
    {301, kSingle, kAttr301Params},
    {305, kSingle, kAttr301Params},
    {502, kSingle, {{602, D_POINT3D}}},
    {310, kSingle, {{605, D_BOOL}}},
    {308, kSingle, {
        {602, D_POINT3D},
        {1236, D_ANGLE, ZELRUnit::Angle},
    }},
    {500, kSingle, {{600, D_LONG}}},
    {330, kSingle, {{605, D_LONG}}},
}};

constexpr ObjectRow kObject606 = {606, {
    {300, kSingle, kDescriptionParams},
    {301, kSingle, kAttr301Params},
    {328, kSingle, kAttr328Params},
    {314, kSingle, {{605, D_LONG}}},
    {502, kSingle, {{602, D_POINT3D}}},
    {500, kSingle, {{600, D_LONG}}},
    {305, kSingle, kAttr301Params},
    {310, kSingle, {{605, D_BOOL}}},
    {313, kSingle, {{1233, D_HWIDATA}}},
}};

constexpr ObjectRow kPolarDescDialog = {ZELR_OBJ_POLAR_DESC_DIALOG, {
    {300, kSingle, kDescriptionParams},
    {313, kSingle, {{1233, D_HWIDATA}}},
    {314, kSingle, {{605, D_LONG}}},
    {502, kList, {{602, D_POINT3D}}},
}};

constexpr ObjectRow kRadialDescDialog = {ZELR_OBJ_RADIAL_DESC_DIALOG, {
    {300, kSingle, kDescriptionParams},
    {313, kSingle, {{1233, D_HWIDATA}}},
    {314, kSingle, {{605, D_LONG}}},
    {502, kList, {{602, D_POINT3D}}},
}};

constexpr ObjectRow kPolylineDesc = {ZELR_OBJ_POLYLINE_DESC, {
    {313, kSingle, {{1233, D_HWIDATA}}},
    {300, kList, kDescriptionParams},
    {305, kList, kAttr301Params},
    {301, kSingle, kAttr301Params},
    {517, kSingle, {
        {1245, D_POINT3D},
        {1246, D_ENUM},
    }},
    {500, kSingle, {{600, D_LONG}}},
    {502, kList, {{602, D_POINT3D}}},
    {314, kSingle, {{605, D_LONG}}},
    {310, kSingle, {{605, D_BOOL}}},
    {328, kSingle, kAttr328Params},
}};

constexpr ObjectRow kReSteelviewdesc = {ZELR_OBJ_RE_STEELVIEWDESC, {
    {300, kSingle, kDescriptionParams},
    {502, kSingle, {{602, D_POINT3D}}},
    {301, kSingle, kAttr301Params},
    {330, kSingle, {{605, D_LONG}}},
    {500, kSingle, {{600, D_LONG}}},
    {305, kSingle, kAttr301Params},
    {310, kSingle, {{605, D_BOOL}}},
    {308, kSingle, {
        {602, D_POINT3D},
        {1236, D_ANGLE, ZELRUnit::Angle},
    }},
    {313, kSingle, {{1233, D_HWIDATA}}},
}};

constexpr ObjectRow kReSteelsectiondesc = {ZELR_OBJ_RE_STEELSECTIONDESC, {
    {300, kSingle, kDescriptionParams},
    {502, kSingle, {{602, D_POINT3D}}},
    {301, kSingle, kAttr301Params},
    {330, kSingle, {{605, D_LONG}}},
    {500, kSingle, {{600, D_LONG}}},
    {305, kSingle, kAttr301Params},
    {310, kSingle, {{605, D_BOOL}}},
    {313, kSingle, {{1233, D_HWIDATA}}},
    {308, kSingle, {
        {602, D_POINT3D},
        {1236, D_ANGLE, ZELRUnit::Angle},
    }},
}};

} // namespace TemplateTable::Reinforcement
