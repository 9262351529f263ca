/*
 * Checks solids, their bounding boxes and the helpers that move, wrap or inspect them, against
 * values that can be worked out by hand. Most tests start from a block spanning 10 x 20 x 30 from
 * the origin, or from an eight-sided drum of radius 10 and height 5 standing on it. Each test
 * builds its own solids, so an edit in one does not reach another.
 */
#include "support/KernelBodies.h"

using namespace ZeltGe;

TEST(MultiBody, WithoutASolidHasNoValidityAndNoMeasures)
{
    MultiBody body;
    KvDbExtents extents;
    BoundingBox box;
    EXPECT_FALSE(body.IsValid());
    EXPECT_EQ(body.GetBody(0), nullptr);

    // Asking for the single body of an empty MultiBody does not supply a solid, so the measures
    // still fail.
    body.SingleBody();
    EXPECT_FALSE(body.IsValid());
    EXPECT_FALSE(body.GetExtents(extents));
    EXPECT_FALSE(body.GetBoundingBox(box, KvGeMatrix3d::kIdentity));
}

TEST(MultiBody, MeasuresAndMovesAllItsBodies)
{
    MultiBody body = Block();
    body.AddBody(Body(Box({20, 0, 0}, {21, 1, 1})));
    // Mirroring at x = 0 sends the small box from x 20..21 to -21..-20. The volume stays positive
    // at 6000 + 1.
    body.Transform(KvGeMatrix3d::mirroring(KvGePlane({}, KvGeVector3d::kXAxis)));
    EXPECT_TRUE(body.IsValid());
    EXPECT_NEAR(body.GetVolume(), 6001, 1e-9);
    EXPECT_THAT(ExtentsOf(body).minPoint(), IsAt(-21, 0, 0));

    KvGePoint3d rearmost;
    KvGePoint3d foremost;
    // Points are ranked along (1, 1, 1) across both bodies: -21 + 0 + 0 is the least sum, 0 + 20 +
    // 30 the greatest.
    ASSERT_TRUE(body.GetFahrestPoints({1, 1, 1}, rearmost, foremost));
    EXPECT_THAT(rearmost, IsAt(-21, 0, 0));
    EXPECT_THAT(foremost, IsAt(0, 20, 30));
}

TEST(BoundingBox, WorksInALeftHandedFrameAndScalesAboutItsCentre)
{
    KvGeMatrix3d frame;
    // The frame's x axis is world Y and its y axis world X, which makes it left-handed. From the
    // origin (1, 2, 3) the block spans -2..18, -1..9 and -3..27 in it, so GetPoint(1, 0, 0.5) is
    // local (18, -1, 12), or world (0, 20, 15).
    frame.setCoordSystem({1, 2, 3}, KvGeVector3d::kYAxis, KvGeVector3d::kXAxis, KvGeVector3d::kZAxis);
    BoundingBox box;
    ASSERT_TRUE(Block().GetBoundingBox(box, frame));
    EXPECT_THAT(box.GetPoint(1, 0, 0.5), IsAt(0, 20, 15));
    EXPECT_DOUBLE_EQ(box.CalcSize({0, -3, 0}), 20);
    EXPECT_DOUBLE_EQ(box.CalcProjectedSize({0, 0, 2}), std::hypot(10, 20));

    // The centre stays and the half sizes double: in x, centre 8 and half size 10 become -12..28.
    box.Scale(2);
    std::array<double, 6> ranges{};
    box.GetRanges(ranges[0], ranges[1], ranges[2], ranges[3], ranges[4], ranges[5]);
    EXPECT_THAT(ranges, testing::ElementsAre(-12, 28, -6, 14, -18, 42));
    EXPECT_FALSE(Block().GetBoundingBox(box, KvGeMatrix3d::scaling(0)));
}

TEST(BoundingBox, CutsALineInTheLinesOrder)
{
    const BoundingBox box({{0, 0, 0}, {2, 4, 6}}, KvGeMatrix3d::translation({10, 0, 0}));
    KvGePoint3d entry;
    KvGePoint3d exit;
    // The line starts on the box's bottom and runs down, yet entry lies behind its start at z = 6,
    // so the line counts as endless both ways. The two misses that follow must leave entry and
    // exit as they are, because both are checked afterwards.
    ASSERT_TRUE(box.CutLine({{11, 1, 0}, -KvGeVector3d::kZAxis}, entry, exit));
    EXPECT_FALSE(box.CutLine({{9, 1, 0}, KvGeVector3d::kZAxis}, entry, exit));
    EXPECT_FALSE(box.CutLine({{0, 0, 1}, KvGeVector3d(1, 1, 0)}, entry, exit));
    EXPECT_THAT(entry, IsAt(11, 1, 6));
    EXPECT_THAT(exit, IsAt(11, 1, 0));
}

