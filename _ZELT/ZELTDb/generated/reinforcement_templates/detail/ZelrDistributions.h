#pragma once

// The reinforcement templates of the distributions and their bases.

#include "ZelrSharedParams.h"
#include "detail/TemplateTable.h"
#include "zelr_objList.h"
#include "zelr_units.h"

namespace TemplateTable::Reinforcement {

constexpr Params kZoneSpacingParams = {
    {830, D_DOUBLE, ZELRUnit::Spacing},
    {832, D_LONG},
    {833, D_DOUBLE, ZELRUnit::Spacing},
    {834, D_DOUBLE, ZELRUnit::ReinfSurface},
    {835, D_DOUBLE, ZELRUnit::Spacing},
    {836, D_DOUBLE, ZELRUnit::Spacing},
    {829, D_POINT3D},
    {898, D_LONG},
    {837, D_BOOL},
    {838, D_BOOL},
};

constexpr Params kCaquotSpacingParams = {
    {877, D_DOUBLE, ZELRUnit::Spacing},
    {878, D_DOUBLE, ZELRUnit::Spacing},
    {916, D_DOUBLE, ZELRUnit::Spacing},
    {917, D_DOUBLE, ZELRUnit::Spacing},
};

constexpr Params kMeshParams = {
    {882, D_POINT3D},
    {883, D_POINT3D},
    {890, D_DOUBLE, ZELRUnit::BarLength},
    {891, D_DOUBLE, ZELRUnit::BarLength},
    {892, D_DOUBLE, ZELRUnit::BarLength},
    {893, D_DOUBLE, ZELRUnit::BarLength},
    {894, D_DOUBLE, ZELRUnit::BarLength},
    {895, D_DOUBLE, ZELRUnit::BarLength},
    {1237, D_LONG},
    {889, D_LONG},
    {1240, D_LONG},
};

constexpr Params kModuleSpacingParams = {
    {809, D_LONG},
    {830, D_DOUBLE, ZELRUnit::Spacing},
    {607, D_LONG},
    {831, D_DOUBLE, ZELRUnit::Spacing},
    {902, D_LONG},
};

constexpr Params kAttr1402Params = {
    {2203, D_LONG},
    {2204, D_DOUBLE, ZELRUnit::BarLength},
    {2205, D_DOUBLE, ZELRUnit::BarLength},
    {2247, D_DOUBLE, ZELRUnit::Spacing},
    {2248, D_LONG},
    {2249, D_LONG},
    {2250, D_LONG},
    {2251, D_LONG},
    {2252, D_LONG},
    {2253, D_LONG},
};

constexpr Params kAttr1403Params = {
    {2206, D_LONG},
    {2207, D_BOOL},
    {2208, D_DOUBLE, ZELRUnit::BarLength},
    {804, D_DOUBLE, ZELRUnit::BarLength},
    {2209, D_DOUBLE},
    {2230, D_BOOL},
};

constexpr Params kAttr1501Params = {
    {2302, D_LONG},
    {2303, D_LONG},
    {2304, D_LONG},
    {2306, D_LONG},
    {2305, D_DOUBLE, ZELRUnit::Spacing},
    {2309, D_LONG},
    {906, D_DOUBLE, ZELRUnit::BarLength},
};

constexpr ObjectRow kRedVarlinezone = {ZELR_OBJ_RED_VARLINEZONE, {
    {515, kList, kBarAxisParams},
    {207, kList, kZoneSpacingParams},
    {516, kList, {{602, D_POINT3D}}},
    {215, kSingle, {{600, D_LONG}}},
    {218, kSingle, {{602, D_POINT3D}}},
    {502, kSingle, {{602, D_POINT3D}}},
    {216, kList, {{605, D_LONG}}},
    {509, kSingle, {
        {602, D_POINT3D},
        {1236, D_DOUBLE, ZELRUnit::Angle},
    }},
}};

constexpr ObjectRow kRedConstlinezone = {ZELR_OBJ_RED_CONSTLINEZONE, {
    {207, kList, kZoneSpacingParams},
    {516, kList, {{602, D_POINT3D}}},
    {502, kSingle, {{602, D_POINT3D}}},
    {215, kSingle, {{600, D_LONG}}},
    {218, kSingle, {{602, D_POINT3D}}},
    {216, kList, {{605, D_LONG}}},
    {503, kSingle, {{604, D_DOUBLE, ZELRUnit::Cover}}},
    {509, kSingle, {
        {602, D_POINT3D},
        {1236, D_DOUBLE, ZELRUnit::Angle},
    }},
    {515, kList, kBarAxisParams},
}};

constexpr ObjectRow kRedVarlinemodule = {ZELR_OBJ_RED_VARLINEMODULE, {
    {515, kList, kBarAxisParams},
    {510, kList, {
        {809, D_LONG},
        {830, D_DOUBLE, ZELRUnit::Spacing},
    }},
    {511, kList, {
        {809, D_LONG},
        {830, D_DOUBLE, ZELRUnit::Spacing},
    }},
    {512, kSingle, kModuleSpacingParams},
    {215, kSingle, {{600, D_LONG}}},
    {218, kSingle, {{602, D_POINT3D}}},
    {516, kList, {{602, D_POINT3D}}},
    {216, kList, {{605, D_LONG}}},
    {509, kSingle, {
        {602, D_POINT3D},
        {1236, D_DOUBLE, ZELRUnit::Angle},
    }},
}};

constexpr ObjectRow kRedConstlinemodule = {ZELR_OBJ_RED_CONSTLINEMODULE, {
    {516, kList, {{602, D_POINT3D}}},
    {510, kList, {
        {809, D_LONG},
        {830, D_DOUBLE, ZELRUnit::Spacing},
    }},
    {511, kList, {
        {809, D_LONG},
        {830, D_DOUBLE, ZELRUnit::Spacing},
    }},
    {512, kSingle, kModuleSpacingParams},
    {215, kSingle, {{600, D_LONG}}},
    {218, kSingle, {{602, D_POINT3D}}},
    {216, kList, {{605, D_LONG}}},
    {503, kSingle, {{604, D_DOUBLE, ZELRUnit::Cover}}},
    {509, kSingle, {
        {602, D_POINT3D},
        {1236, D_DOUBLE, ZELRUnit::Angle},
    }},
    {515, kList, kBarAxisParams},
}};

constexpr ObjectRow kRedVarlinecaquot = {ZELR_OBJ_RED_VARLINECAQUOT, {
    {515, kList, kBarAxisParams},
    {219, kSingle, kCaquotSpacingParams},
    {215, kSingle, {{600, D_LONG}}},
    {218, kSingle, {{602, D_POINT3D}}},
    {516, kList, {{602, D_POINT3D}}},
    {216, kList, {{605, D_LONG}}},
    {509, kSingle, {
        {602, D_POINT3D},
        {1236, D_DOUBLE, ZELRUnit::Angle},
    }},
}};

constexpr ObjectRow kRedConstlinecaquot = {ZELR_OBJ_RED_CONSTLINECAQUOT, {
    {516, kList, {{602, D_POINT3D}}},
    {219, kSingle, kCaquotSpacingParams},
    {215, kSingle, {{600, D_LONG}}},
    {218, kSingle, {{602, D_POINT3D}}},
    {216, kList, {{605, D_LONG}}},
    {503, kSingle, {{604, D_DOUBLE, ZELRUnit::Cover}}},
    {509, kSingle, {
        {602, D_POINT3D},
        {1236, D_DOUBLE, ZELRUnit::Angle},
    }},
    {515, kList, kBarAxisParams},
}};

constexpr ObjectRow kObject406 = {406, {
    {516, kList, {{602, D_POINT3D}}},
    {215, kSingle, {{600, D_LONG}}},
    {529, kSingle, {{602, D_POINT3D}}},
}};

constexpr ObjectRow kRedPointregular = {ZELR_OBJ_RED_POINTREGULAR, {
    {515, kList, kBarAxisParams},
    {215, kSingle, {{600, D_LONG}}},
    {207, kList, kPointSpacingParams},
    {204, kSingle, {{812, D_DOUBLE, ZELRUnit::BarLength}}},
}};

constexpr ObjectRow kObject409 = {409, {
    {225, kList, kMeshParams},
}};

constexpr ObjectRow kReNet = {ZELR_OBJ_RE_NET, {
    {226, kSingle, kMeshParams},
    {316, kSingle, {
        {1238, D_LONG},
        {1239, D_STRING},
        {1214, D_BOOL},
    }},
    {301, kSingle, kAttr301Params},
    {521, kSingle, {{605, D_LONG}}},
    {2024, kSingle, {{4202, D_DOUBLE, ZELRUnit::Cover}}},
}};

constexpr ObjectRow kReSurface = {ZELR_OBJ_RE_SURFACE, {
    {500, kSingle, {{600, D_LONG}}},
    {228, kList, {{4202, D_DOUBLE, ZELRUnit::Cover}}},
    {502, kSingle, {{602, D_POINT3D}}},
    {509, kSingle, {{602, D_POINT3D}}},
    {207, kList, kZoneSpacingParams},
    {215, kSingle, {{1233, D_HWIDATA}}},
    {1402, kSingle, kAttr1402Params},
    {1403, kSingle, kAttr1403Params},
    {200, kSingle, {
        {2200, D_BOOL},
        {2201, D_LONG},
        {2202, D_LONG},
        {2232, D_LONG},
        {2233, D_LONG},
        {818, D_DOUBLE, ZELRUnit::Angle},
        {819, D_DOUBLE, ZELRUnit::Angle},
        {2234, D_DOUBLE, ZELRUnit::Angle},
        {2235, D_DOUBLE, ZELRUnit::Angle},
        {884, D_HWIDATA},
        {803, D_LONG},
        {804, D_DOUBLE, ZELRUnit::BarLength},
        {805, D_STRING},
        {806, D_STRING},
        {820, D_DOUBLE, ZELRUnit::BarLength},
        {821, D_DOUBLE, ZELRUnit::BarLength},
        {2236, D_DOUBLE, ZELRUnit::BarLength},
        {2237, D_DOUBLE, ZELRUnit::BarLength},
        {2238, D_BOOL},
        {2241, D_DOUBLE, ZELRUnit::BarLength},
        {2242, D_DOUBLE, ZELRUnit::BarLength},
        {2239, D_BOOL},
        {2240, D_BOOL},
    }},
    {327, kSingle, {{2215, D_LONG}}},
    {2024, kSingle, {{4202, D_DOUBLE, ZELRUnit::Cover}}},
}};

constexpr ObjectRow kReNetDistribution = {ZELR_OBJ_RE_NET_DISTRIBUTION, {
    {1500, kSingle, {
        {1237, D_LONG},
        {889, D_LONG},
        {1240, D_LONG},
        {890, D_DOUBLE, ZELRUnit::BarLength},
        {891, D_DOUBLE, ZELRUnit::BarLength},
        {894, D_DOUBLE, ZELRUnit::BarLength},
        {895, D_DOUBLE, ZELRUnit::BarLength},
        {883, D_POINT3D},
        {1239, D_STRING},
    }},
    {1501, kSingle, kAttr1501Params},
    {2024, kSingle, {{4202, D_DOUBLE, ZELRUnit::Cover}}},
}};

constexpr ObjectRow kReSurfacefan = {ZELR_OBJ_RE_SURFACEFAN, {
    {500, kSingle, {{600, D_LONG}}},
    {228, kList, {{4202, D_DOUBLE, ZELRUnit::Cover}}},
    {502, kSingle, {{602, D_POINT3D}}},
    {509, kSingle, {{602, D_POINT3D}}},
    {207, kList, kZoneSpacingParams},
    {215, kSingle, {{1233, D_HWIDATA}}},
    {1402, kSingle, kAttr1402Params},
    {1403, kSingle, kAttr1403Params},
    {200, kSingle, {
        {2200, D_BOOL},
        {2201, D_LONG},
        {2202, D_LONG},
        {2232, D_LONG},
        {2233, D_LONG},
        {818, D_DOUBLE, ZELRUnit::Angle},
        {819, D_DOUBLE, ZELRUnit::Angle},
        {2234, D_DOUBLE, ZELRUnit::Angle},
        {2235, D_DOUBLE, ZELRUnit::Angle},
        {884, D_HWIDATA},
        {803, D_LONG},
        {804, D_DOUBLE, ZELRUnit::BarLength},
        {805, D_STRING},
        {806, D_STRING},
        {820, D_DOUBLE, ZELRUnit::BarLength},
        {821, D_DOUBLE, ZELRUnit::BarLength},
        {2236, D_DOUBLE, ZELRUnit::BarLength},
        {2237, D_DOUBLE, ZELRUnit::BarLength},
        {2238, D_BOOL},
        {2241, D_DOUBLE, ZELRUnit::BarLength},
        {2242, D_DOUBLE, ZELRUnit::BarLength},
        {2243, D_DOUBLE},
        {2244, D_DOUBLE},
    }},
    {327, kSingle, {{2215, D_LONG}}},
    {2024, kSingle, {{4202, D_DOUBLE, ZELRUnit::Cover}}},
}};

constexpr ObjectRow kReNetsideDconstline = {ZELR_OBJ_RE_NETSIDE_DCONSTLINE, {
    {1501, kSingle, kAttr1501Params},
    {516, kSingle, {{602, D_POINT3D}}},
    {503, kSingle, {{604, D_DOUBLE, ZELRUnit::Cover}}},
    {313, kSingle, {{1233, D_HWIDATA}}},
}};

constexpr ObjectRow kObject416 = {416, {}};

constexpr ObjectRow kRedConstlinezoneMult = {ZELR_OBJ_RED_CONSTLINEZONE_MULT, {
    {502, kSingle, {{602, D_POINT3D}}},
    {516, kSingle, {{602, D_POINT3D}}},
    {207, kSingle, kZoneSpacingParams},
    {503, kSingle, {{604, D_DOUBLE, ZELRUnit::Cover}}},
    {216, kSingle, {{605, D_LONG}}},
    {218, kSingle, {{602, D_POINT3D}}},
    {215, kSingle, {{600, D_LONG}}},
    {509, kSingle, {
        {602, D_POINT3D},
        {1236, D_DOUBLE, ZELRUnit::Angle},
    }},
}};

constexpr ObjectRow kObject418 = {418, {}};

constexpr ObjectRow kRedConstlinemoduleMult = {ZELR_OBJ_RED_CONSTLINEMODULE_MULT, {
    {516, kSingle, {{602, D_POINT3D}}},
    {511, kSingle, {
        {809, D_LONG},
        {830, D_DOUBLE, ZELRUnit::Spacing},
    }},
    {510, kSingle, {
        {809, D_LONG},
        {830, D_DOUBLE, ZELRUnit::Spacing},
    }},
    {512, kSingle, kModuleSpacingParams},
    {503, kSingle, {{604, D_DOUBLE, ZELRUnit::Cover}}},
    {216, kSingle, {{605, D_LONG}}},
    {218, kSingle, {{602, D_POINT3D}}},
    {215, kSingle, {{600, D_LONG}}},
    {509, kSingle, {
        {602, D_POINT3D},
        {1236, D_DOUBLE, ZELRUnit::Angle},
    }},
}};

constexpr ObjectRow kObject420 = {420, {}};

constexpr ObjectRow kRedConstlinecaquotMult = {ZELR_OBJ_RED_CONSTLINECAQUOT_MULT, {
    {516, kSingle, {{602, D_POINT3D}}},
    {219, kSingle, kCaquotSpacingParams},
    {503, kSingle, {{604, D_DOUBLE, ZELRUnit::Cover}}},
    {216, kSingle, {{605, D_LONG}}},
    {218, kSingle, {{602, D_POINT3D}}},
    {215, kSingle, {{600, D_LONG}}},
    {509, kSingle, {
        {602, D_POINT3D},
        {1236, D_DOUBLE, ZELRUnit::Angle},
    }},
}};

constexpr ObjectRow kBardistributionBase = {ZELR_OBJ_BARDISTRIBUTION_BASE, {
    {700, kSingle, {
        {1900, D_LONG},
        {1901, D_LONG},
        {1902, D_LONG},
        {1912, D_LONG},
        {1913, D_LONG},
        {1914, D_DOUBLE, ZELRUnit::BarLength},
    }},
}};

constexpr ObjectRow kBardistribpfBase = {ZELR_OBJ_BARDISTRIBPF_BASE, {
    {1000, kSingle, {
        {2017, D_LONG},
        {2019, D_LONG},
        {2020, D_LONG},
        {2018, D_DOUBLE, ZELRUnit::Spacing},
        {2025, D_DOUBLE, ZELRUnit::Cover},
    }},
}};

constexpr ObjectRow kDistAutoModes = {ZELR_OBJ_DIST_AUTO_MODES, {
    {705, kSingle, {
        {1905, D_BOOL},
        {1906, D_BOOL},
        {1907, D_BOOL},
        {1908, D_BOOL},
        {1909, D_BOOL},
        {1910, D_BOOL},
    }},
}};

constexpr ObjectRow kObject803 = {803, {
    {706, kSingle, {{604, D_DOUBLE}}},
}};

constexpr ObjectRow kLapBase = {ZELR_OBJ_LAP_BASE, {
    {1105, kSingle, {
        {2552, D_LONG},
        {2555, D_LONG},
        {2550, D_LONG},
        {2554, D_LONG},
        {2551, D_DOUBLE, ZELRUnit::BarLength},
        {2206, D_LONG},
        {2557, D_DOUBLE, ZELRUnit::BarLength},
        {2556, D_DOUBLE},
    }},
}};

constexpr ObjectRow kNetdistribrectBase = {ZELR_OBJ_NETDISTRIBRECT_BASE, {
    {1101, kSingle, {
        {2012, D_STRING},
        {2013, D_DOUBLE, ZELRUnit::Angle},
        {2014, D_LONG},
        {2015, D_BOOL},
        {2016, D_LONG},
        {890, D_DOUBLE, ZELRUnit::BarLength},
        {891, D_DOUBLE, ZELRUnit::BarLength},
        {892, D_DOUBLE, ZELRUnit::BarLength},
        {893, D_DOUBLE, ZELRUnit::BarLength},
        {894, D_DOUBLE, ZELRUnit::BarLength},
        {895, D_DOUBLE, ZELRUnit::BarLength},
        {1237, D_LONG},
        {889, D_LONG},
        {1240, D_LONG},
        {2021, D_POINT3D},
        {2022, D_DOUBLE, ZELRUnit::Angle},
    }},
    {1505, kSingle, kAttr1505Params},
}};

constexpr ObjectRow kSurfdistribBoBase = {ZELR_OBJ_SURFDISTRIB_BO_BASE, {
    {1102, kSingle, {
        {2000, D_LONG},
        {2002, D_LONG},
        {2003, D_DOUBLE, ZELRUnit::Cover},
        {2005, D_DOUBLE, ZELRUnit::BarLength},
        {2006, D_DOUBLE, ZELRUnit::BarLength},
        {2007, D_DOUBLE, ZELRUnit::Cover},
        {2008, D_DOUBLE, ZELRUnit::Cover},
        {2009, D_DOUBLE, ZELRUnit::BarLength},
        {2010, D_DOUBLE, ZELRUnit::Cover},
        {2011, D_DOUBLE, ZELRUnit::Cover},
        {2004, D_DOUBLE, ZELRUnit::Cover},
        {2001, D_LONG},
    }},
}};

constexpr ObjectRow kSurfzonebase = {ZELR_OBJ_SURFZONEBASE, {
    {1103, kSingle, {
        {2026, D_LONG},
        {2027, D_LONG},
        {2028, D_DOUBLE, ZELRUnit::BarLength},
        {2029, D_DOUBLE, ZELRUnit::BarLength},
        {2030, D_DOUBLE, ZELRUnit::BarLength},
        {2031, D_DOUBLE, ZELRUnit::BarLength},
        {2038, D_LONG},
        {2039, D_LONG},
        {2040, D_DOUBLE, ZELRUnit::BarLength},
        {2041, D_DOUBLE, ZELRUnit::BarLength},
        {2042, D_DOUBLE, ZELRUnit::BarLength},
        {2043, D_DOUBLE, ZELRUnit::BarLength},
        {2032, D_LONG},
    }},
}};

constexpr ObjectRow kSurfdescbase = {ZELR_OBJ_SURFDESCBASE, {
    {1104, kSingle, {{2033, D_LONG}}},
}};

} // namespace TemplateTable::Reinforcement
