/*
 * Checks the dialog model: builder calls that append controls to a dialog, the binding of controls
 * to template parameters, and the manager's look-ups by name, id and parent. The fixture holds one
 * template parameter, 7/20/5, and one dialog, 300, whose manager knows the templates. Binding
 * happens when a control is added, so the parameter must exist before that.
 */
#include "Definitions.h"

using namespace ZeltDlg;
using testing::ElementsAre;

namespace {

class DialogModel : public testing::Test
{
protected:
    // The order of the members matters: the parameter comes from the templates, the manager takes
    // their address, and the dialog belongs to the manager.
    ZeltTempl::Mngr templates;
    ZeltTempl::Param* param =
        templates.AddObject(7).AddAttr(20, false).AddParam(5, D_LONG, 0, L"").GetParam(5);
    DialogMngr dialogs{&templates};
    Dialog& dialog = dialogs.AddDialog(L"WallDialog", 300, L"UiWall");
};

} // namespace

TEST_F(DialogModel, UnboundBuildersStoreTheirKindAndExtras)
{
    // Each id equals the number of the control's type, so the loop below can derive the expected
    // type from the id.
    dialog.AddStatic(1).AddEdit(2).AddCheckBox(3).AddRadio(4, 40).AddButton(5).AddListBox(6).AddComboBox(7);
    dialog.AddTabCtrl(8).AddGroupBox(9).AddBmpStatic(10).AddSpin(13, 2).AddBmpButton(15).AddGXWnd(16);

    ASSERT_EQ(dialog.GetControls().size(), 13u);
    for (const auto& control : dialog.GetControls()) {
        const long kind = control->GetControlId();
        SCOPED_TRACE(kind);
        EXPECT_EQ(control->GetControlType(), kind);
        EXPECT_EQ(control->GetDialogId(), 300);
        EXPECT_EQ(control->GetTabId(), kind == CT_TABCTRL ? -1 : 0);
        // The extra number of a spin control shares the field of the radio id: 40 for the radio
        // button, 2 for the spin control.
        EXPECT_EQ(control->GetRadioId(), kind == CT_RADIO ? 40 : kind == CT_SPIN ? 2 : 0);
        EXPECT_EQ(control->GetObjectType(), 0);
        EXPECT_EQ(control->GerVarInfo(), nullptr);
    }
}

TEST_F(DialogModel, BoundBuildersBindByTheNumbersAlone)
{
    // No template is called "any"; the control keeps that name as given, while 7, 20 and 5 find
    // the parameter.
    dialog.AddStatic(1, L"any", 7, 20, 5).AddEdit(2, L"any", 7, 20, 5).AddCheckBox(3, L"any", 7, 20, 5);
    dialog.AddRadio(4, L"any", 7, 20, 5, 40).AddButton(5, L"any", 7, 20, 5).AddListBox(6, L"any", 7, 20, 5);
    dialog.AddComboBox(7, L"any", 7, 20, 5)
        .AddGroupBox(9, L"any", 7, 20, 5)
        .AddBmpButton(15, L"any", 7, 20, 5);

    ASSERT_EQ(dialog.GetControls().size(), 9u);
    for (const auto& control : dialog.GetControls()) {
        const long kind = control->GetControlId();
        SCOPED_TRACE(kind);
        EXPECT_EQ(control->GetControlType(), kind);
        EXPECT_EQ(control->GetRadioId(), kind == CT_RADIO ? 40 : 0);
        EXPECT_EQ(Text(control->GetObjectName()), L"any");
        EXPECT_EQ(Text(control->GetAction()), L"");
        EXPECT_EQ(control->GerVarInfo(), param);
    }
}

TEST_F(DialogModel, ARepeatedIdIsDroppedAndAMissingParameterIsNot)
{
    // The second control is dropped because id 1 is taken, so the first keeps its action. The
    // third asks for parameter 6, which does not exist, and is kept unbound with its number.
    dialog.AddButton(1, L"OnApply").AddEdit(1, L"any", 7, 20, 5).AddEdit(2, L"any", 7, 20, 6);

    ASSERT_THAT(ControlIds(dialog), ElementsAre(1, 2));
    EXPECT_EQ(Text(dialog.GetControls()[0]->GetAction()), L"OnApply");
    EXPECT_EQ(dialog.GetControls()[0]->GerVarInfo(), nullptr);
    EXPECT_EQ(dialog.GetControls()[1]->GetParam(), 6);
    EXPECT_EQ(dialog.GetControls()[1]->GerVarInfo(), nullptr);
}

