#pragma once

// The formwork templates of the openings and cavities.

#include "ZelxSharedParams.h"
#include "detail/TemplateTable.h"
#include "zelx_attribList.h"
#include "zelx_objList.h"
#include "zelx_paramList.h"
#include "zelx_units.h"

namespace TemplateTable::Formwork {

constexpr ObjectRow kCavityWall = {ZELX_OBJ_CAVITY_WALL_ENT, {
    {ZELX_ATT_MASTER, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {508, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_LOCATION, kSingle, {
        {ZELX_PAR_DISTANCE, D_DOUBLE, ZELXUnit::Length},
        {ZELX_PAR_TYPE, D_ENUM},
    }},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_POINT, kSingle, {{ZELX_PAR_POINT, D_POINT2D}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_DEPTH, kSingle, {
        {ZELX_PAR_TYPE, D_ENUM},
        {ZELX_PAR_DEPTH, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_SECTION_IS_MIRROR, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
}};

constexpr ObjectRow kCavityPlate = {ZELX_OBJ_CAVITY_PLATE_ENT, {
    {ZELX_ATT_DEPTH, kSingle, {
        {ZELX_PAR_TYPE, D_ENUM},
        {ZELX_PAR_DEPTH, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_MASTER, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_POINT, kSingle, {{ZELX_PAR_POINT, D_POINT2D}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_EDGE_FACE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
}};

constexpr ObjectRow kWindowOpening = {ZELX_OBJ_WINDOW_OPENING_ENT, {
    {508, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_LOCATION, kSingle, {
        {ZELX_PAR_DISTANCE, D_DOUBLE, ZELXUnit::Length},
        {ZELX_PAR_TYPE, D_ENUM},
    }},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_MASTER, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_POINT, kSingle, {{ZELX_PAR_POINT, D_POINT2D}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_SECTION_IS_MIRROR, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
}};

constexpr ObjectRow kDoorWay = {ZELX_OBJ_DOOR_WAY_ENT, {
    {508, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_LOCATION, kSingle, {
        {ZELX_PAR_DISTANCE, D_DOUBLE, ZELXUnit::Length},
        {ZELX_PAR_TYPE, D_ENUM},
    }},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_MASTER, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_POINT, kSingle, {{ZELX_PAR_POINT, D_POINT2D}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_SECTION_IS_MIRROR, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
}};

constexpr ObjectRow kCavityBeam = {ZELX_OBJ_CAVITY_BEAM_ENT, {
    {ZELX_ATT_LOCATION, kSingle, {
        {ZELX_PAR_DISTANCE, D_DOUBLE, ZELXUnit::Length},
        {ZELX_PAR_TYPE, D_ENUM},
    }},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_MASTER, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_POINT, kSingle, {{ZELX_PAR_POINT, D_POINT2D}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
}};

} // namespace TemplateTable::Formwork
