/*
 * Checks how a spatial transform acts on plan data: points, angles and numbered footholds. One
 * table row describes each transform, and every row starts from the same point (1, 2), angle 0.5
 * and set of footholds.
 */
#include "ZelxTransformUtil.h"
#include "support/GeometryMatchers.h"

namespace {

KvGeMatrix3d MirrorAlong(const KvGeVector3d& normal)
{
    return KvGeMatrix3d::mirroring(KvGePlane(KvGePoint3d::kOrigin, normal));
}

// Mirroring along z leaves the plan alone, so it does not count as a mirror. Footholds lie in rows
// of three: mirroring along x swaps 0 with 2, and along y the outer rows, while 9 stays. The
// slanted mirror line runs along (2, 1), so an angle a becomes twice the line's angle less a, that
// is atan2(4, 3) - 0.5. Its footholds change as for the y mirror.
TEST(TransformUtil, TellsWhatBecomesOfPlanData)
{
    const std::vector<long> unchanged = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const struct
    {
        KvGeMatrix3d transform;
        bool isMirror, isTranslation;
        KvGePoint2d point;
        double angle;
        std::vector<long> footholds;
    } cases[] = {
        {KvGeMatrix3d::translation({10, 20, 30}), false, true, {11, 22}, 0.5, unchanged},
        {KvGeMatrix3d::rotation(KvGe::kHalfPi, {0, 0, 1}),
         false,
         false,
         {-2, 1},
         0.5 + KvGe::kHalfPi,
         unchanged},
        {MirrorAlong({0, 0, 1}), false, false, {1, 2}, 0.5, unchanged},
        {MirrorAlong({1, 0, 0}), true, false, {-1, 2}, -0.5, {2, 1, 0, 5, 4, 3, 8, 7, 6, 9}},
        {MirrorAlong({0, 1, 0}), true, false, {1, -2}, -0.5, {6, 7, 8, 3, 4, 5, 0, 1, 2, 9}},
        {MirrorAlong({-1, 2, 0}),
         true,
         false,
         {2.2, -0.4},
         std::atan2(4, 3) - 0.5,
         {6, 7, 8, 3, 4, 5, 0, 1, 2, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const ZelxTransformUtil util(c.transform);
        EXPECT_EQ(util.IsMirror(), c.isMirror);
        EXPECT_EQ(util.IsTranslation(), c.isTranslation);

        KvGePoint2d point(1, 2);
        util.TransformPoint(point);
        EXPECT_THAT(point, IsAt(c.point));

        double angle = 0.5;
        util.TransformAngle(angle);
        EXPECT_NEAR(angle, c.angle, 1e-12);

        std::vector<long> footholds = unchanged;
        for (long& foothold : footholds)
            util.TransformFoothold(foothold);
        EXPECT_EQ(footholds, c.footholds);

        // For one-dimensional positions any plan mirror swaps 0 and 2, whatever its line, and the
        // middle stays.
        long sides[] = {0, 1, 2};
        util.TransformHorizontalFoothold(sides[0]);
        util.TransformHorizontalFoothold(sides[1]);
        util.TransformAxisPosition(sides[2]);
        EXPECT_THAT(sides, testing::ElementsAre(c.isMirror ? 2 : 0, 1, c.isMirror ? 0 : 2));
    }
}

} // namespace
