/*
 * Registers a single dialog, a list box with a set of buttons, whose controls carry no data
 * binding and no handler name.
 */
#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELRFilter";

// Button 2010 stands before 2009, so the rows are not sorted by number.
constexpr DialogRow kDialogs[] = {
    {TopLevel(23001, kModule), {
        ListBox(2020),
        Button(2001),
        Button(2002),
        Button(2003),
        Button(2004),
        Button(2005),
        Button(2006),
        Button(2007),
        Button(2008),
        Button(2010),
        Button(2009),
        Button(kIdCancel),
    }},
};

} // namespace

void ZELRFilterInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
