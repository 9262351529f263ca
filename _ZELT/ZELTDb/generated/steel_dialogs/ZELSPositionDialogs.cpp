#include "detail/DialogTable.h"
#include "detail/ZelsDialogModules.h"
#include "zels_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELSPosition";

constexpr DialogRow kDialogs[] = {
    // Automatic positioning.
    {TopLevel(9001, kModule, L"IDD_POSITIONING_AUTO"), {
        Button(1105, L"__OnHelp"),
        TabCtrl(1078),
        Button(3, L"AP_APPLY"),
        Button(kIdCancel),
    }},

    // A page of automatic positioning.
    {TabPage(9002, kModule, 9001), {
        Static(999),
        GroupBox(1002),
        GroupBox(1010),
        Static(1014),
        ComboBox(1015, {ZELS_POSIT_OBJ, 750, 8217}),
        Static(1016),
        Edit(1017, {ZELS_POSIT_OBJ, 750, 8218}),
        Static(1018),
        Edit(1019, {ZELS_POSIT_OBJ, 750, 8219}),
        Static(1028),
        ComboBox(1027, {ZELS_POSIT_OBJ, 750, 8807}),
        CheckBox(1104, {ZELS_POSIT_OBJ, 750, 8808}),
        GroupBox(1020),
        CheckBox(1021),
        CheckBox(1022),
        CheckBox(1023),
        CheckBox(1024),
        CheckBox(1025),
        GroupBox(1095),
        CheckBox(1054, {ZELS_POSIT_OBJ, 750, 8813}),
        CheckBox(1055, {ZELS_POSIT_OBJ, 750, 8814}),
        CheckBox(1056, {ZELS_POSIT_OBJ, 750, 8815}),
        ComboBox(1100, {ZELS_POSIT_OBJ, 750, 8216}),
        GroupBox(1099),
        CheckBox(1101, {ZELS_POSIT_OBJ, 750, 8252}),
        Edit(1103, {ZELS_POSIT_OBJ, 751, 8233}),
        Static(1102),
    }},

    // Manual positioning.
    {TopLevel(9007, kModule, L"IDD_POSITIONING_MANUAL"), {
        GroupBox(1070),
        CheckBox(1054, {ZELS_POSIT_OBJ, 753, 8813}),
        CheckBox(1142, {ZELS_POSIT_OBJ, 753, 8814}),
        CheckBox(1143, {ZELS_POSIT_OBJ, 753, 8815}),
        Edit(1009, {ZELS_POSIT_OBJ, 753, 8240}),
        Static(1074),
        Edit(1076, {ZELS_POSIT_OBJ, 753, 8221}),
        ComboBox(1065, {ZELS_POSIT_OBJ, 753, 8216}),
        GroupBox(1066),
        CheckBox(1067, {ZELS_POSIT_OBJ, 753, 8252}),
        Static(1139),
        ComboBox(1140, {ZELS_POSIT_OBJ, 753, 8807}),
        CheckBox(1141, {ZELS_POSIT_OBJ, 753, 8808}),
        Static(1075),
        Button(1077, L"MP_APPLY"),
        Button(1069, L"__OnHelp"),
        Button(kIdCancel),
    }},

    // Manual positioning of bolts.
    {TopLevel(9017, kModule, L"IDD_POSITIONING_MANUAL_BOLTS"), {
        GroupBox(1070),
        CheckBox(1054, {ZELS_POSIT_OBJ, 753, 8813}),
        CheckBox(1142, {ZELS_POSIT_OBJ, 753, 8814}),
        CheckBox(1143, {ZELS_POSIT_OBJ, 753, 8815}),
        Edit(1009, {ZELS_POSIT_OBJ, 753, 8240}),
        Static(1074),
        Edit(1076, {ZELS_POSIT_OBJ, 753, 8221}),
        ComboBox(1065, {ZELS_POSIT_OBJ, 753, 8216}),
        GroupBox(1066),
        CheckBox(1067, {ZELS_POSIT_OBJ, 753, 8252}),
        Static(1139),
        ComboBox(1140, {ZELS_POSIT_OBJ, 753, 8807}),
        CheckBox(1141, {ZELS_POSIT_OBJ, 753, 8808}),
        Static(1075),
        Button(1077, L"MP_APPLY"),
        Button(1069, L"__OnHelp"),
        Button(kIdCancel),
        GroupBox(1167),
        CheckBox(1056, {ZELS_POSIT_OBJ, 753, 8817}),
        Edit(1172, {ZELS_POSIT_OBJ, 753, 8818}),
        Edit(1173, {ZELS_POSIT_OBJ, 753, 8819}),
        Edit(1174, {ZELS_POSIT_OBJ, 753, 8820}),
        Static(1168),
        Static(1169),
        Static(1170),
        Static(1171),
    }},

    // The criteria and order of position numbers.
    {TopLevel(9006, kModule, L"IDD_POS_NUM_SHA"), {
        GroupBox(1041),
        GroupBox(1042),
        BmpButton(1043, L"CRITERIA_DOWN"),
        BmpButton(1044, L"CRITERIA_UP"),
        BmpButton(1045, L"ORDER_DOWN"),
        BmpButton(1046, L"ORDER_UP"),
        ListBox(1047, {ZELS_POSIT_OBJ, 754, 8244}),
        ListBox(1048, {ZELS_POSIT_OBJ, 754, 8242}),
    }},

    // The position numbers of bolts.
    {TopLevel(9014, kModule, L"IDD_POS_NUM_BOLTS"), {
        TabCtrl(1150),
    }},

    // Criteria and order of the position numbers of bolts.
    {TabPage(9015, kModule, 9014), {
        GroupBox(1151),
        GroupBox(1155),
        BmpButton(1153, L"BE_CRITERIA_DOWN"),
        BmpButton(1154, L"BE_CRITERIA_UP"),
        BmpButton(1157, L"BE_ORDER_DOWN"),
        BmpButton(1158, L"BE_ORDER_UP"),
        ListBox(1156, {ZELS_POSIT_OBJ, 754, 8821}),
        ListBox(1152, {ZELS_POSIT_OBJ, 754, 8823}),
    }},

    // Criteria and order of the position numbers of bolts.
    {TabPage(9016, kModule, 9014), {
        GroupBox(1159),
        GroupBox(1163),
        BmpButton(1161, L"BP_CRITERIA_DOWN"),
        BmpButton(1162, L"BP_CRITERIA_UP"),
        BmpButton(1165, L"BP_ORDER_DOWN"),
        BmpButton(1166, L"BP_ORDER_UP"),
        ListBox(1164, {ZELS_POSIT_OBJ, 754, 8822}),
        ListBox(1160, {ZELS_POSIT_OBJ, 754, 8824}),
    }},

    // Verifies positions.
    {TopLevel(9009, kModule, L"IDD_POSITIONING_VERIF"), {
        Radio(1050, kOpensGroup, {ZELS_POSIT_OBJ, 756, 8248}),
        Radio(1051, 1050, {ZELS_POSIT_OBJ, 756, 8248}),
        Radio(1052, 1050, {ZELS_POSIT_OBJ, 756, 8248}),
        Radio(1053, 1050, {ZELS_POSIT_OBJ, 756, 8248}),
        CheckBox(1054, {ZELS_POSIT_OBJ, 756, 8222}),
        CheckBox(1055, {ZELS_POSIT_OBJ, 756, 8249}),
        Button(1060, L"VP_RESTORE"),
        Radio(1056, kOpensGroup, {ZELS_POSIT_OBJ, 756, 8250}),
        Radio(1057, 1056, {ZELS_POSIT_OBJ, 756, 8250}),
        Radio(1058, 1056, {ZELS_POSIT_OBJ, 756, 8250}),
        Button(1062, L"VP_SELPAT"),
        GroupBox(1111),
        GroupBox(1112),
        Static(1114),
        Static(1115),
        GroupBox(1113),
        ComboBox(1106, {ZELS_POSIT_OBJ, 756, 8216}),
        ComboBox(1107, {ZELS_POSIT_OBJ, 756, 8240}),
        Button(1116, L"VP_APPLY"),
        Button(1118, L"__OnHelp"),
        Button(1109, L"VP_MANPOS"),
        Button(1110, L"VP_AUTOPOS"),
        Button(kIdCancel),
    }},

    // A page of automatic positioning.
    {TabPage(9004, kModule, 9001), {
        Static(1163),
        Static(999),
        Radio(1038, kOpensGroup, {ZELS_POSIT_OBJ, 754, 8241}),
        Radio(1039, 1038, {ZELS_POSIT_OBJ, 754, 8241}),
        Button(1144, L"TN_PARTS_DETAILS"),
        Button(1145, L"TN_BOLTS_DETAILS"),
        GroupBox(1037),
        GroupBox(1040),
        GroupBox(1041),
        CheckBox(1054, {ZELS_POSIT_OBJ, 750, 8817}),
        Edit(1034, {ZELS_POSIT_OBJ, 750, 8818}),
        Edit(1035, {ZELS_POSIT_OBJ, 750, 8819}),
        Edit(1036, {ZELS_POSIT_OBJ, 750, 8820}),
        Static(1149),
        Static(1146),
        Static(1147),
        Static(1148),
    }},

    {TopLevel(9005, kModule, L"IDD_POS_NUM_LOC"), {
        GroupBox(1088),
        Radio(1079, kOpensGroup, {ZELS_POSIT_OBJ, 752, 8234}),
        Radio(1080, 1079, {ZELS_POSIT_OBJ, 752, 8234}),
        GroupBox(1089),
        Radio(1081, kOpensGroup, {ZELS_POSIT_OBJ, 752, 8239}),
        Radio(1082, 1081, {ZELS_POSIT_OBJ, 752, 8239}),
        Radio(1083, 1081, {ZELS_POSIT_OBJ, 752, 8239}),
        GroupBox(1091),
        Static(1092),
        Static(1093),
        Static(1094),
        Static(1090),
        ComboBox(1084, {ZELS_POSIT_OBJ, 752, 8235}),
        ComboBox(1085, {ZELS_POSIT_OBJ, 752, 8238}),
        ComboBox(1086, {ZELS_POSIT_OBJ, 752, 8237}),
        ComboBox(1087, {ZELS_POSIT_OBJ, 752, 8236}),
    }},

    // A page of automatic positioning.
    {TabPage(9003, kModule, 9001), {
        Static(999),
        CheckBox(1035, {ZELS_POSIT_OBJ, 755, 8245}),
        CheckBox(1037, {ZELS_POSIT_OBJ, 755, 8775}),
        CheckBox(1030, {ZELS_POSIT_OBJ, 755, 8246}),
        CheckBox(1031, {ZELS_POSIT_OBJ, 750, 8352}),
        CheckBox(1032, {ZELS_POSIT_OBJ, 750, 8816}),
        CheckBox(1036, {ZELS_POSIT_OBJ, 755, 8247}),
    }},

    {TopLevel(9010, kModule), {
        CheckBox(1054),
        ComboBox(1130),
        Button(1131),
        Radio(1132, kOpensGroup),
        Radio(1133, 1132),
        Radio(1134, 1132),
        Radio(1135, 1132),
        GroupBox(1129),
    }},
};

} // namespace

void ZelsInitPositionDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelsObjectNames);
}
