#include "detail/DialogTable.h"
#include "detail/ZelxDialogModules.h"
#include "zelx_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELXUiTools";

constexpr DialogRow kDialogs[] = {
    {TopLevel(10001, kModule), {
        Static(1001),
    }},
};

} // namespace

void ZelxInitUiToolsDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelxObjectNames);
}
