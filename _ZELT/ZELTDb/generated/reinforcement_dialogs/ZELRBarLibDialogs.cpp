#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELRBarLib";

constexpr DialogRow kDialogs[] = {
    // The parameters of a shape.
    {TopLevel(12002, kModule, L"BarLibShapeParamsDialog"), {
        Static(1011),
        Static(1012),
        Static(1037),
        Static(1038),
        Static(1013),
        Edit(1014),
        Static(1015),
        Edit(1016),
        Static(1017),
        Edit(1018),
        Static(1019),
        Edit(1020),
        Static(1021),
        Edit(1022),
        Static(1023),
        Edit(1024),
        Static(1025),
        Edit(1026),
        Static(1027),
        Edit(1028),
        Static(1029),
        Edit(1030),
        Static(1031),
        Edit(1032),
        Static(1033),
        Edit(1034),
        GXWnd(1039),
        Button(kIdHelp, L"__OnHelp"),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(12001, kModule), {
        ListBox(1002),
        Button(1004),
        Button(1005),
        GXWnd(1007),
        Static(1008),
        Static(1009),
        ComboBox(1010),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // Defines a special bar.
    {TopLevel(12003, kModule, L"BarLibSpecialDialog"), {
        Static(1001),
        ComboBox(1012, {ZELR_OBJ_BAR, 200, 805}),
        Static(1007),
        Static(1002),
        Edit(1005, {ZELR_OBJ_BAR, 201, 807}),
        Spin(1011, 1005),
        Static(1008),
        Static(1003),
        Button(1151, L"OnShapeParams"),
        Static(1155),
        ComboBox(1047, {ZELR_OBJ_BAR, 224, 887}),
        Static(1156),
        Button(kIdHelp, L"__OnHelp"),
        ComboBox(271, {ZELR_OBJ_BAR, 200, 806}),
        CheckBox(273, {ZELR_OBJ_BAR, 224, 888}),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // A spiral.
    {TopLevel(12004, kModule), {
        ComboBox(1189, {ZELR_OBJ_BARSPIRAL, 202, 818}),
        Edit(1190, {ZELR_OBJ_BARSPIRAL, 202, 820}),
        ComboBox(1191, {ZELR_OBJ_BARSPIRAL, 202, 819}),
        BmpButton(1195, L"OnShapeDatabase"),
        BmpButton(217, L"Diagonal"),
        Static(218),
        BmpButton(221, L"Show"),
        Static(222),
        Edit(1192, {ZELR_OBJ_BARSPIRAL, 202, 821}),
        Edit(1193, {ZELR_OBJ_BARSPIRAL, 229, 605}),
        BmpButton(219, L"InternalPoint"),
        Static(220),
        Static(223),
        GroupBox(237),
        Button(1884, L"OnHookCb"),
        Button(1885, L"OnHookCb"),
        Static(999),
    }},

    // A bar, in its first form.
    {TopLevel(12005, kModule), {
        ComboBox(206, {ZELR_OBJ_BAR, 202, 818}),
        Edit(207, {ZELR_OBJ_BAR, 202, 820}),
        ComboBox(208, {ZELR_OBJ_BAR, 202, 819}),
        Edit(209, {ZELR_OBJ_BAR, 202, 821}),
        BmpButton(1196, L"OnShapeDatabase"),
        BmpButton(223, L"SCE"),
        Static(224),
        BmpButton(226, L"Show"),
        Static(1025),
        BmpButton(225, L"3Points"),
        Static(1033),
        GroupBox(238),
        Button(1886, L"OnHookCb"),
        Button(1887, L"OnHookCb"),
        Static(999),
    }},

    // A bar chair U.
    {TopLevel(12006, kModule), {
        ComboBox(253),
        Edit(254),
        ComboBox(255),
        Edit(256),
        BmpButton(257, L"Show"),
        BmpButton(1197, L"OnShapeDatabase"),
        BmpButton(227, L"Diagonal"),
        Static(228),
        Static(231),
        BmpButton(229, L"Points"),
        Static(230),
        Edit(235, {ZELR_OBJ_BARCHAIR_U, 1602, 604}),
        Static(234),
        GroupBox(239),
        Static(999),
    }},

    // A top bar spring.
    {TopLevel(12007, kModule), {
        ComboBox(258, {ZELR_OBJ_BARSPRING_TOP, 202, 818}),
        BmpButton(1198, L"OnShapeDatabase"),
        BmpButton(232, L"Points"),
        Static(233),
        BmpButton(1024, L"Show"),
        BmpButton(1032, L"InternalPoint"),
        Static(1025),
        Static(1033),
        GroupBox(240),
        Edit(259, {ZELR_OBJ_BARSPRING_TOP, 202, 820}),
        ComboBox(260, {ZELR_OBJ_BARSPRING_TOP, 202, 819}),
        Edit(261, {ZELR_OBJ_BARSPRING_TOP, 202, 821}),
        Button(1890, L"OnHookCb"),
        Button(1891, L"OnHookCb"),
        Static(999),
    }},

    // A bar, in its second form.
    {TopLevel(12009, kModule), {
        ComboBox(211, {ZELR_OBJ_BAR, 202, 818}),
        Edit(212, {ZELR_OBJ_BAR, 202, 820}),
        ComboBox(213, {ZELR_OBJ_BAR, 202, 819}),
        Edit(214, {ZELR_OBJ_BAR, 202, 821}),
        BmpButton(1194, L"OnShapeDatabase"),
        BmpButton(215, L"Points"),
        Static(216),
        BmpButton(1195, L"OnShapeDatabase"),
        BmpButton(1196, L"OnShapeDatabase"),
        BmpButton(1197, L"OnShapeDatabase"),
        BmpButton(1198, L"OnShapeDatabase"),
        GroupBox(236),
        Button(1892, L"OnHookCb"),
        Button(1893, L"OnHookCb"),
        Static(999),
    }},

    // A bar chair L.
    {TopLevel(12010, kModule), {
        Edit(263, {ZELR_OBJ_BARCHAIR_L, 1603, 604}),
        Static(262),
        ComboBox(242),
        Edit(243),
        ComboBox(245),
        Edit(246),
        BmpButton(244, L"OnShapeDatabase"),
        BmpButton(247, L"Points"),
        Static(248),
        BmpButton(251, L"Show"),
        BmpButton(249, L"InternalPoint"),
        Static(252),
        Static(250),
        GroupBox(241),
        Static(999),
    }},

    {TopLevel(12008, kModule), {
        Button(269, L"OnShapeParams"),
        Button(270),
        GXWnd(268),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // Modifies a special bar.
    {TopLevel(12011, kModule, L"ModifyBarLibSpecialDlg"), {
        BmpButton(272, L"GetProperties"),
        Static(1001),
        ComboBox(1012, {ZELR_OBJ_BAR, 200, 805}),
        Static(1007),
        Static(1002),
        Edit(1005, {ZELR_OBJ_BAR, 201, 807}),
        Spin(1011, 1005),
        Static(1008),
        Static(1003),
        Button(1151),
        Static(1155),
        ComboBox(1047, {ZELR_OBJ_BAR, 224, 887}),
        Static(1156),
        ComboBox(271, {ZELR_OBJ_BAR, 200, 806}),
        Button(kIdHelp, L"__OnHelp"),
        CheckBox(273),
        Button(kIdOk),
    }},
};

} // namespace

void ZELRBarLibInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
