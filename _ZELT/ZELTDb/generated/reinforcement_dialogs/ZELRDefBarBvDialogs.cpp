#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

/// Some dialogs carry it in another letter case, which clients can see.
constexpr const wchar_t* kModule = L"ZELRDefBarBv";

constexpr DialogRow kDialogs[] = {
    // Defines a bar.
    {TopLevel(1001, kModule, L"BarDialog"), {
        ComboBox(1012, {ZELR_OBJ_BAR, 200, 805}),
        Edit(1005, {ZELR_OBJ_BAR, 201, 807}),
        BmpButton(1032, L"TYP1"),
        BmpButton(1033, L"TYP2"),
        BmpButton(1034, L"TYP3"),
        BmpButton(1035, L"TYP4"),
        BmpButton(1036, L"TYP5"),
        BmpButton(1037, L"TYP6"),
        BmpButton(1020, L"D2PK"),
        BmpButton(1021, L"Diagonal"),
        BmpButton(1022, L"DPKT"),
        BmpButton(1024, L"GetProp"),
        Static(1001),
        Static(1007),
        Static(1002),
        Spin(1011, 1005),
        Static(1008),
        Static(1003),
        Button(3, L"__OnHelp"),
        GroupBox(1017),
        Static(1009),
        Static(1018),
        Static(1023),
        Static(1025),
        Static(1159),
        Button(kIdCancel),
        BmpButton(1026, L"Select"),
        Static(1019),
        ComboBox(1194, {ZELR_OBJ_BAR, 200, 806}),
    }},

    // The angles and lengths of a bar.
    {TopLevel(1002, kModule), {
        ComboBox(1034, {ZELR_OBJ_BAR, 202, 818}),
        ComboBox(1035, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1036, {ZELR_OBJ_BAR, 202, 820}),
        Edit(1006, {ZELR_OBJ_BAR, 202, 821}),
        Static(1150),
        Button(1884, L"OnHookCb"),
        Button(1885, L"OnHookCb"),
    }},

    // The angles and lengths of a bar.
    {TopLevel(1003, kModule), {
        ComboBox(1041, {ZELR_OBJ_BAR, 202, 818}),
        ComboBox(1038, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1040, {ZELR_OBJ_BAR, 202, 820}),
        Edit(1042, {ZELR_OBJ_BAR, 202, 822}),
        Edit(1039, {ZELR_OBJ_BAR, 202, 821}),
        Edit(1043, {ZELR_OBJ_BAR, 202, 823}),
        Static(1151),
        Button(1886, L"OnHookCb"),
        Button(1887, L"OnHookCb"),
    }},

    // The angles and lengths of a bar.
    {TopLevel(1004, kModule), {
        ComboBox(1042, {ZELR_OBJ_BAR, 202, 818}),
        ComboBox(1043, {ZELR_OBJ_BAR, 202, 819}),
        ComboBox(1047, {ZELR_OBJ_BAR, 202, 825}),
        Edit(1044, {ZELR_OBJ_BAR, 202, 821}),
        Edit(1045, {ZELR_OBJ_BAR, 202, 820}),
        Static(1152),
        Static(1048),
        Button(1888, L"OnHookCb"),
        Button(1889, L"OnHookCb"),
    }},

    // The angles and lengths of a bar.
    {TopLevel(1005, kModule), {
        ComboBox(1049, {ZELR_OBJ_BAR, 202, 818}),
        ComboBox(1051, {ZELR_OBJ_BAR, 202, 819}),
        ComboBox(1054, {ZELR_OBJ_BAR, 202, 825}),
        Edit(1052, {ZELR_OBJ_BAR, 202, 821}),
        Edit(1053, {ZELR_OBJ_BAR, 202, 820}),
        Static(1153),
        Static(1055),
        Button(1890, L"OnHookCb"),
        Button(1891, L"OnHookCb"),
    }},

    // The angles and lengths of a bar.
    {TopLevel(1006, kModule), {
        Static(1154),
        ComboBox(1189, {ZELR_OBJ_BAR, 202, 818}),
        Edit(1190, {ZELR_OBJ_BAR, 202, 820}),
        ComboBox(1191, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1192, {ZELR_OBJ_BAR, 202, 821}),
        Button(1150, L"OnShapeDatabase"),
        Button(1151, L"OnShapeParams"),
        Static(1155),
        ComboBox(1047, {ZELR_OBJ_BAR, 224, 886}),
        Button(1892, L"OnHookCb"),
        Button(1893, L"OnHookCb"),
    }},

    // The angles and lengths of a bar.
    {TopLevel(1007, kModule), {
        Static(1155),
        ComboBox(1171, {ZELR_OBJ_BAR, 202, 818}),
        Edit(1173, {ZELR_OBJ_BAR, 202, 820}),
        ComboBox(1172, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1174, {ZELR_OBJ_BAR, 202, 821}),
        Edit(1230, {ZELR_OBJ_BAR, 202, 822}),
        Edit(1231, {ZELR_OBJ_BAR, 202, 823}),
        Static(1156),
        ComboBox(1233, {ZELR_OBJ_BAR, 224, 887}),
        Button(1894, L"OnHookCb"),
        Button(1895, L"OnHookCb"),
    }},

    // The shape description of a bar.
    {TopLevel(1010, L"ZELRDefbarBv", L"BarFormDescDialog"), {
        Static(1028),
        Edit(1043, {ZELR_OBJ_BARSHAPEDESC, 300, 1213}),
        CheckBox(1882, {ZELR_OBJ_BARSHAPEDESC, 300, 1214}),
        Button(1031, L"__OnHelp"),
        GroupBox(1038),
        CheckBox(1874, {ZELR_OBJ_BARSHAPEDESC, 300, 1215}),
        CheckBox(1875, {ZELR_OBJ_BARSHAPEDESC, 300, 1217}),
        CheckBox(1876, {ZELR_OBJ_BARSHAPEDESC, 300, 1219}),
        CheckBox(1877, {ZELR_OBJ_BARSHAPEDESC, 300, 1222}),
        CheckBox(1878, {ZELR_OBJ_BARSHAPEDESC, 300, 1221}),
        CheckBox(1880, {ZELR_OBJ_BARSHAPEDESC, 300, 1218}),
        CheckBox(1170, {ZELR_OBJ_BARSHAPEDESC, 300, 1223}),
        CheckBox(1171, {ZELR_OBJ_BARSHAPEDESC, 300, 1250}),
        Button(1169, L"OnBNumb"),
        Edit(1040, {ZELR_OBJ_BARSHAPEDESC, 300, 1220}),
        Edit(1041, {ZELR_OBJ_BARSHAPEDESC, 300, 1216}),
        Button(1188, L"OnModifyClose"),
        ComboBox(1195, {ZELR_OBJ_BARSHAPEDESC, 300, 2023}),
        Button(1167, L"OnDetails"),
        Static(1032),
        BmpButton(1158, L"OnProperties"),
        CheckBox(1883, {ZELR_OBJ_BARSHAPEDESC, 300, 1230}),
        CheckBox(1016, {ZELR_OBJ_BARSHAPEDESC, 300, 1247}),
        CheckBox(1881, {ZELR_OBJ_BARSHAPEDESC, 300, 1224}),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // A toolbar test.
    {TopLevel(1011, kModule, L"ToolBarTst001"), {
        BmpButton(1176),
        BmpButton(1177),
        Button(1178),
        ComboBox(1179),
        ComboBox(1180),
        CheckBox(1181),
        CheckBox(1182),
        Radio(1183, kOpensGroup),
        Radio(1184, 1183),
        Static(1186),
        Edit(1185),
        Static(1198),
        Static(1187),
        Static(1188),
        Static(1189),
        Static(1190),
        Static(1191),
        Static(1192),
        Static(1193),
        Static(1194),
        Static(1195),
        Static(1196),
        Static(1197),
    }},

    // Modifies a bar.
    {TopLevel(1012, kModule, L"BarModifyDialog"), {
        Static(1007),
        Static(1002),
        Edit(1005, {ZELR_OBJ_BAR, 201, 807}),
        Spin(1011, 1005),
        Static(1008),
        Static(1003),
        GroupBox(1017),
        Button(1188, L"OnModifyClose"),
        Button(3, L"__OnHelp"),
        Static(1159),
        Static(1001),
        ComboBox(1012, {ZELR_OBJ_BAR, 200, 805}),
        BmpButton(1024, L"GetProperties"),
        ComboBox(1194, {ZELR_OBJ_BAR, 200, 806}),
    }},

    // The shape description of a pulled bar.
    {TopLevel(1013, kModule, L"PullFormDescDialog"), {
        Static(1028),
        Edit(1043, {ZELR_OBJ_BARPULL, 300, 1213}),
        CheckBox(1882, {ZELR_OBJ_BARPULL, 300, 1214}),
        GroupBox(1038),
        GXWnd(1044),
        CheckBox(1874, {ZELR_OBJ_BARPULL, 300, 1215}),
        Button(1169, L"OnBNumb"),
        CheckBox(1875, {ZELR_OBJ_BARPULL, 300, 1217}),
        CheckBox(1880, {ZELR_OBJ_BARPULL, 300, 1218}),
        CheckBox(1876, {ZELR_OBJ_BARPULL, 300, 1219}),
        Edit(1040, {ZELR_OBJ_BARPULL, 300, 1220}),
        CheckBox(1878, {ZELR_OBJ_BARPULL, 300, 1221}),
        CheckBox(1877, {ZELR_OBJ_BARPULL, 300, 1222}),
        CheckBox(1170, {ZELR_OBJ_BARPULL, 300, 1223}),
        CheckBox(1170, {ZELR_OBJ_BARPULL, 300, 1250}), // Repeats an id, so it is dropped.
        CheckBox(1881, {ZELR_OBJ_BARPULL, 300, 1224}),
        Button(1031, L"__OnHelp"),
        Edit(1041, {ZELR_OBJ_BARPULL, 300, 1216}),
        Button(1188, L"OnModifyClose"),
        ComboBox(1195, {ZELR_OBJ_BARPULL, 300, 2023}),
        Button(1167, L"OnDetails"),
        Static(1032),
        BmpButton(1158, L"OnProperties"),
        CheckBox(1883, {ZELR_OBJ_BARPULL, 300, 1230}),
        CheckBox(1016, {ZELR_OBJ_BARPULL, 300, 1247}),
        CheckBox(1171, {ZELR_OBJ_BARPULL, 300, 1250}),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // The shape description of a surface pull.
    {TopLevel(1014, kModule, L"SurfacePullFormDescDialog"), {
        Static(1028),
        Edit(1043, {ZELR_OBJ_SURFACEPULL, 300, 1213}),
        CheckBox(1882, {ZELR_OBJ_SURFACEPULL, 300, 1214}),
        GroupBox(1038),
        GXWnd(1044),
        CheckBox(1874, {ZELR_OBJ_SURFACEPULL, 300, 1215}),
        Button(1169, L"OnBNumb"),
        CheckBox(1875, {ZELR_OBJ_SURFACEPULL, 300, 1217}),
        CheckBox(1880, {ZELR_OBJ_SURFACEPULL, 300, 1218}),
        CheckBox(1876, {ZELR_OBJ_SURFACEPULL, 300, 1219}),
        Edit(1040, {ZELR_OBJ_SURFACEPULL, 300, 1220}),
        CheckBox(1878, {ZELR_OBJ_SURFACEPULL, 300, 1221}),
        CheckBox(1877, {ZELR_OBJ_SURFACEPULL, 300, 1222}),
        CheckBox(1170, {ZELR_OBJ_SURFACEPULL, 300, 1223}),
        CheckBox(1170, {ZELR_OBJ_SURFACEPULL, 300, 1250}), // Repeats an id, so it is dropped.
        CheckBox(1881, {ZELR_OBJ_SURFACEPULL, 300, 1224}),
        Button(1031, L"__OnHelp"),
        Edit(1041, {ZELR_OBJ_SURFACEPULL, 300, 1216}),
        Button(1188, L"OnModifyClose"),
        ComboBox(1195, {ZELR_OBJ_SURFACEPULL, 300, 2023}),
        Button(1167, L"OnDetails"),
        Static(1032),
        BmpButton(1158, L"OnProperties"),
        CheckBox(1883, {ZELR_OBJ_SURFACEPULL, 300, 1230}),
        CheckBox(1016, {ZELR_OBJ_BARPULL, 300, 1247}), // The pulled bar's, unlike the rest.
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // Modifies a lap.
    {TopLevel(1016, kModule, L"LapStdModifyDialog"), {
        Static(1001),
        ComboBox(1012, {ZELR_OBJ_BARLAP, 200, 805}),
        Static(1007),
        Static(1002),
        Edit(1005, {ZELR_OBJ_BARLAP, 201, 807}),
        Spin(1011, 1005),
        Static(1008),
        Static(1003),
        GroupBox(1017),
        Button(1188, L"OnModifyClose"),
        Button(3),
        Static(1159),
        BmpButton(1024),
        ComboBox(1194, {ZELR_OBJ_BARLAP, 200, 806}),
    }},

    // The angles and lengths of a lap.
    {TopLevel(1017, kModule), {
        ComboBox(1034, {ZELR_OBJ_BARLAP, 202, 818}),
        Edit(1036, {ZELR_OBJ_BARLAP, 202, 820}),
        ComboBox(1035, {ZELR_OBJ_BARLAP, 202, 819}),
        Edit(1006, {ZELR_OBJ_BARLAP, 202, 821}),
        Static(1150),
        CheckBox(1898),
        CheckBox(1899),
    }},

    // The angles and lengths of a top bar spring.
    {TopLevel(1018, kModule), {
        Static(1235),
        ComboBox(1234, {ZELR_OBJ_DBBARSPRING_TOP, 202, 818}),
        Edit(1237, {ZELR_OBJ_DBBARSPRING_TOP, 202, 820}),
        ComboBox(1236, {ZELR_OBJ_DBBARSPRING_TOP, 202, 819}),
        Edit(1238, {ZELR_OBJ_DBBARSPRING_TOP, 202, 821}),
        Button(1152, L"OnShapeDatabase"),
        Button(1239, L"OnShapeParams"),
        Static(1240),
        ComboBox(1241, {ZELR_OBJ_DBBARSPRING_TOP, 224, 886}),
        CheckBox(1896),
        CheckBox(1897),
    }},
};

} // namespace

void ZELRDefBarBvInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
