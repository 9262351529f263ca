#pragma once

// The steel templates of machining, bolts, welds and the J2J wizard.

#include "ZelsSharedParams.h"
#include "detail/TemplateTable.h"
#include "zels_objList.h"
#include "zels_units.h"

namespace TemplateTable::Steel {

constexpr Params kAttr500Params = {
    {5001, D_LONG},
    {5002, D_LONG},
    {8642, D_LONG},
    {5003, D_LONG},
    {8487, D_LONG},
};

constexpr Params kAttr501Params = {
    {5004, D_DOUBLE, ZeLSUnit::eLinear},
    {5005, D_DOUBLE, ZeLSUnit::eLinear},
    {5006, D_DOUBLE, ZeLSUnit::eLinear},
    {5007, D_DOUBLE, ZeLSUnit::eLinear},
    {5008, D_DOUBLE, ZeLSUnit::eLinear},
    {5009, D_DOUBLE, ZeLSUnit::eLinear},
    {5010, D_DOUBLE, ZeLSUnit::eLinear},
};

constexpr Params kAttr502Params = {
    {5011, D_BOOL},
    {5012, D_DOUBLE, ZeLSUnit::eLinear},
    {5013, D_BOOL},
    {5014, D_DOUBLE, ZeLSUnit::eLinear},
    {5015, D_BOOL},
    {5016, D_DOUBLE, ZeLSUnit::eLinear},
    {5017, D_BOOL},
    {5018, D_DOUBLE, ZeLSUnit::eLinear},
    {5019, D_BOOL},
    {5020, D_DOUBLE, ZeLSUnit::eLinear},
    {5021, D_DOUBLE, ZeLSUnit::eLinear},
    {5022, D_DOUBLE, ZeLSUnit::eLinear},
    {5023, D_DOUBLE, ZeLSUnit::eLinear},
};

constexpr ObjectRow kJ2j = {ZELS_J2J_OBJ, {
    {400, kSingle, {{4001, D_LONG}}},
    {401, kSingle, {
        {4002, D_STRING},
        {4003, D_STRING},
        {4004, D_STRING},
        {4005, D_BOOL},
    }},
    {402, kSingle, {
        {4006, D_BOOL},
        {4007, D_BOOL},
        {4008, D_BOOL},
        {4009, D_BOOL},
        {4010, D_DOUBLE, ZeLSUnit::eLinear},
        {4011, D_DOUBLE, ZeLSUnit::eLinear},
        {8711, D_BOOL},
    }},
}};

constexpr ObjectRow kFitobj = {ZELS_FITOBJ_OBJ, {
    {500, kSingle, kAttr500Params},
    {501, kSingle, kAttr501Params},
    {502, kSingle, kAttr502Params},
    {503, kSingle, {{5024, D_OBJECTID}}},
}};

constexpr ObjectRow kDrill = {ZELS_DRILL_OBJ, {
    {505, kSingle, {
        {5026, D_INT},
        {5027, D_DOUBLE, ZeLSUnit::eDiameter},
        {5028, D_BOOL},
        {5029, D_DOUBLE, ZeLSUnit::eLinear},
        {5030, D_BOOL},
        {5031, D_DOUBLE, ZeLSUnit::eLinear},
        {5032, D_DOUBLE, ZeLSUnit::eLinear},
        {5033, D_BOOL},
        {5034, D_BOOL},
        {5035, D_BOOL},
        {5036, D_DOUBLE, ZeLSUnit::eDiameter},
        {5037, D_STRING},
    }},
    {506, kSingle, {
        {5041, D_INT},
        {5042, D_DOUBLE, ZeLSUnit::eLinear},
        {5043, D_DOUBLE, ZeLSUnit::eLinear},
        {5044, D_INT},
        {5045, D_DOUBLE, ZeLSUnit::eLinear},
        {5046, D_DOUBLE, ZeLSUnit::eAngle},
        {5047, D_BOOL},
        {5038, D_INT},
        {5039, D_INT},
        {5040, D_INT},
        {8763, D_STRING},
        {8764, D_STRING},
        {8349, D_DOUBLE},
        {8350, D_DOUBLE},
    }},
    {508, kSingle, {
        {5048, D_POINT3D},
        {5049, D_POINT3D},
        {5050, D_DOUBLE, ZeLSUnit::eLinear},
        {5051, D_DOUBLE, ZeLSUnit::eLinear},
        {5052, D_DOUBLE, ZeLSUnit::eAngle},
    }},
    {507, kSingle, {
        {5053, D_POINT3D},
        {5054, D_POINT3D},
        {5056, D_OBJECTID},
        {5055, D_POINT3D},
    }},
}};

constexpr ObjectRow kObject28 = {28, {
    {509, kSingle, {
        {5057, D_POINT3D},
        {5059, D_OBJECTID},
        {5058, D_POINT3D},
    }},
}};

constexpr ObjectRow kObject29 = {29, {
    {510, kSingle, {
        {5060, D_POINT3D},
        {5061, D_POINT3D},
        {5063, D_OBJECTID},
        {5062, D_POINT3D},
    }},
    {511, kSingle, {
        {5064, D_POINT2D},
        {5065, D_DOUBLE, ZeLSUnit::eLinear},
        {5066, D_POINT2D},
    }},
}};

constexpr ObjectRow kObject30 = {30, {
    {512, kSingle, {
        {5067, D_DOUBLE, ZeLSUnit::eLinear},
        {5068, D_DOUBLE, ZeLSUnit::eLinear},
        {5069, D_POINT3D},
        {5070, D_DOUBLE, ZeLSUnit::eLinear},
    }},
}};

constexpr ObjectRow kObject31 = {31, {
    {513, kSingle, {
        {5071, D_DOUBLE, ZeLSUnit::eLinear},
        {5072, D_INT},
    }},
    {514, kSingle, {{5073, D_POINT3D}}},
}};

constexpr ObjectRow kObject36 = {36, {
    {517, kSingle, {
        {5082, D_POINT3D},
        {5083, D_POINT3D},
        {5084, D_POINT3D},
    }},
}};

constexpr ObjectRow kBolt = {ZELS_BOLT_OBJ, {
    {606, kSingle, {
        {7021, D_DOUBLE, ZeLSUnit::eDiameter},
        {7022, D_STRING},
        {7023, D_BOOL},
        {7024, D_LONG},
        {7025, D_DOUBLE, ZeLSUnit::eLinear},
        {8717, D_STRING},
        {8718, D_STRING},
        {8719, D_STRING},
        {8720, D_STRING},
        {8649, D_STRING},
        {7026, D_DOUBLE, ZeLSUnit::eLinear},
        {7020, D_BOOL},
    }},
    {608, kSingle, {
        {7036, D_POINT3D},
        {7037, D_POINT3D},
        {7038, D_POINT3D},
        {7069, D_BOOL},
    }},
    {607, kSingle, {
        {7028, D_BOOL},
        {7029, D_BOOL},
        {7030, D_INT},
        {7031, D_INT},
        {8695, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {4, kSingle, {
        {8, D_STRING},
        {8697, D_STRING},
    }},
}};

constexpr ObjectRow kWeld = {ZELS_WELD_OBJ, {
    {611, kSingle, {
        {7049, D_LONG},
        {7050, D_BITMAP},
        {7051, D_DOUBLE, ZeLSUnit::eLinear},
    }},
    {612, kSingle, kAttr612Params},
    {613, kSingle, {
        {7056, D_OBJECTID},
        {7057, D_OBJECTID},
    }},
    {812, kSingle, {
        {8672, D_BOOL},
        {8673, D_BOOL},
        {8674, D_DOUBLE, ZeLSUnit::eLinear},
        {8675, D_DOUBLE, ZeLSUnit::eLinear},
    }},
}};

constexpr ObjectRow kChamf = {ZELS_CHAMF_OBJ, {
    {802, kSingle, {
        {8504, D_LONG},
        {8505, D_DOUBLE, ZeLSUnit::eLinear},
        {8506, D_DOUBLE, ZeLSUnit::eLinear},
        {8507, D_DOUBLE, ZeLSUnit::eLinear},
    }},
}};

constexpr ObjectRow kObject75 = {75, {
    {501, kSingle, kAttr501Params},
    {502, kSingle, kAttr502Params},
    {500, kSingle, kAttr500Params},
}};

} // namespace TemplateTable::Steel
