#include "detail/DialogTable.h"
#include "detail/ZelxDialogModules.h"
#include "zelx_attribList.h"
#include "zelx_objList.h"
#include "zelx_paramList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELXUiColumn";

constexpr DialogRow kDialogs[] = {
    // Defines a column.
    {TopLevel(5001, kModule, L"ColumnDefDialog"), {
        TabCtrl(4738),
        BmpButton(1229, L"OnInsert"),
        Static(1139),
        BmpButton(1230, L"OnInsertAndRotate"),
        Static(1140),
        BmpButton(1231, L"OnSelect"),
        Static(1142),
        BmpButton(1224, L"MatchProperties"),
        Static(1141),
        Button(kIdCancel),
        Button(kIdHelp, L"__OnHelp"),
        Static(1030),
        Edit(1031, {ZELX_OBJ_COLUMN_ENT, ZELX_ATT_PRIORITY, ZELX_PAR_LONG}),
        Spin(1032, 1031),
        BmpButton(1225, L"OnWorkframe"),
        Static(1233),
    }},

    // The column's plot style, colour and line weight, held by the template object.
    {TabPage(5004, kModule, 5001), {
        Static(999),
        GroupBox(1023),
        Static(1017),
        ComboBox(1018, {ZELX_OBJ_TEMP, 2000, 2001}),
        Static(1019),
        ComboBox(1020, {ZELX_OBJ_TEMP, 2000, 2002}),
        Static(1021),
        ComboBox(1022, {ZELX_OBJ_TEMP, 2000, 2003}),
        GroupBox(1028),
        ComboBox(1025, {ZELX_OBJ_TEMP, 2000, 2004}),
        ComboBox(1027, {ZELX_OBJ_TEMP, 2000, 2005}),
        Static(1026),
        Edit(1029, {ZELX_OBJ_TEMP, 2000, 2006}),
        Static(1024),
        Spin(1030, 1029),
    }},

    // The column's section, material, foothold and rotation.
    {TabPage(5002, kModule, 5001), {
        Static(999),
        Static(1003),
        Static(1006),
        ComboBox(1007, {ZELX_OBJ_COLUMN_ENT, ZELX_ATT_MATERIAL, ZELX_PAR_POINTER}),
        ComboBox(1000, {ZELX_OBJ_COLUMN_ENT, ZELX_ATT_SECTION, ZELX_PAR_POINTER}),
        Button(1001, L"OnSecLib"),
        Static(1002),
        ComboBox(1008, {ZELX_OBJ_COLUMN_ENT, ZELX_ATT_FOOTHOLD, ZELX_PAR_LONG}),
        Static(1005),
        ComboBox(1009, {ZELX_OBJ_COLUMN_ENT, ZELX_ATT_ROTATION, ZELX_PAR_DOUBLE}),
    }},

    // The column's top and bottom levels.
    {TabPage(5003, kModule, 5001), {
        ComboBox(1011, {ZELX_OBJ_COLUMN_ENT, ZELX_ATT_DEF_LEVEL_TOP, ZELX_PAR_PLANE_POINTER}),
        Static(1015),
        Edit(1013, {ZELX_OBJ_COLUMN_ENT, ZELX_ATT_DEF_LEVEL_TOP, ZELX_PAR_OFFSET}),
        Spin(1023, 1013),
        BmpButton(1016, L"OnSelectEdge1"),
        ComboBox(1012, {ZELX_OBJ_COLUMN_ENT, ZELX_ATT_DEF_LEVEL_BOTTOM, ZELX_PAR_PLANE_POINTER}),
        Static(1017),
        Edit(1014, {ZELX_OBJ_COLUMN_ENT, ZELX_ATT_DEF_LEVEL_BOTTOM, ZELX_PAR_OFFSET}),
        Spin(1024, 1014),
        BmpButton(1018, L"OnSelectEdge2"),
        Static(999),
        Static(1000),
        Static(1001),
        Static(1002),
        Static(1003),
    }},

    // Modifies a group of columns.
    {TopLevel(5005, kModule, L"ColumnModifyGrDialog"), {
        Button(kIdHelp, L"__OnHelp"),
        GroupBox(357),
        Static(1063),
        ComboBox(1066, {ZELX_OBJ_COLUMN_ENT, 3303, 2007}),
        Static(1064),
        ComboBox(1067, {ZELX_OBJ_COLUMN_ENT, 3303, 2008}),
        Static(1065),
        ComboBox(1068, {ZELX_OBJ_COLUMN_ENT, 3303, 2009}),
        Button(kIdOk),
        GroupBox(358),
        ComboBox(359, {ZELX_OBJ_COLUMN_ENT, 3303, 2004}),
        Static(361),
        ComboBox(362, {ZELX_OBJ_COLUMN_ENT, 3303, 2005}),
        Static(363),
        ComboBox(364, {ZELX_OBJ_COLUMN_ENT, 3303, 2006}),
        Radio(305, kOpensGroup, {ZELX_OBJ_COLUMN_ENT, 3303, 5001}),
        Radio(306, 305, {ZELX_OBJ_COLUMN_ENT, 3303, 5001}),
        BmpButton(1573, L"MatchProperties"),
        Static(366),
        ComboBox(367, {ZELX_OBJ_COLUMN_ENT, 3303, 2013}),
    }},
};

} // namespace

void ZelxInitUiColumnDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelxObjectNames);
}
