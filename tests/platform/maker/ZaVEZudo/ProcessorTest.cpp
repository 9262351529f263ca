/*
 * Checks the processors that edit solids in place through a pointer to a body. A test builds a
 * block of 10 by 20 by 30, hands its address to a processor, runs booleans, sections or colouring,
 * and then reads the body itself for volume, body count and edge colours. Expected volumes are
 * worked out by hand from boxes. The operation colour belongs to a processor, yet the global
 * default colour must read 0 again after a call.
 */
#include "support/KernelBodies.h"

using namespace ZeltGe;

namespace {

// A section removes the side the normal points to, so this plane keeps what lies below z = 10.
const Polykern::Plane kAbove10({0, 0, 10}, Polykern::Vector3d::kZDir);

std::size_t HalfEdgesOfColor(const MultiBody& body, Polykern::Color color)
{
    // An edge between two faces counts twice, once from each face.
    return EdgesWhere(body, [&](const Polykern::Edge& edge) { return edge.color() == color; }).size();
}

} // namespace

TEST(BodyGeomProcessor, CombinesEveryBodyWithEveryTool)
{
    const struct
    {
        BoolOperation operation;
        double volume;
        int bodies;
    } cases[] = {
        {eUnite, 9600, 1},
        {eSubtract, 4800, 1},
        {eIntersect, 1201, 2},
    };
    // Overlaps the block by 1 in x: uniting gives 6000 + 4200 - 600 = 9600, subtracting leaves 8 *
    // 20 * 30 = 4800.
    MultiBody tool(Box({9, 0, 0}, {16, 20, 30}));
    tool.AddBody(Body(Box({0, 0, 0}, {1, 20, 30})));
    for (const auto& c : cases) {
        MultiBody body = Block();
        // Lies wholly inside the first tool, so intersecting gives 1200 + 1. The block's two
        // separate slices still count as one body, hence 2.
        body.AddBody(Body(Box({12, 1, 1}, {13, 2, 2})));
        ASSERT_TRUE(BodyGeomProcessor(&body).BoolOper(tool, c.operation));
        EXPECT_TRUE(body.IsValid());
        EXPECT_NEAR(body.GetVolume(), c.volume, 1e-6);
        EXPECT_EQ(body.BodyCount(), c.bodies);
    }
}

TEST(BodyGeomProcessor, EmptyOperandsAndResultsAreOrdinary)
{
    MultiBody body;
    BodyGeomProcessor processor(&body);
    EXPECT_TRUE(processor.BoolOper(Block(), eUnite));
    EXPECT_TRUE(processor.BoolOper(MultiBody(), eSubtract));
    EXPECT_DOUBLE_EQ(body.GetVolume(), 6000);
    // The tool is the very body being changed, so the operation must cope with both being one
    // object.
    EXPECT_TRUE(processor.BoolOper(body, eSubtract));
    EXPECT_EQ(body.BodyCount(), 0);
}

TEST(BodyGeomProcessor, AFailureChangesNothing)
{
    MultiBody body = Block();
    BodyGeomProcessor processor(&body);
    processor.SetOperationColor(5);
    EXPECT_FALSE(processor.BoolOper(Drum(), static_cast<BoolOperation>(3)));
    EXPECT_FALSE(processor.Section(Polykern::Plane()));
    EXPECT_FALSE(processor.LocalSection(Polykern::Plane(), {}));
    EXPECT_DOUBLE_EQ(body.GetVolume(), 6000);
    EXPECT_EQ(Polykern::gDefaultColor, 0U);
}

