/*
 * Declares the dialogs for prefabricated elements and for a group of stairs as one compile-time
 * table, then hands that table to the dialog manager. A row pairs a dialog header with its
 * controls, and a control that edits data carries an object, attribute and parameter triple. A
 * triple can be matched with the formwork templates, which give the value its type and unit:
 * {ZELX_OBJ_PREFABRICATED, ZELX_ATT_DEF_LEVEL, ZELX_PAR_OFFSET} is a D_DOUBLE in ZELXUnit::Length
 * there. Controls without a triple are tied to no stored value by this table. Nothing is
 * registered until ZelxInitUiPrefabricDialogs runs.
 */
#include "detail/DialogTable.h"
#include "detail/ZelxDialogModules.h"
#include "zelx_attribList.h"
#include "zelx_objList.h"
#include "zelx_paramList.h"

using namespace DialogTable;

namespace {

// All seven rows of kDialogs pass this name, so changing it moves every dialog of the table to
// another module at once.
constexpr const wchar_t* kModule = L"ZelxUiPrefabric";

// Control ids are reused between dialogs: 1003 is a label in 26002, a radio button in 26003 and a
// label again in 26006. Some entries refer to another one by id, so renumbering has to change both
// places. Spin(1032, 1031) names edit 1031, Radio(1004, 1003) names the radio that opens its
// group, and TabPage(26002, kModule, 26001) names dialog 26001. The entry referred to stands
// earlier in the table in each case. The radios of a group share one triple because together they
// choose a single value.
constexpr DialogRow kDialogs[] = {
    // Defines a prefabricated element.
    {TopLevel(26001, kModule, L"PrefabricDefDialog"), {
        TabCtrl(4738),
        Static(1030),
        Edit(1031, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_PRIORITY, ZELX_PAR_LONG}),
        Spin(1032, 1031),
        Button(kIdCancel),
        Button(kIdHelp, L"__OnHelp"),
        BmpButton(1229, L"OnJigInsert"),
        Static(1139),
        BmpButton(1230, L"OnJigInsertRotate"),
        Static(1140),
        BmpButton(1232, L"OnJigPoints"),
        Static(1143),
        BmpButton(1262, L"OnJigDefine"),
        Static(1141),
    }},

    // A page of the prefabricated element.
    {TabPage(26002, kModule, 26001), {
        Static(1261),
        Static(1004),
        ComboBox(1005, {ZELX_OBJ_PREFABRICATED, 2901, ZELX_PAR_LONG}),
        Static(1003),
        Button(5000),
        Static(999),
    }},

    // The prefabricated element's level.
    {TabPage(26003, kModule, 26001), {
        GroupBox(1002),
        Radio(1003, kOpensGroup, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_REF_EDGE, ZELX_PAR_LONG}),
        Radio(1004, 1003, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_REF_EDGE, ZELX_PAR_LONG}),
        BmpStatic(1020),
        Static(1017),
        ComboBox(1011, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_DEF_LEVEL, ZELX_PAR_PLANE_POINTER}),
        Static(1015),
        Edit(1013, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_DEF_LEVEL, ZELX_PAR_OFFSET}),
        Spin(1023, 1013),
        Static(1000),
        BmpButton(1016, L"OnJigGetPlane"),
        BmpStatic(1021),
        Static(999),
    }},

    // A prefabricated element's solid, material and axis.
    {TopLevel(26004, kModule), {
        Static(1263),
        ComboBox(1264, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_DB_SOLID, ZELX_PAR_POINTER}),
        Button(1265, L"OnSolidLibrary"),
        Static(1266),
        ComboBox(1267, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_MATERIAL, ZELX_PAR_POINTER}),
        Static(1268),
        ComboBox(1269, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_DEF_AXIS, ZELX_PAR_AXIS}),
        BmpStatic(1270),
        Edit(1271, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_DEF_AXIS, ZELX_PAR_OFFSET}),
        Static(1272),
        Static(1273),
        ComboBox(1274, {ZELX_OBJ_PREFABRICATED, 270, ZELX_PAR_DOUBLE}),
        CheckBox(1275, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_GLOBAL_CS_CHANGE, ZELX_PAR_LONG}),
    }},

    // A prefabricated element's solid, material, foothold and rotation.
    {TopLevel(26005, kModule), {
        Static(1276),
        ComboBox(1277, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_DB_SOLID, ZELX_PAR_POINTER}),
        Button(1278, L"OnSolidLibrary"),
        Static(1279),
        ComboBox(1280, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_MATERIAL, ZELX_PAR_POINTER}),
        Static(1284),
        ComboBox(1285, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_FOOTHOLD, ZELX_PAR_LONG}),
        Static(1281),
        ComboBox(1282, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_ROTATION, ZELX_PAR_DOUBLE}),
    }},

    // A prefabricated element's material and edge offset.
    {TopLevel(26006, kModule), {
        Static(1003),
        ComboBox(1004, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_EDGE_FACE, 93}), // No template has this parameter.
        Static(1005),
        Static(1006),
        ComboBox(1007, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_MATERIAL, ZELX_PAR_POINTER}),
        BmpStatic(1014),
        Edit(1010, {ZELX_OBJ_PREFABRICATED, ZELX_ATT_EDGE_OFFSET, ZELX_PAR_DOUBLE}),
        Spin(1008, 1010),
        Static(1009),
        BmpButton(1011),
        BmpButton(1012),
        Static(1015),
    }},

    // Modifies a group of stairs.
    {TopLevel(26007, kModule, L"StairsModifyGrDialog"), {
        GroupBox(1305),
        Static(1320),
        ComboBox(1323, {ZELX_OBJ_STAIRS_ENT, 3303, 2007}),
        Static(1321),
        ComboBox(1324, {ZELX_OBJ_STAIRS_ENT, 3303, 2008}),
        Static(1322),
        ComboBox(1325, {ZELX_OBJ_STAIRS_ENT, 3303, 2009}),
        Button(kIdOk),
        GroupBox(1306),
        Static(1326),
        ComboBox(1327),
        Static(1328),
        ComboBox(1329),
        Static(1340),
        ComboBox(1341, {ZELX_OBJ_STAIRS_ENT, 3303, 2012}),
        ComboBox(1307, {ZELX_OBJ_STAIRS_ENT, 3303, 2004}),
        Static(1309),
        ComboBox(1310, {ZELX_OBJ_STAIRS_ENT, 3303, 2005}),
        Static(1311),
        ComboBox(1312, {ZELX_OBJ_STAIRS_ENT, 3303, 2006}),
        GroupBox(1315),
        Radio(1300, kOpensGroup, {ZELX_OBJ_STAIRS_ENT, 3303, 5001}),
        Radio(1301, 1300, {ZELX_OBJ_STAIRS_ENT, 3303, 5001}),
        BmpStatic(1316),
        Static(1342),
        ComboBox(1343),
        GroupBox(1317),
        BmpStatic(1319),
        BmpStatic(1302),
        CheckBox(1303),
        Static(1304),
        BmpStatic(1318),
        Button(kIdHelp, L"__OnHelp"),
        BmpButton(1224, L"OnMatchProperties"),
    }},
};

} // namespace

// The manager must not be null, because the pointer is dereferenced to pass it on by reference or
// value to AddDialogs.
void ZelxInitUiPrefabricDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelxObjectNames);
}
