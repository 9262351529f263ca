/*
 * Covers the lookups that go from an object or its entity to attachments, links, contours, ears,
 * marks and tablet values, the registering of changed objects, and the parsing of counted values.
 * The tests hang helper objects on one bar and query by the bar's id, its entity's id or both,
 * since some calls accept only one of them. A lookup that finds nothing answers a null id, 0 or an
 * empty list.
 */
#include "AlgoTest.h"

namespace {

class Links : public AlgoTest
{
protected:
    // An ear only points to what hangs on it, so the id goes into the ear's client and the ear's
    // own id goes to the bar.
    void HangOnEar(KvDbObjectId id)
    {
        const auto ear = Place(std::make_unique<ZelrEar>());
        ear->GetObjectClient().SetObjectId(id);
        bar->AddEar(ear.id);
    }

    /// Hangs a distribution with one entry on the bar and answers its entity.
    KvDbObjectId HangDistribution(std::optional<long> mark)
    {
        const auto distribution = Add(ZELR_OBJ_RED_CONSTLINEZONE);
        {
            // The inner scope closes the writing before the entity is made for the distribution.
            const Writing writing(distribution);
            writing.data.SetAttrNum(Numbers::kAttribute, 1);
            // Without a mark the entry still exists, and GetEarsByMark finds it under mark 0.
            if (mark)
                writing.data.Set(Numbers::kMark, *mark);
        }
        const KvDbObjectId entity = AddEntity<ZelrEnDistribution>(distribution.id).id;
        HangOnEar(entity);
        return entity;
    }

    void AddListing(long mark, const std::vector<KvDbObjectId>& listed)
    {
        const auto listing = AddToDictionary(ZELR_OBJ_LISTING);
        const Writing writing(listing);
        writing.data.Set(kListMark, mark);
        writing.data.SetList(kListedObjects, listed);
    }

