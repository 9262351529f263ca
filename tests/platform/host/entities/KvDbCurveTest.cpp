/*
 * Checks angles and extents of arcs and circles in planes other than the world's, and which loops
 * a hatch accepts.
 */
#include "KvDbArc.h"
#include "KvDbHatch.h"

#include <gtest/gtest.h>

using KvGe::kPi;

TEST(KvDbArc, AnglesAreMeasuredInItsOwnPlane)
{
    // With the normal -z the arc's own x axis is the world's -x, so it runs from 1.5 pi through x
    // = -2 to 0.5 pi.
    const KvDbArc arc({0, 0, 1}, -KvGeVector3d::kZAxis, 2, -kPi / 2, kPi / 2);
    KvGePoint3d start;
    KvDbExtents extents;
    arc.getStartPoint(start);
    arc.getGeomExtents(extents);

    EXPECT_NEAR(arc.startAngle(), 1.5 * kPi, 1e-12);
    EXPECT_NEAR(arc.endAngle(), 0.5 * kPi, 1e-12);
    EXPECT_EQ(start, KvGePoint3d(0, -2, 1));
    EXPECT_EQ(extents.minPoint(), KvGePoint3d(-2, -2, 1));
    EXPECT_EQ(extents.maxPoint(), KvGePoint3d(0, 2, 1));
}

TEST(KvDbCircle, TiltedExtentsTouchTheCircle)
{
    KvDbExtents extents;
    // The unit normal is (0, 0.6, 0.8), so the circle reaches 5 along x, 5 * 0.8 = 4 along y and 5
    // * 0.6 = 3 along z.
    KvDbCircle({0, 0, 0}, {0, 3, 4}, 5).getGeomExtents(extents);
    EXPECT_EQ(extents.minPoint(), KvGePoint3d(-5, -4, -3));
    EXPECT_EQ(extents.maxPoint(), KvGePoint3d(5, 4, 3));
}

TEST(KvDbHatch, KeepsLoopsThatHaveEdges)
{
    KvDbHatch hatch;
    EXPECT_EQ(hatch.appendLoop(KvDbHatch::kDefault, {}), Kvad::eInvalidInput);
    EXPECT_EQ(hatch.appendLoop(KvDbHatch::kDefault, {{KvGeCircArc3d()}, {KvDbLine()}}), Kvad::eOk);

    ASSERT_EQ(hatch.loops().size(), 1u);
    EXPECT_EQ(hatch.loops()[0].edges.at(0).type(), KvDbHatch::kCirArc);
    EXPECT_EQ(hatch.loops()[0].edges.at(1).type(), KvDbHatch::kLine);
}
