#include "model/detail/SegmentBoxes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZeltShape {

namespace {

/// The share of a coordinate by which rounding may move where a test finds two segments to meet.
constexpr double kRelativeRounding = 1e-9;

SegmentBox BoxOfPoints(std::initializer_list<KvGePoint2d> points)
{
    SegmentBox box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    bool isWild = false;
    for (const KvGePoint2d& point : points) {
        isWild = isWild || std::isnan(point.x) || std::isnan(point.y);
        box.minX = std::min(box.minX, point.x);
        box.minY = std::min(box.minY, point.y);
        box.maxX = std::max(box.maxX, point.x);
        box.maxY = std::max(box.maxY, point.y);
    }
    if (isWild)
        return {NAN, NAN, NAN, NAN};
    return box;
}

} // namespace

bool SegmentBox::isWild() const
{
    return std::isnan(minX) || std::isnan(minY) || std::isnan(maxX) || std::isnan(maxY);
}

SegmentBox SegmentBox::grownBy(double margin) const
{
    return {minX - margin, minY - margin, maxX + margin, maxY + margin};
}

bool SegmentBox::meets(const SegmentBox& other) const
{
    if (isWild() || other.isWild())
        return true;
    return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
}

SegmentBox BoxOf(const KvGeLineSeg2d& line)
{
    return BoxOfPoints({line.startPoint(), line.endPoint()});
}

SegmentBox BoxOf(const KvGeCircArc2d& arc)
{
    // Points found on a flat arc lie within the rounding of coordinates as large as its far centre.
    const KvGePoint2d centre = arc.center();
    const double rounding = kRelativeRounding * (centre.asVector().length() + std::abs(arc.radius()));

    const KvGeInterval span = arc.interval();
    const double sweep = span.upperBound() - span.lowerBound();
    if (!(std::abs(sweep) <= std::numbers::pi)) {
        const KvGeVector2d reach(arc.radius(), arc.radius());
        return BoxOfPoints({centre - reach, centre + reach}).grownBy(rounding);
    }

    const KvGePoint2d start = arc.startPoint();
    const KvGePoint2d end = arc.endPoint();
    const KvGeVector2d rise = arc.evalPoint(span.lowerBound() + sweep / 2.0) - (start + (end - start) / 2.0);
    return BoxOfPoints({start, end, start + rise, end + rise}).grownBy(rounding);
}

double MarginFor(double tolerance, const std::vector<SegmentBox>& boxes)
{
    double size = 1.0;
    for (const SegmentBox& box : boxes) {
        for (const double coordinate : {box.minX, box.minY, box.maxX, box.maxY}) {
            if (std::isfinite(coordinate))
                size = std::max(size, std::abs(coordinate));
        }
    }
    return 2.0 * std::max(tolerance, 0.0) + kRelativeRounding * size;
}

std::vector<SegmentBox> Grown(std::vector<SegmentBox> boxes, double tolerance)
{
    const double margin = MarginFor(tolerance, boxes);
    for (SegmentBox& box : boxes)
        box = box.grownBy(margin);
    return boxes;
}

namespace {

/// The indices of the boxes that a sweep can order, sorted by their low ends along the axis on which the
/// boxes are the narrower, so that fewer lie side by side; and the indices of the wild ones, which meet
/// every box.
struct SweepOrder
{
    std::vector<int> tame;
    std::vector<int> wild;
    bool alongX = true;
};

SweepOrder OrderForSweep(const std::vector<SegmentBox>& boxes)
{
    SweepOrder order;
    double widths = 0.0;
    double heights = 0.0;
    for (int index = 0; index < static_cast<int>(boxes.size()); ++index) {
        const SegmentBox& box = boxes[index];
        if (box.isWild()) {
            order.wild.push_back(index);
            continue;
        }
        order.tame.push_back(index);
        widths += box.maxX - box.minX;
        heights += box.maxY - box.minY;
    }
    order.alongX = !(heights < widths);
    const auto low = [&](int index) { return order.alongX ? boxes[index].minX : boxes[index].minY; };
    std::ranges::sort(order.tame, [&](int first, int second) {
        return low(first) < low(second) || (low(first) == low(second) && first < second);
    });
    return order;
}

void AddPairsOfTame(const std::vector<SegmentBox>& boxes, const SweepOrder& order,
                    std::vector<std::pair<int, int>>& pairs)
{
    const auto low = [&](int index) { return order.alongX ? boxes[index].minX : boxes[index].minY; };
    const auto high = [&](int index) { return order.alongX ? boxes[index].maxX : boxes[index].maxY; };
    const std::vector<int>& tame = order.tame;
    for (std::size_t position = 0; position < tame.size(); ++position) {
        const int current = tame[position];
        for (std::size_t next = position + 1; next < tame.size() && low(tame[next]) <= high(current);
             ++next) {
            if (boxes[current].meets(boxes[tame[next]]))
                pairs.push_back(std::minmax(current, tame[next]));
        }
    }
}

/// A wild box meets every other; a pair of two wild ones is added once.
void AddPairsWithWild(const std::vector<SegmentBox>& boxes, const SweepOrder& order,
                      std::vector<std::pair<int, int>>& pairs)
{
    for (const int current : order.wild) {
        for (int other = 0; other < static_cast<int>(boxes.size()); ++other) {
            if (other != current && (!boxes[other].isWild() || other > current))
                pairs.push_back(std::minmax(current, other));
        }
    }
}

} // namespace

std::vector<std::pair<int, int>> MeetingPairs(const std::vector<SegmentBox>& boxes)
{
    const SweepOrder order = OrderForSweep(boxes);
    std::vector<std::pair<int, int>> pairs;
    AddPairsOfTame(boxes, order, pairs);
    AddPairsWithWild(boxes, order, pairs);
    return pairs;
}

} // namespace ZeltShape
