/*
 * Lays out, as compile-time tables, which attributes each reinforcement object holds and which
 * parameters each attribute holds. An object row gives the object number and its attributes; an
 * attribute gives its number, kSingle or kList, and its parameters; a parameter gives its number,
 * its data type and, where it has one, a unit. Parameter sets used by several rows are constants
 * that must be defined before the rows that name them. The three kinds of number are separate:
 * object 201 and attribute 201 have nothing in common but the value.
 */
#pragma once

// The reinforcement templates of bars, pulled bars, mesh sides and their supports.

#include "ZelrSharedParams.h"
#include "detail/TemplateTable.h"
#include "zelr_objList.h"
#include "zelr_units.h"

namespace TemplateTable::Reinforcement {

// Entry order matters because 805 occurs twice. A search by number that stops at the first match
// gets the D_STRING entry, so moving the D_DOUBLE one ahead of it would change the type found.
constexpr Params kBarParams = {
    {803, D_LONG},
    {804, D_DOUBLE, ZELRUnit::BarLength},
    {805, D_STRING},
    {806, D_STRING},
    {805, D_DOUBLE, ZELRUnit::BarDiameter}, // A second entry of this number: only a walk reaches it.
    {918, D_DOUBLE, ZELRUnit::BarDiameter},
};

// The unit does not settle the data type: 808 is a D_LONG although it carries the BarLength unit.
constexpr Params kAttr201Params = {
    {807, D_DOUBLE, ZELRUnit::Cover},
    {808, D_LONG, ZELRUnit::BarLength},
    {900, D_LONG},
};

// Parameter 824 is a D_DOUBLE here but a D_LONG under attribute 221 of the bar, so a parameter's
// type has to be looked up together with its attribute. The mesh side dialogs bind 818 to 821 of
// this set through attribute 202.
constexpr Params kBarEndsParams = {
    {818, D_ANGLE, ZELRUnit::Angle},
    {819, D_ANGLE, ZELRUnit::Angle},
    {820, D_DOUBLE, ZELRUnit::BarLength},
    {821, D_DOUBLE, ZELRUnit::BarLength},
    {822, D_DOUBLE, ZELRUnit::BarLength},
    {823, D_DOUBLE, ZELRUnit::BarLength},
    {824, D_DOUBLE},
    {825, D_ANGLE, ZELRUnit::Angle},
    {899, D_DOUBLE, ZELRUnit::BarLength},
};

// Parameter 879 is stored as D_DOUBLE with the Angle unit, unlike 818 in the bar ends, which is a
// D_ANGLE. Code that reads both must use the matching type for each.
constexpr Params kHookParams = {
    {879, D_DOUBLE, ZELRUnit::Angle},
    {880, D_DOUBLE, ZELRUnit::BarLength},
    {881, D_DOUBLE, ZELRUnit::BarLength},
};

// Shared by bar laps and mesh sides. Dialog 1015 binds 2554 to 2557 of this set, and its two radio
// buttons both write the D_INT parameter 2555.
constexpr Params kAttr1107Params = {
    {2206, D_LONG},
    {2554, D_INT},
    {2555, D_INT},
    {2556, D_DOUBLE},
    {2557, D_DOUBLE, ZELRUnit::BarLength},
};

// A mesh side keeps its cover, 807, here under attribute 1506, whereas bars keep it under
// attribute 201. Neither mesh side template below has an attribute 201.
constexpr Params kMeshSideParams = {
    {2322, D_SHORT},
    {2319, D_DOUBLE, ZELRUnit::BarLength},
    {2320, D_DOUBLE, ZELRUnit::BarLength},
    {807, D_DOUBLE, ZELRUnit::Cover},
    {2323, D_SHORT},
};

// Both attributes are lists, so each can hold several points. Attribute 502 is single in objects
// 306 and 308, so its multiplicity depends on the object.
constexpr ObjectRow kObject201 = {201, {
    {502, kList, {{602, D_POINT3D}}},
    {505, kList, {{602, D_POINT3D}}},
}};

constexpr ObjectRow kObject202 = {202, {
    {515, kList, kBarAxisParams},
}};

// Has the attribute of object 202 plus a list of D_HWIDATA values under 227.
constexpr ObjectRow kObject206 = {206, {
    {515, kList, kBarAxisParams},
    {227, kList, {{1233, D_HWIDATA}}},
}};

// Parameter 604 recurs in three attributes with different units: BarLength under 1407 and 1408,
// Cover under 1405. The attribute number is needed to convert a value correctly.
constexpr ObjectRow kBoSupportIntermediate = {ZELR_OBJ_BO_SUPPORT_INTERMEDIATE, {
    {1404, kList, {{602, D_POINT3D}}},
    {1407, kSingle, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
    {1405, kSingle, {{604, D_DOUBLE, ZELRUnit::Cover}}},
    {1408, kSingle, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
}};

// Shares 1404 and 1405 with the intermediate support, but has 503 and 1406 where that one has 1407
// and 1408.
constexpr ObjectRow kBoSupportTerminal = {ZELR_OBJ_BO_SUPPORT_TERMINAL, {
    {503, kSingle, {{604, D_DOUBLE, ZELRUnit::Cover}}},
    {1404, kList, {{602, D_POINT3D}}},
    {1406, kSingle, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
    {1405, kSingle, {{604, D_DOUBLE, ZELRUnit::Cover}}},
}};

// Attributes 507 and 508 use the same hook parameters, so the attribute number alone tells the two
// sets of values apart.
constexpr ObjectRow kPointshape = {ZELR_OBJ_POINTSHAPE, {
    {200, kSingle, kBarParams},
    {507, kSingle, kHookParams},
    {508, kSingle, kHookParams},
}};

// Attributes 203 and 515 are lists here, while the single bar further down holds each of them
// once.
constexpr ObjectRow kObject304 = {304, {
    {201, kSingle, kAttr201Params},
    {203, kList, {{826, D_DOUBLE}}},
    {202, kSingle, kBarEndsParams},
    {515, kList, kBarAxisParams},
    {200, kSingle, kBarParams},
}};

// The hook parameters form a list under 220 here, in contrast to the two single attributes 507 and
// 508 of the bar.
constexpr ObjectRow kObject305 = {305, {
    {515, kList, kBarAxisParams},
    {703, kSingle, {{606, D_STRING}}},
    {702, kSingle, {{606, D_STRING}}},
    {704, kSingle, {{606, D_STRING}}},
    {220, kList, kHookParams},
}};

constexpr ObjectRow kObject306 = {306, {
    {207, kList, kPointSpacingParams},
    {515, kList, kBarAxisParams},
    {509, kSingle, {{602, D_POINT3D}}},
    {502, kSingle, {{602, D_POINT3D}}},
}};

// Has the same attributes, multiplicities and parameters as object 304, so a change to one should
// be weighed for the other.
constexpr ObjectRow kObject307 = {307, {
    {201, kSingle, kAttr201Params},
    {203, kList, {{826, D_DOUBLE}}},
    {202, kSingle, kBarEndsParams},
    {515, kList, kBarAxisParams},
    {200, kSingle, kBarParams},
}};

// Differs from object 306 in two ways: attribute 515 is single instead of a list, and point 504 is
// added.
constexpr ObjectRow kObject308 = {308, {
    {207, kList, kPointSpacingParams},
    {515, kSingle, kBarAxisParams},
    {504, kSingle, {{602, D_POINT3D}}},
    {509, kSingle, {{602, D_POINT3D}}},
    {502, kSingle, {{602, D_POINT3D}}},
}};

constexpr ObjectRow kObject309 = {309, {
    {208, kSingle, {
        {839, D_LONG},
        {840, D_DOUBLE, ZELRUnit::BarLength},
        {841, D_DOUBLE, ZELRUnit::BarDiameter},
        {842, D_LONG},
        {843, D_LONG},
        {844, D_DOUBLE, ZELRUnit::BarLength},
        {845, D_INT},
        {846, D_DOUBLE, ZELRUnit::BarLength},
        {847, D_DOUBLE, ZELRUnit::ReinfSurface},
    }},
}};

// Attributes 210 and 211 occur once, while 212 is a list, so its nine parameters repeat as a set
// for each entry.
constexpr ObjectRow kObject310 = {310, {
    {210, kSingle, {
        {851, D_LONG},
        {852, D_DOUBLE, ZELRUnit::Cover},
        {853, D_DOUBLE},
        {870, D_INT},
        {871, D_BOOL},
        {872, D_DOUBLE, ZELRUnit::BarLength},
        {873, D_DOUBLE, ZELRUnit::BarLength},
        {874, D_DOUBLE, ZELRUnit::BarLength},
        {875, D_INT},
        {876, D_INT},
    }},
    {211, kSingle, {
        {856, D_LONG},
        {857, D_STRING},
        {858, D_DOUBLE, ZELRUnit::BarDiameter},
        {859, D_INT},
        {860, D_INT},
    }},
    {212, kList, {
        {861, D_ANGLE, ZELRUnit::Angle},
        {862, D_LONG},
        {863, D_DOUBLE, ZELRUnit::BarLength},
        {864, D_INT},
        {865, D_DOUBLE, ZELRUnit::BarLength},
        {866, D_DOUBLE, ZELRUnit::ReinfSurface},
        {867, D_INT},
        {868, D_DOUBLE, ZELRUnit::BarLength},
        {869, D_DOUBLE, ZELRUnit::BarLength},
    }},
}};

// Attribute 221 pairs a matrix with 824 as a D_LONG, and attribute 202 in this same object has 824
// as a D_DOUBLE. Both are valid at once because a parameter belongs to its attribute.
constexpr ObjectRow kBar = {ZELR_OBJ_BAR, {
    {201, kSingle, kAttr201Params},
    {202, kSingle, kBarEndsParams},
    {515, kSingle, kBarAxisParams},
    {200, kSingle, kBarParams},
    {214, kSingle, {{884, D_DOUBLE, ZELRUnit::BarLength}}},
    {221, kSingle, {
        {628, D_MATRIX3D},
        {824, D_LONG},
    }},
    {224, kSingle, {
        {886, D_LONG},
        {887, D_STRING},
        {888, D_BOOL},
    }},
    {521, kSingle, {{605, D_LONG}}},
    {213, kSingle, {{600, D_LONG}}},
    {203, kSingle, {{826, D_DOUBLE}}},
    {507, kSingle, kHookParams},
    {508, kSingle, kHookParams},
}};

// Joins the bar data with the description sets under 300 and 301. Attribute 317 is a list of
// points here but a single point in the surface pull.
constexpr ObjectRow kBarpull = {ZELR_OBJ_BARPULL, {
    {202, kSingle, kBarEndsParams},
    {201, kSingle, kAttr201Params},
    {203, kSingle, {{826, D_DOUBLE}}},
    {200, kSingle, kBarParams},
    {308, kSingle, {
        {602, D_POINT3D},
        {1236, D_ANGLE, ZELRUnit::Angle},
    }},
    {300, kSingle, kDescriptionParams},
    {301, kSingle, kAttr301Params},
    {515, kSingle, kBarAxisParams},
    {313, kSingle, {{1233, D_HWIDATA}}},
    {215, kSingle, {{600, D_LONG}}},
    {315, kSingle, {{605, D_LONG}}},
    {317, kList, {{602, D_POINT3D}}},
}};

// Parameter 804 occurs under both 200 and 1106, as a D_DOUBLE in the BarLength unit each time. The
// lap dialog 1015 edits the one under 200, so a value entered there is not the one under 1106.
constexpr ObjectRow kBarlap = {ZELR_OBJ_BARLAP, {
    {201, kSingle, kAttr201Params},
    {200, kSingle, kBarParams},
    {202, kSingle, kBarEndsParams},
    {203, kList, {{826, D_DOUBLE}}},
    {521, kSingle, {{605, D_LONG}}},
    {1403, kList, {
        {602, D_POINT3D},
        {901, D_DOUBLE},
    }},
    {1106, kSingle, {
        {2552, D_LONG},
        {2553, D_DOUBLE, ZELRUnit::BarLength},
        {804, D_DOUBLE, ZELRUnit::BarLength},
    }},
    {1107, kSingle, kAttr1107Params},
    {1108, kList, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
    {515, kList, kBarAxisParams},
}};

// Attribute 229 holds a D_LONG here, but a length under parameter 604 in the two spring templates.
constexpr ObjectRow kBarspiral = {ZELR_OBJ_BARSPIRAL, {
    {515, kSingle, kBarAxisParams},
    {202, kSingle, kBarEndsParams},
    {201, kSingle, kAttr201Params},
    {521, kSingle, {{605, D_LONG}}},
    {200, kSingle, kBarParams},
    {229, kSingle, {{605, D_LONG}}},
}};

constexpr ObjectRow kObject315 = {315, {
    {200, kSingle, kBarParams},
    {521, kSingle, {{605, D_LONG}}},
    {515, kSingle, kBarAxisParams},
    {1601, kSingle, {
        {2401, D_POINT3D},
        {2400, D_DOUBLE, ZELRUnit::BarLength},
    }},
    {201, kSingle, kAttr201Params},
    {202, kSingle, kBarEndsParams},
    {509, kSingle, {{602, D_POINT3D}}},
}};

// Code shared with the spiral must check the object type before reading attribute 229, since both
// the parameter number and the type differ.
constexpr ObjectRow kBarspringTop = {ZELR_OBJ_BARSPRING_TOP, {
    {515, kSingle, kBarAxisParams},
    {202, kSingle, kBarEndsParams},
    {201, kSingle, kAttr201Params},
    {521, kSingle, {{605, D_LONG}}},
    {200, kSingle, kBarParams},
    {224, kSingle, {
        {886, D_LONG},
        {887, D_STRING},
        {888, D_BOOL},
    }},
    {229, kSingle, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
}};

constexpr ObjectRow kBarchairU = {ZELR_OBJ_BARCHAIR_U, {
    {515, kSingle, kBarAxisParams},
    {201, kSingle, kAttr201Params},
    {521, kSingle, {{605, D_LONG}}},
    {200, kSingle, kBarParams},
    {1602, kSingle, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
}};

// Matches ZELR_OBJ_BARCHAIR_U except that its own length is under attribute 1603 instead of 1602.
constexpr ObjectRow kBarchairL = {ZELR_OBJ_BARCHAIR_L, {
    {515, kSingle, kBarAxisParams},
    {201, kSingle, kAttr201Params},
    {521, kSingle, {{605, D_LONG}}},
    {200, kSingle, kBarParams},
    {1603, kSingle, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
}};

// Has every attribute of the bar pull, and adds 309 and 324.
constexpr ObjectRow kSurfacepull = {ZELR_OBJ_SURFACEPULL, {
    {202, kSingle, kBarEndsParams},
    {201, kSingle, kAttr201Params},
    {203, kSingle, {{826, D_DOUBLE}}},
    {300, kSingle, kDescriptionParams},
    {515, kSingle, kBarAxisParams},
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
    {301, kSingle, kAttr301Params},
    {324, kSingle, {{605, D_LONG}}},
    {215, kSingle, {{600, D_LONG}}},
    {317, kSingle, {{602, D_POINT3D}}},
    {200, kSingle, kBarParams},
    {313, kSingle, {{1233, D_HWIDATA}}},
    {308, kSingle, {
        {602, D_POINT3D},
        {1236, D_ANGLE, ZELRUnit::Angle},
    }},
    {315, kSingle, {{605, D_LONG}}},
}};

// Has no axis, bar or cover attributes, so code that reads 515, 200 or 201 must not expect them on
// this object.
constexpr ObjectRow kObject320 = {320, {
    {214, kSingle, {{884, D_DOUBLE, ZELRUnit::BarLength}}},
    {521, kSingle, {{605, D_LONG}}},
    {224, kSingle, {
        {886, D_LONG},
        {887, D_STRING},
        {888, D_BOOL},
    }},
}};

// Parameter 1236 has two types within this object: D_DOUBLE under 509 and D_ANGLE under 308, both
// in the Angle unit.
constexpr ObjectRow kObject321 = {321, {
    {515, kSingle, kBarAxisParams},
    {509, kSingle, {
        {602, D_POINT3D},
        {1236, D_DOUBLE, ZELRUnit::Angle},
    }},
    {200, kSingle, kBarParams},
    {1601, kSingle, {
        {2401, D_POINT3D},
        {2400, D_DOUBLE, ZELRUnit::BarLength},
    }},
    {300, kSingle, kDescriptionParams},
    {301, kSingle, kAttr301Params},
    {308, kSingle, {
        {602, D_POINT3D},
        {1236, D_ANGLE, ZELRUnit::Angle},
    }},
    {313, kSingle, {{1233, D_HWIDATA}}},
    {315, kSingle, {{605, D_LONG}}},
    {215, kSingle, {{600, D_LONG}}},
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
    {201, kSingle, kAttr201Params},
    {202, kSingle, kBarEndsParams},
}};

// The mesh side dialogs edit this object, so removing or renumbering an entry under 202, 1505 or
// 1506 can break a binding there. Attributes 1106 to 1108 are laid out as in the bar lap, and the
// inline 1106 set has to be changed in both places to keep them alike.
constexpr ObjectRow kNetside = {ZELR_OBJ_NETSIDE, {
    {202, kSingle, kBarEndsParams},
    {203, kList, {{826, D_DOUBLE}}},
    {515, kList, kBarAxisParams},
    {521, kSingle, {{605, D_LONG}}},
    {1505, kSingle, kAttr1505Params},
    {1506, kSingle, kMeshSideParams},
    {1107, kSingle, kAttr1107Params},
    {1106, kSingle, {
        {2552, D_LONG},
        {2553, D_DOUBLE, ZELRUnit::BarLength},
        {804, D_DOUBLE, ZELRUnit::BarLength},
    }},
    {1108, kList, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
}};

// Attributes 203 and 515 are single here but lists in the mesh side, and 1106 to 1108 are absent.
// Dialog 16004 binds its fields to attribute 300 of this object.
constexpr ObjectRow kNetsidepull = {ZELR_OBJ_NETSIDEPULL, {
    {202, kSingle, kBarEndsParams},
    {203, kSingle, {{826, D_DOUBLE}}},
    {515, kSingle, kBarAxisParams},
    {207, kSingle, kPointSpacingParams},
    {1506, kSingle, kMeshSideParams},
    {1505, kSingle, kAttr1505Params},
    {521, kSingle, {{605, D_LONG}}},
    {309, kSingle, {
        {1235, D_DOUBLE, ZELRUnit::Angle},
        {1234, D_LONG},
    }},
    {308, kSingle, {
        {602, D_POINT3D},
        {1236, D_ANGLE, ZELRUnit::Angle},
    }},
    {300, kSingle, kDescriptionParams},
}};

// Holds the same attributes as object 315, listed in another order.
constexpr ObjectRow kObject325 = {325, {
    {202, kSingle, kBarEndsParams},
    {201, kSingle, kAttr201Params},
    {515, kSingle, kBarAxisParams},
    {521, kSingle, {{605, D_LONG}}},
    {200, kSingle, kBarParams},
    {1601, kSingle, {
        {2401, D_POINT3D},
        {2400, D_DOUBLE, ZELRUnit::BarLength},
    }},
    {509, kSingle, {{602, D_POINT3D}}},
}};

// Has the attributes of ZELR_OBJ_BARSPRING_TOP plus the length under 214.
constexpr ObjectRow kDbbarspringTop = {ZELR_OBJ_DBBARSPRING_TOP, {
    {224, kSingle, {
        {886, D_LONG},
        {887, D_STRING},
        {888, D_BOOL},
    }},
    {202, kSingle, kBarEndsParams},
    {201, kSingle, kAttr201Params},
    {515, kSingle, kBarAxisParams},
    {521, kSingle, {{605, D_LONG}}},
    {200, kSingle, kBarParams},
    {229, kSingle, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
    {214, kSingle, {{884, D_DOUBLE, ZELRUnit::BarLength}}},
}};

} // namespace TemplateTable::Reinforcement
