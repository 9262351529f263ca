/*
 * Checks that the application context decides which family's object templates and dialogs a
 * database serves. The tests cover the shared instance and databases opened separately, look-ups
 * before and after opening, and opening again under another context. A last test covers the
 * document lock helpers, whose status must be the one that the host gives.
 */
#include "Definitions.h"
#include "HWQpxUtil.h"
#include "zelr_objList.h"
#include "zels_objList.h"
#include "zelt_objList.h"
#include "zelx_objList.h"

#include <span>

TEST(FamilyDatabase, EachFamilyKeepsItsOwnDefinitionsWhateverContextAsksFirst)
{
    const struct
    {
        std::vector<long> contexts;
        ZeltTempl::Mngr* (*templates)();
        ZeltDlg::DialogMngr* (*dialogs)();
        std::span<const ZeltNamedNumber> namedObjects;
        const wchar_t* ownDialog;
    } families[] = {
        {{ZELTCONTEXT_REINF}, ZelrGetObjTemplMngr, ZelrGetDlgMngr, kZelrObjectNames, L"BarDialog"},
        {{ZELTCONTEXT_STEEL}, ZelsGetObjTemplMngr, ZelsGetDlgMngr, kZelsObjectNames, L"IDD_PRFD"},
        {{ZELTCONTEXT_FORMWORK}, ZelxGetObjTemplMngr, ZelxGetDlgMngr, kZelxObjectNames, L"WallDefDialog"},
        {{2, 3, 5, -1}, ZeltGetObjTemplMngr, ZeltGetDlgMngr, kZeltObjectNames, L"AxisStyleDialog"},
    };
    int foundByName = 0;
    for (const auto& family : families) {
        // A foreign context is current when the family's dialogs are asked for, since their
        // content must not depend on who asks first. Steel serves as the foreign one, except for
        // steel itself, which takes reinforcement.
        const ScopedContext other(family.contexts[0] == ZELTCONTEXT_STEEL ? ZELTCONTEXT_REINF
                                                                          : ZELTCONTEXT_STEEL);
        EXPECT_NE(family.dialogs()->GetDialog(family.ownDialog), nullptr);

        // The last family is listed with several contexts, -1 among them, and all must lead to the
        // same managers.
        for (const long context : family.contexts) {
            const ScopedContext own(context);
            EXPECT_EQ(GetDatabaseInstance()->GetObjTemplateMngr(), family.templates());
            EXPECT_EQ(GetDatabaseInstance()->GetDialogMngr(), family.dialogs());

            HwDbDatabase opened;
            opened.Open(L"", L"", L"");
            EXPECT_NE(opened.GetDialogMngr()->GetDialog(family.ownDialog), nullptr) << context;
        }

        const ScopedContext own(family.contexts[0]);
        // Each name that resolves adds 1, so the sum counts names over all families. A name that
        // is added to a list or no longer resolves changes the total of 109 expected below.
        for (const ZeltNamedNumber& object : family.namedObjects)
            foundByName += GetDatabaseInstance()->GetObjInfoEx(object.name) != nullptr;
    }
    EXPECT_EQ(foundByName, 109);
}

TEST(FamilyDatabase, LookUpsAnswerNullUntilItIsOpened)
{
    const ScopedContext formwork(ZELTCONTEXT_FORMWORK);
    HwDbDatabase database;
    // Pointers of different types are compared as const void* in one vector. The database is
    // captured by reference, so the second call sees it opened.
    const auto answers = [&database]() -> std::vector<const void*> {
        return {database.GetObjTemplateMngr(),
                database.GetDialogMngr(),
                database.GetObjInfoEx(ZELX_OBJ_WALL_ENT),
                database.GetObjInfoEx(L"ZELX_OBJ_WALL_ENT"),
                database.GetAttrInfoEx(ZELX_OBJ_WALL_ENT, 208),
                database.GetAttrInfoEx(L"ZELX_OBJ_WALL_ENT", 208),
                database.GetParamInfoEx(ZELX_OBJ_WALL_ENT, 208, 202),
                database.GetParamInfoEx(L"ZELX_OBJ_WALL_ENT", 208, 202)};
    };

    EXPECT_THAT(answers(), testing::Each(nullptr));
    // The three texts name nothing that exists, and opening still succeeds: the definitions do not
    // come from files.
    database.Open(L"no", L"such", L"files");
    EXPECT_THAT(answers(), testing::Each(testing::NotNull()));
}

TEST(FamilyDatabase, OpeningAgainGoesByTheContextAndKeepsFormerPointersValid)
{
    const ScopedContext steel(ZELTCONTEXT_STEEL);
    HwDbFormworkDatabase database;
    // This class already has its dialogs before Open is called. The page is kept to be read again
    // after the database has been opened anew.
    const ZeltDlg::Dialog* wallPage = database.GetDialogMngr()->GetDialog(3002);

    database.Open(L"", L"", L"");

    // The steel context wins over the class: the wall is gone and the weld is found.
    EXPECT_EQ(database.GetObjInfoEx(ZELX_OBJ_WALL_ENT), nullptr);
    EXPECT_NE(database.GetObjInfoEx(ZELS_WELD_OBJ), nullptr);
    // Reads through the pointer taken before opening again, so the former definitions must outlive
    // the switch.
    EXPECT_EQ(wallPage->GetControls()[1]->GerVarInfo()->GetType(), D_OBJECTID);
}

TEST(DocumentLock, PassesTheHostsStatusThrough)
{
    kvDocManagerPtr()->newDocument();
    EXPECT_EQ(HWQpxUtil_lockCurrentDocument(KvAp::kWrite), Kvad::eOk);
    EXPECT_EQ(kvDocManagerPtr()->curDocument()->lockMode(), KvAp::kWrite);
    EXPECT_EQ(HWQpxUtil_unlockCurrentDocument(), Kvad::eOk);
    // The single lock was released just before, so a second release has nothing to undo and
    // reports a violation.
    EXPECT_EQ(HWQpxUtil_unlockCurrentDocument(), Kvad::eLockViolation);

    kvDocManagerPtr()->closeDocument();
    EXPECT_EQ(HWQpxUtil_lockCurrentDocument(KvAp::kRead), Kvad::eNoDocument);
}