TEST(BodyGeomProcessor, TheFilterLeavesBodiesOutOnBothSides)
{
    MultiBody body = Block();
    body.AddBody(Body(Box({20, 0, 0}, {21, 1, 30}), 1));
    MultiBody tool(Box({0, 0, 10}, {30, 20, 30}));
    // Were this tool not filtered out, it would take another 1000 from the block. The filtered
    // body of 30 stays whole.
    tool.AddBody(Body(Box({0, 0, 0}, {30, 20, 5}), 1));

    BodyGeomProcessor processor(&body);
    processor.SetBodyFilter(AttrBodyFilter(0, 1));
    ASSERT_TRUE(processor.BoolOper(tool, eSubtract));
    EXPECT_NEAR(body.GetVolume(), 2000 + 30, 1e-6);
}

TEST(BodyGeomProcessor, FaceLiftingLeavesNoSkin)
{
    for (const auto& [lifts, height] : {std::pair(false, 30.0), std::pair(true, 10.0)}) {
        MultiBody body = Block();
        BodyGeomProcessor processor(&body);
        processor.SetFaceLifting(lifts);
        // The tool stops 5e-4 short of the side x = 0 and of the top. Without lifting, a skin that
        // thin survives and the height stays 30.
        ASSERT_TRUE(processor.BoolOper(MultiBody(Box({5e-4, -1, 10}, {11, 21, 30 - 5e-4})), eSubtract));
        EXPECT_THAT(ExtentsOf(body).maxPoint(), IsAt(10, 20, height));
    }
}

TEST(BodyGeomProcessor, WhatAnOperationMakesTakesItsColour)
{
    MultiBody body = Block();
    BodyGeomProcessor processor(&body);
    processor.SetOperationColor(5);
    ASSERT_TRUE(processor.BoolOper(MultiBody(Box({-1, -1, 10}, {11, 21, 31})), eSubtract));
    // The cut makes one new top face; its four edges have two half-edges each.
    EXPECT_EQ(HalfEdgesOfColor(body, 5), 8U);
    EXPECT_EQ(Polykern::gDefaultColor, 0U);

    processor.SetOperationColor(3);
    processor.Colorize(KvGePlane());
    EXPECT_EQ(HalfEdgesOfColor(body, 3), 8U);
    EXPECT_EQ(HalfEdgesOfColor(body, 5), 8U);
}

TEST(BodyGeomProcessor, ALocalSectionTakesOnlyTheNearestLegOfAFork)
{
    MultiBody fork = Block();
    fork.SingleBody().PolykernBody() -= Box({2, 0, 5}, {7, 20, 30});
    const struct
    {
        KvGePoint3d point;
        double volume;
    } cases[] = {
        {{1, 1, 20}, 3500 - 800},
        {{5, 10, 0}, 3500 - 1200},
        {{4, 10, 15}, 3500 - 800},
    };
    for (const auto& c : cases) {
        MultiBody body = fork;
        ASSERT_TRUE(BodyGeomProcessor(&body).LocalSection(kAbove10, c.point));
        EXPECT_TRUE(body.IsValid());
        EXPECT_NEAR(body.GetVolume(), c.volume, 1e-6);
    }

    ASSERT_TRUE(BodyGeomProcessor(&fork).Section(kAbove10));
    EXPECT_NEAR(fork.GetVolume(), 1500, 1e-6);
}

TEST(ABodyProcessor, AssignmentCopiesTheBodySoThatASlabCanBeCutOut)
{
    Polykern::Body body = Box({0, 0, 0}, {10, 20, 30});
    Polykern::Body upper;
    ABodyProcessor processor(&body);
    ABodyProcessor upperProcessor(&upper);
    // Copies the box into `upper` and must come before the cuts. Afterwards one keeps z below 10
    // and the other z above 15, 2000 + 3000.
    upperProcessor = processor;

    EXPECT_FALSE(processor.Section(Polykern::Plane()));
    EXPECT_TRUE(processor.Section(kAbove10));
    EXPECT_TRUE(upperProcessor.Section({{0, 0, 15}, -Polykern::Vector3d::kZDir}));
    EXPECT_TRUE(processor.Unite(upper));
    EXPECT_NEAR(body.volume(), 5000, 1e-6);
}
