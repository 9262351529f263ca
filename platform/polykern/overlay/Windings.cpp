#include "PolykernOverlay.h"

#include "detail/FlatBox.h"
#include "detail/HeightBands.h"
#include "detail/OverlayArcs.h"
#include "detail/SameWeights.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <tuple>

namespace Polykern {
namespace {

constexpr int kNoCycle = -1;

/// A half-edge as it leaves its point. Spokes along the same chord come in the order of their half-edges.
struct Spoke
{
    int point;
    int halfEdge;
    double heading;

    bool operator<(const Spoke& other) const
    {
        return std::tie(point, heading, halfEdge) < std::tie(other.point, other.heading, other.halfEdge);
    }
};

/// Grows with the angle of `step`, from -2 just below the negative x axis to 2 on it.
double headingOf(const Point2d& step)
{
    const double rise = step.y / (std::abs(step.x) + std::abs(step.y));
    if (step.x >= 0.0)
        return rise;
    return step.y >= 0.0 ? 2.0 - rise : -2.0 - rise;
}

/// A sort that stays within its range even if rounding makes the order contradict itself.
template <class Iterator, class Order>
void sortByInsertion(Iterator first, Iterator end, Order isBefore)
{
    for (Iterator next = first; next != end; ++next) {
        for (Iterator place = next; place != first && isBefore(*place, *(place - 1)); --place)
            std::iter_swap(place, place - 1);
    }
}

void addTimes(OverlayWeights& sum, const OverlayWeights& weights, int factor)
{
    for (std::size_t channel = 0; channel < sum.size(); ++channel)
        sum[channel] += factor * weights[channel];
}

/// The same point, or arc, turned a quarter clockwise: a ray cast left from the turned point is one cast
/// down from the point.
Point2d quarterTurned(const Point2d& point)
{
    return {point.y, -point.x};
}

Arc2d quarterTurned(const Arc2d& arc)
{
    return {quarterTurned(arc.from), quarterTurned(arc.to), arc.bulge};
}

} // namespace

/// Segments filed under the span of their chords along one axis, so that a ray cast along the other, left
/// or down from a point, meets only those filed where it starts. Many are filed along x if they span a
/// smaller share of the whole that way, and so reach fewer bands: rays across a row of loops along x are
/// cast down, not along the row. Few are filed under their heights. The segments set aside are filed along
/// the same axis, where there are many; a ray meets a segment only where its chord spans the ray's start.
class RayBands
{
public:
    RayBands(const OverlayInput& graph, std::span<const OverlaySegment> setAside)
        : m_graph(graph), m_runsDown(graph.segments.size() > kFewSegments && spansLessAlongX()),
          m_bands(bandsAlong(graph.segments))
    {
        if (setAside.size() > kFewSegments)
            m_setAsideBands.emplace(bandsAlong(setAside));
    }

    bool runsDown() const { return m_runsDown; }
    std::span<const int> itemsAt(const Point2d& point) const { return m_bands.itemsAt(heightOf(point)); }

    /// Whether the segments set aside are filed, and `setAsideAt` tells those that a ray may meet.
    bool filesSetAside() const { return m_setAsideBands.has_value(); }
    std::span<const int> setAsideAt(const Point2d& point) const
    {
        return m_setAsideBands->itemsAt(heightOf(point));
    }

private:
    static constexpr std::size_t kFewSegments = 256;
    /// The shares are told apart well enough from a run of so many segments in every so many. A run takes
    /// in every side of a rectangle, where a segment in every few could meet the bottom sides alone of a
    /// whole grid of them.
    static constexpr std::size_t kSampleRun = 4;
    static constexpr std::size_t kSampleStep = 32;

    double heightOf(const Point2d& point) const { return m_runsDown ? point.x : point.y; }

    HeightBands bandsAlong(std::span<const OverlaySegment> segments) const
    {
        const double Point2d::*coordinate = m_runsDown ? &Point2d::x : &Point2d::y;
        return HeightBands(static_cast<int>(segments.size()), [&](int segment) {
            const double from = m_graph.points[segments[segment].from].*coordinate;
            const double to = m_graph.points[segments[segment].to].*coordinate;
            return std::pair(std::min(from, to), std::max(from, to));
        });
    }

