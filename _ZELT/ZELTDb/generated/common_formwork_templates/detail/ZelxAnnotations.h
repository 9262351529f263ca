/*
 * Defines the formwork templates for dimensions, descriptions, styles, and section and elevation
 * models as compile-time rows. Each row maps an object id to attributes, and each attribute to
 * typed parameters, some of them with a unit. The three dimension entities share parameter lists
 * defined at the top, while the elevation model takes its shape list from ZelxSharedParams.h. The
 * formwork kObjects array copies the rows and decides the order in which they are added.
 */
#pragma once

// The formwork templates of dimensions, descriptions, and section and elevation models.

#include "ZelxSharedParams.h"
#include "detail/TemplateTable.h"
#include "zelx_attribList.h"
#include "zelx_objList.h"
#include "zelx_paramList.h"
#include "zelx_units.h"

namespace TemplateTable::Formwork {

// Five separate D_BOOL values, so the kinds of points can be switched on in any combination. The
// group and arc dimensions use this list for ZELX_ATT_DIMGR_TYPE; the cut dimension has no such
// attribute.
constexpr Params kDimensionGroupTypeParams = {
    {ZELX_PAR_DIMGR_CONNPTS, D_BOOL},
    {ZELX_PAR_DIMGR_LINETOTAL, D_BOOL},
    {ZELX_PAR_DIMGR_LINEPTS, D_BOOL},
    {ZELX_PAR_DIMGR_HOLEPTS, D_BOOL},
    {ZELX_PAR_DIMGR_AXISPTS, D_BOOL},
};

// Attribute 425 of the group, cut and arc dimensions all use this list, which keeps their line
// settings alike. The four distances are plain D_DOUBLE values with no unit given.
constexpr Params kDimensionLineParams = {
    {ZELX_PAR_DIM_EXTLN_TYPE, D_LONG},
    {ZELX_PAR_DIM_MIDLN_TYPE, D_LONG},
    {ZELX_PAR_DIM_EXTLN_FROMDIM, D_DOUBLE},
    {ZELX_PAR_DIM_EXTLN_FROMOBJ, D_DOUBLE},
    {ZELX_PAR_DIM_MIDLN_FROMDIM, D_DOUBLE},
    {ZELX_PAR_DIM_MIDLN_FROMOBJ, D_DOUBLE},
};

// ZELX_ATT_ANCHOR_POINT and ZELX_ATT_POINT are both kList with the same single parameter, so only
// the attribute id tells their points apart.
constexpr ObjectRow kDimgroup = {ZELX_OBJ_DIMGROUP_ENT, {
    {425, kSingle, kDimensionLineParams},
    {426, kSingle, {
        {ZELX_PAR_DIM_SYNTAX_TEMPLATE1, D_STRING},
        {ZELX_PAR_DIM_SYNTAX_TEMPLATE2, D_STRING},
    }},
    {ZELX_ATT_DIRECTION, kSingle, {{ZELX_PAR_POINT, D_POINT3D}}},
    {ZELX_ATT_ANCHOR_POINT, kList, {{ZELX_PAR_POINT, D_POINT3D}}},
    {ZELX_ATT_POINT, kList, {{ZELX_PAR_POINT, D_POINT3D}}},
    {ZELX_ATT_DIMSTYLE, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_DIMGR_DISTANCE, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE}}},
    {438, kSingle, {
        {451, D_LONG},
        {452, D_DOUBLE},
    }},
    {ZELX_ATT_DIMGR_TYPE, kSingle, kDimensionGroupTypeParams},
    {431, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE}}},
}};

