#include "detail/DialogTable.h"
#include "detail/ZeltDialogModules.h"
#include "zelt_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELTDrawingMngr";

constexpr DialogRow kDialogs[] = {
    {TopLevel(27221, kModule), {
        ListBox(1002),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(27201, kModule), {
        Edit(203),
        Static(204),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(27202, kModule), {
        ListBox(1006),
        Edit(1001),
        Static(214),
        Static(209),
        TabCtrl(289),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(27203, kModule), {
        ListBox(1007),
        Edit(1001),
        Static(213),
        Static(212),
        Edit(1009),
        Static(211),
        Edit(208),
        TabCtrl(290),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(27204, kModule), {
        ListBox(206),
        Edit(205),
        Edit(207),
        GroupBox(65535), // Not the same id as kIdStatic.
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(27206, kModule), {
        Edit(219),
        Button(220),
        TabCtrl(223),
        Static(234),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(27207, kModule), {
        Button(225),
        Button(226),
        Button(227),
        Button(228),
        Button(229),
        Static(292),
        Static(291),
        Button(kIdHelp),
        Button(kIdOk),
    }},

    {TopLevel(27205, kModule), {
        Static(237),
        ListBox(238),
        Button(kIdOk),
        Button(kIdCancel),
        Button(kIdHelp),
    }},

    {TopLevel(27208, kModule), {
        Button(kIdCancel),
        TabCtrl(240),
        Button(280),
        Button(kIdHelp),
    }},

    {TabPage(27209, kModule, 27208), {
        GXWnd(245),
        GroupBox(247),
    }},

    {TabPage(27210, kModule, 27208), {
        CheckBox(371),
        CheckBox(370),
        Static(306),
        ComboBox(309),
        Static(307),
        Edit(270),
        Spin(274, kNoBuddy),
        Edit(263),
        Spin(273, kNoBuddy),
        Button(266),
        Button(267),
        Button(268),
        Button(269),
        Static(305),
        ComboBox(308),
        CheckBox(316),
        GroupBox(265),
        Static(248),
        ComboBox(253),
        Static(249),
        ListBox(238),
        Static(250),
        ListBox(254),
        Button(256),
        Button(255),
        GroupBox(264),
        Static(257),
        Edit(260),
        Spin(271, kNoBuddy),
        Static(261),
        Static(258),
        Edit(262),
        Spin(272, kNoBuddy),
        Static(259),
    }},

    {TabPage(27211, kModule, 27208), {
        CheckBox(278),
        Static(274),
        Static(275),
        ComboBox(331),
        ComboBox(332),
        CheckBox(279),
        CheckBox(280),
        GroupBox(271),
        Radio(309, kOpensGroup),
        Radio(311, 309),
        Edit(312),
        Static(272),
        Edit(313),
        Spin(314, kNoBuddy),
        GroupBox(273),
        CheckBox(315),
        GroupBox(266),
        CheckBox(276),
        Static(267),
        Edit(268),
        Button(269),
        CheckBox(270),
        CheckBox(277),
    }},

    {TopLevel(27212, kModule), {
        Static(1119),
        ListBox(238),
        Static(272),
    }},

    {TopLevel(27213, kModule), {
        Button(kIdOk),
        Button(kIdCancel),
        ComboBox(287),
        Static(275),
        GroupBox(274),
    }},

    {TopLevel(27214, kModule), {
        Static(282),
        Button(283),
        GXWnd(285),
        CheckBox(286),
    }},

    {TopLevel(27215, kModule), {
        Edit(1007),
    }},

    {TopLevel(27216, kModule), {
        Button(kIdOk),
        Button(kIdCancel),
        Button(kIdHelp),
        ListBox(238),
        Static(298),
        Edit(299),
        Button(300),
        CheckBox(303),
    }},

    {TopLevel(27217, kModule), {
        Edit(219),
        Button(220),
    }},

    {TopLevel(27218, kModule), {
        Radio(349, kOpensGroup),
        Radio(350, kOpensGroup),
        Radio(351, kOpensGroup),
        Button(359),
        BmpButton(319),
        BmpButton(320),
    }},

    {TopLevel(27219, kModule), {
        Button(kIdOk),
        Button(kIdCancel),
        Static(321),
        Edit(322),
        Button(323),
        Button(324),
    }},

    {TopLevel(27220, kModule), {
        Button(327),
        Button(328),
        Button(325),
        Static(326),
    }},

    {TopLevel(27222, kModule), {
        Static(333),
        Static(334),
        ComboBox(335),
        ComboBox(336),
        GroupBox(339),
        Button(kIdOk),
        Button(kIdCancel),
        Button(kIdHelp),
    }},

    {TopLevel(27223, kModule), {
        Button(327),
        Button(328),
        Button(325),
        Static(326),
        Button(329),
        Button(330),
    }},

    {TopLevel(27224, kModule), {
        Button(kIdHelp),
        Button(3),
        Button(4),
        Static(362),
        Edit(363),
        ListBox(369),
        Button(kIdOk),
    }},

    {TopLevel(27225, kModule), {
        Button(kIdHelp),
        Radio(364, kOpensGroup),
        Radio(365, 364),
        Static(366),
        Edit(367),
        ComboBox(368),
        Button(kIdOk),
        Button(kIdCancel),
    }},
};

} // namespace

void ZeltInitDrawingMngrDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZeltObjectNames);
}
