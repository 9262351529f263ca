/*
 * Registers the dialogs for radial, polar and polyline descriptions from one constant table. The
 * three edit much the same parameters, all under attribute 300, but each binds them to its own
 * object, so what the user enters in one belongs to that kind of description. Control numbers and
 * handler names are not uniform across them, and code that serves more than one dialog cannot rely
 * on a number meaning the same thing in each.
 */
#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELRRadialCmd";

// Control 1210 binds parameter 1230 in the radial dialog but 1224 in the polyline dialog, where
// 1230 belongs to control 1213; in the radial dialog 1213 binds 1231. The polar dialog mostly has
// numbers of its own, yet check box 1229 binds 1250 in all three. Compared by parameter, polar has
// those of radial except 1249, while polyline lacks 1231 and 1249 and adds 1224, 1232 and 1247.
// Handler names differ as well: OnButtonAll in the first two is OnBAll in the polyline dialog, and
// button 1202 has the name OnBNumb there but none in the radial one.
constexpr DialogRow kDialogs[] = {
    // A radial description.
    {TopLevel(22001, kModule, L"DescRadialDialog"), {
        Button(3, L"OnModifyClose"),
        Button(kIdOk),
        Button(kIdCancel),
        Static(1212),
        Edit(1223, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1213}),
        CheckBox(1211, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1214}),
        BmpButton(1214, L"OnButtonAll"),
        BmpButton(1215, L"OnButtonCenter"),
        BmpButton(1217, L"OnButtonExtreme"),
        BmpButton(1218, L"OnButtonPresent"),
        GroupBox(1219),
        CheckBox(1204, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1215}),
        Edit(1228, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1216}),
        Button(1202),
        CheckBox(1205, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1217}),
        CheckBox(1209, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1218}),
        CheckBox(1206, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1219}),
        CheckBox(1208, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1221}),
        CheckBox(1207, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1222}),
        CheckBox(1203, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1223}),
        CheckBox(1210, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1230}),
        CheckBox(1229, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1250}),
        BmpButton(1221, L"OnChangeA"),
        BmpButton(1222, L"OnChangeB"),
        BmpButton(1225, L"OnChangeC"),
        BmpButton(1226, L"OnChangeD"),
        Button(kIdHelp, L"__OnHelp"),
        BmpButton(1200, L"OnJigDef"),
        Edit(1309, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1220}),
        ComboBox(1322, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 2023}),
        Button(1323, L"OnDetails"),
        Static(1324),
        GXWnd(1431),
        CheckBox(1213, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1231}),
        Edit(1310, {ZELR_OBJ_RADIAL_DESC_DIALOG, 300, 1249}),
        Static(1216),
        Static(1220),
    }},

    // A polar description.
    {TopLevel(22002, kModule, L"DescPolarDialog"), {
        Button(kIdOk),
        Button(kIdCancel),
        Static(5331),
        Edit(5332, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1213}),
        CheckBox(5333, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1214}),
        BmpButton(5343, L"OnButtonAll"),
        BmpButton(5344, L"OnButtonCenter"),
        BmpButton(5345, L"OnButtonExtreme"),
        BmpButton(5346, L"OnButtonPresent"),
        GroupBox(5347),
        CheckBox(5348, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1215}),
        Edit(5351, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1216}),
        Button(5361),
        CheckBox(5349, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1217}),
        CheckBox(5350, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1218}),
        CheckBox(5354, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1219}),
        CheckBox(5352, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1221}),
        CheckBox(5353, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1222}),
        CheckBox(5355, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1223}),
        CheckBox(5556, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1230}),
        CheckBox(1229, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1250}),
        BmpButton(5334, L"OnChangeA"),
        BmpButton(5335, L"OnChangeB"),
        BmpButton(5336, L"OnChangeC"),
        BmpButton(5337, L"OnChangeD"),
        Button(kIdHelp, L"__OnHelp"),
        BmpButton(5359, L"OnJigDef"),
        Button(1301, L"OnModifyClose"),
        Edit(5357, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1220}),
        ComboBox(5339, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 2023}),
        Button(5340, L"OnDetails"),
        Static(5338),
        GXWnd(5342),
        CheckBox(5360, {ZELR_OBJ_POLAR_DESC_DIALOG, 300, 1231}),
    }},

    // A polyline description.
    {TopLevel(22105, kModule, L"DescPolylineDialog"), {
        Static(1212),
        CheckBox(1211, {ZELR_OBJ_POLYLINE_DESC, 300, 1214}),
        BmpButton(1214, L"OnBAll"),
        BmpButton(1215, L"OnBCenter"),
        BmpButton(1217, L"OnBExtreme"),
        BmpButton(1218, L"OnBPresent"),
        GroupBox(1219),
        CheckBox(1204, {ZELR_OBJ_POLYLINE_DESC, 300, 1215}),
        CheckBox(1205, {ZELR_OBJ_POLYLINE_DESC, 300, 1217}),
        CheckBox(1206, {ZELR_OBJ_POLYLINE_DESC, 300, 1219}),
        CheckBox(1207, {ZELR_OBJ_POLYLINE_DESC, 300, 1222}),
        CheckBox(1208, {ZELR_OBJ_POLYLINE_DESC, 300, 1221}),
        CheckBox(1209, {ZELR_OBJ_POLYLINE_DESC, 300, 1218}),
        CheckBox(1203, {ZELR_OBJ_POLYLINE_DESC, 300, 1223}),
        CheckBox(1210, {ZELR_OBJ_POLYLINE_DESC, 300, 1224}),
        CheckBox(1229, {ZELR_OBJ_POLYLINE_DESC, 300, 1250}),
        BmpButton(1200, L"OnBDef"),
        BmpButton(1221, L"OnBChangeA"),
        BmpButton(1222, L"OnBChangeB"),
        BmpButton(1225, L"OnBChangeC"),
        BmpButton(1226, L"OnBChangeD"),
        Button(1202, L"OnBNumb"),
        Edit(1223, {ZELR_OBJ_POLYLINE_DESC, 300, 1213}),
        Edit(1228, {ZELR_OBJ_POLYLINE_DESC, 300, 1216}),
        Edit(1309, {ZELR_OBJ_POLYLINE_DESC, 300, 1220}),
        ComboBox(1322, {ZELR_OBJ_POLYLINE_DESC, 300, 2023}),
        Button(1323, L"OnDetails"),
        Static(1324),
        Button(kIdHelp, L"__OnHelp"),
        CheckBox(1213, {ZELR_OBJ_POLYLINE_DESC, 300, 1230}),
        CheckBox(1216, {ZELR_OBJ_POLYLINE_DESC, 300, 1247}),
        BmpButton(1224),
        BmpButton(1220),
        Static(1908),
        CheckBox(1227, {ZELR_OBJ_POLYLINE_DESC, 300, 1232}),
        Button(1301, L"OnModifyClose"),
        Button(kIdOk),
        Button(kIdCancel),
    }},
};

} // namespace

// Code that handles OnModifyClose must not go by a fixed control number, because the name sits on
// button 3 in the radial dialog and on 1301 in the other two. The manager pointer is dereferenced,
// so it must not be null.
void ZELRRadialCmdInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
