/*
 * Checks how the algorithm service follows links between reinforcement objects: from an entity to
 * its object, and from a tablet or pull through a distribution to a shape and its mark. Each test
 * builds a short chain of objects, writes attributes through a Writing and then queries by id or
 * by data. Shapes, marks and shape numbers lie in parallel lists, so one index must pick the
 * matching entry from each. Queries differ in what they leave in their output arguments on
 * failure, and the tests pin that down too.
 */
#include "AlgoTest.h"

namespace {

class Queries : public AlgoTest
{
protected:
    // Differs from the marks that the tests write, so getting 99 back shows that the query did not
    // touch the caller's variable.
    static constexpr long kCallersMark = 99;

    /// The status, the base and the mark.
    std::tuple<long, KvDbObjectId, long> BaseOf(KvDbObjectId id, int index = 0)
    {
        // Starts as a real id, so a failing query matches notFound only if it resets the base to
        // the null id itself.
        KvDbObjectId base = shapeA.id;
        long mark = kCallersMark;
        const long status = algo->GetBaseReinforcement(base, mark, id, index);
        return {status, base, mark};
    }

    static std::tuple<long, KvDbObjectId, long> Found(KvDbObjectId base, long mark)
    {
        return {HwISvAlgo::kSuccess, base, mark};
    }

    /// Its two entries are the shapes A and B, with the marks 11 and 12.
    Placed<> AddDistribution(long kind = ZELR_OBJ_RED_CONSTLINEZONE)
    {
        const auto distribution = Add(kind);
        const Writing writing(distribution);
        writing.data.SetList(Base::kLink, {shapeA.id, shapeB.id});
        writing.data.SetList(Numbers::kMark, {11, 12});
        return distribution;
    }

