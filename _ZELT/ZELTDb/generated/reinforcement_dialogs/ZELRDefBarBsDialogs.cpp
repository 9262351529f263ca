#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELRDefBarBs";

constexpr DialogRow kDialogs[] = {
    // Defines a stirrup.
    {TopLevel(2007, kModule, L"StirrupDialog"), {
        Static(1001),
        Static(1007),
        Static(1002),
        Spin(1011, 1005), // Its buddy is added further down.
        Static(1008),
        Static(1003),
        BmpButton(1033, L"TypeRoundStirrup"),
        BmpButton(1035, L"TypeClosedPin"),
        BmpButton(1037, L"TypeDefineStirrup"),
        BmpButton(1020, L"OnDiagonal"),
        BmpButton(1021, L"OnSelect"),
        BmpButton(1022, L"OnPickPoint"),
        BmpButton(1024, L"OnPoints"),
        Button(3, L"__OnHelp"),
        BmpButton(1026, L"OnBars"),
        Static(1028),
        Static(1029),
        ComboBox(1012, {ZELR_OBJ_BAR, 200, 805}),
        Edit(1005, {ZELR_OBJ_BAR, 201, 807}),
        BmpButton(1032, L"TypeClosedStirrup"),
        BmpButton(1034, L"TypePin"),
        BmpButton(1036, L"TypeStirrupBase"),
        GroupBox(1017),
        Static(1009),
        Static(1018),
        Static(1023),
        Static(1025),
        BmpButton(1027, L"GetProperties"),
        Static(1159),
        ComboBox(1157, {ZELR_OBJ_BAR, 200, 806}),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // The angles and lengths of a stirrup.
    {TopLevel(2008, kModule), {
        Static(1150),
        ComboBox(1034, {ZELR_OBJ_BAR, 202, 818}),
        Edit(1036, {ZELR_OBJ_BAR, 202, 820}),
        ComboBox(1035, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1006, {ZELR_OBJ_BAR, 202, 821}),
        Button(1884, L"OnHookCb"),
        Button(1885, L"OnHookCb"),
    }},

    // The angles and lengths of a stirrup.
    {TopLevel(2009, kModule), {
        Static(1028),
        ComboBox(1026, {ZELR_OBJ_BAR, 202, 818}),
        Edit(1027, {ZELR_OBJ_BAR, 202, 820}),
        ComboBox(1029, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1030, {ZELR_OBJ_BAR, 202, 821}),
        Static(1032),
        Static(1155),
        Edit(1031, {ZELR_OBJ_BAR, 202, 899}),
        Static(1156),
        Button(1886, L"OnHookCb"),
        Button(1887, L"OnHookCb"),
    }},

    // The angles and lengths of a stirrup.
    {TopLevel(2010, kModule), {
        Static(1033),
        ComboBox(1031, {ZELR_OBJ_BAR, 202, 818}),
        Edit(1032, {ZELR_OBJ_BAR, 202, 820}),
        ComboBox(1034, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1035, {ZELR_OBJ_BAR, 202, 821}),
        Button(1888, L"OnHookCb"),
        Button(1889, L"OnHookCb"),
    }},

    // The angles and lengths of a stirrup.
    {TopLevel(2011, kModule), {
        Static(1039),
        ComboBox(1037, {ZELR_OBJ_BAR, 202, 818}),
        Edit(1038, {ZELR_OBJ_BAR, 202, 820}),
        ComboBox(1040, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1041, {ZELR_OBJ_BAR, 202, 821}),
        Button(1890, L"OnHookCb"),
        Button(1891, L"OnHookCb"),
    }},

    // The angles and lengths of a stirrup.
    {TopLevel(2012, kModule), {
        Button(1150, L"OnShapeDatabase"),
        Button(1151, L"OnShapeParams"),
        Static(1153),
        ComboBox(1042, {ZELR_OBJ_BAR, 202, 818}),
        Edit(1043, {ZELR_OBJ_BAR, 202, 820}),
        ComboBox(1045, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1046, {ZELR_OBJ_BAR, 202, 821}),
        Static(1154),
        ComboBox(1047, {ZELR_OBJ_BAR, 224, 886}),
        Button(1892, L"OnHookCb"),
        Button(1893, L"OnHookCb"),
    }},

    // The angles and lengths of a stirrup.
    {TopLevel(2013, kModule), {
        ComboBox(1047, {ZELR_OBJ_BAR, 202, 818}),
        Edit(1048, {ZELR_OBJ_BAR, 202, 820}),
        Static(1049),
        ComboBox(1050, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1051, {ZELR_OBJ_BAR, 202, 821}),
        Edit(1052, {ZELR_OBJ_BAR, 202, 822}),
        Edit(1053, {ZELR_OBJ_BAR, 202, 823}),
        Static(1199),
        ComboBox(1054, {ZELR_OBJ_BAR, 224, 887}),
        Button(1894, L"OnHookCb"),
        Button(1895, L"OnHookCb"),
    }},

    // Modifies a stirrup.
    {TopLevel(2017, kModule, L"StirrupModifDialog"), {
        ComboBox(1012, {ZELR_OBJ_BAR, 200, 805}),
        Static(1007),
        Static(1002),
        Edit(1005, {ZELR_OBJ_BAR, 201, 807}),
        Spin(1011, 1005),
        Static(1008),
        Static(1003),
        GroupBox(1017),
        Button(3, L"__OnHelp"),
        Static(1159),
        Button(1149, L"OnModifyClose"),
        Static(1001),
        BmpButton(1027, L"GetProperties"),
        ComboBox(1157, {ZELR_OBJ_BAR, 200, 806}),
    }},

    // Defines a four-leg or a double-U stirrup.
    {TopLevel(2018, kModule, L"StirrupSpecDialog"), {
        Static(1158),
        ComboBox(1160, {ZELR_OBJ_BAR, 200, 805}),
        Static(1161),
        Static(1162),
        Edit(1163, {ZELR_OBJ_BAR, 201, 807}),
        Spin(1183, 1163),
        Static(1164),
        Static(1165),
        BmpButton(1167, L"OnType4LegStirrup"),
        BmpButton(1168, L"OnType2xU"),
        GroupBox(1169),
        BmpButton(1170, L"OnJigDiagonal"),
        Static(1171),
        BmpButton(1172, L"OnJigSelect"),
        Static(1173),
        BmpButton(1174, L"OnJigPickPoint"),
        Static(1175),
        BmpButton(1176, L"OnJigPoints"),
        Static(1177),
        BmpButton(1178, L"OnJigBars"),
        Static(1179),
        BmpButton(1180, L"OnGetProperties"),
        Static(1181),
        Button(1182, L"__OnHelp"),
        Static(1184),
        ComboBox(1166, {ZELR_OBJ_BAR, 200, 806}),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // The angles and lengths of a stirrup.
    {TopLevel(2019, kModule), {
        ComboBox(1185, {ZELR_OBJ_BAR, 202, 818}),
        Edit(1186, {ZELR_OBJ_BAR, 202, 820}),
        Static(1189),
        ComboBox(1187, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1188, {ZELR_OBJ_BAR, 202, 821}),
        Edit(1190, {ZELR_OBJ_BAR, 202, 899}),
        Static(1197),
        Button(1896, L"OnHookCb"),
        Button(1897, L"OnHookCb"),
    }},

    // The angles and lengths of a stirrup.
    {TopLevel(2020, kModule), {
        ComboBox(1191, {ZELR_OBJ_BAR, 202, 818}),
        Edit(1192, {ZELR_OBJ_BAR, 202, 820}),
        Static(1193),
        ComboBox(1194, {ZELR_OBJ_BAR, 202, 819}),
        Edit(1195, {ZELR_OBJ_BAR, 202, 821}),
        Edit(1196, {ZELR_OBJ_BAR, 202, 899}),
        Static(1198),
        Button(1898, L"OnHookCb"),
        Button(1899, L"OnHookCb"),
    }},
};

} // namespace

void ZELRDefBarBsInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
