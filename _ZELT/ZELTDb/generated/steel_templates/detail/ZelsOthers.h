#pragma once

// The steel templates of the remaining objects, none of which a dialog edits.

#include "detail/TemplateTable.h"
#include "zels_objList.h"
#include "zels_units.h"

namespace TemplateTable::Steel {

constexpr Params kAttr757Params = {
    {8707, D_STRING},
    {8253, D_LONG},
    {8254, D_LONG},
    {8255, D_LONG},
    {8256, D_STRING},
    {8257, D_DOUBLE},
    {8258, D_STRING},
    {8259, D_STRING},
    {8793, D_STRING},
};

constexpr Params kAttr759Params = {
    {8693, D_DOUBLE},
    {8262, D_DOUBLE},
    {8263, D_STRING},
};

constexpr Params kAttr761Params = {
    {8643, D_STRING},
    {8707, D_STRING},
    {8266, D_LONG},
    {8267, D_STRING},
    {8269, D_LONG},
    {8270, D_DOUBLE},
    {8268, D_STRING},
    {8271, D_STRING},
    {8272, D_STRING},
    {8460, D_STRING},
    {8461, D_STRING},
    {8462, D_STRING},
};

constexpr Params kAttr762Params = {
    {8273, D_DOUBLE},
    {8274, D_DOUBLE},
    {8275, D_DOUBLE},
};

constexpr Params kAttr797Params = {
    {8457, D_STRING},
    {8458, D_STRING},
    {8459, D_STRING},
};

constexpr ObjectRow kObject1 = {1, {
    {2, kSingle, {
        {6, D_LONG, ZeLSUnit::eNoUnits, L"1"},
        {8299, D_STRING},
        {8300, D_STRING},
    }},
    {770, kSingle, {
        {8529, D_INT},
        {8706, D_INT, ZeLSUnit::eNoUnits, L"6"},
        {8708, D_BOOL},
        {8301, D_BOOL, ZeLSUnit::eNoUnits, L"1"},
        {8302, D_BOOL},
        {8303, D_BOOL},
        {8304, D_BOOL, ZeLSUnit::eNoUnits, L"1"},
        {8305, D_BOOL, ZeLSUnit::eNoUnits, L"1"},
        {8306, D_STRING, ZeLSUnit::eNoUnits, L"500"},
        {8307, D_STRING, ZeLSUnit::eNoUnits, L"500"},
        {8759, D_BOOL},
        {8766, D_BOOL},
        {8792, D_BOOL},
    }},
    {771, kSingle, {
        {8308, D_INT, ZeLSUnit::eNoUnits, L"2"},
        {8309, D_BOOL},
        {8310, D_BOOL},
        {8311, D_BOOL},
        {8312, D_BOOL},
    }},
    {772, kSingle, {
        {8309, D_BOOL},
        {8310, D_BOOL},
        {8313, D_BOOL},
        {8312, D_BOOL},
    }},
    {773, kSingle, {
        {8314, D_INT},
        {8315, D_BOOL, ZeLSUnit::eNoUnits, L"1"},
        {8316, D_INT},
        {8317, D_STRING, ZeLSUnit::eNoUnits, L"zels_mod"},
        {8318, D_BOOL},
    }},
    {774, kSingle, {
        {8319, D_STRING, ZeLSUnit::eNoUnits, L"5"},
        {8320, D_INT},
        {8321, D_BOOL},
        {8761, D_STRING, ZeLSUnit::eNoUnits, L"20"},
        {8762, D_INT, ZeLSUnit::eNoUnits, L"1"},
        {8760, D_INT, ZeLSUnit::eNoUnits, L"1"},
        {8767, D_INT, ZeLSUnit::eNoUnits, L"1"},
        {8769, D_INT, ZeLSUnit::eNoUnits, L"1"},
        {8768, D_STRING, ZeLSUnit::eNoUnits, L"20"},
        {8789, D_INT, ZeLSUnit::eNoUnits, L"1"},
        {8791, D_INT, ZeLSUnit::eNoUnits, L"1"},
        {8790, D_STRING, ZeLSUnit::eNoUnits, L"20"},
    }},
    {775, kSingle, {
        {8715, D_INT, ZeLSUnit::eNoUnits, L"1"},
        {8716, D_STRING, ZeLSUnit::eNoUnits, L"50"},
        {8714, D_INT, ZeLSUnit::eNoUnits, L"1"},
        {8322, D_INT, ZeLSUnit::eNoUnits, L"1"},
        {8323, D_INT},
    }},
    {776, kSingle, {
        {8324, D_BOOL, ZeLSUnit::eNoUnits, L"1"},
        {8325, D_BOOL, ZeLSUnit::eNoUnits, L"1"},
    }},
}};

constexpr ObjectRow kObject4 = {4, {}};

constexpr ObjectRow kObject24 = {24, {}};

constexpr ObjectRow kObject37 = {37, {
    {518, kSingle, {
        {5085, D_POINT3D},
        {5086, D_POINT3D},
        {8353, D_POINT3D},
        {8397, D_DOUBLE, ZeLSUnit::eAngle},
        {8842, D_MATRIX3D},
    }},
}};

constexpr ObjectRow kObject38 = {38, {}};

constexpr ObjectRow kObject39 = {39, {
    {616, kSingle, {{7065, D_POINT3D}}},
    {617, kSingle, {
        {7066, D_POINT3D},
        {7067, D_POINT3D},
    }},
}};

constexpr ObjectRow kObject61 = {61, {
    {748, kSingle, {
        {8530, D_POINT3D},
        {8211, D_POINT3D},
    }},
}};

constexpr ObjectRow kObject62 = {62, {
    {749, kSingle, {
        {8212, D_POINT3D},
        {8213, D_DOUBLE},
        {8214, D_LONG},
        {8215, D_POINT3D},
    }},
}};

constexpr ObjectRow kObject63 = {63, {
    {757, kSingle, kAttr757Params},
    {759, kSingle, kAttr759Params},
    {758, kSingle, {
        {8260, D_DOUBLE},
        {8261, D_DOUBLE},
    }},
    {760, kSingle, {
        {8531, D_DOUBLE},
        {8265, D_DOUBLE},
        {8264, D_DOUBLE},
    }},
    {800, kSingle, {
        {8473, D_STRING},
        {8474, D_STRING},
        {8794, D_LONG},
    }},
    {801, kSingle, {
        {8475, D_DOUBLE},
        {8476, D_DOUBLE},
        {8477, D_DOUBLE},
    }},
}};

constexpr ObjectRow kObject64 = {64, {
    {761, kSingle, kAttr761Params},
    {762, kSingle, kAttr762Params},
    {763, kSingle, {
        {8531, D_DOUBLE},
        {8276, D_DOUBLE},
    }},
    {759, kSingle, kAttr759Params},
    {797, kSingle, kAttr797Params},
    {824, kSingle, {
        {8831, D_STRING},
        {8832, D_STRING},
        {8828, D_STRING},
        {8830, D_STRING},
        {8833, D_STRING},
    }},
}};

constexpr ObjectRow kObject65 = {65, {
    {778, kSingle, {
        {8837, D_STRING},
        {8660, D_STRING},
        {8331, D_DOUBLE, ZeLSUnit::eLinear},
        {8333, D_DOUBLE, ZeLSUnit::eLinear},
        {8334, D_STRING},
        {8335, D_DOUBLE},
        {8765, D_STRING},
        {8838, D_STRING},
    }},
    {779, kSingle, {
        {8754, D_STRING},
        {8753, D_STRING},
        {8338, D_DOUBLE},
        {8336, D_INT},
        {8337, D_DOUBLE},
    }},
    {780, kSingle, {
        {8339, D_INT},
        {8340, D_DOUBLE},
        {8341, D_DOUBLE},
        {8755, D_STRING},
        {8756, D_STRING},
    }},
    {781, kSingle, {
        {8342, D_INT},
        {8343, D_DOUBLE},
        {8344, D_DOUBLE},
        {8757, D_STRING},
        {8758, D_STRING},
    }},
}};

constexpr ObjectRow kObject66 = {66, {
    {769, kSingle, {{8297, D_POINT3D}}},
}};

constexpr ObjectRow kObject68 = {68, {
    {618, kSingle, {{7068, D_POINT3D}}},
}};

constexpr ObjectRow kObject69 = {69, {
    {782, kSingle, {
        {8360, D_POINT3D},
        {8361, D_POINT3D},
        {8357, D_STRING},
        {8358, D_STRING},
        {8359, D_STRING},
        {8363, D_STRING},
        {8362, D_LONG},
        {8770, D_STRING},
        {8771, D_STRING},
        {8772, D_STRING},
    }},
}};

constexpr ObjectRow kObject70 = {70, {
    {761, kSingle, kAttr761Params},
    {762, kSingle, kAttr762Params},
    {763, kSingle, {
        {8531, D_DOUBLE},
        {8276, D_DOUBLE},
    }},
}};

constexpr ObjectRow kObject71 = {71, {}};

constexpr ObjectRow kObject72 = {72, {
    {799, kSingle, {
        {8463, D_POINT3D},
        {8464, D_POINT3D},
        {8465, D_POINT3D},
    }},
}};

constexpr ObjectRow kObject73 = {73, {
    {798, kSingle, {
        {8702, D_DOUBLE, ZeLSUnit::eLinear},
        {8703, D_DOUBLE, ZeLSUnit::eLinear},
        {8704, D_DOUBLE, ZeLSUnit::eLinear},
        {8705, D_DOUBLE, ZeLSUnit::eLinear},
        {8452, D_DOUBLE, ZeLSUnit::eLinear},
        {8453, D_DOUBLE, ZeLSUnit::eLinear},
        {8454, D_DOUBLE, ZeLSUnit::eLinear},
        {8455, D_DOUBLE, ZeLSUnit::eLinear},
        {8456, D_DOUBLE, ZeLSUnit::eLinear},
        {8449, D_LONG},
        {8450, D_LONG},
        {8451, D_STRING},
    }},
}};

constexpr ObjectRow kObject78 = {78, {
    {805, kSingle, {
        {8604, D_STRING},
        {8606, D_STRING},
        {8605, D_STRING},
        {8637, D_LONG},
    }},
    {806, kSingle, {
        {8607, D_DOUBLE, ZeLSUnit::eLinear},
        {8608, D_DOUBLE, ZeLSUnit::eLinear},
        {8609, D_DOUBLE, ZeLSUnit::eLinear},
        {8610, D_DOUBLE},
        {8611, D_DOUBLE},
        {8612, D_DOUBLE},
        {8613, D_DOUBLE},
        {8614, D_DOUBLE, ZeLSUnit::eLinear},
        {8621, D_LONG},
    }},
    {807, kSingle, {
        {8615, D_STRING},
        {8616, D_STRING},
        {8617, D_STRING},
        {8618, D_STRING},
    }},
    {809, kSingle, {
        {8634, D_STRING},
        {8635, D_STRING},
        {8636, D_STRING},
    }},
}};

constexpr ObjectRow kObject86 = {86, {
    {761, kSingle, kAttr761Params},
    {762, kSingle, kAttr762Params},
    {763, kSingle, {
        {8531, D_DOUBLE},
        {8276, D_DOUBLE},
    }},
    {759, kSingle, kAttr759Params},
    {797, kSingle, kAttr797Params},
}};

constexpr ObjectRow kObject87 = {87, {
    {761, kSingle, kAttr761Params},
    {762, kSingle, kAttr762Params},
    {763, kSingle, {
        {8531, D_DOUBLE},
        {8276, D_DOUBLE},
    }},
    {759, kSingle, kAttr759Params},
    {797, kSingle, kAttr797Params},
}};

constexpr ObjectRow kObject88 = {88, {
    {810, kSingle, {
        {8644, D_STRING},
        {8645, D_STRING},
        {8646, D_STRING},
        {8647, D_LONG},
        {8765, D_STRING},
    }},
}};

constexpr ObjectRow kObject89 = {89, {
    {761, kSingle, kAttr761Params},
    {762, kSingle, kAttr762Params},
    {763, kSingle, {
        {8531, D_DOUBLE},
        {8276, D_DOUBLE},
    }},
    {759, kSingle, kAttr759Params},
    {797, kSingle, kAttr797Params},
}};

constexpr ObjectRow kObject90 = {90, {
    {761, kSingle, kAttr761Params},
    {762, kSingle, kAttr762Params},
    {763, kSingle, {
        {8531, D_DOUBLE},
        {8276, D_DOUBLE},
    }},
    {759, kSingle, kAttr759Params},
    {797, kSingle, kAttr797Params},
}};

constexpr ObjectRow kObject91 = {91, {
    {820, kSingle, {
        {8745, D_POINT3D},
        {8746, D_POINT3D},
        {8747, D_POINT3D},
        {8748, D_OBJECTID},
    }},
    {821, kSingle, {
        {8749, D_DOUBLE, ZeLSUnit::eAngle},
        {8750, D_DOUBLE, ZeLSUnit::eLinear},
        {8752, D_LONG},
    }},
}};

constexpr ObjectRow kObject92 = {92, {
    {801, kSingle, {
        {8475, D_DOUBLE},
        {8476, D_DOUBLE},
        {8477, D_DOUBLE},
    }},
    {757, kSingle, kAttr757Params},
    {759, kSingle, kAttr759Params},
    {758, kSingle, {
        {8260, D_DOUBLE},
        {8261, D_DOUBLE},
    }},
    {760, kSingle, {
        {8531, D_DOUBLE},
        {8265, D_DOUBLE},
        {8264, D_DOUBLE},
    }},
    {800, kSingle, {
        {8473, D_STRING},
        {8474, D_STRING},
        {8794, D_LONG},
    }},
}};

constexpr ObjectRow kObject93 = {93, {
    {761, kSingle, kAttr761Params},
    {762, kSingle, kAttr762Params},
    {763, kSingle, {
        {8531, D_DOUBLE},
        {8276, D_DOUBLE},
    }},
    {759, kSingle, kAttr759Params},
    {797, kSingle, kAttr797Params},
}};

constexpr ObjectRow kObject94 = {94, {
    {824, kSingle, {
        {8825, D_STRING},
        {8826, D_STRING},
        {8827, D_LONG},
        {8828, D_STRING},
        {8829, D_DOUBLE},
        {8834, D_DOUBLE},
        {8835, D_DOUBLE},
        {8830, D_STRING},
        {8831, D_STRING},
        {8832, D_STRING},
        {8833, D_STRING},
        {8836, D_DOUBLE},
    }},
}};

constexpr ObjectRow kObject95 = {95, {
    {825, kSingle, {
        {8843, D_LONG},
        {8844, D_BOOL},
        {8845, D_BOOL},
        {8846, D_BOOL},
        {8847, D_LONG},
        {8848, D_BOOL},
        {8849, D_BOOL},
        {8850, D_LONG},
        {8851, D_LONG},
        {8852, D_LONG},
        {8853, D_LONG},
        {8854, D_DOUBLE},
        {8855, D_DOUBLE},
        {8856, D_DOUBLE},
        {8857, D_DOUBLE},
        {8858, D_DOUBLE},
        {8859, D_DOUBLE},
        {8860, D_DOUBLE},
        {8861, D_LONG},
        {8862, D_LONG},
        {8863, D_LONG},
        {8864, D_LONG},
        {8865, D_DOUBLE},
        {8866, D_DOUBLE},
        {8867, D_DOUBLE},
        {8868, D_DOUBLE},
        {8869, D_DOUBLE},
        {8870, D_DOUBLE},
        {8871, D_DOUBLE},
        {8872, D_STRING},
    }},
}};

} // namespace TemplateTable::Steel
