#include "model/detail/SegmentBoxes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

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

SegmentBox SegmentBox::grownBy(double margin) const
{
    return {minX - margin, minY - margin, maxX + margin, maxY + margin};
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

double MarginFor(double tolerance, std::span<const SegmentBox> boxes)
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

/// `indices` in the order of their keys, and of themselves where their keys are equal.
template <class Key>
std::vector<int> SortedBy(const std::vector<int>& indices, Key key)
{
    std::vector<std::pair<double, int>> keyed;
    keyed.reserve(indices.size());
    for (const int index : indices)
        keyed.emplace_back(key(index), index);
    std::ranges::sort(keyed, [](const std::pair<double, int>& first, const std::pair<double, int>& second) {
        return first.first < second.first || (first.first == second.first && first.second < second.second);
    });
    std::vector<int> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [value, index] : keyed)
        sorted.push_back(index);
    return sorted;
}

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
    order.tame =
        SortedBy(order.tame, [&](int index) { return order.alongX ? boxes[index].minX : boxes[index].minY; });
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
/// ends of all boxes; one that starts within a given stretch is found in the list of its low end, among
/// the low ends marked as holding any. Together they give each passed box that overlaps a new one across
/// the sweep once. A box the sweep has left behind is taken out of its low end's list at once, and out of
/// the tree's nodes when a search meets it there. The lists are linked through arrays, so that filing a
/// box takes no memory of its own.
class ActiveBoxes
{
public:
    ActiveBoxes(const std::vector<Spans>& spans, const std::vector<int>& boxes)
        : m_spans(spans), m_lowLeaf(spans.size(), 0), m_nextAtLow(spans.size(), kNone),
          m_previousAtLow(spans.size(), kNone)
    {
        for (const int box : SortedBy(boxes, [&](int box) { return spans[box].crossLow; })) {
            if (m_crossLows.empty() || m_crossLows.back() != spans[box].crossLow)
                m_crossLows.push_back(spans[box].crossLow);
            m_lowLeaf[box] = m_crossLows.size() - 1;
        }
        m_leafCount = m_crossLows.size();
        m_nodeHeads.assign(2 * m_leafCount, kNone);
        m_firstAtLow.assign(m_leafCount, kNone);
        m_lowsHeld.assign((m_leafCount + kBitsInWord - 1) / kBitsInWord, 0);
    }

    void add(int box)
    {
        const Spans& span = m_spans[box];
        const std::size_t low = m_lowLeaf[box];
        std::size_t first = m_leafCount + low;
        std::size_t end = m_leafCount + leafAfter(span.crossHigh);
        for (; first < end; first /= 2, end /= 2) {
            if (first % 2 == 1)
                file(first++, box);
            if (end % 2 == 1)
                file(--end, box);
        }

        m_nextAtLow[box] = m_firstAtLow[low];
        if (m_firstAtLow[low] != kNone)
            m_previousAtLow[m_firstAtLow[low]] = box;
        m_firstAtLow[low] = box;
        m_lowsHeld[low / kBitsInWord] |= std::uint64_t{1} << (low % kBitsInWord);
    }

    void remove(int box)
    {
        const std::size_t low = m_lowLeaf[box];
        const int next = m_nextAtLow[box];
        const int previous = m_previousAtLow[box];
        if (next != kNone)
            m_previousAtLow[next] = previous;
        if (previous != kNone)
            m_nextAtLow[previous] = next;
        else
            m_firstAtLow[low] = next;
        if (m_firstAtLow[low] == kNone)
            m_lowsHeld[low / kBitsInWord] &= ~(std::uint64_t{1} << (low % kBitsInWord));
    }

    /// Calls `meet` with each box passed and still reaching `box` that overlaps it across the sweep.
    template <class Meet>
    void forEachOverlapping(int box, Meet meet)
    {
        const Spans& span = m_spans[box];
        const std::size_t low = m_lowLeaf[box];
        for (std::size_t node = m_leafCount + low; node >= 1; node /= 2)
            forEachReaching(node, span.sweepLow, meet);
        forEachStartingIn(low + 1, leafAfter(span.crossHigh), meet);
    }

private:
    static constexpr int kNone = -1;
    static constexpr std::size_t kBitsInWord = 64;

    struct Entry
    {
        int box;
        int next;
    };

    std::size_t leafAfter(double crossHigh) const
    {
        return static_cast<std::size_t>(std::ranges::upper_bound(m_crossLows, crossHigh) -
                                        m_crossLows.begin());
    }

    void file(std::size_t node, int box)
    {
        m_entries.push_back({box, m_nodeHeads[node]});
        m_nodeHeads[node] = static_cast<int>(m_entries.size()) - 1;
    }

    /// The boxes of `node` that reach `sweepLow`; the others are dropped from it.
    template <class Meet>
    void forEachReaching(std::size_t node, double sweepLow, Meet meet)
    {
        int* link = &m_nodeHeads[node];
        while (*link != kNone) {
            Entry& entry = m_entries[*link];
            if (m_spans[entry.box].sweepHigh < sweepLow) {
                *link = entry.next;
                continue;
            }
            meet(entry.box);
            link = &entry.next;
        }
    }

