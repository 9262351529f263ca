#include "detail/DialogTable.h"
#include "detail/ZelxDialogModules.h"
#include "zelx_attribList.h"
#include "zelx_objList.h"
#include "zelx_paramList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELXDrawing";

constexpr DialogRow kDialogs[] = {
    // Defines a section model.
    {TopLevel(8001, kModule, L"SectionDefDialog"), {
        TabCtrl(202),
        BmpButton(1229, L"OnDefLine"),
        Static(1139),
        BmpButton(1230),
        Static(1140),
        Button(kIdOk),
        Button(kIdCancel),
        Button(kIdHelp, L"__OnHelp"),
    }},

    // A page of the section model.
    {TabPage(8002, kModule, 8001), {
        GroupBox(204),
        Static(212),
        Edit(205, {ZELX_OBJ_SECTION_MODEL_ENT, 46, 20}), // No template has this parameter.
        Static(214),
        Edit(207, {ZELX_OBJ_SECTION_MODEL_ENT, 46, 19}), // No template has this parameter.
        GroupBox(209),
        Static(213),
        Edit(206, {ZELX_OBJ_SECTION_MODEL_ENT, 47, 20}), // No template has this parameter.
        Static(215),
        Edit(208, {ZELX_OBJ_SECTION_MODEL_ENT, 47, 19}), // No template has this parameter.
        Static(999),
    }},

    // The section model's top and bottom levels.
    {TabPage(8003, kModule, 8001), {
        ComboBox(1011, {ZELX_OBJ_SECTION_MODEL_ENT, ZELX_ATT_DEF_LEVEL_TOP, ZELX_PAR_PLANE_POINTER}),
        Static(1015),
        Edit(1013, {ZELX_OBJ_SECTION_MODEL_ENT, ZELX_ATT_DEF_LEVEL_TOP, ZELX_PAR_OFFSET}),
        Spin(1023, kNoBuddy),
        BmpButton(1016),
        ComboBox(1012, {ZELX_OBJ_SECTION_MODEL_ENT, ZELX_ATT_DEF_LEVEL_BOTTOM, ZELX_PAR_PLANE_POINTER}),
        Static(1017),
        Edit(1014, {ZELX_OBJ_SECTION_MODEL_ENT, ZELX_ATT_DEF_LEVEL_BOTTOM, ZELX_PAR_OFFSET}),
        Spin(1024, kNoBuddy),
        BmpButton(1018),
        Static(1019),
        Static(999),
    }},

    // Defines an elevation model.
    {TopLevel(8011, kModule, L"ElevationDefDialog"), {
        Button(kIdOk),
        Button(kIdCancel),
        TabCtrl(216),
        Button(kIdHelp, L"__OnHelp"),
    }},

    // The elevation model's top and bottom levels.
    {TabPage(8012, kModule, 8011), {
        ComboBox(219, {ZELX_OBJ_ELEVATION_MODEL_ENT, ZELX_ATT_DEF_LEVEL_TOP, ZELX_PAR_PLANE_POINTER}),
        Static(220),
        Edit(221, {ZELX_OBJ_ELEVATION_MODEL_ENT, ZELX_ATT_DEF_LEVEL_TOP, ZELX_PAR_OFFSET}),
        Spin(222, kNoBuddy),
        BmpButton(223),
        ComboBox(224, {ZELX_OBJ_ELEVATION_MODEL_ENT, ZELX_ATT_DEF_LEVEL_BOTTOM, ZELX_PAR_PLANE_POINTER}),
        Static(225),
        Edit(226, {ZELX_OBJ_ELEVATION_MODEL_ENT, ZELX_ATT_DEF_LEVEL_BOTTOM, ZELX_PAR_OFFSET}),
        Spin(227, kNoBuddy),
        BmpButton(228),
        Static(229),
        Static(999),
    }},

    // Defines a 3D view.
    {TopLevel(8021, kModule, L"View3dDefDialog"), {
        Button(kIdOk),
        Button(kIdCancel),
        Button(kIdHelp, L"__OnHelp"),
    }},

    {TopLevel(8022, kModule), {
        GroupBox(274),
        GroupBox(273),
        GroupBox(285),
        GroupBox(286),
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
        Button(kIdOk),
        Button(kIdCancel),
    }},
};

} // namespace

void ZelxInitDrawingDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelxObjectNames);
}
