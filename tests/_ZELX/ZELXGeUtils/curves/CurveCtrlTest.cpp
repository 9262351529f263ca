/*
 * Checks the static helpers of ZelxCurveCtrl, which read and move the characteristic points of a
 * line segment or circular arc, build arcs and circles from points, and turn curves into drawing
 * entities or solid hatches. Curves are handed over through the base class pointer, so the helpers
 * have to find out the kind themselves and refuse what they do not handle. Arcs are tried in
 * level, upright and tilted planes, since results that hold for the z axis alone would be of
 * little use.
 */
#include "KvDbArc.h"
#include "ZelxCurveCtrl.h"
#include "support/GeometryMatchers.h"

#include <memory>

using KvGe::kPi;

namespace {

using Ctrl = ZelxCurveCtrl;
using CurvePtr = std::unique_ptr<KvGeCurve3d>;
using EntityPtr = std::unique_ptr<KvDbEntity>;

/// Half circles of radius 5 about the origin: level in both senses, upright and tilted.
std::vector<KvGeCircArc3d> HalfCircles()
{
    std::vector<KvGeCircArc3d> arcs;
    for (const KvGeVector3d& normal :
         {KvGeVector3d(0, 0, 1), {0, 0, -1}, {1, 0, 0}, {0, -1, 0}, {1, 2, 3}, {2, -1, -1}})
        arcs.emplace_back(KvGePoint3d::kOrigin, normal, KvGeVector3d(3, -1, 2), 5, 0, kPi);
    return arcs;
}

KvGePoint3d Read(bool (*getter)(const KvGeCurve3d*, KvGePoint3d&), const KvGeCurve3d& curve)
{
    // A failed getter records a failure but does not end the test, and the point then keeps its
    // default value.
    KvGePoint3d point;
    EXPECT_TRUE(getter(&curve, point));
    return point;
}

TEST(CurveCtrl, ReadsTheCharacteristicPoints)
{
    const KvGeLineSeg3d line({1, 0, 0}, KvGePoint3d(9, 0, 0));
    EXPECT_THAT(Read(Ctrl::GetStartPoint, line), IsAt(1, 0, 0));
    // The mid-mid point lies a quarter of the way along: 1 + 8 / 4 = 3, against 5 for the middle.
    EXPECT_THAT(Read(Ctrl::GetMidMidPoint, line), IsAt(3, 0, 0));
    EXPECT_THAT(Read(Ctrl::GetMidPoint, line), IsAt(5, 0, 0));
    EXPECT_THAT(Read(Ctrl::GetEndPoint, line), IsAt(9, 0, 0));

    // A half circle of radius sqrt(2) about (0, 0, 7) from 45 to 225 degrees, so the quarter point
    // stands at 90 degrees and the middle at 135.
    const KvGeCircArc3d arc({1, 1, 7}, {-1, 1, 7}, {-1, -1, 7});
    EXPECT_THAT(Read(Ctrl::GetCenterPoint, arc), IsAt(0, 0, 7));
    EXPECT_THAT(Read(Ctrl::GetMidMidPoint, arc), IsAt(0, std::sqrt(2.0), 7));
    EXPECT_THAT(Read(Ctrl::GetMidPoint, arc), IsAt(-1, 1, 7));
    EXPECT_THAT(Read(Ctrl::GetEndPoint, arc), IsAt(-1, -1, 7));
}

TEST(CurveCtrl, RefusesOtherCurvesAndNull)
{
    KvGeLine3d unbounded;
    KvGePoint3d point;
    for (KvGeCurve3d* curve : std::vector<KvGeCurve3d*>{&unbounded, nullptr}) {
        EXPECT_FALSE(Ctrl::GetStartPoint(curve, point));
        EXPECT_FALSE(Ctrl::GetCenterPoint(curve, point));
        EXPECT_FALSE(Ctrl::GetMidPoint(curve, point));
        EXPECT_FALSE(Ctrl::SetEndPoint(curve, point));
        // Unlike SetEndPoint, these two answer true even for a null curve, so their result does
        // not tell whether anything was changed.
        EXPECT_TRUE(Ctrl::SetMidPoint(curve, point));
        EXPECT_TRUE(Ctrl::SetMidMidPoint(curve, point));
        EXPECT_EQ(Ctrl::CreateEntity(curve), nullptr);
        EXPECT_EQ(Ctrl::CreateFillEntity(curve), nullptr);
    }
}

TEST(CurveCtrl, MovesTheEndsOfALine)
{
    KvGeLineSeg3d line;
    EXPECT_TRUE(Ctrl::SetStartEndPoint(&line, {1, 1, 1}, {2, 2, 2}));
    // The other end must stay put: start 4 and end 2 have their middle at 3, and start 4 and end 8
    // have theirs at 6.
    EXPECT_TRUE(Ctrl::SetStartPoint(&line, {4, 4, 4}));
    EXPECT_THAT(line.midPoint(), IsAt(3, 3, 3));
    EXPECT_TRUE(Ctrl::SetEndPoint(&line, {8, 8, 8}));
    EXPECT_THAT(line.midPoint(), IsAt(6, 6, 6));
}

TEST(CurveCtrl, MovesTheEndsOfAnArcInItsOwnPlane)
{
    for (KvGeCircArc3d arc : HalfCircles()) {
        SCOPED_TRACE(testing::PrintToString(arc.normal()));
        // Captures a copy of the arc, so that the target points still come from the original
        // circle after the setters have changed the arc.
        const auto at = [circle = arc](double angle) { return circle.evalPoint(angle); };

        // Three times the point lies outside the circle in the same direction from the centre at
        // the origin. The end must come back onto the circle, with the radius still 5.
        EXPECT_TRUE(Ctrl::SetEndPoint(&arc, at(5) * 3));
        EXPECT_THAT(arc.endPoint(), IsAt(at(5)));
        EXPECT_TRUE(Ctrl::SetStartPoint(&arc, at(4)));
        EXPECT_THAT(arc.startPoint(), IsAt(at(4)));
        EXPECT_NEAR(arc.length(), 5, 1e-9);

        EXPECT_TRUE(Ctrl::SetStartEndPoint(&arc, at(2), at(-1)));
        EXPECT_THAT(arc.startPoint(), IsAt(at(2)));
        // The end at -1 comes before the start at 2, so the arc runs on to 2 pi - 1 and sweeps 2
        // pi - 3.
        EXPECT_NEAR(arc.length(), 5 * (2 * kPi - 3), 1e-9);
    }
}

TEST(CurveCtrl, ReshapesAnArcOnlyThroughAPointThatGivesACircle)
{
    KvGeCircArc3d arc({4, 0, 0}, {0, 4, 0}, {-4, 0, 0});
    // The ends (4, 0) and (-4, 0) stay. A centre (0, k) needs 16 + k * k = (2 - k) * (2 - k),
    // hence k = -3 and radius 5.
    Ctrl::SetMidPoint(&arc, {0, 2, 0});
    EXPECT_THAT(arc.center(), IsAt(0, -3, 0));

    // Neither call finds a circle, so the arc stays. The origin lies in line with both ends, and
    // (2, 1) lies in line with the start (4, 0) and the present middle (0, 2).
    Ctrl::SetMidPoint(&arc, {0, 0, 0});
    Ctrl::SetMidMidPoint(&arc, {2, 1, 0});
    EXPECT_THAT(arc.center(), IsAt(0, -3, 0));
    EXPECT_FALSE(arc.isClosed());

    // The start (4, 0), this point and the middle (0, 2) do define a circle, centred at (2, 1),
    // and the arc becomes that whole circle.
    Ctrl::SetMidMidPoint(&arc, {0, 0, 0});
    EXPECT_THAT(arc.center(), IsAt(2, 1, 0));
    EXPECT_TRUE(arc.isClosed());
}

TEST(CurveCtrl, CreatesCirclesAndArcsThroughThreePoints)
{
    const KvGePoint3d first(0, 5, 1);
    const KvGePoint3d second(5, 0, 1);
    const KvGePoint3d third(-5, 0, 1);
    KvGePoint3d center;
    double radius = 0.0;
    KvGeVector3d normal;
    double angle = 0.0;

    // From (0, 5) through (5, 0) to (-5, 0) the way is clockwise seen from above, which gives the
    // normal -z and a sweep of 90 + 180 degrees, or 1.5 pi.
    ASSERT_TRUE(Ctrl::CanCreateCircle(first, second, third, &center, &radius, &normal, &angle));
    EXPECT_THAT(center, IsAt(0, 0, 1));
    EXPECT_THAT(normal, IsAt(0, 0, -1));
    EXPECT_NEAR(radius, 5, 1e-12);
    EXPECT_NEAR(angle, 1.5 * kPi, 1e-12);

    EXPECT_NEAR(CurvePtr(Ctrl::CreateArc(first, second, third))->length(), 7.5 * kPi, 1e-12);
    const CurvePtr circle(Ctrl::CreateCircle(first, second, third));
    EXPECT_TRUE(circle->isClosed());
    // The second point lies a quarter turn after the first, so a circle that starts at the first
    // and keeps the sense has it as its mid-mid point.
    EXPECT_THAT(Read(Ctrl::GetMidMidPoint, *circle), IsAt(second));
}

TEST(CurveCtrl, PointsOnOneLineGiveNoCircle)
{
    const KvGePoint3d first(1, 1, 1);
    // Covers a second point equal to the first, one between the others on their line, and one
    // equal to the third.
    for (const KvGePoint3d& second : {first, KvGePoint3d(2, 2, 2), KvGePoint3d(9, 9, 9)}) {
        double radius = -1.0;
        EXPECT_FALSE(Ctrl::CanCreateCircle(first, second, {9, 9, 9}, nullptr, &radius));
        EXPECT_EQ(radius, -1.0);
        EXPECT_EQ(Ctrl::CreateArc(first, second, {9, 9, 9}), nullptr);
        EXPECT_EQ(Ctrl::CreateCircle(first, second, {9, 9, 9}), nullptr);
    }
}

TEST(CurveCtrl, EntityOfAnArcHasItsEndsInAnyPlane)
{
    // Compares points and normals in space rather than angles, so the check holds whatever axis
    // the entity counts its angles from.
    for (const KvGeCircArc3d& arc : HalfCircles()) {
        const EntityPtr entity(Ctrl::CreateEntity(&arc));
        const KvDbArc* drawn = KvDbArc::cast(entity.get());
        ASSERT_NE(drawn, nullptr);

        KvGePoint3d start;
        KvGePoint3d end;
        drawn->getStartPoint(start);
        drawn->getEndPoint(end);
        EXPECT_THAT(start, IsAt(arc.startPoint()));
        EXPECT_THAT(end, IsAt(arc.endPoint()));
        EXPECT_THAT(drawn->normal(), IsAt(arc.normal()));
    }
}

TEST(CurveCtrl, CircleAndLineBecomeTheirEntities)
{
    // The second argument is the diameter, so 10 gives radius 5. The temporary CurvePtr lives
    // until the end of the whole expression, long enough for CreateEntity to read the curve.
    const EntityPtr round(Ctrl::CreateEntity(CurvePtr(Ctrl::CreateCircle({1, 2, 3}, 10)).get()));
    const KvDbCircle* circle = KvDbCircle::cast(round.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->radius(), 5);
    EXPECT_THAT(circle->normal(), IsAt(0, 0, -1));

    const KvGeLineSeg3d line({1, 2, 3}, KvGePoint3d(4, 5, 6));
    const EntityPtr straight(Ctrl::CreateEntity(&line));
    ASSERT_NE(KvDbLine::cast(straight.get()), nullptr);
    EXPECT_THAT(KvDbLine::cast(straight.get())->endPoint(), IsAt(4, 5, 6));
}

TEST(CurveCtrl, FillIsASolidHatchWithTheCurveAsItsLoop)
{
    KvGeCircArc3d circle;
    const KvGeLineSeg3d line;
    const struct
    {
        const KvGeCurve3d* curve;
        KvDbHatch::HatchEdgeType edge;
    } cases[] = {{&circle, KvDbHatch::kCirArc}, {&line, KvDbHatch::kLine}};
    for (const auto& c : cases) {
        const std::unique_ptr<KvDbHatch> hatch(Ctrl::CreateFillEntity(c.curve));
        EXPECT_STREQ(hatch->patternName(), L"SOLID");
        EXPECT_EQ(hatch->patternType(), KvDbHatch::kPreDefined);
        EXPECT_TRUE(hatch->associative());
        // at() throws when a loop or an edge is absent, so an empty hatch fails the test instead
        // of reading beyond the end.
        EXPECT_EQ(hatch->loops().at(0).edges.at(0).type(), c.edge);
    }

    // A circle of radius 0 encloses nothing to fill, so no hatch comes back.
    circle.set(circle.center(), circle.normal(), 0);
    EXPECT_EQ(Ctrl::CreateFillEntity(&circle), nullptr);
}

} // namespace
