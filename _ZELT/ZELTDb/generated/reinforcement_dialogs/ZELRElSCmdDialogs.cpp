/*
 * Registers one dialog of unbound controls and two dialogs for steel profile descriptions, all
 * from a constant table passed to AddDialogs. The two description dialogs bind their fields to
 * attribute 300 of their own object, so the object number alone decides whether a view or a
 * section description is edited.
 */
#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

/// Some dialogs carry it in another letter case, which clients can see.
constexpr const wchar_t* kModule = L"ZELRElSCmd";

// Dialogs 19033 and 19032 list the same controls with the same parameters and handler names, and
// differ in number, dialog name and object. A control added to one is therefore probably wanted in
// the other too. Both spell the module name out, because kModule differs from it in letter case
// and replacing the literal would change the string that clients see. Dialog 23102 passes no
// dialog name, and its controls have neither a binding nor a handler name.
constexpr DialogRow kDialogs[] = {
    {TopLevel(23102, kModule), {
        ComboBox(32000),
        ComboBox(32001),
        ComboBox(32002),
        ComboBox(32003),
        Edit(32004),
        Static(32009),
        Button(32005),
        Button(32006),
        BmpButton(32007),
        Button(32008),
        Static(101),
        Static(102),
        Static(103),
        Static(104),
        Static(105),
        Static(106),
        Static(107),
    }},

    // The description of a steel profile in a view.
    {TopLevel(19033, L"ZelrElSCmd", L"ProfileFormDescViewDialog"), {
        Static(32020),
        Edit(32021, {ZELR_OBJ_RE_STEELVIEWDESC, 300, 1213}),
        CheckBox(32022, {ZELR_OBJ_RE_STEELVIEWDESC, 300, 1214}),
        GroupBox(32023),
        CheckBox(32024, {ZELR_OBJ_RE_STEELVIEWDESC, 300, 1221}),
        CheckBox(32025, {ZELR_OBJ_RE_STEELVIEWDESC, 300, 1218}),
        CheckBox(32026, {ZELR_OBJ_RE_STEELVIEWDESC, 300, 1223}),
        CheckBox(32027, {ZELR_OBJ_RE_STEELVIEWDESC, 300, 1222}),
        Button(32028, L"__OnHelp"),
        Button(32037, L"OnModifyClose"),
        ComboBox(32030, {ZELR_OBJ_RE_STEELVIEWDESC, 300, 2023}),
        Button(32031, L"OnDetails"),
        Static(32032),
        BmpButton(32033, L"OnProperties"),
        CheckBox(32035, {ZELR_OBJ_RE_STEELVIEWDESC, 300, 1230}),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // The description of a steel profile in a section.
    {TopLevel(19032, L"ZelrElSCmd", L"ProfileFormDescSectionDialog"), {
        Static(32020),
        Edit(32021, {ZELR_OBJ_RE_STEELSECTIONDESC, 300, 1213}),
        CheckBox(32022, {ZELR_OBJ_RE_STEELSECTIONDESC, 300, 1214}),
        GroupBox(32023),
        CheckBox(32024, {ZELR_OBJ_RE_STEELSECTIONDESC, 300, 1221}),
        CheckBox(32025, {ZELR_OBJ_RE_STEELSECTIONDESC, 300, 1218}),
        CheckBox(32026, {ZELR_OBJ_RE_STEELSECTIONDESC, 300, 1223}),
        CheckBox(32027, {ZELR_OBJ_RE_STEELSECTIONDESC, 300, 1222}),
        Button(32028, L"__OnHelp"),
        Button(32037, L"OnModifyClose"),
        ComboBox(32030, {ZELR_OBJ_RE_STEELSECTIONDESC, 300, 2023}),
        Button(32031, L"OnDetails"),
        Static(32032),
        BmpButton(32033, L"OnProperties"),
        CheckBox(32035, {ZELR_OBJ_RE_STEELSECTIONDESC, 300, 1230}),
        Button(kIdOk),
        Button(kIdCancel),
    }},
};

} // namespace

// The pointer must not be null, as it is dereferenced for the call.
void ZELRElSCmdInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
