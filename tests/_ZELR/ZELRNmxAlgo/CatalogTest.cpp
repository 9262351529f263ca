/*
 * Checks how bars, pulls and tablets find their entries in the catalogue, and what being a
 * catalogue item changes for vertical bars and moves. The fixture fills a catalogue of three
 * objects, and AddItem gives an object entries of which some match it. Questions go to the service
 * either with the object or with an id, mostly that of an entity which shows the object.
 */
#include "AlgoTest.h"

namespace {

class CatalogItems : public AlgoTest
{
protected:
    CatalogItems()
    {
        // The answers number these in the order of adding: C12 is 0, C16 is 1 and A20 is 2.
        ZelrCatalog& catalog = ZelrCatalogService::Find()->CreateCatalog();
        catalog.Add({L"Coupler", L"C12", false});
        catalog.Add({L"Coupler", L"C16", true});
        catalog.Add({L"Anchor", L"A20", true});
    }

    /// Its entry 0 is a coupler, entry 1 an anchor, and entry 2 unknown.
    Placed<> AddItem(long kind = ZELR_OBJ_BAR, const ZelrPolygon& polygon = Straight())
    {
        const auto item = Add(kind, polygon);
        const Writing writing(item);
        writing.data.SetList(Catalog::kName, {L"Coupler", L"Anchor", L"Spacer"});
        writing.data.Set(Catalog::kSubNames[0].Element(0), L"C12");
        writing.data.Set(Catalog::kSubNames[0].Element(1), L"C16");
        writing.data.Set(Catalog::kSubNames[1].Element(0), L"A20");
        writing.data.Set(Catalog::kSubNames[2].Element(0), L"S1");
        return item;
    }

    // The last number tells the answers apart: 1 when asked by entry and sub-entry, 2 when asked
    // by position.
    static ZelrCatalogKey Key(const wchar_t* name, int index, int kind) { return {name, index, kind}; }
    static ZelrPolygon Upright(double lean = 0.0) { return Points{{5, 5, 250}, {5 + lean, 5, 1250}}; }
};

TEST_F(CatalogItems, AnObjectWithoutABaseAnswersFromItsOwnEntries)
{
    const auto item = AddItem();
    const KvDbObjectId entity = AddEntity(item.id).id;
    EXPECT_TRUE(algo->IsCatalogItem(item, 1, 0));
    EXPECT_TRUE(algo->IsCatalogItemById(entity, 0, 0));
    EXPECT_FALSE(algo->IsCatalogItem(item, 2, 0));
    // The item has entries 0 to 2, so 3 is beyond its list.
    EXPECT_FALSE(algo->IsCatalogItem(item, 3, 0));

    EXPECT_EQ(algo->GetCatalogEntry(item, 0, 1), Key(L"Coupler", 1, 1));
    // Negative indexes count as 0.
    EXPECT_EQ(algo->GetCatalogEntry(item, -5, -5), Key(L"Coupler", 0, 1));
    EXPECT_EQ(algo->GetCatalogEntryById(entity, 1, 0), Key(L"Anchor", 2, 1));
    // A name that the catalogue lacks is still answered, with the index -1. A sub-entry that the
    // item itself lacks, as in the next line, leaves the name empty too.
    EXPECT_EQ(algo->GetCatalogEntry(item, 2, 0), Key(L"Spacer", -1, 1));
    EXPECT_EQ(algo->GetCatalogEntry(item, 1, 1), Key(L"", -1, 1));

    // Positions count from 1, so 0 finds nothing.
    EXPECT_EQ(algo->GetCatalogEntryAtById(entity, 1), Key(L"Coupler", 0, 2));
    EXPECT_EQ(algo->GetCatalogEntryAt(item, 0), Key(L"", -1, 2));

    const ZelrCatalogObject* anchor = algo->GetCatalogObjectById(entity, 1, 0);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->subName, L"A20");
    EXPECT_EQ(algo->GetCatalogObject(item, 2, 0), nullptr);
}

// The indexes in the call give way to those of the object. The pull shows shape 1, so it answers
// with the anchor although entry 2 is unknown in the base. The tablet's own 0 and 1 lead to C16.
TEST_F(CatalogItems, PullsAndTabletsAnswerFromTheirBaseWithTheirOwnIndexes)
{
    const auto item = AddItem();
    const auto pull = AddPull(ZELR_OBJ_BARPULL, AddEntity(item.id).id, 1);
    EXPECT_TRUE(algo->IsCatalogItem(pull, 2, 0));
    EXPECT_EQ(algo->GetCatalogEntryById(pull.id, 0, 1), Key(L"Anchor", 2, 1));
    EXPECT_EQ(algo->GetCatalogEntryAt(pull, 0), Key(L"Coupler", 0, 2));
    EXPECT_EQ(algo->GetCatalogEntry(AddTablet(item.id, 0, 1), 1, 0), Key(L"Coupler", 1, 1));

    // A pull with entries but no base: asked as an object it answers for itself, asked by id it
    // doesn't.
    const auto unlinked = AddItem(ZELR_OBJ_BARPULL);
    EXPECT_TRUE(algo->IsCatalogItem(unlinked, 0, 0));
    EXPECT_FALSE(algo->IsCatalogItemById(unlinked.id, 0, 0));
}

