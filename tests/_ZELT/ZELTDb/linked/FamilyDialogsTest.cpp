#include "Definitions.h"
#include "zelr_objList.h"

#include <stdexcept>

using namespace ZeltDlg;
using testing::ElementsAre;

namespace {

/// Every top-level dialog, each followed by its pages.
std::vector<Dialog*> AllDialogs(const DialogMngr& dialogs)
{
    std::vector<Dialog*> all;
    for (Dialog* dialog : PagesOf(dialogs, 0)) {
        all.push_back(dialog);
        dialogs.GetTabDialogs(dialog->GetDialogId(), all);
    }
    return all;
}

const Control& ControlOf(const Dialog* dialog, long controlId)
{
    for (const auto& control : dialog->GetControls()) {
        if (control->GetControlId() == controlId)
            return *control;
    }
    throw std::out_of_range("no such control");
}

} // namespace

TEST(FamilyDialogs, Totals)
{
    const struct
    {
        DialogMngr* family;
        std::size_t dialogs;
        int controls;
        int withParameter;
        std::vector<long> boundInVain;
        long firstTopLevel, lastTopLevel;
    } cases[] = {
        {ZeltGetDlgMngr(), 50, 595, 115, {}, 27402, 28102},
        {ZelxGetDlgMngr(), 287, 4174, 672, {205, 207, 206, 208, 1004}, 3001, 26007},
        {ZelsGetDlgMngr(), 145, 3457, 1240, {}, 2001, 7428},
        {ZelrGetDlgMngr(), 178, 4033, 958, {1014, 1239, 1232}, 1001, 19032},
    };
    for (const auto& c : cases) {
        int controls = 0;
        int withParameter = 0;
        std::vector<long> boundInVain;
        for (const Dialog* dialog : AllDialogs(*c.family)) {
            for (const auto& control : dialog->GetControls()) {
                ++controls;
                if (control->GerVarInfo())
                    ++withParameter;
                else if (!control->GetObjectName().IsEmpty())
                    boundInVain.push_back(control->GetControlId());
            }
        }
        EXPECT_EQ(AllDialogs(*c.family).size(), c.dialogs);
        EXPECT_EQ(controls, c.controls);
        EXPECT_EQ(withParameter, c.withParameter);
        EXPECT_EQ(boundInVain, c.boundInVain);
        EXPECT_EQ(PageIdsOf(*c.family, 0).front(), c.firstTopLevel);
        EXPECT_EQ(PageIdsOf(*c.family, 0).back(), c.lastTopLevel);
    }
}

TEST(FamilyDialogs, PagesComeInTheOrderOfTheirAddition)
{
    EXPECT_THAT(PageIdsOf(*ZelxGetDlgMngr(), 2021), ElementsAre(2023, 2024, 2022));
    EXPECT_THAT(PageIdsOf(*ZelsGetDlgMngr(), 7402), ElementsAre(7415, 7417, 7416, 7423, 7440));
    EXPECT_THAT(PageIdsOf(*ZelsGetDlgMngr(), 7424), ElementsAre(7426));
    EXPECT_THAT(PageIdsOf(*ZelrGetDlgMngr(), 3024), ElementsAre(3007, 3035, 3036, 3026, 3027, 3028, 3037));
}

TEST(FamilyDialogs, ModuleNamesKeepTheirLetterCase)
{
    EXPECT_EQ(Text(ZelxGetDlgMngr()->GetDialog(3020)->GetModuleName()), L"ZelxUiWall");
    EXPECT_EQ(Text(ZelxGetDlgMngr()->GetDialog(3023)->GetModuleName()), L"ZELXUiWall");
    EXPECT_EQ(Text(ZelsGetDlgMngr()->GetDialog(L"IDD_DEVPARTS")->GetModuleName()), L"ZELSUIDimstl");
    EXPECT_EQ(Text(ZelrGetDlgMngr()->GetDialog(1010)->GetModuleName()), L"ZELRDefbarBv");
}

