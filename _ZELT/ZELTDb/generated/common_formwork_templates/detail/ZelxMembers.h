/*
 * Defines the formwork templates for walls, columns, beams, plates, foundations, stairs,
 * prefabricated elements and the base plane as compile-time rows. A level is stored as a plane
 * reference plus an offset in length units, and an axis as an enum plus an offset, so both parts
 * have to be read together. Members that run along a line take kSegmentShapeParams, those with an
 * outline take a list of kContourShapeParams, and others are placed by a point. Dialog controls
 * name the same object, attribute and parameter ids, so removing or retyping an entry also affects
 * the dialogs bound to it.
 */
#pragma once

// The formwork templates of the structural members and the base plane.

#include "ZelxSharedParams.h"
#include "detail/TemplateTable.h"
#include "zelx_attribList.h"
#include "zelx_objList.h"
#include "zelx_paramList.h"
#include "zelx_units.h"

namespace TemplateTable::Formwork {

// Used by the plate and the slab foundation, where ZELX_ATT_SHAPE is a kList: an outline is a
// series of these entries. The members with a segment shape have the same attribute as a kSingle
// with another list, so ZELX_ATT_SHAPE cannot be read without knowing the object.
constexpr Params kContourShapeParams = {
    {ZELX_PAR_CURVESECONDPOINT, D_POINT2D},
    {ZELX_PAR_CIRCLETHIRDPOINT, D_POINT2D},
    {ZELX_PAR_DEPTH, D_INT},
    {ZELX_PAR_FIRSTPOINT, D_POINT2D},
};

// The level of a base plane is itself a plane reference with an offset, so one plane can be
// defined from another. The inclination is kept under two attributes with different parameters,
// ZELX_PAR_DOUBLE and, for the percent form, ZELX_PAR_INCLINATION. Neither gives a unit. With
// kPrefabricated, this is one of the two templates in this header without the group modification
// attribute 3303.
constexpr ObjectRow kBasePlane = {ZELX_OBJ_BASE_PLANE_ENT, {
    {ZELX_ATT_PLANE_TYPE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_PLANE_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_PLANE_OVERLAP, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE}}},
    {ZELX_ATT_PLANE_INCLINATION, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE}}},
    {ZELX_ATT_PLANE_INCLINATION_PERCENT, kSingle, {{ZELX_PAR_INCLINATION, D_DOUBLE}}},
    {ZELX_ATT_BASENAME, kSingle, {{ZELX_PAR_STRING, D_STRING}}},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_SHAPE, kSingle, kSegmentShapeParams},
}};

// The height comes from two levels, top and bottom, each with its own plane and offset.
// ZELX_ATT_WIDTH and ZELX_ATT_WIDTH_VAR are D_OBJECTID values, so they refer to an object and do
// not hold the width as a number, even though they carry the unit CrossDim. The lintel, by
// contrast, stores its section width directly as a D_DOUBLE.
constexpr ObjectRow kWall = {ZELX_OBJ_WALL_ENT, {
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_DEF_AXIS, kSingle, {
        {ZELX_PAR_AXIS, D_ENUM},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_DEF_LEVEL_TOP, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_DEF_LEVEL_BOTTOM, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_FUNCTION, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_SUBTYPE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_WIDTH, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID, ZELXUnit::CrossDim}}},
    {ZELX_ATT_WIDTH_VAR, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID, ZELXUnit::CrossDim}}},
    {ZELX_ATT_SHAPE, kSingle, kSegmentShapeParams},
}};

// Bounded by a top and a bottom level like the wall, but placed by one 2D point and a rotation
// instead of a segment. The rotation is D_ANGLE_UCS, a different type from the D_ANGLE used for
// the plate's rotation and for attribute 270. The template has room for both a section and a solid
// reference.
constexpr ObjectRow kColumn = {ZELX_OBJ_COLUMN_ENT, {
    {ZELX_ATT_ROTATION, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE_UCS, ZELXUnit::Angle}}},
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_DEF_LEVEL_TOP, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_DEF_LEVEL_BOTTOM, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_POINT, kSingle, {{ZELX_PAR_POINT, D_POINT2D}}},
    {ZELX_ATT_DB_SOLID, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
}};