// The numbers 425, 428, 431 and 438 occur here both as attributes and as parameters of attribute
// 428, so a search for one of them finds two meanings. Parameter 438 stands after 440 in the list,
// which is therefore not in numeric order. Unlike the group and arc dimensions, this one has a
// single anchor point and keeps its list of points under ZELX_ATT_LINE_POINT.
constexpr ObjectRow kDimcut = {ZELX_OBJ_DIMCUT_ENT, {
    {428, kSingle, {
        {418, D_INT},
        {419, D_INT},
        {420, D_INT},
        {421, D_INT},
        {422, D_INT},
        {423, D_INT},
        {424, D_INT},
        {425, D_INT},
        {426, D_INT},
        {427, D_INT},
        {428, D_INT},
        {429, D_INT},
        {430, D_INT},
        {431, D_INT},
        {432, D_INT},
        {433, D_INT},
        {434, D_INT},
        {435, D_INT},
        {436, D_INT},
        {437, D_INT},
        {439, D_INT},
        {440, D_INT},
        {438, D_INT},
        {441, D_INT},
    }},
    {425, kSingle, kDimensionLineParams},
    {ZELX_ATT_DIMGR_DISTANCE, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE}}},
    {438, kSingle, {
        {451, D_LONG},
        {452, D_DOUBLE},
    }},
    {ZELX_ATT_DIMSTYLE, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_LINE_POINT, kList, {{ZELX_PAR_POINT, D_POINT3D}}},
    {ZELX_ATT_ANCHOR_POINT, kSingle, {{ZELX_PAR_POINT, D_POINT3D}}},
    {ZELX_ATT_DIRECTION, kSingle, {{ZELX_PAR_POINT, D_POINT3D}}},
    {431, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE}}},
}};

// All six attributes are kList, including those with a single parameter. Attribute 2004 has the
// parameters of 2003 plus ZELX_PAR_DISTANCE, and the numbers 4500 and 4502 keep the same type
// wherever they recur.
constexpr ObjectRow kDescStyle = {ZELX_OBJ_DESC_STYLE, {
    {2005, kList, {
        {4500, D_COLOR},
        {4501, D_LINEWEIGHT},
        {4503, D_ARROWHEAD},
        {4502, D_DOUBLE},
    }},
    {2004, kList, {
        {4500, D_COLOR},
        {4502, D_DOUBLE},
        {4504, D_TEXTNAMESTYLE},
        {ZELX_PAR_DISTANCE, D_DOUBLE},
    }},
    {2003, kList, {
        {4500, D_COLOR},
        {4502, D_DOUBLE},
        {4504, D_TEXTNAMESTYLE},
    }},
    {2006, kList, {
        {4500, D_COLOR},
        {4501, D_LINEWEIGHT},
        {4505, D_ENUM},
        {4502, D_DOUBLE},
        {4530, D_DOUBLE},
    }},
    {2002, kList, {{ZELX_PAR_LONG, D_LONG}}},
    {2008, kList, {
        {4523, D_STRING},
        {4524, D_STRING},
        {4525, D_STRING},
    }},
}};

constexpr ObjectRow kObject603 = {603, {
    {411, kSingle, {{ZELX_PAR_OBJECTDATA, D_HWIDATA}}},
    {ZELX_ATT_POINT, kList, {{ZELX_PAR_POINT, D_POINT3D}}},
    {412, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_TYPE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {414, kSingle, {
        {4526, D_ANGLE},
        {4527, D_LONG},
    }},
    {430, kSingle, {{ZELX_PAR_STRING, D_STRING}}},
}};

// Matches kDimgroup except for its geometry: attribute 427 with one point replaces
// ZELX_ATT_DIRECTION and the ZELX_ATT_POINT list.
constexpr ObjectRow kDimArc = {ZELX_OBJ_DIM_ARC_ENT, {
    {426, kSingle, {
        {ZELX_PAR_DIM_SYNTAX_TEMPLATE1, D_STRING},
        {ZELX_PAR_DIM_SYNTAX_TEMPLATE2, D_STRING},
    }},
    {425, kSingle, kDimensionLineParams},
    {ZELX_ATT_DIMGR_TYPE, kSingle, kDimensionGroupTypeParams},
    {ZELX_ATT_DIMGR_DISTANCE, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE}}},
    {438, kSingle, {
        {451, D_LONG},
        {452, D_DOUBLE},
    }},
    {ZELX_ATT_ANCHOR_POINT, kList, {{ZELX_PAR_POINT, D_POINT3D}}},
    {427, kSingle, {{ZELX_PAR_POINT, D_POINT3D}}},
    {ZELX_ATT_DIMSTYLE, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {431, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE}}},
}};