    bool spansLessAlongX() const
    {
        FlatBox bounds;
        Point2d spans;
        const std::size_t count = m_graph.segments.size();
        for (std::size_t first = 0; first < count; first += kSampleStep) {
            for (std::size_t index = first; index < std::min(first + kSampleRun, count); ++index) {
                const OverlaySegment& segment = m_graph.segments[index];
                const Point2d& from = m_graph.points[segment.from];
                const Point2d& to = m_graph.points[segment.to];
                bounds.add(from);
                spans = spans + Point2d{std::abs(to.x - from.x), std::abs(to.y - from.y)};
            }
        }
        const Point2d range = bounds.high - bounds.low;
        const double infinity = std::numeric_limits<double>::infinity();
        const double shareAlongX = range.x > 0.0 ? spans.x / range.x : infinity;
        const double shareAlongY = range.y > 0.0 ? spans.y / range.y : infinity;
        return shareAlongX < shareAlongY;
    }

    const OverlayInput& m_graph;
    bool m_runsDown;
    HeightBands m_bands;
    std::optional<HeightBands> m_setAsideBands;
};

std::vector<int> PlanarOverlay::linkHalfEdges()
{
    std::vector<Spoke> spokes(2 * m_graph.segments.size());
    for (int halfEdge = 0; halfEdge < std::ssize(spokes); ++halfEdge)
        spokes[halfEdge] = {startOf(halfEdge), halfEdge,
                            headingOf(pointOf(halfEdge ^ 1) - pointOf(halfEdge))};
    std::sort(spokes.begin(), spokes.end());

    const auto isCurvedSpoke = [&](const Spoke& spoke) {
        return m_graph.segments[spoke.halfEdge / 2].bulge != 0.0;
    };
    const auto isBefore = [&](const Spoke& first, const Spoke& second) {
        return leavesBefore(arcAlong(first.halfEdge), arcAlong(second.halfEdge));
    };

    m_next.resize(spokes.size());
    std::vector<int> topmost;
    topmost.reserve(m_graph.segments.size());
    for (auto first = spokes.begin(); first != spokes.end();) {
        const auto end = std::find_if(first, spokes.end(),
                                      [&](const Spoke& spoke) { return spoke.point != first->point; });
        const bool isCurved = std::any_of(first, end, isCurvedSpoke);
        const bool isCurvedPair = isCurved && end - first == 2;
        if (isCurved && !isCurvedPair)
            sortByInsertion(first, end, isBefore);
        int clockwise = (end - 1)->halfEdge;
        topmost.push_back(clockwise);
        for (; first != end; ++first) {
            m_next[first->halfEdge ^ 1] = clockwise;
            clockwise = first->halfEdge;
        }
    }
    return topmost;
}

/// Settles which of the two half-edges that leave a point is the topmost, where one of them is curved and
/// `linkHalfEdges` left that open; `halfEdge` is the one that it returned. Around a point that just two
/// leave, each is the next after the other's twin.
int PlanarOverlay::topmostHalfEdge(int halfEdge) const
{
    const int rival = m_next[halfEdge ^ 1];
    const bool isPair = rival != halfEdge && m_next[rival ^ 1] == halfEdge;
    const bool isCurved =
        m_graph.segments[halfEdge / 2].bulge != 0.0 || m_graph.segments[rival / 2].bulge != 0.0;
    if (!isPair || !isCurved || !leavesBefore(arcAlong(halfEdge), arcAlong(rival)))
        return halfEdge;
    return rival;
}

/// At the leftmost point of a connected component, the topmost half-edge has the outside on its left.
/// Components are taken from left to right, so each is first reached at its leftmost point, the lowest of
/// them where several share its x; neither a ray cast left nor one cast down from there meets another
/// segment of the component. The first ray looks at every segment; only when there are more are the
/// segments filed in bands.
void PlanarOverlay::findWindings(const std::vector<int>& topmostHalfEdges)
{
    m_cycles.assign(m_next.size(), kNoCycle);
    m_windings.reserve(m_next.size());
    struct Start
    {
        Point2d point;
        int index;
        int halfEdge;
    };
    std::vector<Start> starts;
    starts.reserve(topmostHalfEdges.size());
    for (const int halfEdge : topmostHalfEdges)
        starts.push_back({pointOf(halfEdge), startOf(halfEdge), halfEdge});
    std::sort(starts.begin(), starts.end(), [](const Start& first, const Start& second) {
        return std::tie(first.point.x, first.point.y, first.index) <
               std::tie(second.point.x, second.point.y, second.index);
    });
    std::optional<RayBands> rays;
    int rayCount = 0;
    for (const Start& start : starts) {
        // Both half-edges that leave a point are in the same component, so either tells.
        if (m_cycles[start.halfEdge] != kNoCycle)
            continue;
        if (++rayCount == 2)
            rays.emplace(m_graph, m_farSegments);
        spreadWindings(topmostHalfEdge(start.halfEdge), windingsAt(start.index, rays ? &*rays : nullptr));
    }
}

OverlayWeights PlanarOverlay::windingsAt(int point, const RayBands* rays) const
{
    const auto windingsFrom = [&](auto turned) {
        const Point2d start = turned(m_graph.points[point]);
        OverlayWeights windings{};
        const auto addStep = [&](const OverlaySegment& segment) {
            if (segment.from == point || segment.to == point)
                return;
            const int step = windingStep(turned(arcOf(m_graph, segment)), start);
            if (step != 0)
                addTimes(windings, segment.weights, step);
        };
        if (!rays) {
            std::for_each(m_graph.segments.begin(), m_graph.segments.end(), addStep);
        } else {
            for (const int segment : rays->itemsAt(m_graph.points[point]))
                addStep(m_graph.segments[segment]);
        }
        // Noding the segments set aside would have moved their points no farther than the tolerance, and
        // the point lies farther from them than that.
        if (rays && rays->filesSetAside()) {
            for (const int segment : rays->setAsideAt(m_graph.points[point]))
                addStep(m_farSegments[segment]);
        } else {
            std::for_each(m_farSegments.begin(), m_farSegments.end(), addStep);
        }
        return windings;
    };
    if (rays && rays->runsDown())
        return windingsFrom([](const auto& item) { return quarterTurned(item); });
    return windingsFrom([](const auto& item) { return item; });
}

/// A loop set apart lies in one cell of the others, and adds its weights inside itself.
void PlanarOverlay::windApartLoops()
{
    if (m_apartLoops.empty())
        return;
    const RayBands rays(m_graph, m_farSegments);
    for (ApartLoop& loop : m_apartLoops) {
        loop.outside = windingsAt(m_apartSegments[loop.run.first].from, &rays);
        loop.inside = loop.outside;
        addTimes(loop.inside, m_apartSegments[loop.run.first].weights, loop.runsCounterClockwise ? 1 : -1);
    }
}

/// Gives `windings` to the cell left of `halfEdge`, and from there theirs to all cells of its component.
void PlanarOverlay::spreadWindings(int halfEdge, const OverlayWeights& windings)
{
    std::vector<int> reached;
    reached.reserve(m_next.size());
    const auto addCycle = [&](int first, const OverlayWeights& cellWindings) {
        for (int member = first; m_cycles[member] == kNoCycle; member = m_next[member]) {
            m_cycles[member] = static_cast<int>(m_windings.size());
            reached.push_back(member);
        }
        m_windings.push_back(cellWindings);
    };

    addCycle(halfEdge, windings);
    while (!reached.empty()) {
        const int near = reached.back();
        const int far = near ^ 1;
        reached.pop_back();
        OverlayWeights across = m_windings[m_cycles[near]];
        addTimes(across, m_graph.segments[near / 2].weights, near % 2 == 0 ? -1 : 1);
        if (m_cycles[far] == kNoCycle)
            addCycle(far, across);
        else if (!isSameWeights(m_windings[m_cycles[far]], across))
            throw eInconsistentGeometry;
    }
}

} // namespace Polykern
