/*
 * Tests a plates feature that cuts a beam at a limit plane, colours the edges where a partner
 * touches it, and extends a contour along a path. The path has two uses: for a cut its direction
 * picks the side to remove, and for a contour its start separates the segments ahead from the rest
 * while its length gives the shift. The tests set path and plane on m_plates, run one operation
 * and compare volumes, filed bytes or corner points.
 */
#include "LimitPlanes.h"

#include "ZelxContour.h"
#include "ZelxFeaturePlates.h"

namespace {

using Corners = std::vector<KvGePoint2d>;

class Plates : public FeatureFixture
{
protected:
    bool Extend(ZelxContour& contour, const KvGePoint2d& start, const KvGeVector2d& shift)
    {
        // The path rises from 7 to 9, yet the tests expect the plain shift in X and Y, so height
        // must not enter the result.
        m_plates.SetExtendPath(LinePath(KvGe::to3d(start, 7), KvGe::to3d(start + shift, 9)));
        return m_plates.GetBodyConstructFeature()->ExtendContour(contour);
    }

    static ZelxContour ContourOf(const Corners& corners)
    {
        ZelxContour contour;
        contour.Set(corners);
        return contour;
    }

    ZelxFeaturePlates& m_plates = Create<ZelxFeaturePlates>(ZelxISvFeature::ePlates);
    ZeltGe::MultiBody m_body = Beam();
};

TEST_F(Plates, RemovesTheSideToWhichThePathPoints)
{
    // The same plane with its points in the opposite order, which turns its normal round.
    const PlanePoints reversed = Upright({700, 1}, {700, 0});
    const struct
    {
        PlanePoints plane;
        KvGePoint3d pathEnd;
        double volume;
    } cases[] = {
        {PlaneAtX(700), {1, 0, 0}, 4.2e7}, {reversed, {1, 0, 0}, 4.2e7}, {PlaneAtX(700), {-1, 5, 0}, 1.8e7},
        {PlaneAtX(700), {0, 1, 0}, 4.2e7}, {reversed, {0, 1, 0}, 1.8e7},
    };
    // The beam is 200 by 300 in section, so keeping 700 of its length leaves 4.2e7 and keeping 300
    // leaves 1.8e7. A small X component as in (-1, 5, 0) is enough to choose the side. A path
    // parallel to the plane cannot choose, and then the order of the plane's points decides.
    for (const auto& c : cases) {
        m_body = Beam();
        m_plates.SetLimitPlane(c.plane.data());
        m_plates.SetExtendPath(LinePath({0, 0, 0}, c.pathEnd));
        EXPECT_TRUE(m_plates.ApplyFeature(m_body, nullptr, nullptr));
        EXPECT_THAT(m_body, HasVolume(c.volume));
    }
}

TEST_F(Plates, PointsOnOneLineCutNothing)
{
    EXPECT_FALSE(m_plates.ApplyFeature(m_body, nullptr, nullptr));
    // The third point is six times as far from the first as the second is, in the same direction.
    // Most of these decimals have no exact binary form, so the test for a line needs a tolerance.
    const KvGePoint3d collinear[] = {{100.1, 0.3, 0.7}, {100.2, 0.6, 1.4}, {100.7, 2.1, 4.9}};
    m_plates.SetLimitPlane(collinear);
    EXPECT_FALSE(m_plates.ApplyFeature(m_body, nullptr, nullptr));
    EXPECT_THAT(m_body, HasVolume(kBeamVolume));
}

TEST_F(Plates, IsFiledCopiedAndMovedWithItsMember)
{
    const ZelxASingleSegment3d path = LinePath({0, 0, 0}, {1, 0, 0});
    m_plates.SetExtendPath(path);
    m_plates.SetLimitPlane(PlaneAtX(700).data());
    EXPECT_EQ(DwgBytesOf(m_plates),
              ConnectionPart().Int16(1).Nested(DwgBytesOf(path)).Nested(PlaneRecord(PlaneAtX(700))).Bytes());
    EXPECT_EQ(ReadDwg(ConnectionPart().Int16(2), m_plates), Kvad::eNewerVersion);

    const std::unique_ptr<ZelxIFeature> copy(Refiled<ZelxFeaturePlates>().CreateCopy());
    // After the half turn the beam runs from x = -1000 to 0, the plane lies at x = -700 and the
    // path points along -X. Again 700 is left; a path that had not turned with the plane would
    // leave 300.
    const KvGeMatrix3d halfTurn = KvGeMatrix3d::rotation(KvGe::kPi, KvGeVector3d::kZAxis);
    m_body.Transform(halfTurn);
    EXPECT_EQ(copy->TransformFeatureBy(halfTurn), Kvad::eOk);
    EXPECT_TRUE(copy->ApplyFeature(m_body, nullptr, nullptr));
    EXPECT_THAT(m_body, HasVolume(4.2e7));
}

TEST_F(Plates, ColoursTheEdgesThatThePartnerTouchesFlush)
{
    // The partner's box shares the whole end face of the beam at x = 1000, hence four coloured
    // edges. Without a colour the call answers false.
    m_plates.SetPartners({}, AddMember(BoxSolid({1000, 0, 0}, {1500, 200, 300})));
    EXPECT_FALSE(m_plates.ApplyColor(m_body));
    m_plates.SetColor(3);
    EXPECT_TRUE(m_plates.ApplyColor(m_body));
    EXPECT_EQ(EdgesWhere(m_body, [](const Polykern::Edge& edge) { return edge.color() == 3; }).size(), 4U);
}

TEST_F(Plates, ExtendsTheSegmentsAheadOfThePath)
{
    // Entries are corners in order, the last joined to the first. In the taper the sides close in
    // by 0.1 per unit: at x = 15 they stand at 1.5 and 2.5, and at x = 20 they meet at y = 2. A
    // shift of 10 or more therefore merges the two front corners into one.
    const Corners rectangle = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
    const Corners taper = {{0, 0}, {10, 1}, {10, 3}, {0, 4}};
    const struct
    {
        const char* what;
        Corners before;
        KvGePoint2d start;
        KvGeVector2d shift;
        Corners after;
    } cases[] = {
        {"right", rectangle, {5, 2}, {3, 0}, {{0, 0}, {13, 0}, {13, 4}, {0, 4}}},
        {"left", rectangle, {5, 2}, {-3, 0}, {{-3, 0}, {10, 0}, {10, 4}, {-3, 4}}},
        {"nothing ahead", rectangle, {10, 2}, {3, 0}, rectangle},
        {"all ahead", rectangle, {-1, 2}, {3, 0}, {{3, 0}, {13, 0}, {13, 4}, {3, 4}}},
        {"along the sides", taper, {5, 2}, {5, 0}, {{0, 0}, {15, 1.5}, {15, 2.5}, {0, 4}}},
        {"just to the tip", taper, {5, 2}, {10, 0}, {{0, 0}, {20, 2}, {0, 4}}},
        {"beyond the tip", taper, {5, 2}, {30, 0}, {{0, 0}, {20, 2}, {0, 4}}},
        {"a front across the first vertex",
         {{12, 2}, {10, 4}, {0, 4}, {0, 0}, {10, 0}},
         {5, 2},
         {3, 1},
         {{15, 3}, {14, 4}, {0, 4}, {0, 0}, {12, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZelxContour contour = ContourOf(c.before);
        EXPECT_TRUE(Extend(contour, c.start, c.shift));
        // A wrong size ends the test here, before the loop could index past the expected corners.
        ASSERT_EQ(contour.size(), c.after.size());
        for (std::size_t index = 0; index < contour.size(); ++index)
            EXPECT_THAT(contour[index].GetFirstPoint(), IsAt(c.after[index]));
    }

    ZelxContour single = ContourOf({{1, 1}});
    EXPECT_FALSE(Extend(single, {0, 0}, {1, 0}));
}

TEST_F(Plates, ArcInFrontKeepsItsShapeAndMeetsItsNeighboursAtItsNearerCrossings)
{
    ZelxContour contour = ContourOf({{0, -3}, {14, -3}, {14, 3}, {0, 3}});
    // The arc belongs to a circle of radius 5 about (10, 0). Shifted by 6 its centre is (16, 0),
    // and the circle crosses y = 3 and y = -3 at x = 12 and x = 20. The neighbours must stop at
    // 20, the crossings next to the shifted arc.
    contour[1].Set(ZeltGe::eArc, {14, -3}, {15, 0}, {14, 3});
    EXPECT_TRUE(Extend(contour, {5, 0}, {6, 0}));
    EXPECT_EQ(contour[1].GetSegmentType(), ZeltGe::eArc);
    EXPECT_THAT(contour[1].GetFirstPoint(), IsAt(20, -3));
    EXPECT_THAT(contour[1].GetCurveSecondPoint(), IsAt(21, 0));
    EXPECT_THAT(contour[1].GetCircleThirdPoint(), IsAt(20, 3));
    EXPECT_THAT(contour[2].GetFirstPoint(), IsAt(20, 3));
}

} // namespace