    /// The boxes whose low ends across the sweep are those of the leaves from `first` to `end`.
    template <class Meet>
    void forEachStartingIn(std::size_t first, std::size_t end, Meet meet) const
    {
        for (std::size_t word = first / kBitsInWord; word * kBitsInWord < end; ++word) {
            std::uint64_t held = m_lowsHeld[word];
            if (word == first / kBitsInWord)
                held &= ~std::uint64_t{0} << (first % kBitsInWord);
            while (held != 0) {
                const std::size_t low = word * kBitsInWord + static_cast<std::size_t>(std::countr_zero(held));
                if (low >= end)
                    return;
                for (int other = m_firstAtLow[low]; other != kNone; other = m_nextAtLow[other])
                    meet(other);
                held &= held - 1;
            }
        }
    }

    const std::vector<Spans>& m_spans;
    std::vector<double> m_crossLows;
    /// The leaf of each box's low end across the sweep.
    std::vector<std::size_t> m_lowLeaf;
    std::size_t m_leafCount = 0;
    std::vector<int> m_nodeHeads;
    std::vector<Entry> m_entries;
    std::vector<int> m_firstAtLow;
    std::vector<int> m_nextAtLow;
    std::vector<int> m_previousAtLow;
    std::vector<std::uint64_t> m_lowsHeld;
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
            // Tame boxes meet where they overlap.
            if (boxes[current].overlaps(boxes[tame[next]]))
                pairs.push_back(std::minmax(current, tame[next]));
        }
        looked += next - position - 1;
        if (looked > budget)
            return std::nullopt;
    }
    return pairs;
}

/// The boxes between two counts of the pairs found, against a limit on them.
constexpr std::size_t kBoxesBetweenCounts = 16;

/// The same, keeping the boxes that still reach the sweep by where they lie across it, so that a box is
/// paired only with those it meets. Nothing once it has found more than `most` pairs, counted every few
/// boxes.
std::optional<std::vector<std::pair<int, int>>> PairsAcrossSweep(const std::vector<SegmentBox>& boxes,
                                                                 const SweepOrder& order, std::size_t most)
{
    std::vector<Spans> spans;
    spans.reserve(boxes.size());
    for (const SegmentBox& box : boxes) {
        spans.push_back(order.alongX ? Spans{box.minX, box.maxX, box.minY, box.maxY}
                                     : Spans{box.minY, box.maxY, box.minX, box.maxX});
    }
    const std::vector<int> byHighEnd =
        SortedBy(order.tame, [&](int index) { return spans[index].sweepHigh; });

    std::vector<std::pair<int, int>> pairs;
    ActiveBoxes active(spans, order.tame);
    auto leaving = byHighEnd.begin();
    for (std::size_t position = 0; position < order.tame.size(); ++position) {
        const int current = order.tame[position];
        for (; leaving != byHighEnd.end() && spans[*leaving].sweepHigh < spans[current].sweepLow; ++leaving)
            active.remove(*leaving);
        active.forEachOverlapping(current, [&](int other) { pairs.push_back(std::minmax(current, other)); });
        active.add(current);
        if (position % kBoxesBetweenCounts == 0 && pairs.size() > most)
            return std::nullopt;
    }
    return pairs;
}

/// Looking along the sweep is the cheaper while the boxes beside each are few; beyond this many for each
/// box, the boxes are kept by where they lie across the sweep.
constexpr std::size_t kBoxesAlongSweepForEach = 12;

/// Whether `boxes` lie more than `mostDepth` deep, on average, over the box round them all: their areas
/// add up to more than that many times its own. Not where one is wild.
bool LieDeeperThan(const std::vector<SegmentBox>& boxes, double mostDepth)
{
    double areas = 0.0;
    double minX = HUGE_VAL;
    double minY = HUGE_VAL;
    double maxX = -HUGE_VAL;
    double maxY = -HUGE_VAL;
    for (const SegmentBox& box : boxes) {
        areas += (box.maxX - box.minX) * (box.maxY - box.minY);
        minX = std::min(minX, box.minX);
        minY = std::min(minY, box.minY);
        maxX = std::max(maxX, box.maxX);
        maxY = std::max(maxY, box.maxY);
    }
    // A wild box makes the areas no number, and so no deeper than anything.
    return areas > mostDepth * (maxX - minX) * (maxY - minY);
}

std::optional<std::vector<std::pair<int, int>>>
PairsOfTame(const std::vector<SegmentBox>& boxes, const SweepOrder& order, std::size_t most, double mostDepth)
{
    if (auto pairs = PairsAlongSweep(boxes, order, kBoxesAlongSweepForEach * order.tame.size()))
        return pairs;
    if (mostDepth < HUGE_VAL && LieDeeperThan(boxes, mostDepth))
        return std::nullopt;
    return PairsAcrossSweep(boxes, order, most);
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

std::optional<std::vector<std::pair<int, int>>> MeetingPairs(const std::vector<SegmentBox>& boxes,
                                                             std::size_t most)
{
    return MeetingPairs(boxes, most, HUGE_VAL);
}

std::optional<std::vector<std::pair<int, int>>> MeetingPairs(const std::vector<SegmentBox>& boxes,
                                                             std::size_t most, double mostDepth)
{
    const SweepOrder order = OrderForSweep(boxes);
    std::optional<std::vector<std::pair<int, int>>> pairs = PairsOfTame(boxes, order, most, mostDepth);
    if (pairs)
        AddPairsWithWild(boxes, order, *pairs);
    return pairs;
}

std::vector<std::pair<int, int>> MeetingPairs(const std::vector<SegmentBox>& boxes)
{
    return *MeetingPairs(boxes, std::numeric_limits<std::size_t>::max());
}

} // namespace ZeltShape
