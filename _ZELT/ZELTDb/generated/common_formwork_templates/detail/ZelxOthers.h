#pragma once

// The formwork templates of the remaining objects.

#include "detail/TemplateTable.h"
#include "zelx_objList.h"
#include "zelx_units.h"

namespace TemplateTable::Formwork {

constexpr Params kAttr3503Params = {
    {5508, D_INT},
    {5582, D_INT},
    {5504, D_INT},
    {5505, D_INT},
    {5506, D_INT},
    {5507, D_INT},
    {5509, D_INT},
    {5510, D_INT},
    {5511, D_INT},
    {5512, D_INT},
    {5581, D_INT},
};

constexpr Params kAttr3504Params = {
    {5513, D_DOUBLE},
    {5514, D_DOUBLE},
    {5515, D_DOUBLE},
    {5516, D_DOUBLE},
    {5580, D_DOUBLE},
};

constexpr Params kAttr3507Params = {
    {5530, D_DOUBLE},
    {5531, D_DOUBLE},
    {5532, D_DOUBLE},
    {5533, D_DOUBLE},
};

constexpr Params kAttr3509Params = {
    {5536, D_DOUBLE},
    {5537, D_DOUBLE},
    {5538, D_DOUBLE},
    {5539, D_DOUBLE},
    {5577, D_DOUBLE},
    {5578, D_DOUBLE},
};

constexpr Params kAttr3510Params = {
    {5540, D_STRING},
    {5541, D_STRING},
    {5542, D_DOUBLE},
    {5543, D_DOUBLE},
    {5579, D_DOUBLE},
};

constexpr ObjectRow kObject1 = {1, {
    {100, kSingle, {{100, D_LONG, ZELXUnit::NoUnits, L"1"}}},
    {101, kSingle, {{101, D_STRING}}},
}};

constexpr ObjectRow kTemp = {ZELX_OBJ_TEMP, {
    {2000, kSingle, {
        {2001, D_PLOTNAMESTYLE},
        {2002, D_COLOR},
        {2003, D_LINEWEIGHT},
        {2004, D_STRING},
        {2005, D_COLOR},
        {2006, D_DOUBLE},
    }},
}};

constexpr ObjectRow kObject2500 = {2500, {
    {3501, kSingle, {{5500, D_POINT3D}}},
}};

constexpr ObjectRow kObject2501 = {2501, {
    {3503, kSingle, kAttr3503Params},
    {3504, kSingle, kAttr3504Params},
    {3502, kSingle, {
        {5501, D_STRING},
        {5502, D_STRING},
        {5503, D_INT},
    }},
}};

constexpr ObjectRow kObject2502 = {2502, {
    {3502, kSingle, {
        {5501, D_STRING},
        {5502, D_STRING},
        {5503, D_INT},
    }},
    {3513, kSingle, {
        {5551, D_DOUBLE},
        {5552, D_DOUBLE},
        {5553, D_DOUBLE},
        {5554, D_DOUBLE},
    }},
    {3503, kSingle, kAttr3503Params},
    {3504, kSingle, kAttr3504Params},
}};

constexpr ObjectRow kObject2503 = {2503, {
    {3505, kSingle, {
        {5517, D_STRING},
        {5518, D_INT},
    }},
    {3506, kSingle, {
        {5520, D_STRING},
        {5521, D_STRING},
        {5522, D_STRING},
        {5523, D_DOUBLE},
        {5524, D_DOUBLE},
        {5525, D_DOUBLE},
        {5526, D_DOUBLE},
        {5527, D_DOUBLE},
        {5528, D_DOUBLE},
        {5572, D_DOUBLE},
        {5573, D_DOUBLE},
        {5574, D_DOUBLE},
        {5575, D_DOUBLE},
        {5576, D_DOUBLE},
    }},
    {3507, kSingle, kAttr3507Params},
    {3508, kSingle, {
        {5534, D_STRING},
        {5535, D_STRING},
    }},
    {3509, kSingle, kAttr3509Params},
    {3510, kSingle, kAttr3510Params},
    {3511, kSingle, {
        {5544, D_STRING},
        {5545, D_STRING},
        {5546, D_DOUBLE},
    }},
}};

constexpr ObjectRow kObject2504 = {2504, {
    {3515, kSingle, {
        {5559, D_STRING},
        {5560, D_INT},
        {5561, D_STRING},
    }},
    {3516, kSingle, {
        {5562, D_DOUBLE},
        {5563, D_DOUBLE},
        {5564, D_DOUBLE},
        {5565, D_DOUBLE},
        {5566, D_DOUBLE},
    }},
    {3517, kSingle, {
        {5567, D_STRING},
        {5568, D_INT},
    }},
    {3518, kSingle, {
        {5569, D_DOUBLE},
        {5570, D_DOUBLE},
        {5571, D_DOUBLE},
    }},
}};

constexpr ObjectRow kObject2505 = {2505, {
    {3519, kSingle, {{5583, D_STRING}}},
    {3520, kSingle, {
        {5586, D_DOUBLE},
        {5587, D_DOUBLE},
        {5588, D_DOUBLE},
        {5584, D_DOUBLE},
        {5585, D_STRING},
        {5589, D_STRING},
    }},
    {3521, kSingle, {
        {5591, D_DOUBLE},
        {5590, D_DOUBLE},
    }},
}};

constexpr ObjectRow kObject2506 = {2506, {
    {3522, kSingle, {
        {5592, D_INT},
        {5593, D_STRING},
        {5595, D_STRING},
        {5594, D_INT},
        {5596, D_STRING},
    }},
    {3507, kSingle, kAttr3507Params},
    {3523, kSingle, {
        {5597, D_DOUBLE},
        {5598, D_DOUBLE},
    }},
    {3524, kSingle, {
        {5599, D_DOUBLE},
        {5600, D_DOUBLE},
        {5601, D_DOUBLE},
        {5602, D_DOUBLE},
    }},
    {3525, kSingle, {
        {5603, D_DOUBLE},
        {5604, D_DOUBLE},
        {5605, D_DOUBLE},
        {5606, D_DOUBLE},
    }},
    {3508, kSingle, {
        {5534, D_STRING},
        {5535, D_STRING},
    }},
    {3509, kSingle, kAttr3509Params},
    {3510, kSingle, kAttr3510Params},
    {3526, kSingle, {
        {5607, D_DOUBLE},
        {5608, D_DOUBLE},
    }},
}};

} // namespace TemplateTable::Formwork
