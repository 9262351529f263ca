#include "detail/DialogTable.h"
#include "detail/ZeltDialogModules.h"
#include "zelt_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELTTools";

constexpr DialogRow kDialogs[] = {
    {TopLevel(27301, kModule), {
        Static(201),
        Button(202),
        Button(kIdOk),
    }},
};

} // namespace

void ZeltInitToolsDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZeltObjectNames);
}
