#include "detail/DialogTable.h"
#include "detail/ZelxDialogModules.h"
#include "zelx_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELXModelTools";

constexpr DialogRow kDialogs[] = {
    {TopLevel(15001, kModule), {
        Static(1001),
    }},

    {TopLevel(7022, kModule), {
        Button(kIdOk),
        Button(kIdCancel),
        Button(kIdOk), // Repeats an id, so it is dropped.
        Button(kIdCancel), // Repeats an id, so it is dropped.
        GroupBox(385),
        Button(386),
        Button(387),
        ListBox(388),
        ListBox(389),
    }},
};

} // namespace

void ZelxInitModelToolsDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelxObjectNames);
}
