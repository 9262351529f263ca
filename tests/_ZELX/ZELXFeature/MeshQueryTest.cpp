/*
 * Checks which line segments a mesh modification feature offers for display during a query. The
 * fixture sets a draw mode, starts a query on m_body and reads the segments back, and the tests
 * compare them with lines written out by hand. What a query finds stays in m_mesh, so it can be
 * read again until the query ends or another one starts. The last test makes the modeller fail at
 * one point after another and checks what such a query leaves behind.
 */
#include "MeshFixture.h"

#include "support/ModellerFailures.h"

#include <set>

namespace {

using Lines = std::vector<ZeltGe::SingleSegment3d>;

// A shown point is a segment whose two ends coincide, so points and lines can be compared in one
// list.
ZeltGe::SingleSegment3d Mark(const KvGePoint3d& point)
{
    return {point, point};
}

/// The four edges of the slab's top, and its corners.
Lines SlabOutline(Lines more = {})
{
    const KvGePoint3d corners[] = {{0, 0, 200}, {1000, 0, 200}, {1000, 1000, 200}, {0, 1000, 200}};
    // The modulo joins corner 3 back to corner 0. The list grows by four edges and four marks,
    // eight entries behind whatever came in with `more`.
    for (int index = 0; index < 4; ++index)
        more.insert(more.end(), {{corners[index], corners[(index + 1) % 4]}, Mark(corners[index])});
    return more;
}

class MeshQuery : public MeshFixture
{
protected:
    Lines Query(long drawMode)
    {
        m_mesh.SetEditDrawMode(drawMode);
        m_mesh.GetModificationFeature()->OnQueryStart(&m_body, nullptr);
        Lines found;
        // GetModifSegments has to answer true even when the mode finds nothing, as ExpectShown(0,
        // {}) below relies on.
        EXPECT_TRUE(m_mesh.GetModifSegments(found));
        return found;
    }

    /// What the last query left, without querying again.
    Lines Kept()
    {
        Lines found;
        m_mesh.GetModifSegments(found);
        return found;
    }

    void ExpectShown(long drawMode, const Lines& expected)
    {
        // The lookups alone would miss a surplus or doubled segment; the count catches it as long
        // as the expected lines are distinct.
        EXPECT_EQ(Query(drawMode).size(), expected.size());
        for (const ZeltGe::SingleSegment3d& line : expected) {
            EXPECT_TRUE(m_mesh.IsModifSegment(line)) << testing::PrintToString(line.GetFirstPoint())
                                                     << testing::PrintToString(line.GetLastPoint());
        }
    }