    // On failure both outputs are overwritten: the base becomes null and the mark -1, not the
    // caller's 99.
    const std::tuple<long, KvDbObjectId, long> notFound{HwISvAlgo::kFailure, KvDbObjectId(), -1};
    const Placed<> shapeA = Add(ZELR_OBJ_BAR);
    const Placed<> shapeB = Add(ZELR_OBJ_BAR);
};

TEST_F(Queries, ATabletResolvesThroughItsDistributionToTheShapeAndItsMark)
{
    // The last argument is the entry in the distribution: 1 picks the second of both lists, hence
    // shape B with mark 12.
    const auto tablet = AddTablet(AddDistribution().id, 0, 1);
    EXPECT_EQ(BaseOf(tablet.id), Found(shapeB.id, 12));
    EXPECT_EQ(BaseOf(AddEntity(tablet.id).id), Found(shapeB.id, 12));

    // Attached straight to a bar, the tablet has no list to index, and the mark comes from the bar
    // itself.
    Writing(shapeA).data.Set(Numbers::kMark, 5);
    EXPECT_EQ(BaseOf(AddTablet(shapeA.id, 0, 0).id), Found(shapeA.id, 5));
}

TEST_F(Queries, ShapesAndSlabsAreTheirOwnBaseAndKeepTheCallersMark)
{
    for (const long kind : {ZELR_OBJ_BAR, ZELR_OBJ_POINTSHAPE, ZELR_OBJ_SLABREINFORCEMENT}) {
        const KvDbObjectId id = Add(kind).id;
        // The query succeeds yet writes no mark, so callers must give theirs a meaningful value
        // beforehand.
        EXPECT_EQ(BaseOf(AddEntity(id).id), Found(id, kCallersMark)) << kind;
    }
}

TEST_F(Queries, APullGivesItsMarkAndResolvesTheFirstEntry)
{
    // Both mark attributes are written below with different values, so the expected 3 or 4 tells
    // which one a kind of pull reads.
    const std::pair<long, long> cases[] = {{ZELR_OBJ_BARPULL, 3},
                                           {ZELR_OBJ_BARSPRINGPULL, 3},
                                           {ZELR_OBJ_NETSIDEPULL, 3},
                                           {ZELR_OBJ_SURFACEPULL, 4}};
    for (const auto& [kind, mark] : cases) {
        const auto pull = AddPull(kind, shapeB.id, 0);
        // A pull without a mark yields -1 with success, whereas a bar reached directly leaves the
        // caller's mark alone.
        EXPECT_EQ(BaseOf(pull.id), Found(shapeB.id, -1));
        {
            const Writing writing(pull);
            writing.data.Set(Numbers::kMark, 3);
            writing.data.Set(kSurfaceMark, 4);
        }
        EXPECT_EQ(BaseOf(pull.id), Found(shapeB.id, mark));
    }
    // The caller's index 1 is ignored, since a pull resolves entry 0: shape A. The pull has no
    // mark of its own here, so 11 comes from the distribution.
    EXPECT_EQ(BaseOf(AddPull(ZELR_OBJ_BARPULL, AddDistribution().id, 0).id, 1), Found(shapeA.id, 11));
}

TEST_F(Queries, ASpatialBarResolvesTheCallersEntry)
{
    // The bar links to an entity of the net, not to the net itself, so the link has to be resolved
    // through the entity first. Index 1 then reaches shape B and mark 12, where a pull would have
    // stayed at entry 0.
    const auto ofNet = AddPull(ZELR_OBJ_BAR, AddEntity(AddDistribution(ZELR_OBJ_RE_NET).id).id, 0);
    EXPECT_EQ(BaseOf(ofNet.id, 1), Found(shapeB.id, 12));
    EXPECT_TRUE(algo->IsEntitySpatialBar(AddEntity(ofNet.id).id));

    EXPECT_TRUE(algo->IsSpatialBar(AddPull(ZELR_OBJ_BAR, Add(ZELR_OBJ_RE_NETSIDE_DCONSTLINE).id, 0)));
    EXPECT_TRUE(algo->IsSpatialBar(Add(ZELR_OBJ_BAR3D)));
    EXPECT_TRUE(algo->IsSpatialBar(Add(ZELR_OBJ_POINT3D)));
    // Same kind of bar, but linked to a plain distribution: the kind of the linked object decides
    // whether such a bar is spatial.
    EXPECT_FALSE(algo->IsSpatialBar(AddPull(ZELR_OBJ_BAR, AddDistribution().id, 0)));
}

TEST_F(Queries, ACycleAMissingEntryAndOtherKindsHaveNoBase)
{
    const auto first = Add(ZELR_OBJ_BARPULL);
    // The second pull links to the first, whose link is then set to the second's entity. Resolving
    // must notice that it has come round, or it would never end.
    const KvDbObjectId secondEntity = AddEntity(AddPull(ZELR_OBJ_BARPULL, first.id, 0).id).id;
    Writing(first).data.Set(Base::kLink, secondEntity);
    EXPECT_EQ(BaseOf(first.id), notFound);
    // The lists hold two entries, so index 2 is the first one past their end.
    EXPECT_EQ(BaseOf(AddDistribution().id, 2), notFound);
    EXPECT_EQ(BaseOf(Add(ZELR_OBJ_COMPOUNDTABLET).id), notFound);
    EXPECT_EQ(BaseOf(KvDbObjectId()), notFound);
}

TEST_F(Queries, PullsAndTabletsHaveAShapeIndex)
{
    for (const long kind : {312, 319, 321, 323})
        EXPECT_EQ(algo->GetShapeIndexOfData(AddPull(kind, shapeA.id, 4)), 4) << kind;

    const auto tablet = AddTablet(shapeA.id, 6, 1);
    EXPECT_EQ(algo->GetShapeIndex(tablet.object), 6);
    EXPECT_EQ(algo->GetShapeIndexById(tablet.id), 6);
    // The bar was given index 4 as well, but its kind has no shape index, so the stored number is
    // not reported.
    EXPECT_EQ(algo->GetShapeIndexOfData(AddPull(ZELR_OBJ_BAR, shapeA.id, 4)), -1);
    // This call takes the object as it is and does not step from an entity to the tablet behind
    // it.
    EXPECT_EQ(algo->GetShapeIndex(AddEntity(tablet.id).object), -1);
}

TEST_F(Queries, ADistributionNamesTheShapeOfEachZone)
{
    const auto distribution = AddDistribution();
    {
        const Writing writing(distribution);
        // Entry 1 pairs shape A with number 4, which the query through the entity must return
        // together.
        writing.data.SetList(Base::kShape, {shapeB.id, shapeA.id});
        writing.data.SetList(Numbers::kShapeNumber, {3, 4});
    }

    KvDbObjectId shape;
    long number = 0;
    EXPECT_EQ(algo->GetDistributionShape(shape, number, AddEntity(distribution.id).id, 1),
              HwISvAlgo::kSuccess);
    // A failing call leaves both outputs alone, unlike GetBaseReinforcement, so the checks below
    // still see the result of the successful one.
    EXPECT_EQ(algo->GetDistributionShape(shape, number, shapeB.id, 0), HwISvAlgo::kFailure);
    EXPECT_EQ(shape, shapeA.id);
    EXPECT_EQ(number, 4);
}

TEST_F(Queries, AnAssociationMustNameTheShapeAndItsNumberInOneEntry)
{
    KvDbObjectId found;
    EXPECT_EQ(algo->FindShapeAssociation(found, shapeA.id, 2), HwISvAlgo::kFailure);

    const auto associate = [&](const std::vector<long>& numbers) {
        const auto association = AddToDictionary(ZELR_OBJ_AS_TABLETNUMBER);
        const Writing writing(association);
        writing.data.SetList(kAssociatedShapes, {shapeB.id, shapeA.id});
        writing.data.SetList(Numbers::kShapeNumber, numbers);
        return association.id;
    };
    // This one contains shape A and number 2, but in different entries: B with 2 and A with 1. It
    // must be passed over for the next, where entry 1 holds A with 2.
    associate({2, 1});
    const KvDbObjectId matching = associate({1, 2});
    EXPECT_EQ(algo->FindShapeAssociation(found, shapeA.id, 2), HwISvAlgo::kSuccess);
    // No entry pairs A with 3, and the failure keeps the id found before.
    EXPECT_EQ(algo->FindShapeAssociation(found, shapeA.id, 3), HwISvAlgo::kFailure);
    EXPECT_EQ(found, matching);
}

TEST_F(Queries, TheReferencePointFallsBackOnTheNetsDirection)
{
    // With neither attribute set the answer is the origin. The direction is used next, and an
    // explicit reference point overrides it; z is dropped from both.
    const auto nets = Add(ZELR_OBJ_RE_NET_DISTRIBUTION);
    EXPECT_EQ(algo->GetReferencePoint(nets), KvGeVector2d(0, 0));
    Writing(nets).data.Set(NetDistribution::kDirection, {1, 2, 3});
    EXPECT_EQ(algo->GetReferencePoint(nets), KvGeVector2d(1, 2));
    Writing(nets).data.Set(kReferencePoint, {4, 5, 6});
    EXPECT_EQ(algo->GetReferencePointById(AddEntity(nets.id).id), KvGeVector2d(4, 5));
    // The look-up by id expects an entity, so the id of the object itself gives the origin
    // although a reference point is set.
    EXPECT_EQ(algo->GetReferencePointById(nets.id), KvGeVector2d(0, 0));

    const auto netLine = Add(ZELR_OBJ_RE_NETSIDE_DCONSTLINE);
    Writing(netLine).data.SetList(kBaseLine, {{10, 10, 0}, {40, 50, 0}});
    // The line runs by (30, 40), whose length is 50, so its unit direction is (0.6, 0.8). Turned a
    // quarter to the left, that is (-0.8, 0.6).
    EXPECT_EQ(algo->GetReferencePoint(netLine), KvGeVector2d(-0.8, 0.6));
}

TEST_F(Queries, ABarIsBoundThroughAValidShapeId)
{
    EXPECT_FALSE(algo->IsEntityBoundToShape(shapeA.id));
    Writing(shapeA).data.Set(kBoundShape, shapeB.id);
    // Here the id of the bar itself works as well as that of its entity.
    EXPECT_TRUE(algo->IsEntityBoundToShape(shapeA.id));
    EXPECT_TRUE(algo->IsEntityBoundToShape(AddEntity(shapeA.id).id));
}

TEST_F(Queries, ClearingTheGeometryStatesNeedsWriteAccessAndTheFirstState)
{
    const KvDbObjectId entity = AddEntity(shapeA.id).id;
    {
        const Writing writing(shapeA);
        writing.data.Set(kGeometryState, 1);
        writing.data.Set(kShapeState, 1);
    }
    {
        // While the reader holds the shape open, it cannot be opened for writing, so clearing
        // fails. The block ends the reading before the next attempt.
        HwTElementItemManipulator<ZelrObject> reader;
        reader.SetObjectId(shapeA.id);
        reader.Open(KvDb::kForRead);
        EXPECT_FALSE(algo->ClearEntityShapeGeometryParams(entity));
    }
    EXPECT_TRUE(algo->ClearEntityShapeGeometryParams(entity));
    EXPECT_EQ(shapeA.data.Get(kGeometryState), 0);
    EXPECT_EQ(shapeA.data.Get(kShapeState), 0);

    const Writing writing(shapeB);
    writing.data.Set(kShapeState, 1);
    // Without the first state the method gives up before it reaches the second, which therefore
    // keeps its 1.
    shapeB->Attributes().Remove(kGeometryState.attribute);
    EXPECT_FALSE(algo->ClearShapeGeometryParams(writing.data.GetData()));
    EXPECT_EQ(shapeB.data.Get(kShapeState), 1);
}

} // namespace
