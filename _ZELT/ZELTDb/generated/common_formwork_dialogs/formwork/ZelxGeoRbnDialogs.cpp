#include "detail/DialogTable.h"
#include "detail/ZelxDialogModules.h"
#include "zelx_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZelxGeoRbn";

constexpr DialogRow kDialogs[] = {
    {TopLevel(18001, kModule), {
        Static(1119),
    }},

    {TopLevel(18002, kModule), {
        Static(203),
    }},

    {TopLevel(18003, kModule), {
        Static(207),
        BmpStatic(208),
        Button(209),
        Button(kIdOk),
    }},

    {TopLevel(18004, kModule), {
        Button(kIdOk),
        Button(kIdCancel),
        Button(110),
        Button(111),
        Button(112),
        Button(kIdHelp),
        Static(213),
        BmpStatic(214),
        GXWnd(1001),
    }},

    {TopLevel(18005, kModule), {
        Static(216),
        Static(218),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(18006, kModule), {
        GroupBox(274),
        GroupBox(273),
        GroupBox(285),
        GroupBox(286),
        Button(kIdOk),
        Button(kIdCancel),
        Button(kIdHelp),
        Button(284),
        Button(288),
        Button(289),
        Button(290),
        Button(291),
        Button(292),
        ListBox(283),
        ListBox(287),
        ListBox(293),
        GroupBox(294),
        ListBox(295),
        Button(296),
        Button(297),
    }},
};

} // namespace

void ZelxInitGeoRbnDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelxObjectNames);
}