// ZELX_ATT_REF_EDGE is a D_ENUM here and a D_LONG in the other templates of this header that have
// it, although the parameter id is ZELX_PAR_LONG in all of them. The parameter id therefore does
// not tell the type. There is one level instead of the column's two, and the form comes from a
// solid reference without a section.
constexpr ObjectRow kSpotFooting = {ZELX_OBJ_SPOT_FOOTING_ENT, {
    {ZELX_ATT_ROTATION, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE_UCS, ZELXUnit::Angle}}},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_POINT, kSingle, {{ZELX_PAR_POINT, D_POINT2D}}},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_DB_SOLID, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {3303, kSingle, kGroupModificationParams},
}};

// Has the same attributes, types and units as kGroundBeam, listed in another order. kFooting and
// kRingBeam add only ZELX_ATT_LINEAR_TREAT to this set. The lists are written out four times, so
// an attribute meant for all linear members has to be added to each of them.
constexpr ObjectRow kBeam = {ZELX_OBJ_BEAM_ENT, {
    {ZELX_ATT_SHAPE, kSingle, kSegmentShapeParams},
    {3303, kSingle, kGroupModificationParams},
    {270, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE, ZELXUnit::Angle}}},
    {ZELX_ATT_GLOBAL_CS_CHANGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_EDGE_FACE_BEG, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_EDGE_FACE_END, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_DEF_AXIS, kSingle, {
        {ZELX_PAR_AXIS, D_ENUM},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
}};

// Can hold an outline as a list of contour entries and also a point, foothold and rotation. The
// slab foundation lacks those last three but has the other attributes. As with the wall, the width
// is an object reference and not a number. The rotation is a plain D_ANGLE, unlike that of the
// column, spot footing, prefabricated element and stairs.
constexpr ObjectRow kPlate = {ZELX_OBJ_PLATE_ENT, {
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_EDGE_FACE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_SUBTYPE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_WIDTH, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID, ZELXUnit::CrossDim}}},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_EDGE_OFFSET, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE, ZELXUnit::Length}}},
    {ZELX_ATT_SHAPE, kList, kContourShapeParams},
    {ZELX_ATT_POINT, kSingle, {{ZELX_PAR_POINT, D_POINT2D}}},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_ROTATION, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE, ZELXUnit::Angle}}},
    {ZELX_ATT_REINF_IS_SET, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_REINF_TYPE_PLATE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_REINF_DIR_ANGLE, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE, ZELXUnit::Angle}}},
}};

// Has a single level and an axis with an offset, and takes its cross-section from an object
// reference. The attribute set is the same as that of kRingBeam.
constexpr ObjectRow kFooting = {ZELX_OBJ_FOOTING_ENT, {
    {ZELX_ATT_DEF_AXIS, kSingle, {
        {ZELX_PAR_AXIS, D_ENUM},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_EDGE_FACE_BEG, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_SHAPE, kSingle, kSegmentShapeParams},
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_GLOBAL_CS_CHANGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {270, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE, ZELXUnit::Angle}}},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_EDGE_FACE_END, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_LINEAR_TREAT, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
}};

// ZELX_ATT_REINF_DIR_ANGLE is a D_DOUBLE without a unit here, while the plate has it as a D_ANGLE
// in ZELXUnit::Angle. Code shared by the two has to allow for both types.
constexpr ObjectRow kSlabFoundation = {ZELX_OBJ_SLAB_FOUNDATION_ENT, {
    {ZELX_ATT_SUBTYPE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_WIDTH, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID, ZELXUnit::CrossDim}}},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_SHAPE, kList, kContourShapeParams},
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_EDGE_OFFSET, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE, ZELXUnit::Length}}},
    {ZELX_ATT_EDGE_FACE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_REINF_IS_SET, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_REINF_TYPE_PLATE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_REINF_DIR_ANGLE, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE}}},
}};

// Differs from kBeam only in its object id and in the order of the attributes, so the same
// attribute ids can be used to read either member.
constexpr ObjectRow kGroundBeam = {ZELX_OBJ_GROUND_BEAM_ENT, {
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_DEF_AXIS, kSingle, {
        {ZELX_PAR_AXIS, D_ENUM},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_SHAPE, kSingle, kSegmentShapeParams},
    {3303, kSingle, kGroupModificationParams},
    {270, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE, ZELXUnit::Angle}}},
    {ZELX_ATT_GLOBAL_CS_CHANGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_EDGE_FACE_BEG, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_EDGE_FACE_END, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
}};

