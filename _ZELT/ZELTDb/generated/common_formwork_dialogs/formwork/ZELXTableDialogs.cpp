#include "detail/DialogTable.h"
#include "detail/ZelxDialogModules.h"
#include "zelx_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELXTable";

constexpr DialogRow kDialogs[] = {
    {TopLevel(20001, kModule), {
        Button(1094),
        ListBox(1000),
        ListBox(1001),
        Static(1008),
        Static(1009),
        GXWnd(1002),
        Static(1010),
        Button(1021),
        Button(1005),
        Button(1006),
        Button(1007),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(20002, kModule), {
        TabCtrl(1011),
        Button(1022),
        Button(1013),
        Button(1014),
        Button(1015),
        Static(1016),
        Edit(1017),
        Static(1020),
        Edit(1018),
        Static(1019),
        Button(1023),
        ComboBox(1055),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(20004, kModule), {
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
        ComboBox(1073),
        ComboBox(1074),
        ComboBox(1093),
        Static(1094),
    }},

    {TopLevel(20003, kModule), {
        GXWnd(1013),
        ListBox(1060),
        ListBox(1061),
        Button(1062),
        Static(1073),
        ComboBox(1070),
        Edit(1071),
        Spin(1072, kNoBuddy),
    }},

    {TopLevel(20006, kModule), {
        GXWnd(1054),
    }},

    {TopLevel(20007, kModule), {
        CheckBox(1056),
        CheckBox(1057),
        CheckBox(1059),
        CheckBox(1060),
        GroupBox(1068),
        CheckBox(1075),
        Edit(1061),
        CheckBox(1082),
    }},

    {TopLevel(20008, kModule), {
        GroupBox(1068),
        ComboBox(1066),
        Static(1065),
        CheckBox(1067),
        GroupBox(1079),
        Static(1074),
        Radio(1075, kOpensGroup),
        Radio(1076, kOpensGroup),
    }},

    {TopLevel(20009, kModule), {
        CheckBox(1085),
        Static(1086),
        CheckBox(1087),
        Static(1088),
        CheckBox(1089),
        Static(1090),
        CheckBox(1091),
        Static(1092),
        Button(1093),
        Edit(1046),
        Button(1094),
        Edit(1047),
        GroupBox(1084),
    }},
};

} // namespace

void ZelxInitTableDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelxObjectNames);
}
