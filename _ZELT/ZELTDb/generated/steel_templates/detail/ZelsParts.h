/*
 * Holds the steel part templates as compile-time tables: a row names an object type and lists its
 * attributes, and an attribute lists its parameters by number, data type and, for most measures, a
 * unit kind. Parameter lists used more than once are constants of their own, and they must be
 * defined before the rows that name them. Within a row no attribute number occurs twice, nor does
 * a parameter number within an attribute. A repeat would be hidden from look-ups by number,
 * because the template classes answer with the first match. None of the entries names a default
 * value.
 */
#pragma once

// The steel templates of profiles, plates, gratings and workframes.

#include "ZelsSharedParams.h"
#include "detail/TemplateTable.h"
#include "zels_objList.h"
#include "zels_units.h"

namespace TemplateTable::Steel {

// Attribute 201 of both kPlt and kGrate takes this list, so an edit here changes plates and
// gratings together. The entries aren't in numeric order: 2013 stands before 2012. A walk by index
// depends on the order in which parameters are added, so sorting the list is not a neutral change.
// 2013 is a double without a unit kind, unlike the eight lengths around it.
constexpr Params kPlateParams = {
    {2002, D_DOUBLE, ZeLSUnit::eLinear},
    {2003, D_DOUBLE, ZeLSUnit::eLinear},
    {2004, D_DOUBLE, ZeLSUnit::eLinear},
    {2005, D_DOUBLE, ZeLSUnit::eLinear},
    {2006, D_POINT3D},
    {2007, D_POINT3D},
    {2008, D_POINT3D},
    {2009, D_POINT3D},
    {2010, D_POINT3D},
    {2011, D_POINT3D},
    {2013, D_DOUBLE},
    {2012, D_LONG},
    {2014, D_DOUBLE, ZeLSUnit::eLinear},
    {2015, D_DOUBLE, ZeLSUnit::eLinear},
    {2016, D_DOUBLE, ZeLSUnit::eLinear},
    {2017, D_DOUBLE, ZeLSUnit::eLinear},
};

// Attribute 103 has an empty parameter list on purpose of the table's form: the attribute itself
// can still be found, while any parameter asked of it is answered with null. Attributes 4 and 5
// are spelled out again, with the same parameters, in kPrs, kPlt and kGrate, so a change to one of
// them has to be repeated in the other three rows.
constexpr ObjectRow kPrf = {ZELS_PRF_OBJ, {
    {101, kSingle, {{1002, D_STRING}}},
    {100, kSingle, {
        {1001, D_STRING},
        {8392, D_LONG},
    }},
    {102, kSingle, {
        {1022, D_DOUBLE, ZeLSUnit::eAngle},
        {8650, D_STRING},
        {8651, D_STRING},
        {8486, D_DOUBLE, ZeLSUnit::eAngle},
    }},
    {103, kSingle, {}},
    {104, kSingle, {{1026, D_LONG}}},
    {4, kSingle, {
        {8, D_STRING},
        {8697, D_STRING},
    }},
    {5, kSingle, {
        {9, D_STRING},
        {5074, D_LONG},
    }},
}};

// The object number is a bare literal here. Both parameters are points, a type for which Param
// keeps no default, so GetDefValue gives an empty text for them.
constexpr ObjectRow kObject3 = {3, {
    {105, kSingle, {
        {1029, D_POINT3D},
        {1030, D_POINT3D},
    }},
}};

// The point carries no unit kind, while the length beside it is marked eLinear.
constexpr ObjectRow kObject5 = {5, {
    {106, kSingle, {
        {1031, D_POINT3D},
        {1032, D_DOUBLE, ZeLSUnit::eLinear},
    }},
}};

// In attribute 109 the unit kind changes within a long run of doubles: 1045 is an angle, 1058 and
// 1059 are diameters, and the others from 1046 to 1069 are linear. Keep that distinction when
// adding entries, because the data type alone doesn't show it. Attribute 108 lists 1043 before
// 1042. Attribute 612 takes its list from ZelsSharedParams.h, so an edit there reaches beyond this
// row.
constexpr ObjectRow kPrs = {ZELS_PRS_OBJ, {
    {107, kSingle, {
        {1035, D_STRING},
        {1036, D_LONG},
        {1037, D_STRING},
    }},
    {108, kSingle, {
        {1038, D_POINT3D},
        {1039, D_POINT3D},
        {1040, D_DOUBLE, ZeLSUnit::eLinear},
        {1041, D_POINT3D},
        {1043, D_LONG},
        {1042, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {109, kSingle, {
        {1044, D_LONG},
        {1045, D_DOUBLE, ZeLSUnit::eAngle},
        {1046, D_DOUBLE, ZeLSUnit::eLinear},
        {1047, D_DOUBLE, ZeLSUnit::eLinear},
        {1048, D_DOUBLE, ZeLSUnit::eLinear},
        {1049, D_DOUBLE, ZeLSUnit::eLinear},
        {1050, D_DOUBLE, ZeLSUnit::eLinear},
        {1051, D_DOUBLE, ZeLSUnit::eLinear},
        {1052, D_DOUBLE, ZeLSUnit::eLinear},
        {1053, D_DOUBLE, ZeLSUnit::eLinear},
        {1054, D_DOUBLE, ZeLSUnit::eLinear},
        {1055, D_DOUBLE, ZeLSUnit::eLinear},
        {1056, D_DOUBLE, ZeLSUnit::eLinear},
        {1057, D_DOUBLE, ZeLSUnit::eLinear},
        {1058, D_DOUBLE, ZeLSUnit::eDiameter},
        {1059, D_DOUBLE, ZeLSUnit::eDiameter},
        {1060, D_DOUBLE, ZeLSUnit::eLinear},
        {1061, D_DOUBLE, ZeLSUnit::eLinear},
        {1062, D_DOUBLE, ZeLSUnit::eLinear},
        {1063, D_DOUBLE, ZeLSUnit::eLinear},
        {1064, D_DOUBLE, ZeLSUnit::eLinear},
        {1065, D_DOUBLE, ZeLSUnit::eLinear},
        {1066, D_DOUBLE, ZeLSUnit::eLinear},
        {1067, D_DOUBLE, ZeLSUnit::eLinear},
        {1068, D_DOUBLE, ZeLSUnit::eLinear},
        {1069, D_DOUBLE, ZeLSUnit::eLinear},
        {1070, D_LONG},
    }},
    {5, kSingle, {
        {9, D_STRING},
        {5074, D_LONG},
    }},
    {4, kSingle, {
        {8, D_STRING},
        {8697, D_STRING},
    }},
    {611, kSingle, {
        {7049, D_LONG},
        {7050, D_BITMAP},
        {7051, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {612, kSingle, kAttr612Params},
}};

// Attributes 200, 201 and 203 occur in kGrate too. Only 201 shares its list through a constant;
// the other two are written out in both rows and must be kept equal by hand.
constexpr ObjectRow kPlt = {ZELS_PLT_OBJ, {
    {201, kSingle, kPlateParams},
    {203, kSingle, {
        {2021, D_POINT2D},
        {2023, D_STRING},
        {2022, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {4, kSingle, {
        {8, D_STRING},
        {8697, D_STRING},
    }},
    {5, kSingle, {
        {9, D_STRING},
        {5074, D_LONG},
    }},
    {200, kSingle, {{2001, D_LONG}}},
}};

// Attribute 204 belongs to this object alone, so asking kPlt's object for it finds nothing.
constexpr ObjectRow kObject14 = {14, {
    {204, kSingle, {
        {2024, D_POINT3D},
        {2025, D_POINT3D},
    }},
}};

// Attributes 207 and 208 hold one point each, yet the double braces are still needed: the outer
// pair is the list, the inner pair its single entry.
constexpr ObjectRow kObject15 = {15, {
    {205, kSingle, {
        {2026, D_POINT3D},
        {2027, D_POINT3D},
        {2028, D_DOUBLE, ZeLSUnit::eLinear},
        {2029, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {206, kSingle, {
        {2030, D_POINT3D},
        {2031, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {207, kSingle, {{2032, D_POINT3D}}},
    {208, kSingle, {{2033, D_POINT3D}}},
}};

// Attributes and parameters both leave numeric order here, as with 305 before 303 and 3006 before
// 3001. Attribute 305 has eight texts, four D_INT entries and ten booleans. Param reads the
// default of a D_INT into the same long field as that of a D_LONG. Number 310 is absent because it
// belongs to kObject20.
constexpr ObjectRow kWf = {ZELS_WF_OBJ, {
    {300, kSingle, {
        {3002, D_STRING},
        {3003, D_LONG},
        {3004, D_LONG},
        {3006, D_LONG},
        {3001, D_LONG},
        {3005, D_LONG},
        {8481, D_LONG},
    }},
    {301, kSingle, {
        {3007, D_DOUBLE, ZeLSUnit::eLinear},
        {3008, D_DOUBLE, ZeLSUnit::eLinear},
        {3009, D_DOUBLE, ZeLSUnit::eLinear},
        {3010, D_DOUBLE, ZeLSUnit::eLinear},
        {3011, D_DOUBLE, ZeLSUnit::eLinear},
        {3012, D_DOUBLE, ZeLSUnit::eLinear},
        {3013, D_LONG},
        {3014, D_LONG},
        {3015, D_LONG},
        {3016, D_LONG},
        {3017, D_LONG},
        {3018, D_LONG},
        {3019, D_LONG},
    }},
    {305, kSingle, {
        {3026, D_STRING},
        {3027, D_STRING},
        {3028, D_STRING},
        {3029, D_STRING},
        {3030, D_STRING},
        {3031, D_STRING},
        {3032, D_STRING},
        {3033, D_STRING},
        {3034, D_INT},
        {3035, D_INT},
        {3036, D_INT},
        {3037, D_INT},
        {3038, D_BOOL},
        {3039, D_BOOL},
        {3040, D_BOOL},
        {3041, D_BOOL},
        {8623, D_BOOL},
        {8624, D_BOOL},
        {8625, D_BOOL},
        {8626, D_BOOL},
        {8627, D_BOOL},
        {8628, D_BOOL},
    }},
    {303, kSingle, {
        {3022, D_DOUBLE, ZeLSUnit::eLinear},
        {3023, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {302, kSingle, {
        {3020, D_DOUBLE, ZeLSUnit::eLinear},
        {3021, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {304, kSingle, {
        {3024, D_DOUBLE, ZeLSUnit::eLinear},
        {3025, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {307, kSingle, {{3042, D_STRING}}},
    {306, kSingle, {{3043, D_STRING}}},
    {308, kSingle, {{3044, D_STRING}}},
    {309, kSingle, {{3045, D_STRING}}},
    {311, kSingle, {
        {3048, D_POINT3D},
        {3049, D_POINT3D},
        {3050, D_POINT3D},
    }},
}};

// Holds attribute 310, whose number falls between 309 and 311 of kWf although the object is
// another.
constexpr ObjectRow kObject20 = {20, {
    {310, kSingle, {
        {3046, D_POINT3D},
        {3047, D_POINT3D},
    }},
}};

// Repeats the common attributes of kPlt in a different order and adds 808, in which 8630 is a
// plain double and 8631 an angle.
constexpr ObjectRow kGrate = {ZELS_GRATE_OBJ, {
    {5, kSingle, {
        {9, D_STRING},
        {5074, D_LONG},
    }},
    {4, kSingle, {
        {8, D_STRING},
        {8697, D_STRING},
    }},
    {203, kSingle, {
        {2021, D_POINT2D},
        {2023, D_STRING},
        {2022, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {200, kSingle, {{2001, D_LONG}}},
    {201, kSingle, kPlateParams},
    {808, kSingle, {
        {8629, D_STRING},
        {8630, D_DOUBLE},
        {8631, D_DOUBLE, ZeLSUnit::eAngle},
    }},
}};

} // namespace TemplateTable::Steel
