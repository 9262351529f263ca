#include "detail/DialogTable.h"
#include "detail/ZeltDialogModules.h"
#include "zelt_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELT";

constexpr DialogRow kDialogs[] = {
    {TopLevel(28101, kModule), {
        GroupBox(1002),
    }},

    {TopLevel(28102, kModule), {
        ComboBox(1003),
        Static(1004),
        GroupBox(1005),
        Static(1006),
        ComboBox(1007),
        Button(1008),
        Static(1009),
        ComboBox(1010),
        Button(1011),
        Static(1012),
        ComboBox(1013),
        Button(1014),
        CheckBox(1015),
        Static(kIdStatic),
    }},
};

} // namespace

void ZeltInitMainModuleDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZeltObjectNames);
}