// Parameter 4526 is an angle here under attribute 415, next to a point; in object 603 it belongs
// to attribute 414.
constexpr ObjectRow kObject606 = {606, {
    {412, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {411, kSingle, {{ZELX_PAR_OBJECTDATA, D_HWIDATA}}},
    {429, kList, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_TYPE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {415, kSingle, {
        {ZELX_PAR_POINT, D_POINT3D},
        {4526, D_ANGLE},
    }},
    {430, kSingle, {{ZELX_PAR_STRING, D_STRING}}},
}};

// Has the same attributes as object 608, and only the object id differs.
constexpr ObjectRow kObject607 = {607, {
    {432, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {411, kSingle, {{ZELX_PAR_OBJECTDATA, D_HWIDATA}}},
}};

constexpr ObjectRow kObject608 = {608, {
    {432, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {411, kSingle, {{ZELX_PAR_OBJECTDATA, D_HWIDATA}}},
}};

// Equals object 603 without ZELX_ATT_TYPE and attribute 414.
constexpr ObjectRow kObject609 = {609, {
    {ZELX_ATT_POINT, kList, {{ZELX_PAR_POINT, D_POINT3D}}},
    {412, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {411, kSingle, {{ZELX_PAR_OBJECTDATA, D_HWIDATA}}},
    {430, kSingle, {{ZELX_PAR_STRING, D_STRING}}},
}};

// A template without attributes still has its row in kObjects, so the object id is added like the
// others.
constexpr ObjectRow kObject610 = {610, {}};

// The five parameters have the same ids, types and order as kAttr3005Params of the common
// templates. Nothing links the two lists, so a change to one does not reach the other.
constexpr ObjectRow kObject611 = {611, {
    {3020, kSingle, {
        {2002, D_POINT3D},
        {2025, D_DOUBLE},
        {2001, D_STRING},
        {2023, D_BOOL},
        {2024, D_BOOL},
    }},
}};

// The line points are D_POINT2D here, while kDimcut stores D_POINT3D under the same attribute and
// parameter ids. Code that handles both has to look at the object's template to know the type. The
// top and bottom levels are each a plane reference with an offset from it in length units.
constexpr ObjectRow kSectionModel = {ZELX_OBJ_SECTION_MODEL_ENT, {
    {ZELX_ATT_LINE_POINT, kList, {{ZELX_PAR_POINT, D_POINT2D}}},
    {ZELX_ATT_DEF_LEVEL_TOP, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_DEF_LEVEL_BOTTOM, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
}};

// Has the same two levels as the section model, but its extent comes from one segment shape
// instead of a list of line points.
constexpr ObjectRow kElevationModel = {ZELX_OBJ_ELEVATION_MODEL_ENT, {
    {ZELX_ATT_DEF_LEVEL_BOTTOM, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_DEF_LEVEL_TOP, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_SHAPE, kSingle, kSegmentShapeParams},
}};

constexpr ObjectRow kObject703 = {703, {}};

// Attribute 2007 is a list whose entries each hold 21 D_LONG values. Their numbers run from 4506
// to 4522 and go on with 4562, 4533, 4563 and 4535, so they cannot be produced by counting up.
constexpr ObjectRow kStylesTemp = {ZELX_OBJ_STYLES_TEMP, {
    {2001, kSingle, {
        {4002, D_ENUM},
        {4003, D_LONG},
        {4004, D_STRING},
        {4000, D_LONG},
        {4001, D_STRING},
    }},
    {2007, kList, {
        {4506, D_LONG},
        {4507, D_LONG},
        {4508, D_LONG},
        {4509, D_LONG},
        {4510, D_LONG},
        {4511, D_LONG},
        {4512, D_LONG},
        {4513, D_LONG},
        {4514, D_LONG},
        {4515, D_LONG},
        {4516, D_LONG},
        {4517, D_LONG},
        {4518, D_LONG},
        {4519, D_LONG},
        {4520, D_LONG},
        {4521, D_LONG},
        {4522, D_LONG},
        {4562, D_LONG},
        {4533, D_LONG},
        {4563, D_LONG},
        {4535, D_LONG},
    }},
}};

// Parameter 4003 is also part of attribute 2001 in kStylesTemp, with the same type D_LONG.
constexpr ObjectRow kDimTemp = {ZELX_OBJ_DIM_TEMP, {
    {2900, kSingle, {
        {4003, D_LONG},
        {ZELX_PAR_DIM_HAS_HOLE_HEIGHT, D_BOOL},
        {ZELX_PAR_DIM_HAS_HOLE_WIDTH, D_BOOL},
        {ZELX_PAR_DIM_HAS_HOLE_SILL, D_BOOL},
    }},
}};

} // namespace TemplateTable::Formwork
