/*
 * Registers two dialogs for bar laps, one that modifies the settings of a lap and one that defines
 * it, through a constant table passed to AddDialogs. Both use largely the same control numbers,
 * but the same number can be bound to different data in each, so a binding must be looked up per
 * dialog.
 */
#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELRHwIDataUI";

// Check box 1212 shows the difference: it binds ZELR_OBJ_LAP_BASE, 1105, 2554 in dialog 23101 but
// ZELR_OBJ_BARLAP, 1107, 2554 in dialog 1015. Controls 1204, 1211, 1224 and 1226 are unbound in
// the first and bound in the second. In 1015 two controls may share one binding: combo box 1227
// and edit 1224 both name 200, 805, and the bar parameters hold 805 twice, first as D_STRING and
// then as D_DOUBLE.
constexpr DialogRow kDialogs[] = {
    // Modifies the settings of a lap.
    {TopLevel(23101, kModule, L"LapDefModDialog"), {
        Static(1236),
        Edit(1237),
        Static(1238),
        Edit(1239, {ZELR_OBJ_LAP_BASE, 452, 705}), // No template has this parameter.
        Static(1240),
        BmpButton(1220),
        Button(3, L"__OnHelp"),
        Static(1201),
        Static(1203),
        Edit(1204),
        Spin(1205, 1202), // Its buddy is added further down.
        BmpButton(1206),
        BmpButton(1207),
        BmpButton(1208),
        BmpButton(1209, L"OnMirror"),
        GroupBox(1210),
        CheckBox(1211),
        CheckBox(1212, {ZELR_OBJ_LAP_BASE, 1105, 2554}),
        Edit(1213, {ZELR_OBJ_LAP_BASE, 1105, 2556}),
        Edit(1214, {ZELR_OBJ_LAP_BASE, 1105, 2557}),
        Radio(1215, kOpensGroup, {ZELR_OBJ_LAP_BASE, 1105, 2555}),
        Radio(1216, 1215, {ZELR_OBJ_LAP_BASE, 1105, 2555}),
        Static(1217),
        Static(1218),
        Static(1219),
        GXWnd(1221),
        Static(1222),
        Edit(1202, {ZELR_OBJ_LAP_BASE, 1105, 2552}),
        Edit(1224),
        Static(1225),
        Edit(1226),
        ComboBox(1227),
        ComboBox(1228),
        Static(1229),
        BmpButton(1230),
        Static(1231),
        Edit(1232, {ZELR_OBJ_LAP_BASE, 452, 617}), // No template has this parameter.
        Static(1233),
        Static(1234),
        Static(1235),
        Static(1223),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // Defines a lap.
    {TopLevel(1015, kModule, L"LapDefDialog"), {
        Static(1201),
        Edit(1202, {ZELR_OBJ_LAP_BASE, 1105, 2552}),
        Spin(1205, 1202),
        Static(1203),
        BmpButton(1206),
        BmpButton(1207),
        BmpButton(1208),
        BmpButton(1209, L"OnMirror"),
        GroupBox(1210),
        CheckBox(1211, {ZELR_OBJ_LAP_BASE, 1105, 2550}),
        Edit(1204, {ZELR_OBJ_LAP_BASE, 1105, 2551}),
        Static(1217),
        CheckBox(1212, {ZELR_OBJ_BARLAP, 1107, 2554}),
        Radio(1215, kOpensGroup, {ZELR_OBJ_BARLAP, 1107, 2555}),
        Edit(1213, {ZELR_OBJ_BARLAP, 1107, 2556}),
        Static(1219),
        Radio(1216, 1215, {ZELR_OBJ_BARLAP, 1107, 2555}),
        Edit(1214, {ZELR_OBJ_BARLAP, 1107, 2557}),
        Static(1218),
        Button(3, L"__OnHelp"),
        GXWnd(1221),
        Edit(1232, {ZELR_OBJ_BARLAP, 200, 804}),
        Static(1233),
        Static(1231),
        ComboBox(1227, {ZELR_OBJ_BARLAP, 200, 805}),
        ComboBox(1228, {ZELR_OBJ_BARLAP, 200, 806}),
        Static(1222),
        Edit(1224, {ZELR_OBJ_BARLAP, 200, 805}),
        Static(1223),
        Static(1225),
        Edit(1226, {ZELR_OBJ_BARLAP, 200, 806}),
        Static(1229),
        BmpButton(1230),
        Static(1235),
        Static(1234),
        BmpButton(1220),
        Button(kIdOk),
        Button(kIdCancel),
    }},
};

} // namespace

// The manager must exist before this call, because the pointer is dereferenced.
void ZELRHwIDataUIInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