// Has no level, shape or point attribute. What it does have is the object reference
// ZELX_ATT_BIG_BROTHER, a length, two support widths and an axis offset. The section can be
// described by an object reference and also by a height and width, which are plain numbers in
// CrossDim, while the length and support widths use Length. ZELX_ATT_SECTION_TYPE is an enum
// beside them.
constexpr ObjectRow kLintel = {ZELX_OBJ_LINTEL_ENT, {
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_SECTION_TYPE, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_BIG_BROTHER, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_SECTION_HEIGHT, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE, ZELXUnit::CrossDim}}},
    {ZELX_ATT_SECTION_WIDTH, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE, ZELXUnit::CrossDim}}},
    {ZELX_ATT_SUP_WIDTH_A, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE, ZELXUnit::Length}}},
    {ZELX_ATT_LENGTH, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE, ZELXUnit::Length}}},
    {ZELX_ATT_SUP_WIDTH_B, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE, ZELXUnit::Length}}},
    {ZELX_ATT_DEF_AXIS, kSingle, {
        {ZELX_PAR_AXIS, D_ENUM},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {270, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE, ZELXUnit::Angle}}},
    {ZELX_ATT_SECTION_IS_MIRROR, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {269, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
}};

// Dialogs 26001 to 26006 edit this object. For example, on page 26003 combo box 1011 is bound to
// the plane reference of ZELX_ATT_DEF_LEVEL and edit 1013 to its offset, so two controls fill one
// attribute. The rotation, a D_ANGLE_UCS, and attribute 270, a D_ANGLE, are separate values bound
// in different dialogs: 270 in 26004 and the rotation in 26005. There is a bottom level besides
// the general one, but no top level.
constexpr ObjectRow kPrefabricated = {ZELX_OBJ_PREFABRICATED, {
    {2901, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_DEF_AXIS, kSingle, {
        {ZELX_PAR_AXIS, D_ENUM},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_ROTATION, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE_UCS, ZELXUnit::Angle}}},
    {270, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE, ZELXUnit::Angle}}},
    {ZELX_ATT_DB_SOLID, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_DEF_LEVEL_BOTTOM, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_EDGE_OFFSET, kSingle, {{ZELX_PAR_DOUBLE, D_DOUBLE, ZELXUnit::Length}}},
    {ZELX_ATT_GLOBAL_CS_CHANGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_DB_SOLID_BM, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_DB_SOLID_WL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_DB_SOLID_CL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_DB_SOLID_PL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_DB_SOLID_ST, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_DB_SOLID_GB, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_DB_SOLID_CF, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_DB_SOLID_SF, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
}};

// Placed like the spot footing, by a point, rotation, foothold and one level, with its form taken
// from a solid reference. It is the only template in this header without ZELX_ATT_PRIORITY. Dialog
// 26007 binds its controls to attribute 3303, so its values belong to the group modification
// parameters and not to the attributes above it.
constexpr ObjectRow kStairs = {ZELX_OBJ_STAIRS_ENT, {
    {ZELX_ATT_DB_SOLID, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_FOOTHOLD, kSingle, {{ZELX_PAR_LONG, D_ENUM}}},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_POINT, kSingle, {{ZELX_PAR_POINT, D_POINT2D}}},
    {ZELX_ATT_ROTATION, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE_UCS, ZELXUnit::Angle}}},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {3303, kSingle, kGroupModificationParams},
}};

// Has the same attributes as kFooting, including ZELX_ATT_LINEAR_TREAT, in another order.
// Attribute 270 is an angle of its own here, as in the other linear members, and there is no
// ZELX_ATT_ROTATION.
constexpr ObjectRow kRingBeam = {ZELX_OBJ_RING_BEAM_ENT, {
    {270, kSingle, {{ZELX_PAR_DOUBLE, D_ANGLE, ZELXUnit::Angle}}},
    {ZELX_ATT_DEF_AXIS, kSingle, {
        {ZELX_PAR_AXIS, D_ENUM},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {ZELX_ATT_DEF_LEVEL, kSingle, {
        {ZELX_PAR_PLANE_POINTER, D_OBJECTID},
        {ZELX_PAR_OFFSET, D_DOUBLE, ZELXUnit::Length},
    }},
    {3303, kSingle, kGroupModificationParams},
    {ZELX_ATT_EDGE_FACE_END, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_EDGE_FACE_BEG, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_GLOBAL_CS_CHANGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_LINEAR_TREAT, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_SECTION, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_MATERIAL, kSingle, {{ZELX_PAR_POINTER, D_OBJECTID}}},
    {ZELX_ATT_SHAPE, kSingle, kSegmentShapeParams},
    {ZELX_ATT_PRIORITY, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
    {ZELX_ATT_REF_EDGE, kSingle, {{ZELX_PAR_LONG, D_LONG}}},
}};

} // namespace TemplateTable::Formwork