TEST(FamilyDialogs, ControlsHoldTheirFieldsOddOnesToo)
{
    const struct
    {
        DialogMngr* family;
        long dialog, control;
        CONTROL_TYPE kind;
        const wchar_t* objectName;
        long attr, param, radioId;
        const wchar_t* action;
    } cases[] = {
        {ZeltGetDlgMngr(), 27401, 1079, CT_EDIT, L"ZELT_OBJ_SYMBOL_STYLES_TEMP", 4000, 2031, 0, L""},
        {ZeltGetDlgMngr(), 27401, 1021, CT_CHECKBOX, L"ZELT_OBJ_SYMBOL_STYLE_AXIS", 3002, 2048, 0, L""},
        {ZeltGetDlgMngr(), 27401, 1150, CT_BMPSTATIC, L"", 0, 0, 0, L""},
        {ZeltGetDlgMngr(), 27404, 1383, CT_LISTBOX, L"ZELT_OBJ_SYMBOL_STYLES_TEMP", 4000, 3000, 0, L""},
        {ZeltGetDlgMngr(), 27418, 1256, CT_RADIO, L"ZELT_OBJ_SYMBOL_STYLE_DETAIL", 3017, 2059, 1249, L""},
        {ZeltGetDlgMngr(), 27204, 65535, CT_GROUPBOX, L"", 0, 0, 0, L""},
        {ZeltGetDlgMngr(), 28102, -1, CT_STATIC, L"", 0, 0, 0, L""},
        {ZelxGetDlgMngr(), 3001, 57670, CT_BUTTON, L"", 0, 0, 0, L"__OnHelp"},
        {ZelxGetDlgMngr(), 3001, 4738, CT_TABCTRL, L"", 0, 0, 0, L""},
        {ZelxGetDlgMngr(), 3037, 1513, CT_STATIC, L"ZELX_OBJ_DOOR_WAY_ENT", 3303, 2006, 0, L""},
        {ZelxGetDlgMngr(), 7004, 232, CT_RADIO, L"", 0, 0, 1, L""},
        {ZelxGetDlgMngr(), 12010, 1104, CT_SPIN, L"", 0, 0, 1104, L""},
        {ZelxGetDlgMngr(), 12024, 1226, CT_EDIT, L"ZELX_OBJ_DIMCUT_ENT", 431, 201, 0, L""},
        {ZelsGetDlgMngr(), 9100, 211, CT_COMBOBOX, L"ZELS_WELD_OBJ", 611, 7050, 0, L""},
        {ZelsGetDlgMngr(), 9100, 407, CT_BMPBUTTON, L"", 0, 0, 0, L"WELD_APPLY"},
        {ZelsGetDlgMngr(), 10006, 1054, CT_GXWND, L"", 0, 0, 0, L""},
        {ZelrGetDlgMngr(), 1014, 1170, CT_CHECKBOX, L"ZELR_OBJ_SURFACEPULL", 300, 1223, 0, L""},
        {ZelrGetDlgMngr(), 3003, 1014, CT_EDIT, L"ZELR_OBJ_BO_SUPPORT_INTERMEDIATE", -1, -1, 0, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog << '/' << c.control);
        const Control& control = ControlOf(c.family->GetDialog(c.dialog), c.control);
        EXPECT_EQ(control.GetControlType(), c.kind);
        EXPECT_EQ(Text(control.GetObjectName()), c.objectName);
        EXPECT_EQ(control.GetAttr(), c.attr);
        EXPECT_EQ(control.GetParam(), c.param);
        EXPECT_EQ(control.GetRadioId(), c.radioId);
        EXPECT_EQ(Text(control.GetAction()), c.action);
    }
}

TEST(FamilyDialogs, APageOfBothSurfaceDialogsDiffersInTheObjectNameAlone)
{
    const Dialog* surfacePage = PagesOf(*ZelrGetDlgMngr(), 3006).front();
    const Dialog* fanPage = PagesOf(*ZelrGetDlgMngr(), 3024).front();
    EXPECT_EQ(ZelrGetDlgMngr()->GetDialog(3007), surfacePage);

    const Control& plain = ControlOf(surfacePage, 1953);
    const Control& fan = ControlOf(fanPage, 1953);
    EXPECT_EQ(Text(plain.GetObjectName()), L"ZELR_OBJ_RE_SURFACE");
    EXPECT_EQ(Text(fan.GetObjectName()), L"ZELR_OBJ_RE_SURFACEFAN");
    EXPECT_EQ(fan.GetObjectType(), ZELR_OBJ_RE_SURFACE);
    EXPECT_EQ(fan.GerVarInfo(), ZelrGetObjTemplMngr()->GetParam(ZELR_OBJ_RE_SURFACE, 200, 2239));
}