    Polykern::Edge* AddOnTop(double x, double y)
    {
        Polykern::Edge* edge = nullptr;
        return Solid().addVertex(ZeltGe::GetIntersectedFace(Solid(), {{x, y, 500}, {0, 0, -1}}, edge),
                                 {x, y, 200});
    }
};

TEST_F(MeshQuery, OutlineJoinsStraightRuns)
{
    ExpectShown(ZelxFeatureMeshMod::eDrawOutline, SlabOutline());

    // These vertices cut two sides of the top into four collinear pieces each, and (400, 400) lies
    // inside the top. The outline must still have one segment per side and no mark at the added
    // points.
    for (const double place : {200, 500, 700}) {
        AddOnTop(place, 0);
        AddOnTop(0, place);
    }
    AddOnTop(400, 400);
    ExpectShown(ZelxFeatureMeshMod::eDrawOutline, SlabOutline());
}

TEST_F(MeshQuery, RunThatGoesOnIntoAnEarlierOneKeepsItsOtherEnd)
{
    // Colour 6 leaves open ends, so the tops of boxes in a row share one run whatever their order.
    std::array<double, 3> starts = {0, 100, 200};
    // The starts begin in ascending order, so the loop runs through all six orders before
    // next_permutation wraps round and ends it.
    do {
        m_body = {};
        for (const double start : starts)
            m_body.AddBody(ZeltGe::Body(Box({start, 0, 0}, {start + 100, 50, 20})));
        // Edges without an X component lie across the row, among them the joints at x = 100 and x
        // = 200. Left uncoloured on top are the two long sides.
        for (Polykern::Edge* edge :
             EdgesWhere(m_body, [](const Polykern::Edge& each) { return each.vector().x == 0; }))
            edge->setColor(6);
        ExpectShown(ZelxFeatureMeshMod::eDrawOutline, {{{0, 0, 20}, {300, 0, 20}},
                                                       {{0, 50, 20}, {300, 50, 20}},
                                                       Mark({0, 0, 20}),
                                                       Mark({300, 0, 20}),
                                                       Mark({0, 50, 20}),
                                                       Mark({300, 50, 20})});
    } while (std::ranges::next_permutation(starts).found);
}

TEST_F(MeshQuery, OutlineShowsARidgeOnceAndNoRoundEdge)
{
    SetLevel({500, 0}, {500, 1000}, 250);
    Apply();
    // The seven edges are the ridge, the two sides parallel to it and the two other sides, each
    // broken in two at the ridge. The ridge's ends join the four corners to make six marks.
    constexpr std::size_t kEdgesAndCorners = 7 + 6;
    EXPECT_EQ(Query(ZelxFeatureMeshMod::eDrawOutline).size(), kEdgesAndCorners);
    EXPECT_TRUE(m_mesh.IsModifSegment({{500, 0, 250}, {500, 1000, 250}}));

    m_body = Drum();
    ExpectShown(ZelxFeatureMeshMod::eDrawOutline, {});
}

TEST_F(MeshQuery, OffsetIsMarkedUnlessAShownSegmentHasIt)
{
    SetLevel({100, 100}, {300, 100}, 900);
    // This segment runs off the slab at x = 1000, so it is not shown as a line and just its end at
    // (500, 500) is marked.
    SetLevel({500, 500}, {1500, 500}, 900);
    SetLevel({0.0005, 0}, 900);
    // The ends are swapped against the SetLevel call above, so the lookup must not depend on
    // direction.
    const ZeltGe::SingleSegment3d line({300, 100, 200}, {100, 100, 200});

    ExpectShown(0, {});
    ExpectShown(1, {line});
    ExpectShown(
        2, {Mark({100, 100, 200}), Mark({300, 100, 200}), Mark({500, 500, 200}), Mark({0.0005, 0, 200})});
    // The ends of the shown line lose their marks, while (500, 500) keeps its own because its
    // segment is not shown.
    ExpectShown(3, {line, Mark({500, 500, 200}), Mark({0.0005, 0, 200})});
    // With the outline added, the mark at corner (0, 0) also covers the offset 0.0005 away from
    // it.
    ExpectShown(7, SlabOutline({line, Mark({500, 500, 200})}));
}

TEST_F(MeshQuery, SegmentOnTheOutlineIsNotShownAgainInReverse)
{
    // SlabOutline lists this side from (0, 1000) to (0, 0), the opposite direction.
    SetLevel({0, 0}, {0, 1000}, 200);
    ExpectShown(ZelxFeatureMeshMod::eDrawOutline | ZelxFeatureMeshMod::eDrawSegments, SlabOutline());
}

TEST_F(MeshQuery, EdgesAreShownOnlyAtOffsetsOnAVertex)
{
    SetLevel({0, 0}, 200);
    // This offset lies in the middle of a side and the next inside the top, so neither adds an
    // edge. The corner contributes the three edges that meet there.
    SetLevel({1000, 500}, 200);
    SetLevel({500, 500}, 200);
    ExpectShown(ZelxFeatureMeshMod::eDrawEdgesAtVertices,
                {{{0, 0, 200}, {1000, 0, 200}}, {{0, 0, 200}, {0, 1000, 200}}, {{0, 0, 200}, {0, 0, 0}}});
}

TEST_F(MeshQuery, SegmentsAreAppendedAndLastUntilTheQueryEndsOrRestarts)
{
    Lines found = Query(ZelxFeatureMeshMod::eDrawOutline);
    m_mesh.GetModifSegments(found);
    // Eight from the query itself and the same eight appended by the second read.
    EXPECT_EQ(found.size(), 16U);
    m_mesh.OnQueryEnd();
    EXPECT_FALSE(m_mesh.IsModifSegment(found.front()));

    const ZeltGe::MultiBody nothing;
    const ZeltGe::MultiBody* const withoutExtent[] = {&nothing, nullptr};
    // An empty body and a null one must both clear the segments of the query before.
    for (const ZeltGe::MultiBody* body : withoutExtent) {
        Query(ZelxFeatureMeshMod::eDrawOutline);
        m_mesh.OnQueryStart(body, nullptr);
        EXPECT_FALSE(m_mesh.IsModifSegment(found.front()));
    }
}

TEST_F(MeshQuery, ModellerErrorOfTheOutlineReachesTheCallerAndOneOfAProjectionSkipsItsPoint)
{
    SetLevel({500, 500}, 900);
    constexpr long kOutlineAndVertices = ZelxFeatureMeshMod::eDrawOutline | ZelxFeatureMeshMod::eDrawVertices;
    const Lines shown = SlabOutline({Mark({500, 500, 200})});
    ExpectShown(kOutlineAndVertices, shown);

    enum Outcome
    {
        kThrownWithNothingShown,
        kShownWithoutTheOffset,
    };
    std::set<Outcome> outcomes;
    ForEachFailure([&](long n) {
        const ModellerFailures::Failure failure(n);
        try {
            m_mesh.OnQueryStart(&m_body, nullptr);
        } catch (Polykern::ErrorCode) {
            // Kept is used because Query would start over and hide what the failed call left.
            EXPECT_THAT(Kept(), testing::IsEmpty()) << n;
            outcomes.insert(kThrownWithNothingShown);
            return true;
        }
        if (failure.HasFailed()) {
            // The failure was absorbed in this run: the eight outline entries are there and the
            // offset's mark is missing.
            EXPECT_EQ(Kept().size(), SlabOutline().size()) << n;
            EXPECT_FALSE(m_mesh.IsModifSegment(Mark({500, 500, 200}))) << n;
            outcomes.insert(kShownWithoutTheOffset);
        }
        return failure.HasFailed();
    });
    // Both outcomes must have occurred, or one of the branches above would have gone untested.
    EXPECT_EQ(outcomes, (std::set<Outcome>{kThrownWithNothingShown, kShownWithoutTheOffset}));
    ExpectShown(kOutlineAndVertices, shown);
}

} // namespace
