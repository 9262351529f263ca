#include "detail/DialogTable.h"
#include "detail/ZelsDialogModules.h"
#include "zels_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELSInspTabs";

constexpr DialogRow kDialogs[] = {
    {TopLevel(5201, kModule), {}},

    {TopLevel(5202, kModule), {}},

    {TopLevel(9011, kModule), {}},

    {TopLevel(9012, kModule), {
        Static(504),
        Static(505),
    }},
};

} // namespace

void ZELSInspTabsInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelsObjectNames);
}
