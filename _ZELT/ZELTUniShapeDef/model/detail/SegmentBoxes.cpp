#include "model/detail/SegmentBoxes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <set>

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
/// boxes are the narrower; and the indices of the wild ones, which meet every box.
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

/// The extent of a box along the sweep and across it.
struct Spans
{
    double sweepLow;
    double sweepHigh;
    double crossLow;
    double crossHigh;
};

/// The boxes that the sweep has passed and that still reach it, found by where they lie across it.
///
/// A box that holds a given low end across the sweep is filed in the nodes of a segment tree over the low
/// ends of all boxes; one that starts within a given stretch is found in a set ordered by its low end.
/// Together they give each passed box that overlaps a new one across the sweep once. A box the sweep has
/// left behind is taken out of the set at once, and out of the tree's nodes when a search meets it there.
class ActiveBoxes
{
public:
    explicit ActiveBoxes(const std::vector<Spans>& spans) : m_spans(spans)
    {
        for (const Spans& span : spans)
            m_crossLows.push_back(span.crossLow);
        std::ranges::sort(m_crossLows);
        m_crossLows.erase(std::unique(m_crossLows.begin(), m_crossLows.end()), m_crossLows.end());
        m_leafCount = m_crossLows.size();
        m_nodes.resize(2 * m_leafCount);
    }

    void add(int box)
    {
        const Spans& span = m_spans[box];
        std::size_t first = m_leafCount + leafOf(span.crossLow);
        std::size_t end = m_leafCount + leafAfter(span.crossHigh);
        for (; first < end; first /= 2, end /= 2) {
            if (first % 2 == 1)
                m_nodes[first++].push_back(box);
            if (end % 2 == 1)
                m_nodes[--end].push_back(box);
        }
        m_byCrossLow.insert({span.crossLow, box});
    }

    void remove(int box) { m_byCrossLow.erase({m_spans[box].crossLow, box}); }

    /// Calls `meet` with each box passed and still reaching `box` that overlaps it across the sweep.
    template <class Meet>
    void forEachOverlapping(int box, Meet meet)
    {
        const Spans& span = m_spans[box];
        for (std::size_t node = m_leafCount + leafOf(span.crossLow); node >= 1; node /= 2)
            forEachReaching(m_nodes[node], span.sweepLow, meet);
        for (auto other = m_byCrossLow.upper_bound({span.crossLow, std::numeric_limits<int>::max()});
             other != m_byCrossLow.end() && other->first <= span.crossHigh; ++other)
            meet(other->second);
    }

private:
    std::size_t leafOf(double crossLow) const
    {
        return static_cast<std::size_t>(std::ranges::lower_bound(m_crossLows, crossLow) -
                                        m_crossLows.begin());
    }

    std::size_t leafAfter(double crossHigh) const
    {
        return static_cast<std::size_t>(std::ranges::upper_bound(m_crossLows, crossHigh) -
                                        m_crossLows.begin());
    }

    /// The boxes of `node` that reach `sweepLow`; the others are dropped from it.
    template <class Meet>
    void forEachReaching(std::vector<int>& node, double sweepLow, Meet meet)
    {
        for (std::size_t place = 0; place < node.size();) {
            if (m_spans[node[place]].sweepHigh < sweepLow) {
                node[place] = node.back();
                node.pop_back();
                continue;
            }
            meet(node[place]);
            ++place;
        }
    }

    const std::vector<Spans>& m_spans;
    std::vector<double> m_crossLows;
    std::size_t m_leafCount = 0;
    std::vector<std::vector<int>> m_nodes;
    std::set<std::pair<double, int>> m_byCrossLow;
};

/// The pairs of tame boxes that meet, found by looking along the sweep at the boxes that start within
/// each. Nothing once it has looked at more than `budget` boxes, as where many lie side by side.
std::optional<std::vector<std::pair<int, int>>> PairsAlongSweep(const std::vector<SegmentBox>& boxes,
                                                                const SweepOrder& order, std::size_t budget)
{
    const auto low = [&](int index) { return order.alongX ? boxes[index].minX : boxes[index].minY; };
    const auto high = [&](int index) { return order.alongX ? boxes[index].maxX : boxes[index].maxY; };
    const std::vector<int>& tame = order.tame;
    std::vector<std::pair<int, int>> pairs;
    std::size_t looked = 0;
    for (std::size_t position = 0; position < tame.size(); ++position) {
        const int current = tame[position];
        std::size_t next = position + 1;
        for (; next < tame.size() && low(tame[next]) <= high(current); ++next) {
            if (boxes[current].meets(boxes[tame[next]]))
                pairs.push_back(std::minmax(current, tame[next]));
        }
        looked += next - position - 1;
        if (looked > budget)
            return std::nullopt;
    }
    return pairs;
}

/// The same, keeping the boxes that still reach the sweep by where they lie across it, so that a box is
/// paired only with those it meets.
std::vector<std::pair<int, int>> PairsAcrossSweep(const std::vector<SegmentBox>& boxes,
                                                  const SweepOrder& order)
{
    std::vector<Spans> spans;
    spans.reserve(boxes.size());
    for (const SegmentBox& box : boxes) {
        spans.push_back(order.alongX ? Spans{box.minX, box.maxX, box.minY, box.maxY}
                                     : Spans{box.minY, box.maxY, box.minX, box.maxX});
    }
    std::vector<int> byHighEnd = order.tame;
    std::ranges::sort(byHighEnd, {}, [&](int index) { return spans[index].sweepHigh; });

    std::vector<std::pair<int, int>> pairs;
    ActiveBoxes active(spans);
    auto leaving = byHighEnd.begin();
    for (const int current : order.tame) {
        for (; leaving != byHighEnd.end() && spans[*leaving].sweepHigh < spans[current].sweepLow; ++leaving)
            active.remove(*leaving);
        active.forEachOverlapping(current, [&](int other) { pairs.push_back(std::minmax(current, other)); });
        active.add(current);
    }
    return pairs;
}

/// Looking along the sweep is the cheaper while the boxes beside each are few; beyond this many for each
/// box, the boxes are kept by where they lie across the sweep.
constexpr std::size_t kBoxesAlongSweepForEach = 16;

std::vector<std::pair<int, int>> PairsOfTame(const std::vector<SegmentBox>& boxes, const SweepOrder& order)
{
    if (auto pairs = PairsAlongSweep(boxes, order, kBoxesAlongSweepForEach * order.tame.size()))
        return std::move(*pairs);
    return PairsAcrossSweep(boxes, order);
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
    std::vector<std::pair<int, int>> pairs = PairsOfTame(boxes, order);
    AddPairsWithWild(boxes, order, pairs);
    return pairs;
}

} // namespace ZeltShape
