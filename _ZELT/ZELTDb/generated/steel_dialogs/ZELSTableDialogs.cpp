#include "detail/DialogTable.h"
#include "detail/ZelsDialogModules.h"
#include "zels_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELSTable";

constexpr DialogRow kDialogs[] = {
    {TopLevel(10001, kModule), {
        GXWnd(1002),
        Static(1010),
        Button(1005),
        Button(1006),
        Button(1007),
        ListBox(1000),
        ListBox(1001),
        Static(1008),
        Static(1009),
        Button(1021),
        Button(1095),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(10002, kModule), {
        TabCtrl(1011),
        Button(1013),
        Button(1014),
        Button(1015),
        Static(1016),
        Edit(1017),
        Static(1020),
        Edit(1018),
        Static(1019),
        Button(1023),
        Button(1022),
        ComboBox(1055),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(10004, kModule), {
        ComboBox(1069),
        ComboBox(1070),
        ComboBox(1071),
        ComboBox(1072),
        ComboBox(1090),
        ComboBox(1091),
        ComboBox(1079),
        ComboBox(1075),
        ComboBox(1085),
        ComboBox(1084),
        ComboBox(1074),
        ComboBox(1073),
        Static(1080),
        Static(1081),
        Static(1086),
        GroupBox(1067),
        Static(1082),
        Static(1083),
        Static(1088),
        Static(1089),
        Static(1087),
        Static(1092),
        ComboBox(1093),
        Static(1094),
    }},

    {TopLevel(10003, kModule), {
        GXWnd(1013),
        ListBox(1060),
        ListBox(1061),
        Button(1062),
        Static(1073),
        ComboBox(1070),
        Edit(1071),
        Spin(1072, kNoBuddy),
    }},

    {TopLevel(10005, kModule), {
        CheckBox(1028),
        CheckBox(1029),
        CheckBox(1030),
        CheckBox(1031),
        CheckBox(1032),
        CheckBox(1033),
        CheckBox(1034),
        CheckBox(1035),
        CheckBox(1036),
        Edit(1046),
        Button(1049),
        Edit(1047),
        Button(1048),
        GroupBox(1027),
        Static(1037),
        Static(1038),
        Static(1039),
        Static(1040),
        Static(1041),
        Static(1042),
        Static(1043),
        Static(1044),
        Static(1045),
        CheckBox(1050),
        Static(1051),
        CheckBox(1052),
        Static(1053),
    }},

    {TopLevel(10006, kModule), {
        GXWnd(1054),
    }},

    {TopLevel(10007, kModule), {
        CheckBox(1056),
        CheckBox(1057),
        CheckBox(1058),
        CheckBox(1059),
        CheckBox(1060),
        GroupBox(1068),
        CheckBox(1075),
        Edit(1061),
    }},

    {TopLevel(10008, kModule), {
        ComboBox(1066),
        Static(1065),
        Static(1063),
        Edit(1062),
        Static(1064),
        CheckBox(1067),
        GroupBox(1068),
        GroupBox(1069),
        Static(1074),
        Radio(1075, kOpensGroup),
        Radio(1076, 1075),
        CheckBox(1077),
    }},
};

} // namespace

void ZELSTableInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelsObjectNames);
}
