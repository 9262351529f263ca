/*
 * Registers three dialogs, two of them made up mainly of buttons, whose controls carry no data
 * binding and no handler name.
 */
#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELRUITools";

// The same number can be a different kind of control from one dialog to the next: 1021 is the edit
// of 10001 but a button in 10002, whose edits are 1024 and 1000. The first two dialogs offer OK
// without Cancel, and 10003 offers both.
constexpr DialogRow kDialogs[] = {
    {TopLevel(10001, kModule), {
        Edit(1021),
        Button(1003),
        Button(1004),
        Button(1005),
        Button(1015),
        Button(1014),
        Button(1006),
        Button(1007),
        Button(1008),
        Button(1016),
        Button(1009),
        Button(1010),
        Button(1011),
        Button(1018),
        Button(1012),
        Button(1013),
        Button(1019),
        Button(1017),
        Button(1020),
        Button(kIdOk),
    }},

    {TopLevel(10002, kModule), {
        Button(1002),
        Button(1003),
        Button(1001),
        Button(1020),
        Button(1016),
        Button(1012),
        Button(1007),
        Button(1004),
        Button(1021),
        Button(1017),
        Button(1013),
        Button(1008),
        Button(1005),
        Button(1022),
        Button(1018),
        Button(1014),
        Button(1009),
        Button(1006),
        Button(1023),
        Button(1019),
        Button(1015),
        Button(1011),
        Button(1010),
        Edit(1024),
        Edit(1000),
        Button(kIdOk),
    }},

    {TopLevel(10003, kModule), {
        Static(204),
        CheckBox(203),
        Button(kIdOk),
        Button(kIdCancel),
    }},
};

} // namespace

// Expects a manager that is not null, as the pointer is dereferenced.
void ZELRUIToolsInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
