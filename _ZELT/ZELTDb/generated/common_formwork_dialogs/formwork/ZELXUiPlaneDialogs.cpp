#include "detail/DialogTable.h"
#include "detail/ZelxDialogModules.h"
#include "zelx_attribList.h"
#include "zelx_objList.h"
#include "zelx_paramList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELXUiPlane";

constexpr DialogRow kDialogs[] = {
    // Edits the base plane.
    {TopLevel(25001, kModule, L"PlaneDlg"), {
        Static(256),
        BmpButton(223, L"OnPlaneGroup"),
        Static(255),
        Button(3, L"OnPlaneUngroup"),
        Static(250),
        GroupBox(251),
        Static(252),
        Static(253),
        Static(254),
        GroupBox(206),
        Static(207),
        Static(208),
        Static(209),
        ComboBox(210, {ZELX_OBJ_BASE_PLANE_ENT, ZELX_ATT_PLANE_REF_EDGE, ZELX_PAR_LONG}),
        ComboBox(211, {ZELX_OBJ_BASE_PLANE_ENT, ZELX_ATT_DEF_LEVEL, ZELX_PAR_PLANE_POINTER}),
        BmpButton(212, L"OnAddPlanePoints"),
        BmpButton(213, L"OnAddPlaneDiag"),
        BmpButton(214, L"OnAddPlaneSelection"),
        BmpButton(215, L"OnAddPlaneIntPoint"),
        BmpButton(216, L"OnGetProp"),
        BmpButton(217, L"OnAddPlaneHor"),
        BmpStatic(218),
        BmpStatic(219),
        BmpStatic(220),
        GroupBox(221),
        Edit(222, {ZELX_OBJ_BASE_PLANE_ENT, ZELX_ATT_DEF_LEVEL, ZELX_PAR_OFFSET}),
        Spin(224, 222),
        Edit(225, {ZELX_OBJ_BASE_PLANE_ENT, ZELX_ATT_PLANE_INCLINATION, ZELX_PAR_DOUBLE}),
        Edit(226, {ZELX_OBJ_BASE_PLANE_ENT, ZELX_ATT_PLANE_INCLINATION_PERCENT, ZELX_PAR_INCLINATION}),
        Static(227),
        Static(228),
        Edit(232, {ZELX_OBJ_BASE_PLANE_ENT, ZELX_ATT_PRIORITY, ZELX_PAR_LONG}),
        Spin(233, 232),
        Static(234),
        Button(kIdCancel),
        Static(200),
        Edit(201, {ZELX_OBJ_BASE_PLANE_ENT, ZELX_ATT_BASENAME, ZELX_PAR_STRING}),
        BmpButton(202, L"OnPlaneHor"),
        BmpButton(203, L"OnPlaneInclined"),
        BmpButton(204, L"OnPlaneExtruded"),
        BmpButton(205, L"OnPlaneRoof"),
        BmpButton(235, L"OnGetOffset"),
        BmpStatic(236),
        Edit(237, {ZELX_OBJ_BASE_PLANE_ENT, ZELX_ATT_PLANE_OVERLAP, ZELX_PAR_DOUBLE}),
        Static(238),
        BmpStatic(239),
        Button(kIdHelp, L"__OnHelp"),
        Static(240),
        Static(241),
        Static(242),
        Static(243),
        Static(244),
        Static(245),
    }},

    {TopLevel(25002, kModule), {
        Button(kIdOk),
        Button(kIdCancel),
        Button(kIdHelp),
    }},

    {TopLevel(25003, kModule), {
        Button(254),
        Button(kIdHelp),
        Button(kIdOk),
    }},
};

} // namespace

void ZelxInitUiPlaneDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelxObjectNames);
}