TEST_F(CatalogItems, NothingIsAnItemWithoutACatalogueOrItsService)
{
    const auto item = AddItem();
    const auto expectNoItem = [&] {
        EXPECT_FALSE(algo->IsCatalogItem(item, 0, 0));
        EXPECT_EQ(algo->GetCatalogEntry(item, 0, 0), Key(L"", -1, 1));
        EXPECT_EQ(algo->GetCatalogEntryAt(item, 1), Key(L"", -1, 2));
        EXPECT_EQ(algo->GetCatalogObject(item, 0, 0), nullptr);
    };
    StopService(ZelrCatalogService::kNumber);
    expectNoItem();
    // The new service has none of the objects that the fixture added to the former one, so the
    // item's entries match nothing.
    RegisterService(GetObjectMaps(ZELTCONTEXT_REINF)->Num2Srv(19), std::make_unique<ZelrCatalogService>());
    expectNoItem();
}

TEST_F(CatalogItems, AnEntityHas3dDataOfItsOwn)
{
    const auto bar = Add(ZELR_OBJ_BAR);
    const auto entity = AddEntity(bar.id);
    Zelt3dDataService::Find()->Set3dText(bar.id, L"solid");
    Writing(bar).data.Set(k3dData, bar.id);
    EXPECT_TRUE(algo->Has3dData(bar));
    // The data of the bar doesn't count for the entity that shows it, nor does the bar's id pass
    // for an entity.
    EXPECT_FALSE(algo->EntityHas3dData(entity.id));
    EXPECT_FALSE(algo->EntityHas3dData(bar.id));

    Writing(entity).data.Set(k3dData, bar.id);
    EXPECT_TRUE(algo->EntityHas3dData(entity.id));
    UnregisterService(L"ZELT_3D_DATA");
    EXPECT_FALSE(algo->Has3dData(bar));
}

// A bar without catalogue entries passes even when it lies flat. For items the lean is measured
// against the tolerance of 0.001: 0.5 in 1000 is 0.0005 and passes, 2 in 1000 is 0.002 and fails.
// A spiral item fails even when upright.
TEST_F(CatalogItems, OnlyAnItemCanFailToBeVertical)
{
    ZELR_EPSILON().vector = 1e-3;
    EXPECT_TRUE(algo->IsVerticalBar(Add(ZELR_OBJ_BAR, Straight()).id));
    EXPECT_TRUE(algo->IsVerticalBar(AddItem(ZELR_OBJ_BAR, Upright(0.5)).id));
    EXPECT_FALSE(algo->IsVerticalBar(AddEntity(AddItem(ZELR_OBJ_BAR, Upright(2)).id).id));
    EXPECT_FALSE(algo->IsVerticalBar(AddItem(ZELR_OBJ_BARSPIRAL, Upright()).id));
}

TEST_F(CatalogItems, AVerticalBarIsBroughtDownToLevelZero)
{
    const auto upright = AddItem(ZELR_OBJ_BAR, Upright());
    KvGeMatrix3d lift;
    // The bar starts at 250 and is moved down to 0, while `lift` receives the way back up.
    ASSERT_TRUE(algo->ResetVerticalBarLevel(AddEntity(upright.id).id, lift, true));
    EXPECT_THAT(WorldPoints(upright->GetRealBar()), ArePoints({{5, 5, 0}, {5, 5, 1000}}));
    EXPECT_EQ(upright->GetModifyLog().GetEntryCount(), 1);

    EXPECT_FALSE(algo->ResetVerticalBarLevel(AddItem().id, lift, true));
    // Still the matrix of the first call, as the refused one doesn't touch it.
    EXPECT_EQ(lift, KvGeMatrix3d::translation({0, 0, 250}));

    // Without catalogue entries the call succeeds and answers the identity.
    EXPECT_TRUE(algo->ResetVerticalBarLevel(Add(ZELR_OBJ_BARSPIRAL, Upright()).id, lift, true));
    EXPECT_EQ(lift, KvGeMatrix3d());
}

// The bar moves in each case, but the log gets an entry just when the bar is an item and the
// caller asks for one.
TEST_F(CatalogItems, AMoveIsLoggedOnlyForAnItemAndOnRequest)
{
    const struct
    {
        Placed<> bar;
        bool log;
        int entries;
    } cases[] = {{AddItem(), true, 1}, {AddItem(), false, 0}, {Add(ZELR_OBJ_BAR, Straight()), true, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(
            algo->TransformEntityObject(AddEntity(c.bar.id).id, KvGeMatrix3d::translation({0, 9, 0}), c.log));
        EXPECT_THAT(WorldPoints(c.bar->GetRealBar()), ArePoints({{0, 9, 0}, {1000, 9, 0}}));
        EXPECT_EQ(c.bar->GetModifyLog().GetEntryCount(), c.entries);
    }
}

} // namespace
