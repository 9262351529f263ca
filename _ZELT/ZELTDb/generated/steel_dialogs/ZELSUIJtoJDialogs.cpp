#include "detail/DialogTable.h"
#include "detail/ZelsDialogModules.h"
#include "zels_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELSUIJtoJ";

constexpr DialogRow kDialogs[] = {
    // The main dialog of the J2J wizard.
    {TopLevel(6005, kModule, L"IDD_J2J_MAIN"), {
        Edit(201),
        Button(202, L"J2J_BACK"),
        Button(203, L"J2J_NEXT"),
        GroupBox(204),
        Radio(205, kOpensGroup, {ZELS_J2J_OBJ, 400, 4001}),
        Radio(206, 205, {ZELS_J2J_OBJ, 400, 4001}),
        Radio(207, 205, {ZELS_J2J_OBJ, 400, 4001}),
        Radio(208, 205, {ZELS_J2J_OBJ, 400, 4001}),
        Radio(209, 205, {ZELS_J2J_OBJ, 400, 4001}),
        Static(210),
        Button(kIdCancel),
    }},

    // Settings of the J2J wizard.
    {TopLevel(6010, kModule), {
        Static(211),
        Edit(212, {ZELS_J2J_OBJ, 401, 4002}),
        Static(214),
        Edit(213, {ZELS_J2J_OBJ, 401, 4004}),
        Button(215, L"J2J_BROWSE"),
        Radio(216, kOpensGroup, {ZELS_J2J_OBJ, 401, 4005}),
        Radio(217, 216, {ZELS_J2J_OBJ, 401, 4005}),
        BmpButton(218, L"J2J_SELOBJ"),
    }},

    // Settings of the J2J wizard.
    {TopLevel(6020, kModule), {
        Static(219),
        Static(222),
        Edit(223),
        Button(221, L"J2J_LIST"),
        Radio(225, kOpensGroup),
        Radio(226, 225),
        BmpButton(224),
        ComboBox(220, {ZELS_J2J_OBJ, 401, 4003}),
    }},

    // Settings of the J2J wizard.
    {TopLevel(6030, kModule), {
        CheckBox(238, {ZELS_J2J_OBJ, 402, 8711}),
        Static(227),
        CheckBox(228, {ZELS_J2J_OBJ, 402, 4006}),
        CheckBox(229, {ZELS_J2J_OBJ, 402, 4007}),
        CheckBox(230, {ZELS_J2J_OBJ, 402, 4008}),
        CheckBox(231, {ZELS_J2J_OBJ, 402, 4009}),
        Static(232),
        Static(233),
        Edit(234, {ZELS_J2J_OBJ, 402, 4010}),
        Edit(235, {ZELS_J2J_OBJ, 402, 4011}),
        Static(236),
        Static(237),
    }},

    // The J2J wizard's list of links.
    {TopLevel(6040, kModule, L"IDD_J2J_LINKLIST"), {
        Button(240),
        Button(241),
        GroupBox(243),
        CheckBox(242),
        Static(244),
        Static(245),
        Static(246),
        Static(247),
        Static(248),
        Static(249),
        Static(250),
        Static(251),
        Static(252),
        Button(kIdCancel),
    }},

    // The J2J wizard's report.
    {TopLevel(6050, kModule, L"IDD_J2J_REPORT"), {
        ListBox(253),
        Button(254),
        Button(kIdOk),
    }},

    // The J2J wizard's warning.
    {TopLevel(6060, kModule, L"IDD_J2J_WARNING"), {
        Static(257),
        Edit(256),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(6061, kModule), {
        Button(271),
        GroupBox(269),
        Radio(260, kOpensGroup),
        Radio(259, 260),
        Radio(262, kOpensGroup),
        Radio(263, 262),
        GroupBox(261),
        Edit(264),
        GroupBox(266),
        Edit(267),
        Button(265),
        Button(268),
        Button(258),
        Button(3),
        Radio(270, 262),
        Button(kIdCancel),
    }},

    {TopLevel(6062, kModule), {
        ListBox(4916),
        Button(4913),
        Button(4914),
        Button(kIdHelp),
    }},

    {TopLevel(6063, kModule), {
        GroupBox(272),
        CheckBox(281),
        Static(275),
        Edit(278),
        Static(277),
        Edit(270),
        Static(279),
        Edit(276),
        GroupBox(280),
        CheckBox(229),
        Button(273),
        Button(274),
        GroupBox(282),
        Radio(283, kOpensGroup),
        Radio(271, 283),
        GroupBox(287),
        Button(kIdCancel),
        Radio(285, kOpensGroup),
        Radio(286, 285),
        Static(289),
        Edit(284),
        GroupBox(288),
    }},
};

} // namespace

void ZelsInitUIJtoJDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelsObjectNames);
}
