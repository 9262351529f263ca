#include "detail/DialogTable.h"
#include "detail/ZelsDialogModules.h"
#include "zels_objList.h"

using namespace DialogTable;

namespace {

/// Some dialogs carry it in another letter case, which clients can see.
constexpr const wchar_t* kModule = L"ZELSUIPlate";

constexpr DialogRow kDialogs[] = {
    // Defines a plate.
    {TopLevel(3001, kModule, L"IDD_PLTD"), {
        Static(1000),
        ComboBox(1001, {ZELS_PLT_OBJ, 201, 2002}),
        Static(1002),
        ComboBox(1003, {ZELS_PLT_OBJ, 4, 8}),
        Static(1005),
        ComboBox(1006, {ZELS_PLT_OBJ, 5, 9}),
        GroupBox(1024),
        Edit(1010, {ZELS_PLT_OBJ, 201, 2013}),
        Static(1027),
        ComboBox(1011, {ZELS_PLT_OBJ, 201, 2012}),
        Button(1016, L"__OnHelp"),
        BmpButton(1019, L"PL_INSBYPOINT"),
        BmpButton(1020, L"PL_INSBYPOLY"),
        BmpButton(1021, L"PL_PICKCONTOUR"),
        BmpButton(1022, L"PL_PICKINTPOINT"),
        BmpButton(1023, L"PL_MATCHPROP"),
        Static(1029),
        Static(1030),
        Static(1031),
        Static(1033),
        Static(1034),
        Static(1042),
        GroupBox(1043),
        Static(1007),
        BmpButton(1025),
        BmpButton(1026),
        BmpButton(1028),
        Button(kIdCancel),
        Button(1100, L"PL_MORELESS"),
        GroupBox(1101),
        Static(1102),
        ComboBox(1103, {ZELS_PLT_OBJ, 4, 8697}),
    }},

    // The properties of a plate.
    {TopLevel(3007, kModule, L"IDD_PLTP"), {
        Static(1000),
        ComboBox(1001, {ZELS_PLT_OBJ, 201, 2002}),
        Static(1002),
        ComboBox(1003, {ZELS_PLT_OBJ, 4, 8}),
        Static(1005),
        ComboBox(1006, {ZELS_PLT_OBJ, 5, 9}),
        GroupBox(1024),
        Edit(1010, {ZELS_PLT_OBJ, 201, 2013}),
        Static(1027),
        ComboBox(1011, {ZELS_PLT_OBJ, 201, 2012}),
        Static(1042),
        GroupBox(1043),
        Button(kIdCancel),
        Button(1049, L"PL_APPLY"),
        Static(1004),
        Button(1015, L"PL_OK"),
        Button(1104, L"PL_MORELESS"),
        GroupBox(1105),
        Static(1106),
        ComboBox(1107, {ZELS_PLT_OBJ, 4, 8697}),
    }},

    // Lengths of a plate.
    {TopLevel(3006, kModule), {
        Static(1049),
        Static(1051),
        Edit(1050, {ZELS_PLT_OBJ, 201, 2005}),
        Edit(1052, {ZELS_PLT_OBJ, 201, 2016}),
    }},

    // Lengths of a plate.
    {TopLevel(3005, kModule), {
        Static(1045),
        Static(1046),
        Static(1047),
        Static(1048),
        Edit(1038, {ZELS_PLT_OBJ, 201, 2003}),
        Edit(1039, {ZELS_PLT_OBJ, 201, 2004}),
        Edit(1040, {ZELS_PLT_OBJ, 201, 2014}),
        Edit(1041, {ZELS_PLT_OBJ, 201, 2015}),
    }},

    // Chooses a chamfer.
    {TopLevel(3009, L"ZeLSUIPlate", L"IDD_PLTCHAMF"), {
        Button(1016, L"CHAMF_APPLY"),
        Button(1017, L"CHAMF_NEXT"),
        Button(1018, L"__OnHelp"),
        GroupBox(1019),
        Static(1020),
        Static(1021),
        Radio(1024, kOpensGroup, {ZELS_CHAMF_OBJ, 802, 8504}),
        Radio(1025, 1024, {ZELS_CHAMF_OBJ, 802, 8504}),
        Radio(1026, 1024, {ZELS_CHAMF_OBJ, 802, 8504}),
        Radio(1027, 1024, {ZELS_CHAMF_OBJ, 802, 8504}),
        Radio(1028, 1024, {ZELS_CHAMF_OBJ, 802, 8504}),
        Radio(1029, 1024, {ZELS_CHAMF_OBJ, 802, 8504}),
        Radio(1030, 1024, {ZELS_CHAMF_OBJ, 802, 8504}),
        Static(kIdStatic),
        Static(1038),
        Radio(1039, 1024, {ZELS_CHAMF_OBJ, 802, 8504}),
    }},

    // The dimensions of a chamfer.
    {TopLevel(3011, L"ZeLSUIPlate"), {
        Static(kIdStatic),
        Edit(1022, {ZELS_CHAMF_OBJ, 802, 8505}),
        Edit(1023, {ZELS_CHAMF_OBJ, 802, 8506}),
    }},

    // The dimensions of a chamfer.
    {TopLevel(3012, L"ZeLSUIPlate"), {
        Static(kIdStatic),
        Edit(1040, {ZELS_CHAMF_OBJ, 802, 8507}),
    }},

    // The dimensions of a chamfer.
    {TopLevel(3013, L"ZeLSUIPlate"), {
        Static(kIdStatic),
        Edit(1042, {ZELS_CHAMF_OBJ, 802, 8507}),
        Static(1043),
    }},

    // The dimensions of a chamfer.
    {TopLevel(3014, L"ZeLSUIPlate"), {
        Static(kIdStatic),
        Edit(1022, {ZELS_CHAMF_OBJ, 802, 8505}),
        Edit(1023, {ZELS_CHAMF_OBJ, 802, 8506}),
    }},

    // The dimensions of a chamfer.
    {TopLevel(3015, L"ZeLSUIPlate"), {
        Static(kIdStatic),
        Edit(1022, {ZELS_CHAMF_OBJ, 802, 8505}),
        Edit(1023, {ZELS_CHAMF_OBJ, 802, 8506}),
    }},

    // The dimensions of a chamfer.
    {TopLevel(3016, L"ZeLSUIPlate"), {
        Static(kIdStatic),
        Edit(1022, {ZELS_CHAMF_OBJ, 802, 8505}),
        Edit(1023, {ZELS_CHAMF_OBJ, 802, 8506}),
    }},

    // Defines a grating.
    {TopLevel(3020, L"ZeLSUIPlate", L"IDD_GRTD"), {
        Static(1064),
        ComboBox(1063, {ZELS_GRATE_OBJ, 201, 2002}),
        Static(1058),
        ComboBox(1059, {ZELS_GRATE_OBJ, 4, 8}),
        Static(1060),
        ComboBox(1061, {ZELS_GRATE_OBJ, 5, 9}),
        Edit(1010, {ZELS_GRATE_OBJ, 201, 2013}),
        Button(1057, L"__OnHelp"),
        BmpButton(1047, L"PL_INSBYPOINT"),
        BmpButton(1048, L"PL_INSBYPOLY"),
        BmpButton(1049, L"PL_PICKCONTOUR"),
        BmpButton(1050, L"PL_PICKINTPOINT"),
        BmpButton(1051, L"PL_MATCHPROP"),
        Static(1052),
        Static(1053),
        Static(1054),
        Static(1055),
        Static(1056),
        Static(1062),
        GroupBox(1045),
        Static(1046),
        Static(1065),
        Edit(1078, {ZELS_GRATE_OBJ, 808, 8629}),
        Static(1068),
        Edit(1067, {ZELS_GRATE_OBJ, 808, 8630}),
        Static(1069),
        ComboBox(1070, {ZELS_GRATE_OBJ, 808, 8631}),
        Radio(1071, kOpensGroup, {ZELS_GRATE_OBJ, 200, 2001}),
        Radio(1072, 1071, {ZELS_GRATE_OBJ, 200, 2001}),
        Edit(1073, {ZELS_GRATE_OBJ, 201, 2003}),
        Edit(1074, {ZELS_GRATE_OBJ, 201, 2004}),
        Static(1075),
        Static(1076),
        Radio(1097, 1071, {ZELS_GRATE_OBJ, 200, 2001}),
        Button(kIdCancel),
    }},

    // The properties of a grating.
    {TopLevel(3021, L"ZeLSUIPlate", L"IDD_GRTP"), {
        Static(1085),
        ComboBox(1086, {ZELS_GRATE_OBJ, 201, 2002}),
        Static(1079),
        ComboBox(1080, {ZELS_GRATE_OBJ, 4, 8}),
        Static(1081),
        ComboBox(1082, {ZELS_GRATE_OBJ, 5, 9}),
        Edit(1010, {ZELS_GRATE_OBJ, 201, 2013}),
        Static(1087),
        GroupBox(1088),
        Static(1090),
        Static(1077),
        Edit(1066, {ZELS_GRATE_OBJ, 808, 8629}),
        Static(1083),
        Edit(1084, {ZELS_GRATE_OBJ, 808, 8630}),
        Static(1091),
        ComboBox(1092, {ZELS_GRATE_OBJ, 808, 8631}),
        Edit(1094, {ZELS_GRATE_OBJ, 201, 2003}),
        Edit(1096, {ZELS_GRATE_OBJ, 201, 2004}),
        Static(1093),
        Static(1095),
        Button(1099, L"PL_OK"),
        Button(1098, L"PL_APPLY"),
        Button(kIdCancel),
    }},

    // The dimensions of a chamfer.
    {TopLevel(3017, L"ZeLSUIPlate"), {
        Edit(1022, {ZELS_CHAMF_OBJ, 802, 8505}),
        Static(kIdStatic),
        Edit(1023, {ZELS_CHAMF_OBJ, 802, 8506}),
    }},
};

} // namespace

void ZelsInitUIPlateDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelsObjectNames);
}
