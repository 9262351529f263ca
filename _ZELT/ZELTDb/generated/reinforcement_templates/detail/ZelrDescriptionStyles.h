#pragma once

// The reinforcement templates of the description styles.

#include "detail/TemplateTable.h"
#include "zelr_objList.h"
#include "zelr_units.h"

namespace TemplateTable::Reinforcement {

constexpr Params kAttr100Params = {
    {100, D_COLOR},
    {101, D_LINEWEIGHT},
    {102, D_LONG},
    {103, D_DOUBLE, ZELRUnit::LengthFixed},
    {104, D_TEXTNAMESTYLE},
    {106, D_COLOR},
    {107, D_DOUBLE, ZELRUnit::LengthFixed},
    {105, D_LONG},
    {174, D_COLOR},
    {173, D_COLOR},
};

constexpr Params kAttr101Params = {
    {104, D_TEXTNAMESTYLE},
    {100, D_COLOR},
    {103, D_DOUBLE, ZELRUnit::LengthFixed},
    {108, D_DOUBLE, ZELRUnit::LengthFixed},
    {110, D_DOUBLE, ZELRUnit::LengthFixed},
    {175, D_LONG},
};

constexpr Params kAttr102Params = {
    {100, D_COLOR},
    {101, D_LINEWEIGHT},
    {111, D_ARROWHEAD},
    {112, D_DOUBLE, ZELRUnit::LengthFixed},
};

constexpr Params kAttr103Params = {
    {100, D_COLOR},
    {101, D_LINEWEIGHT},
    {103, D_DOUBLE, ZELRUnit::LengthFixed},
    {108, D_DOUBLE, ZELRUnit::LengthFixed},
    {176, D_BOOL},
    {181, D_DOUBLE, ZELRUnit::LengthFixed},
};

constexpr Params kAttr104Of100Params = {
    {113, D_BOOL},
    {114, D_BOOL},
    {115, D_BOOL},
    {117, D_BOOL},
    {118, D_BOOL},
    {119, D_BOOL},
    {120, D_BOOL},
    {121, D_BOOL},
    {122, D_BOOL},
    {123, D_BOOL},
    {124, D_BOOL},
    {199, D_BOOL},
    {116, D_BOOL},
    {128, D_STRING},
    {178, D_STRING},
    {180, D_LONG},
    {186, D_BOOL},
    {193, D_BOOL},
    {198, D_BOOL},
};

constexpr Params kAttr104Of102Params = {
    {113, D_BOOL},
    {114, D_BOOL},
    {115, D_BOOL},
    {117, D_BOOL},
    {118, D_BOOL},
    {119, D_BOOL},
    {120, D_BOOL},
    {121, D_BOOL},
    {122, D_BOOL},
    {123, D_BOOL},
    {124, D_BOOL},
    {116, D_BOOL},
    {128, D_STRING},
    {178, D_STRING},
    {180, D_LONG},
    {186, D_BOOL},
    {193, D_BOOL},
    {198, D_BOOL},
};

constexpr Params kAttr104Of103Params = {
    {113, D_BOOL},
    {114, D_BOOL},
    {115, D_BOOL},
    {117, D_BOOL},
    {118, D_BOOL},
    {119, D_BOOL},
    {120, D_BOOL},
    {121, D_BOOL},
    {122, D_BOOL},
    {123, D_BOOL},
    {124, D_BOOL},
    {116, D_BOOL},
    {128, D_STRING},
    {178, D_STRING},
    {180, D_LONG},
    {186, D_BOOL},
    {193, D_BOOL},
    {198, D_BOOL},
    {199, D_BOOL},
};

constexpr Params kMeshContentParams = {
    {113, D_LONG},
    {114, D_LONG},
    {125, D_LONG},
    {126, D_LONG},
    {116, D_LONG},
    {124, D_LONG},
    {127, D_LONG},
    {118, D_LONG},
    {128, D_STRING},
    {171, D_LONG},
    {172, D_LONG},
    {186, D_STRING},
    {178, D_STRING},
    {180, D_LONG},
};

constexpr Params kAttr106Params = {
    {129, D_STRING},
    {130, D_STRING},
    {131, D_STRING},
    {133, D_STRING},
    {134, D_STRING},
    {132, D_STRING},
};

constexpr Params kAttr109Params = {
    {104, D_TEXTNAMESTYLE},
    {100, D_COLOR},
    {103, D_DOUBLE, ZELRUnit::LengthFixed},
    {108, D_DOUBLE, ZELRUnit::LengthFixed},
    {109, D_LONG},
    {150, D_BOOL},
    {151, D_BOOL},
    {152, D_BOOL},
    {153, D_BOOL},
    {175, D_LONG},
};

constexpr Params kAttr110Params = {
    {100, D_COLOR},
    {101, D_LINEWEIGHT},
    {135, D_ARROWHEAD},
    {136, D_ARROWHEAD},
    {137, D_DOUBLE, ZELRUnit::LengthFixed},
    {138, D_DOUBLE, ZELRUnit::LengthFixed},
    {139, D_DOUBLE, ZELRUnit::LengthFixed},
    {140, D_BOOL},
    {176, D_DOUBLE, ZELRUnit::LengthFixed},
    {145, D_BOOL},
};

constexpr Params kAttr111Params = {
    {104, D_TEXTNAMESTYLE},
    {100, D_COLOR},
    {103, D_DOUBLE, ZELRUnit::LengthFixed},
    {108, D_DOUBLE, ZELRUnit::LengthFixed},
    {141, D_BOOL},
};

constexpr Params kAttr112Params = {
    {100, D_COLOR},
    {101, D_LINEWEIGHT},
    {142, D_BOOL},
    {109, D_LONG},
};

constexpr Params kAttr113Params = {
    {143, D_BOOL},
    {144, D_BOOL},
    {145, D_BOOL},
    {146, D_BOOL},
};

constexpr ObjectRow kDescShape = {ZELR_OBJ_DESC_SHAPE, {
    {100, kSingle, kAttr100Params},
    {101, kSingle, kAttr101Params},
    {102, kSingle, kAttr102Params},
    {103, kSingle, kAttr103Params},
    {104, kSingle, kAttr104Of100Params},
    {106, kSingle, kAttr106Params},
}};

constexpr ObjectRow kDescReinView = {ZELR_OBJ_DESC_REIN_VIEW, {
    {100, kList, kAttr100Params},
    {109, kList, kAttr109Params},
    {110, kList, kAttr110Params},
    {104, kSingle, kAttr104Of100Params},
    {106, kSingle, kAttr106Params},
    {108, kSingle, {{149, D_LONG}}},
    {103, kList, kAttr103Params},
}};

constexpr ObjectRow kDescReinProj = {ZELR_OBJ_DESC_REIN_PROJ, {
    {100, kList, kAttr100Params},
    {109, kList, kAttr109Params},
    {110, kList, kAttr110Params},
    {104, kSingle, kAttr104Of102Params},
    {106, kSingle, kAttr106Params},
    {108, kSingle, {{149, D_LONG}}},
}};

constexpr ObjectRow kDescSchem = {ZELR_OBJ_DESC_SCHEM, {
    {111, kSingle, kAttr111Params},
    {100, kSingle, kAttr100Params},
    {109, kSingle, kAttr109Params},
    {112, kSingle, kAttr112Params},
    {113, kSingle, kAttr113Params},
    {114, kSingle, {
        {147, D_LONG},
        {148, D_DOUBLE, ZELRUnit::LengthFixed},
    }},
    {104, kSingle, kAttr104Of103Params},
    {106, kSingle, kAttr106Params},
}};

constexpr ObjectRow kDescLschem = {ZELR_OBJ_DESC_LSCHEM, {
    {111, kSingle, kAttr111Params},
    {100, kSingle, kAttr100Params},
    {109, kSingle, kAttr109Params},
    {112, kSingle, kAttr112Params},
    {113, kSingle, kAttr113Params},
    {114, kSingle, {
        {147, D_LONG},
        {148, D_DOUBLE, ZELRUnit::LengthFixed},
    }},
    {104, kSingle, kAttr104Of103Params},
    {106, kSingle, kAttr106Params},
}};

constexpr ObjectRow kDescShapemesh = {ZELR_OBJ_DESC_SHAPEMESH, {
    {100, kSingle, kAttr100Params},
    {101, kSingle, kAttr101Params},
    {102, kSingle, kAttr102Params},
    {103, kSingle, kAttr103Params},
    {105, kSingle, kMeshContentParams},
    {107, kSingle, {
        {131, D_STRING},
        {134, D_STRING},
    }},
}};

constexpr ObjectRow kDescDistrmesh = {ZELR_OBJ_DESC_DISTRMESH, {
    {100, kList, kAttr100Params},
    {101, kList, kAttr101Params},
    {105, kSingle, kMeshContentParams},
    {107, kSingle, {
        {131, D_STRING},
        {134, D_STRING},
    }},
    {108, kSingle, {{149, D_LONG}}},
    {123, kList, {
        {100, D_COLOR},
        {179, D_LONG},
        {101, D_LINEWEIGHT},
        {103, D_DOUBLE, ZELRUnit::LengthFixed},
        {104, D_OBJECTID},
    }},
    {102, kSingle, {
        {103, D_DOUBLE, ZELRUnit::LengthFixed},
        {104, D_OBJECTID},
        {135, D_ARROWHEAD},
        {102, D_LONG},
        {101, D_LINEWEIGHT},
        {100, D_COLOR},
    }},
    {133, kList, {
        {108, D_DOUBLE, ZELRUnit::LengthFixed},
        {104, D_TEXTNAMESTYLE},
        {150, D_LONG},
    }},
    {134, kList, {
        {104, D_OBJECTID},
        {2110, D_LONG},
        {100, D_COLOR},
    }},
}};

constexpr ObjectRow kDescSchemmesh = {ZELR_OBJ_DESC_SCHEMMESH, {
    {111, kSingle, kAttr111Params},
    {100, kSingle, kAttr100Params},
    {109, kSingle, kAttr109Params},
    {112, kSingle, kAttr112Params},
    {113, kSingle, kAttr113Params},
    {114, kSingle, {
        {147, D_LONG},
        {148, D_DOUBLE, ZELRUnit::LengthFixed},
    }},
    {105, kSingle, kMeshContentParams},
    {107, kSingle, {
        {131, D_STRING},
        {134, D_STRING},
    }},
}};

constexpr ObjectRow kMainShapeDescr = {ZELR_OBJ_MAIN_SHAPE_DESCR, {
    {311, kSingle, {
        {166, D_LONG},
        {167, D_STRING},
        {165, D_LONG},
    }},
}};

constexpr ObjectRow kObject109 = {109, {
    {121, kSingle, {}},
    {122, kSingle, {{170, D_POINT3D}}},
    {135, kSingle, {{170, D_POINT3D}}},
    {136, kSingle, {{170, D_POINT3D}}},
}};

constexpr ObjectRow kObject110 = {110, {
    {101, kSingle, kAttr101Params},
    {126, kSingle, {
        {187, D_DOUBLE},
        {188, D_LONG},
        {189, D_LONG},
        {190, D_LONG},
        {191, D_LONG},
    }},
    {127, kSingle, {
        {187, D_DOUBLE},
        {192, D_DOUBLE},
        {188, D_LONG},
        {189, D_LONG},
    }},
}};

constexpr ObjectRow kDescProfile = {ZELR_OBJ_DESC_PROFILE, {
    {100, kSingle, kAttr100Params},
    {101, kSingle, kAttr101Params},
    {102, kSingle, kAttr102Params},
    {104, kSingle, kAttr104Of102Params},
    {106, kSingle, kAttr106Params},
}};

constexpr ObjectRow kObject112 = {112, {
    {114, kSingle, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
    {130, kSingle, {{604, D_DOUBLE, ZELRUnit::BarLength}}},
    {131, kSingle, {{605, D_LONG}}},
    {132, kSingle, {{605, D_LONG}}},
    {102, kSingle, {{600, D_LONG}}},
}};

constexpr ObjectRow kDescDpoint = {ZELR_OBJ_DESC_DPOINT, {
    {100, kSingle, {
        {100, D_COLOR},
        {173, D_COLOR},
        {101, D_LINEWEIGHT},
        {102, D_LONG},
        {103, D_DOUBLE, ZELRUnit::LengthFixed},
        {104, D_TEXTNAMESTYLE},
        {106, D_COLOR},
        {107, D_DOUBLE, ZELRUnit::LengthFixed},
        {105, D_LONG},
        {174, D_COLOR},
    }},
    {101, kSingle, kAttr101Params},
    {102, kSingle, {
        {100, D_COLOR},
        {101, D_LINEWEIGHT},
        {111, D_ARROWHEAD},
        {112, D_DOUBLE, ZELRUnit::LengthFixed},
        {141, D_BOOL},
    }},
}};

} // namespace TemplateTable::Reinforcement