TEST_F(DialogModel, ADialogWithoutAManagerAddsItsControlsUnbound)
{
    // Without a manager there are no templates to search, so the numbers that bind elsewhere find
    // nothing here.
    Dialog loose(L"Loose", 1, L"UiWall", 0);
    loose.AddEdit(2, L"any", 7, 20, 5);

    ASSERT_THAT(ControlIds(loose), ElementsAre(2));
    EXPECT_EQ(loose.GetControls()[0]->GerVarInfo(), nullptr);
}

TEST_F(DialogModel, LookUpsAnswerTheFirstMatch)
{
    // This page has no name, so looking up an empty name finds it. The two dialogs added next
    // repeat its id and, in other letter case, the first dialog's name.
    Dialog& page = dialogs.AddDialog(301, L"UiWall", 300);
    dialogs.AddDialog(301, L"UiWall", 400);
    dialogs.AddDialog(L"WALLDIALOG", 400, L"UiWall");

    EXPECT_EQ(dialogs.GetDialog(L"walldialog"), &dialog);
    EXPECT_EQ(dialogs.GetDialog(L""), &page);
    EXPECT_EQ(dialogs.GetDialog(301), &page);
    EXPECT_EQ(dialogs.GetDialog(L"Wall"), nullptr);
    EXPECT_EQ(dialogs.GetDialog(302), nullptr);
}

TEST_F(DialogModel, TheLookUpWithResultsGoesByNameWhenItHasOne)
{
    // An empty name means searching by id, which is left as given even if nothing is found.
    // Otherwise the name decides: "WALLdialog" replaces 999 by 300, and an unknown name sets -1
    // although 300 exists.
    const struct
    {
        const wchar_t* name;
        long idBefore;
        long idAfter;
        long status;
        const wchar_t* module;
    } cases[] = {
        {L"", 300, 300, 0, L"UiWall"},
        {L"", 999, 999, -1, L""},
        {L"WALLdialog", 999, 300, 0, L"UiWall"},
        {L"Unknown", 300, -1, -1, L""},
    };
    for (const auto& c : cases) {
        long id = c.idBefore;
        // The preset status and module must be overwritten in each case, also when nothing is
        // found.
        long status = 55;
        CString module = L"stale";
        dialogs.GetDialog(c.name, id, status, module);
        EXPECT_EQ(id, c.idAfter);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(Text(module), c.module);
    }
}

TEST_F(DialogModel, TabPagesAreAppendedInOrderAndTheirIdsSorted)
{
    dialog.AddStatic(5).AddTabCtrl(6).AddTabCtrl(7);
    // Page 302 comes twice and -4 last, so the checks can tell sorted ids without repeats from
    // pages in the order of their creation.
    for (const long page : {302, 301, 302, -4})
        dialogs.AddDialog(page, L"UiWall", 300);

    std::vector<long> ids = {999};
    dialogs.GetTabId(300, ids);
    dialogs.GetTabId(301, ids);
    // Results are appended, so 999 stays in front. Dialog 300 gives its ids sorted and without
    // repeats, with a 0 among them; dialog 301 has no pages and gives the 0 alone.
    EXPECT_THAT(ids, ElementsAre(999, -4, 0, 301, 302, 0));

    std::vector<Dialog*> topLevel = {nullptr};
    // Parent 0 stands for top-level dialogs, so the four pages are left out, and the null already
    // in the list is kept.
    dialogs.GetTabDialogs(0, topLevel);
    EXPECT_THAT(topLevel, ElementsAre(nullptr, &dialog));
    EXPECT_THAT(PageIdsOf(dialogs, 300), ElementsAre(302, 301, 302, -4));

    EXPECT_EQ(dialogs.GetTabCtrlId(300), 6);
    // The answer is 0 both for a dialog without a tab control and for an unknown one, so it does
    // not tell them apart.
    EXPECT_EQ(dialogs.GetTabCtrlId(301), 0);
    EXPECT_EQ(dialogs.GetTabCtrlId(999), 0);
}
