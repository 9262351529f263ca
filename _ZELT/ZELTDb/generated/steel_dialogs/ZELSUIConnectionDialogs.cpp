#include "detail/DialogTable.h"
#include "detail/ZelsDialogModules.h"
#include "zels_objList.h"

using namespace DialogTable;

namespace {

/// Some dialogs carry it in another letter case, which clients can see.
constexpr const wchar_t* kModule = L"ZELSUIConnection";

constexpr DialogRow kDialogs[] = {
    // Defines a weld.
    {TopLevel(9100, kModule, L"IDD_WELDDEF"), {
        Button(414, L"WELD_APPLYPROP"),
        Edit(417),
        Static(kIdStatic),
        GroupBox(401),
        CheckBox(455, {ZELS_WELD_OBJ, 611, 7049}),
        Static(404),
        ComboBox(211, {ZELS_WELD_OBJ, 611, 7050}),
        Static(405),
        Edit(212, {ZELS_WELD_OBJ, 611, 7051}),
        Static(411),
        Static(413),
        BmpButton(407, L"WELD_APPLY"),
        CheckBox(210, {ZELS_WELD_OBJ, 612, 7052}),
        Static(408),
        Static(409),
        Static(410),
        Edit(213, {ZELS_WELD_OBJ, 612, 7053}),
        Edit(214, {ZELS_WELD_OBJ, 612, 7054}),
        Edit(215, {ZELS_WELD_OBJ, 612, 7055}),
        Static(412),
        Button(418, L"__OnHelp"),
        GroupBox(447),
        Edit(449, {ZELS_WELD_OBJ, 812, 8674}),
        Edit(450, {ZELS_WELD_OBJ, 812, 8675}),
        Edit(454, {ZELS_WELD_OBJ, 812, 8674}),
        Edit(456, {ZELS_WELD_OBJ, 812, 8675}),
        Radio(451, kOpensGroup, {ZELS_WELD_OBJ, 812, 8673}),
        Radio(452, 451, {ZELS_WELD_OBJ, 812, 8673}),
        CheckBox(453, {ZELS_WELD_OBJ, 812, 8672}),
    }},

    {TopLevel(3810, L"ZeLSUIConnection"), {
        Button(441),
        Static(1027),
        ComboBox(1000),
        Static(1028),
        ComboBox(1001),
        Button(1002),
        Static(1029),
        ComboBox(1003),
        Static(kIdStatic),
        Static(1030),
        ComboBox(1004),
        Static(1031),
        ComboBox(1005),
        GroupBox(1032),
        GroupBox(1037),
        Button(1006),
        Radio(1007, kOpensGroup),
        Radio(1008, 1007),
        GroupBox(1038),
        Static(1039),
        Edit(1009),
        Static(1040),
        Static(1041),
        Edit(1010),
        Static(1042),
        Static(1043),
        Edit(1011),
        Static(1044),
        Static(1045),
        Edit(1012),
        Static(1046),
        GroupBox(1047),
        Static(1048),
        Edit(1013),
        Static(1049),
        Edit(1014),
        Static(1050),
        Edit(1015),
        Button(1016),
        Button(1018),
        Button(1019),
        Static(1033),
        Edit(1017),
        Button(1020),
        Static(1034),
        Edit(1021),
        Button(1022),
        Static(1035),
        Edit(1023),
        Button(1024),
        Static(1036),
        Edit(1025),
        Button(1026),
        CheckBox(440),
    }},

    {TopLevel(3820, L"ZeLSUIConnection"), {
        Static(426),
        ComboBox(419),
        GroupBox(427),
        Button(421),
        Button(423),
        Button(424),
        GroupBox(428),
        Button(kIdCancel),
    }},

    {TopLevel(3830, L"ZeLSUIConnection"), {
        Static(431),
        Edit(429),
        Edit(430),
        Static(432),
        Button(420),
        Static(438),
        ComboBox(439),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(3840, L"ZeLSUIConnection"), {
        Static(433),
        Edit(434),
        Edit(436),
        Static(435),
        Button(437),
        GroupBox(442),
        Radio(443, kOpensGroup),
        Radio(444, 443),
        ComboBox(445),
        Edit(446),
        Button(kIdOk),
        Button(kIdCancel),
    }},
};

} // namespace

void ZELSUIConnectionInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelsObjectNames);
}
