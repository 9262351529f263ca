#include "detail/DialogTable.h"
#include "detail/ZelsDialogModules.h"
#include "zels_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELSUiGroup";

constexpr DialogRow kDialogs[] = {
    {TopLevel(7427, kModule), {
        Static(215),
        ComboBox(217),
        Static(218),
        ListBox(219),
        ListBox(221),
        Static(223),
        CheckBox(224),
        Button(225),
        Button(226),
        Static(3323),
        Static(3324),
        CheckBox(227),
        ComboBox(220),
        Button(228),
        Button(229),
        Button(230),
        Button(231),
        Button(232),
        Button(233),
        Button(234),
        Radio(235, kOpensGroup),
        Radio(236, kOpensGroup),
        Radio(237, kOpensGroup),
        Radio(238, kOpensGroup),
    }},

    {TopLevel(7500, kModule), {
        Button(204),
        Button(205),
        TabCtrl(206),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // A page of the scheme dialog, which belongs to the dimension-style module.
    {TabPage(7426, kModule, 7424), {
        Static(207),
        Edit(208),
        Button(209),
        Button(210),
        Button(211),
        Button(212),
        GroupBox(213),
        Button(215),
        Button(216),
        Button(217),
        Button(218),
        Button(219),
    }},

    {TopLevel(7428, kModule), {
        Button(239),
        Button(240),
        GroupBox(252),
        GroupBox(253),
        Radio(241, kOpensGroup),
        Radio(242, kOpensGroup),
        Edit(243),
        CheckBox(244),
        GroupBox(254),
        CheckBox(245),
        CheckBox(246),
        Static(255),
        Edit(247),
        Button(248),
        CheckBox(249),
        Static(256),
        Static(259),
        ComboBox(257),
        ComboBox(258),
        CheckBox(260),
        Button(kIdCancel),
    }},
};

} // namespace

void ZELSUiGroupInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelsObjectNames);
}