    const Placed<> bar = Add(ZELR_OBJ_BAR, Straight());
    // Members are initialised in the order of their declaration, so the bar must stay above its
    // entity.
    const Placed<ZelrEnReinforcement> entity = AddEntity(bar.id);
    const KvDbObjectId other = Add(ZELR_OBJ_BAR).id;
};

TEST_F(Links, AnEntityAndItsObjectEachHaveTheirOwnAttachment)
{
    Writing(bar).data.Set(kAttachedObject, other);
    EXPECT_EQ(algo->GetAttachedObjectIdById(bar.id), other);
    EXPECT_TRUE(algo->GetAttachedObjectIdById(entity.id).isNull());
    Writing(entity).data.Set(kAttachedObject, bar.id);
    EXPECT_EQ(algo->GetAttachedObjectIdById(entity.id), bar.id);
}

TEST_F(Links, LinksByIdAndObjectIdsNeedAnEntity)
{
    // The null link takes index 0, which puts the other bar at index 1.
    bar->AddLink(KvDbObjectId());
    bar->AddLink(other);
    EXPECT_EQ(algo->GetObjectLinkId(bar, 1), other);
    EXPECT_EQ(algo->GetObjectLinkIdById(entity.id, 1), other);
    EXPECT_TRUE(algo->GetObjectLinkIdById(bar.id, 1).isNull());

    EXPECT_EQ(algo->GetObjectIdOfEntity(entity.id), bar.id);
    EXPECT_TRUE(algo->GetObjectIdOfEntity(bar.id).isNull());
}

TEST_F(Links, AnElementKnowsTheContourOfItsReinforcement)
{
    const auto element = Place(std::make_unique<ZelrElement>());
    element->SetContour(bar.id, other);
    EXPECT_EQ(algo->GetContourFromReinforcement(bar.id, element.id), other);
    // The arguments are not interchangeable: swapped, they give a null id.
    EXPECT_TRUE(algo->GetContourFromReinforcement(element.id, bar.id).isNull());
}

TEST_F(Links, EarsAreListedByTheMarkOfTheirDistribution)
{
    const KvDbObjectId first = HangDistribution(7);
    HangOnEar(entity.id);
    // Not an ear at all. This one, the reinforcement entity above and the distribution without
    // entries below must all be passed over.
    bar->AddEar(other);
    HangOnEar(AddEntity<ZelrEnDistribution>(Add(ZELR_OBJ_RED_CONSTLINEZONE).id).id);
    HangDistribution(8);
    const KvDbObjectId unmarked = HangDistribution(std::nullopt);
    const KvDbObjectId last = HangDistribution(7);

    EXPECT_THAT(algo->GetEarsByMark(entity.id, 7), ElementsAre(first, last));
    // The distribution without entries does not count as mark 0; only an entry that lacks a mark
    // does.
    EXPECT_THAT(algo->GetEarsByMark(bar.id, 0), ElementsAre(unmarked));
}

TEST_F(Links, OnlyASurfaceHasCompoundTabletValues)
{
    const auto tablet = Add(ZELR_OBJ_COMPOUNDTABLET);
    Writing(tablet).data.SetList(kTabletValues, {4, 5});
    const auto surface = Add(ZELR_OBJ_RE_SURFACEFAN);
    surface->AddLink(AddEntity(tablet.id).id);
    // The bar gets the same tablet as the surface, so its 0 below comes from its kind and not from
    // a missing link.
    bar->AddLink(AddEntity(tablet.id).id);

    EXPECT_EQ(algo->GetCompoundTabletValue(surface, 0, 1), 5);
    EXPECT_EQ(algo->GetCompoundTabletValue(surface, 0, 2), 0);
    EXPECT_EQ(algo->GetCompoundTabletValue(surface, 1, 1), 0);
    EXPECT_EQ(algo->GetCompoundTabletValue(bar, 0, 1), 0);
}

TEST_F(Links, TheFirstListingsMarkGoesBeforeTheObjectsOwn)
{
    Writing(bar).data.SetList(kOwnMarks, {3, 4});
    // The listing names another bar and a null id; the loose bar must still get 0 and not 20.
    AddListing(20, {other, KvDbObjectId()});
    EXPECT_EQ(algo->GetObjectMark(bar.object, 1), 4);
    EXPECT_EQ(algo->GetObjectMark(bar.object, 2), 0);
    EXPECT_EQ(algo->GetObjectMark(Loose(ZELR_OBJ_BAR).object, 0), 0);

    // Listing the entity counts as listing its object, and this listing comes before the one with
    // the bar's own id, so 21 wins over 22 and over the own mark 4.
    AddListing(21, {other, entity.id});
    AddListing(22, {bar.id});
    EXPECT_EQ(algo->GetObjectMark(bar.object, 1), 21);

    StopService(ZelrListService::kNumber);
    // Without the service even the object's own mark 4 is not returned.
    EXPECT_EQ(algo->GetObjectMark(bar.object, 1), 0);
}

TEST_F(Links, SurfacesAreFlaggedForAnUpdateAndBarsRegistered)
{
    for (const long kind : {ZELR_OBJ_RE_SURFACE, ZELR_OBJ_RE_SURFACEFAN, ZELR_OBJ_RE_RADIALSURFACE_RADIAL,
                            ZELR_OBJ_RE_RADIALSURFACE_CIRCLE}) {
        const auto surface = Loose(kind);
        EXPECT_EQ(algo->SetUpdateFlag(surface), HwISvAlgo::kSuccess);
        EXPECT_EQ(surface.data.Get(kUpdateRequest), 1) << kind;
    }

    EXPECT_EQ(algo->SetUpdateFlag(Writing(bar).data.GetData()), HwISvAlgo::kSuccess);
    EXPECT_TRUE(algo->IsBoundToShape(bar));
    StopService(ZelrShapeService::kNumber);
    // Registering needs the shape service, but its absence is not reported as a failure.
    EXPECT_EQ(algo->SetUpdateFlag(Writing(bar).data.GetData()), HwISvAlgo::kSuccess);
}

using CountedValue = AlgoTest;

TEST_F(CountedValue, IsAPlainPositiveCountAStarAndAUnitText)
{
    // Values that no valid text yields, so they show that a refused text leaves both outputs
    // alone.
    constexpr std::pair kUntouched{-1, -1.0};
    // A text without a star is a value with count 0, and 3 cm becomes 30. The last count is 2^32 +
    // 2, which would pass as 2 if it were cut to 32 bits.
    const std::pair<const wchar_t*, std::pair<int, double>> cases[] = {
        {L"12*3.5", {12, 3.5}}, {L"2*3 cm", {2, 30}},   {L"3.5", {0, 3.5}},    {L"012*3", kUntouched},
        {L" 12*3", kUntouched}, {L"0*3", kUntouched},   {L"-2*3", kUntouched}, {L"*3", kUntouched},
        {L"2*", kUntouched},    {L"2*3*4", kUntouched}, {L"", kUntouched},     {L"4294967298*3", kUntouched},
    };
    for (const auto& [text, expected] : cases) {
        std::pair parsed = kUntouched;
        EXPECT_EQ(algo->ParseCountedValue(text, parsed.first, parsed.second), expected != kUntouched) << text;
        EXPECT_EQ(parsed, expected) << text;
    }

    // Even a text without a unit needs this service, so the same kind of input that parsed above
    // now fails.
    UnregisterService(L"ZELT_UNITS");
    std::pair parsed = kUntouched;
    EXPECT_FALSE(algo->ParseCountedValue(L"2*3", parsed.first, parsed.second));
}

} // namespace
