/*
 * Computes the axis of a bent bar in plan from its corner points. Build drops the points to 2D,
 * sets a circle at each one, lays tangents between neighbouring circles, shifts them by half the
 * bar and closes the row with a cap at both ends. Where consecutive lines cross, an axis point
 * results, at the level of the first input point. The helpers rely on Build having turned away
 * fewer than two points.
 */
#include "detail/ZelrBentAxis.h"

#include "KvGeAngles.h"
#include "KvGeConversions.h"
#include "ZELTJobSettings.h"

#include <cmath>

using namespace Zelr;

namespace {

/// Of two unit vectors; the zero vector for opposite ones.
KvGeVector2d Bisector(const KvGeVector2d& first, const KvGeVector2d& second)
{
    // Opposite vectors, as at a point on a straight run, add up to zero, which has no direction to
    // normalise. The zero vector leaves the circle's centre on the point itself.
    return first.isEqualTo(-second) ? KvGeVector2d() : (first + second).normal();
}

/// From an end of the bar towards the centre of its circle. `inward` points along the bar.
KvGeVector2d TowardsEndCircle(const KvGeVector2d& inward, double hookAngle)
{
    const double turn = std::abs(hookAngle) + ZELR_EPSILON().vector;
    // A hook of a half turn or more folds back along the bar, so its circle lies straight inward.
    if (turn <= 0.0 || turn >= KvGe::kPi)
        return inward;

    // With `inward` (1, 0) and a hook of 90 degrees, `hook` becomes (0, -1) and the centre lies
    // towards (0.71, -0.71). An angle of 0 gives opposite vectors and so no shift.
    KvGeVector2d hook = -inward;
    return Bisector(hook.rotateBy(hookAngle), inward);
}

Side SideAtEnd(double hookAngle)
{
    return hookAngle > ZELR_EPSILON().vector ? Side::Left : Side::Right;
}

/// The outside of the bend; the left where the centres lie in one line.
Side SideAtBend(const Circle& before, const Circle& bend, const Circle& after)
{
    const bool turnsLeft = (bend.center - before.center).crossProduct(after.center - before.center) > 0.0;
    return turnsLeft ? Side::Right : Side::Left;
}

/// Two parallel lines in a row give no corner.
std::vector<KvGePoint3d> CornerPoints(const std::vector<KvGeLine2d>& lines, double level)
{
    std::vector<KvGePoint3d> corners;
    // Four points give 4 circles, 3 tangents and 2 caps, so 5 lines and up to 4 corners.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        KvGePoint2d corner;
        if (lines[index - 1].intersectWith(lines[index], corner))
            corners.push_back(KvGe::to3d(corner, level));
    }
    return corners;
}

} // namespace

ZelrBentAxis::ZelrBentAxis(ZelrHwIData bar, double bendDiameter, double endDiameter)
    : m_halfBarValue(bar.Get(Steel::kRealDiameter) / 2), m_halfInnerValue(bendDiameter / 2),
      m_halfEndValue(endDiameter / 2), m_startAngle(bar.Get(Hooks::kStartAngle)),
      m_endAngle(bar.Get(Hooks::kEndAngle))
{}

std::optional<std::vector<KvGePoint3d>> ZelrBentAxis::Build(const std::vector<KvGePoint3d>& points,
                                                            const std::vector<double>& values) const
{
    if (points.size() < 2)
        return std::vector<KvGePoint3d>();
    if (values.size() < points.size())
        return std::nullopt;

    std::vector<KvGePoint2d> planPoints;
    planPoints.reserve(points.size());
    for (const KvGePoint3d& point : points)
        planPoints.push_back(KvGe::to2d(point));

    const std::optional<std::vector<KvGeLine2d>> lines = TangentLines(BendCircles(planPoints, values));
    if (!lines)
        return std::nullopt;
    return CornerPoints(*lines, points.front().z);
}

void ZelrBentAxis::WriteAxis(const std::vector<KvGePoint3d>& axis, ZelrHwIData bar)
{
    bar.SetList(Polygon::kPoint, axis);
}

std::vector<Circle> ZelrBentAxis::BendCircles(const std::vector<KvGePoint2d>& points,
                                              const std::vector<double>& values) const
{
    const auto direction = [&](std::size_t from, std::size_t to) {
        return (points[to] - points[from]).normal();
    };
    // With a half value of 20, a value of 10 and a half bar of 5, the centre lies 15 from the
    // point and the radius is 25.
    const auto circleAt = [&](std::size_t index, const KvGeVector2d& towardsCenter, double halfValue) {
        return Circle{points[index] + towardsCenter * (halfValue - values[index] / 2),
                      halfValue + m_halfBarValue};
    };

    const std::size_t last = points.size() - 1;
    std::vector<Circle> circles{circleAt(0, TowardsEndCircle(direction(0, 1), m_startAngle), m_halfEndValue)};
    for (std::size_t index = 1; index < last; ++index) {
        const KvGeVector2d inside = Bisector(direction(index, index - 1), direction(index, index + 1));
        circles.push_back(circleAt(index, inside, m_halfInnerValue));
    }
    // The end angle is negated because `inward` runs against the bar here. Equal signs at both
    // ends then bend to the same side of the bar.
    circles.push_back(
        circleAt(last, TowardsEndCircle(direction(last, last - 1), -m_endAngle), m_halfEndValue));
    return circles;
}

/// The start cap, the tangents moved to their left by half the bar, and the end cap.
std::optional<std::vector<KvGeLine2d>> ZelrBentAxis::TangentLines(const std::vector<Circle>& circles) const
{
    const std::size_t last = circles.size() - 1;
    std::vector<KvGeLine2d> lines;
    Side side = SideAtEnd(m_startAngle);
    for (std::size_t next = 1; next <= last; ++next) {
        // The last circle has no successor to judge a bend by, so the end hook decides and `next +
        // 1` stays in range.
        const Side nextSide = next == last ? SideAtEnd(m_endAngle)
                                           : SideAtBend(circles[next - 1], circles[next], circles[next + 1]);
        std::optional<KvGeLine2d> line = TangentLine(circles[next - 1], circles[next], side, nextSide);
        if (!line)
            return std::nullopt;

        line->translateBy(line->direction().perpVector() * m_halfBarValue);
        lines.push_back(*line);
        // The next tangent must leave this circle on the side where the last one reached it.
        side = nextSide;
    }

    lines.insert(lines.begin(), Cap(lines.front(), circles[0], circles[1]));
    lines.push_back(Cap(lines.back(), circles[last], circles[last - 1]));
    return lines;
}

/// The line across `line` beyond the circle at the bar's end.
KvGeLine2d ZelrBentAxis::Cap(const KvGeLine2d& line, const Circle& end, const Circle& neighbour) const
{
    const bool pointsInward = line.direction().dotProduct(neighbour.center - end.center) > 0.0;
    const KvGeVector2d outward = pointsInward ? -line.direction() : line.direction();
    // With a half end value of 20 and a half bar of 5 the cap lies 30 from the centre, half a bar
    // beyond the circle's radius of 25.
    return {end.center + outward * (m_halfEndValue + 2 * m_halfBarValue), outward.perpVector()};
}
