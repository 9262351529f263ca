/*
 * Registers three small dialogs of unbound controls from a constant table.
 */
#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELRVrtDraw";

// None of the three has an OK or Cancel button. Static 1119 occurs in both 7801 and 7802.
constexpr DialogRow kDialogs[] = {
    {TopLevel(7801, kModule), {
        Static(1119),
        Radio(1001, kOpensGroup),
        Radio(1002, 1001),
    }},

    {TopLevel(7802, kModule), {
        Static(1119),
        CheckBox(1003),
        CheckBox(1004),
    }},

    {TopLevel(7803, kModule), {
        Static(203),
    }},
};

} // namespace

void ZELRVrtDrawInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
