#include "detail/DialogTable.h"
#include "detail/ZeltDialogModules.h"
#include "zelt_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELTDataBaseEdit";

constexpr DialogRow kDialogs[] = {
    {TopLevel(28301, kModule), {
        Button(7135),
        Button(7136),
        Button(7137),
    }},
};

} // namespace

void ZeltInitDataBaseEditDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZeltObjectNames);
}