TEST(ConstBodyContainer, CopiesOnWrite)
{
    const MultiBody block = Block();
    ConstBodyContainer container(&block);
    EXPECT_EQ(&container.GetBody(), &block);

    // Until here the container only refers to the block. The first request for a working body
    // gives it one of its own, and the copy must part from it in the same way. Each scaling by 2
    // multiplies the volume by 8.
    container.GetWorkingBody().Transform(KvGeMatrix3d::scaling(2));
    ConstBodyContainer copy = container;
    copy.GetWorkingBody().Transform(KvGeMatrix3d::scaling(2));
    EXPECT_DOUBLE_EQ(block.GetVolume(), 6000);
    EXPECT_DOUBLE_EQ(container.GetBody().GetVolume(), 48000);
    EXPECT_DOUBLE_EQ(copy.GetBody().GetVolume(), 384000);
}

TEST(MoveToCSCenterScope, BringsFarBodiesHomeAndTakesThemBack)
{
    MultiBody far(Box({2e6, 0, 0}, {2e6 + 2, 2, 2}));
    {
        // Bodies are registered first and then moved together. The end of the scope moves them
        // back, so they have to outlive it.
        MoveToCSCenterScope scope(1e6);
        EXPECT_FALSE(scope.IsMoveRequired(Block()));
        EXPECT_TRUE(scope.IsMoveRequired(far));
        scope.AddBody(far);
        EXPECT_TRUE(scope.IsMoveRequired());
        scope.Move();
        EXPECT_THAT(ExtentsOf(far).minPoint(), IsAt(-1, -1, -1));
    }
    EXPECT_THAT(ExtentsOf(far).minPoint(), IsAt(2e6, 0, 0));
}

TEST(SurroundingsCreator, GrowsTheBoxOfItsBodies)
{
    ZeltSurroundingsCreator creator;
    MultiBody region;
    creator.SetDim(5);
    EXPECT_FALSE(creator.MakeSurroundings(region, ZeltSurroundingsCreator::eBox));

    creator.AddBody(Block());
    creator.AddBody(Drum());
    ASSERT_TRUE(creator.MakeSurroundings(region, ZeltSurroundingsCreator::eBox));
    // Block and drum together span -10..10, -10..20 and 0..30, and each side then moves out by 5.
    EXPECT_THAT(ExtentsOf(region).minPoint(), IsAt(-15, -15, -5));
    EXPECT_THAT(ExtentsOf(region).maxPoint(), IsAt(15, 25, 35));
}

TEST(TopView, RimChordsKnowTheirCircle)
{
    const MultiBody drum = Drum();
    // An edge belongs to one face, so a rim chord exists once in the cap and once in a side. The
    // test on the normal keeps the cap's.
    const auto rimAt = [&](double z) {
        return EdgesWhere(drum, [&](const Polykern::Edge& edge) {
            return edge.isOnCircle() && edge.point().z == z && edge.plane().normal.z != 0.0;
        });
    };
    const auto top = rimAt(5);
    const auto bottom = rimAt(0);
    ASSERT_EQ(top.size(), 8U);

    KvGeCircArc2d circle;
    // Tilted by one radian, the circle looks like an ellipse from above, so no circle is reported.
    EXPECT_FALSE(IsOnCircleInTopView(top[0], KvGeMatrix3d::rotation(1, KvGeVector3d::kXAxis), circle));
    ASSERT_TRUE(IsOnCircleInTopView(bottom[0], KvGeMatrix3d::translation({1, 2, 3}), circle));
    EXPECT_THAT(circle.center(), IsAt(1, 2));
    EXPECT_DOUBLE_EQ(circle.radius(), 10);
    // The bottom cap faces down, so its outline runs clockwise when seen from above.
    EXPECT_TRUE(circle.isClockWise());

    EXPECT_GT(DirHash(top[0]), 0);
    EXPECT_EQ(DirHash(top[0]), DirHash(top[5]));
    EXPECT_NE(DirHash(top[0]), DirHash(bottom[0]));
}

TEST(TopView, AChordThatWasCutShortEndsOnTheCircleAlongTheCut)
{
    MultiBody drum = Drum();
    ASSERT_TRUE(BodyGeomProcessor(&drum).Section({{6, 0, 0}, Polykern::Vector3d::kXDir}));
    const auto atTheCut = EdgesWhere(drum, [](const Polykern::Edge& edge) {
        return edge.plane().normal.z > 0.5 && std::abs(edge.point().x - 6) < 1e-9;
    });
    ASSERT_EQ(atTheCut.size(), 2U);

    for (const Polykern::Edge* edge : atTheCut) {
        KvGePoint2d moved;
        ASSERT_TRUE(MoveCircPointInTopView(edge, KvGeCircArc2d({0, 0}, 10), moved));
        // The cut at x = 6 ends on a chord, a little inside the circle. Sliding along the cut
        // reaches y = sqrt(100 - 36) = 8, with the sign of the side it started on.
        EXPECT_THAT(moved, IsAt(6, std::copysign(8, edge->point().y)));
    }
}
