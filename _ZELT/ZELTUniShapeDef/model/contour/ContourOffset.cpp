#include "ZELTBaseContour.h"

#include "ZELTCyclicIndex.h"
#include "model/detail/BoxCrowding.h"
#include "model/detail/ChainClearance.h"
#include "model/detail/CheckedOffset.h"
#include "model/detail/ChordLine.h"
#include "model/detail/NearChords.h"
#include "model/detail/OutlineEdges.h"
#include "model/detail/Placement.h"
#include "model/detail/SameBits.h"
#include "model/detail/ShiftedCorners.h"
#include "model/detail/Vertices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

using namespace ZeltShape;

namespace {

/// The fewest vertices, the closing one included, that enclose something: two arcs, or an arc and a line.
constexpr std::size_t kFewestVertices = 3;

struct Box
{
    KvGePoint2d minCorner;
    KvGePoint2d maxCorner;
    KvGePoint2d centre;
    double shorterSide;
    double longerSide;
};

Box BoxOf(const KvDbPolyline& polyline)
{
    KvDbExtents extents;
    polyline.getGeomExtents(extents);
    KvGePoint2d maxCorner;
    KvGePoint2d minCorner;
    GetCorners(extents, maxCorner, minCorner);

    const KvGeVector2d size = maxCorner - minCorner;
    return {minCorner, maxCorner, minCorner + size * 0.5, std::min(size.x, size.y), std::max(size.x, size.y)};
}

/// The vertices, closed by repetition if the polyline is closed by its flag, and with only the last of
/// each run of equal points.
Vertices DistinctVerticesOf(const KvDbPolyline& polyline)
{
    Vertices vertices = VerticesOf(&polyline);
    if (polyline.isClosed() && !vertices.empty() && vertices.front().point != vertices.back().point)
        vertices.push_back({vertices.front().point});

    Vertices distinct;
    for (const Vertex& vertex : vertices) {
        if (!distinct.empty() && distinct.back().point == vertex.point)
            distinct.pop_back();
        distinct.push_back(vertex);
    }
    return distinct;
}

void ScaleAboutCentre(Vertices& vertices, const Box& box, double growth)
{
    KvGeMatrix2d scaling;
    scaling.setToScaling((box.longerSide + 2.0 * growth) / box.longerSide, box.centre);
    for (Vertex& vertex : vertices)
        vertex.point.transformBy(scaling);
}

/// Which vertices of a ring are cut off. Marking a run passes over the vertices that an earlier run cut
/// off in one step, so that runs which cover each other, as where one long edge crosses many others in
/// turn, cost what they newly cut off. While a cut may still be undone, the searches take no shortcut past
/// a vertex it cut off, so that undoing it only lets its own vertices stand again, rather than pointing the
/// whole ring on anew.
class CutOffMarks
{
public:
    explicit CutOffMarks(int size)
        : m_isCutOff(size, false), m_nextCandidate(size + 1), m_lastCut(size), m_cutBy(size + 1, 0)
    {
        std::iota(m_nextCandidate.begin(), m_nextCandidate.end(), 0);
    }

    bool isCutOff(int vertex) const { return m_isCutOff[vertex]; }

    /// Cuts off the vertices that still stand from `first` on, round the ring, up to `end`, which stays.
    /// Where `mayBeUndone`, the cut can be undone until the next cut or until it is kept.
    void cutOff(int first, int end, bool mayBeUndone = false)
    {
        // A search from within a stretch ends at the first vertex that stands, so no shortcut that it takes
        // passes a vertex cut off before it in the same stretch; only a search in the second stretch of a
        // cut round the end of the list may pass one of the first.
        m_lastCutSize = 0;
        m_lastCutMayBeUndone = false;
        ++m_cuts;
        if (first <= end) {
            cutOffStretch(first, end);
        } else {
            cutOffStretch(first, size());
            m_lastCutMayBeUndone = mayBeUndone;
            cutOffStretch(0, end);
        }
        m_lastCutMayBeUndone = mayBeUndone;
    }

    /// The vertices that the last cut cut off, in their order round the ring from its first.
    std::span<const int> lastCut() const { return {m_lastCut.data(), m_lastCutSize}; }

    /// Keeps the last cut, which then can no longer be undone.
    void keepLastCut() { m_lastCutMayBeUndone = false; }

    /// Lets the vertices that the last cut, one that may be undone, cut off stand again. No search took a
    /// shortcut past them, so that no other vertex points on past them.
    void undoLastCut()
    {
        for (const int vertex : lastCut()) {
            m_isCutOff[vertex] = false;
            m_nextCandidate[vertex] = vertex;
        }
        m_lastCutMayBeUndone = false;
        m_lastCutSize = 0;
    }

    /// Calls `visit` with each vertex that still stands, in their order in the list.
    template <typename Visit>
    void forEachStanding(const Visit& visit)
    {
        for (int vertex = nextStanding(0); vertex < size(); vertex = nextStanding(vertex + 1))
            visit(vertex);
    }

    /// The first vertex from `vertex` on, round the ring, that still stands; `vertex` itself when none does.
    int nextStandingRound(int vertex)
    {
        const int next = nextStanding(vertex);
        if (next < size())
            return next;
        const int fromStart = nextStanding(0);
        return fromStart < size() ? fromStart : vertex;
    }

private:
    int size() const { return static_cast<int>(m_isCutOff.size()); }

    /// Within the ring as it lies in the list, `end` not past its size.
    void cutOffStretch(int first, int end)
    {
        for (int vertex = nextStanding(first); vertex < end; vertex = nextStanding(vertex + 1)) {
            m_lastCut[m_lastCutSize++] = vertex;
            m_isCutOff[vertex] = true;
            m_nextCandidate[vertex] = vertex + 1;
            m_cutBy[vertex] = m_cuts;
        }
    }

    /// The first vertex from `vertex` on that still stands, or the size of the ring. Takes a shortcut past
    /// each vertex on the way, unless the last cut cut it off and may be undone.
    int nextStanding(int vertex)
    {
        if (m_lastCutMayBeUndone)
            return nextStandingWhileUndoable(vertex);
        while (m_nextCandidate[vertex] != vertex) {
            m_nextCandidate[vertex] = m_nextCandidate[m_nextCandidate[vertex]];
            vertex = m_nextCandidate[vertex];
        }
        return vertex;
    }

    int nextStandingWhileUndoable(int vertex)
    {
        while (m_nextCandidate[vertex] != vertex) {
            const int next = m_nextCandidate[vertex];
            if (m_cutBy[next] != m_cuts)
                m_nextCandidate[vertex] = m_nextCandidate[next];
            vertex = m_nextCandidate[vertex];
        }
        return vertex;
    }

    std::vector<bool> m_isCutOff;
    /// Points on towards the next vertex that may still stand; one that stands points to itself, and the
    /// size of the ring stands for its end.
    std::vector<int> m_nextCandidate;
    /// The vertices of the last cut, in its first `m_lastCutSize` places.
    std::vector<int> m_lastCut;
    std::size_t m_lastCutSize = 0;
    /// Whether the last cut may still be undone.
    bool m_lastCutMayBeUndone = false;
    /// The cut that cut off each vertex, and how many cuts there were.
    std::vector<int> m_cutBy;
    int m_cuts = 0;
};

/// How the loops where edges of the shifted outline cross are told apart and cut off.
enum class LoopRule
{
    /// Every edge takes part, and the loop cut off is the one the shorter way round, but where that one
    /// plainly holds the outline and the other way round a flipped loop.
    kShorterWay,
    /// Only edges that start at a vertex that stands take part, and the loop cut off is the one that
    /// turns against the outline where the edges cross: what stands must turn the outline's way there,
    /// since it lies on the inner side of both edges.
    kTurnAtCrossing,
};

/// How many times over the edges that stand are tried one by one, where only those take part, before their
/// chords are filed. Filing them costs far more than one round of tries, and the first cuts by turn often
/// take most of the ring with them, leaving a few edges to try.
constexpr std::int64_t kRoundsOneByOne = 8;

/// The grown boxes of the chords of a ring's edges and the chords' lines, by edge, and where the chords are
/// filed once it pays.
struct EdgeBoxes
{
    EdgeBoxes(std::vector<SegmentBox> boxes, std::vector<ChordLine> lines, bool areCrowded)
        : of(std::move(boxes)), lines(std::move(lines)), areCrowded(areCrowded)
    {}

    std::vector<SegmentBox> of;
    std::vector<ChordLine> lines;
    /// Whether many of the boxes are expected to meet, as those of long chords that fan out from one place.
    bool areCrowded;
    std::optional<NearChords> filed;
    /// How the chords of a ring shifted alike were first filed, where they were filed by their angles: that,
    /// with the chords moved since, files these.
    std::optional<NearChords> filedAlike;
    /// How many edges were tried one by one, before the chords were filed.
    std::int64_t triedOneByOne = 0;
};

/// The grown boxes of the chords of a ring's edges, by edge, and whether they are crowded.
struct ChordBoxes
{
    std::vector<SegmentBox> boxes;
    bool areCrowded;
};

/// The vertices of a closed outline without the closing repeat, on their way to their new places.
class Ring
{
    struct Crossing
    {
        int moved;
        int edge;
        int other;
    };

public:
    explicit Ring(const Vertices& closedOutline)
        : m_vertices(closedOutline.begin(), closedOutline.end() - 1),
          m_cutOff(static_cast<int>(m_vertices.size())), m_closingBulge(closedOutline.back().bulge)
    {}

    /// Notes whether the shift turned some edge round only where `notesFlippedEdges`.
    void shiftEdgesLeft(double distance, bool notesFlippedEdges)
    {
        m_shift = distance;
        ShiftedCorners shifted = ShiftedLeft(m_vertices, distance, notesFlippedEdges);
        m_someEdgeFlipped = shifted.someEdgeFlipped;
        m_vertices = std::move(shifted.corners);
    }

    /// The corners as the shift left them, before any loop was cut off, where a ring was made from this one
    /// as it stood then, or this one was made so; else none.
    const Vertices* knownShiftedCorners() const { return m_shiftedCorners.get(); }

    /// The corners as the shift of `original`, closed by repetition, left them, before any loop was cut
    /// off: shifted once more the first time they are asked for, and kept for the rings made from this one.
    const Vertices& shiftedCorners(const Vertices& original) const
    {
        if (!m_shiftedCorners) {
            const Vertices corners(original.begin(), original.end() - 1);
            m_shiftedCorners = std::make_shared<const Vertices>(ShiftedLeft(corners, m_shift, false).corners);
        }
        return *m_shiftedCorners;
    }

    /// The ring of `original`, closed by repetition, as this one stood once shifted from it and its chords
    /// measured, before any loop was cut off, so that its loops can be cut off again by another rule; as a
    /// ring shifted and measured alike would stand. The boxes of its chords are measured again, grown by the
    /// margin measured before.
    Ring asShifted(const Vertices& original) const
    {
        Ring ring(shiftedCorners(original), m_closingBulge);
        ring.m_shiftedCorners = m_shiftedCorners;
        ring.m_someEdgeFlipped = m_someEdgeFlipped;
        ring.m_shift = m_shift;
        ring.m_orientation = m_orientation;
        ring.m_margin = m_margin;
        ring.m_chords = {ring.chordBoxesGrownBy(m_margin), m_chords.areCrowded};
        ring.m_chordsKeepClear = m_chordsKeepClear;
        return ring;
    }

    /// Measures the grown boxes of the edges' chords and whether they are crowded, were they strewn over
    /// `room`; where they are, a sweep across the chords tells whether some comes near another but its
    /// neighbours. `runsCounterClockwise` tells which way the outline runs round, and so which loops run
    /// against it.
    void measureChords(bool runsCounterClockwise, double room)
    {
        m_orientation = runsCounterClockwise ? 1.0 : -1.0;
        m_chords = grownChordBoxes(room);
        m_chordsKeepClear = m_chords.areCrowded && chordsKeepClear();
    }

    /// Tests each edge against all but its neighbours, in the order in which they follow it. A later test
    /// sees what the earlier ones moved. Only edges whose boxes meet can cross, so only those are tried.
    /// Where the boxes are crowded, a sweep across the chords may have shown that none comes near another
    /// but its neighbours: then none can cross, since only a crossing moves them, and none is tried. Once,
    /// after the chords are measured. Where `filedAlike` is given, it is how the chords of a ring shifted
    /// alike were first filed, which a later filing takes.
    void cutOffLoops(LoopRule rule, std::optional<NearChords> filedAlike = std::nullopt)
    {
        if (m_chordsKeepClear)
            return;
        EdgeBoxes boxes(std::move(m_chords.boxes), chordLines(), m_chords.areCrowded);
        boxes.filedAlike = std::move(filedAlike);
        if (rule == LoopRule::kShorterWay) {
            fileChords(boxes);
            m_firstFiling = boxes.filed->copyFiledByAngles();
        }
        cutOffAtCrossings(std::move(boxes), rule);
    }

    /// How the chords were first filed, where the loops were cut off with them filed by their angles; once.
    std::optional<NearChords> takeFirstFiling() { return std::exchange(m_firstFiling, std::nullopt); }

    /// Whether what stands is an offset outline: it runs round the outline's way, and each of its edges
    /// lies on the line to which the edge of `original` that starts at the same vertex was shifted.
    /// Where edges of the shifted outline cross many times over, a loop cut off in the wrong order can
    /// leave a chord across a corner, or a flipped loop in place of the outline; this tells that apart.
    /// What is all cut off passes. Only a vertex moved to a crossing can have left the lines of its
    /// edges: a vertex that was not moved lies on the lines of both its edges, and every run of vertices
    /// cut off ends before a moved vertex, so that the edge over the run ends in one. And until an edge
    /// that starts at a vertex cut off crosses another, every edge that starts at a vertex that stands
    /// runs along its line, so that no crossing moves a vertex off them.
    bool keepsToShiftedLines(const Vertices& original)
    {
        if (nothingStands())
            return true;
        if (doubledAreaStandingOutlinesWay() <= 0.0)
            return false;
        return !m_crossedCutOffEdge || std::ranges::all_of(m_crossings, [&](const Crossing& crossing) {
            const int vertex = crossing.moved;
            return m_cutOff.isCutOff(vertex) ||
                   (liesOnShiftedLine(original, previousStandingBefore(vertex), m_vertices[vertex].point) &&
                    liesOnShiftedLine(original, vertex, m_vertices[vertex].point));
        });
    }

    /// Whether every vertex that stands lies within the outline of `edges` and at least the distance of
    /// the shift from each of its edges, and every edge between them crosses none of its edges and keeps
    /// that distance from its vertices, as every point of a shrunk outline does.
    bool standsClearOf(OutlineEdges& edges)
    {
        return !anyStanding(
            [&](int vertex) { return !liesClearOf(edges, vertex) || !edgeLiesClearOf(edges, vertex); });
    }

    /// Whether some vertex that stands lies within the outline of `edges` and clear of its edges by the
    /// shift.
    bool partlyStandsClearOf(OutlineEdges& edges) const
    {
        return anyStanding([&](int vertex) { return liesClearOf(edges, vertex); });
    }

    /// Whether the first vertex that stands lies within `original`, closed by repetition, and clear of its
    /// edges by the shift, as `OutlineEdges::liesClearWithin` tells; not where none stands.
    bool firstStandingLiesClearOf(const Vertices& original)
    {
        const int first = m_cutOff.nextStandingRound(0);
        if (m_cutOff.isCutOff(first))
            return false;
        const KvGePoint2d& point = m_vertices[first].point;
        OutlineEdges edges(original);
        return edges.liesClearWithin(point, clearanceAt(point));
    }

    /// Twice the area of the vertices that stand, measured the outline's way.
    double doubledAreaStandingOutlinesWay() const { return m_orientation * doubledAreaStanding(); }

    /// Whether no two edges crossed, so that no vertex was moved to a crossing or cut off.
    bool crossedNone() const { return m_crossings.empty(); }

    /// Whether an edge that starts at a vertex cut off crossed another, as where loops cut off cover each
    /// other.
    bool crossedCutOffEdge() const { return m_crossedCutOffEdge; }

    /// Whether the shift turned some edge round, as where the mitre of a corner overshoots an edge too
    /// short for the shift; only where it was asked to note that.
    bool someEdgeFlipped() const { return m_someEdgeFlipped; }

    /// Whether some edge between vertices that stand runs against the edge of `original` that starts at
    /// the same vertex, as where the mitre of a corner overshoots an edge too short for the shift.
    bool runsAgainstSomeEdgeOf(const Vertices& original) const
    {
        int first = -1;
        int previous = -1;
        for (int index = 0; index < size(); ++index) {
            if (m_cutOff.isCutOff(index))
                continue;
            if (previous < 0)
                first = index;
            else if (runsAgainst(original, previous, index))
                return true;
            previous = index;
        }
        return first >= 0 && runsAgainst(original, previous, first);
    }

    /// Whether the first edge runs against the first edge of `original`; only where no edges crossed, so
    /// that every vertex stands. A shrink by more than the outline is wide can turn it inside out without
    /// any crossing, and so turn every edge round.
    bool firstEdgeRunsAgainst(const Vertices& original) const { return runsAgainst(original, 0, 1); }

    bool nothingStands() { return m_cutOff.isCutOff(m_cutOff.nextStandingRound(0)); }

    /// How far rounding may have moved each vertex of `closedOutline`, where the ring was shifted from
    /// `original`, closed by repetition: a corner that stayed where the shift moved it, as far as the
    /// rounding of its mitre; one moved to a crossing, as far as either corner of the two edges that cross
    /// there, at the time.
    std::vector<double> closedOutlineRounding(const Vertices& original) const
    {
        const Vertices corners(original.begin(), original.end() - 1);
        std::vector<double> rounding =
            MitreRounding(corners, ShiftedLeft(corners, m_shift, false).corners, m_shift);
        const auto next = [this](int vertex) { return vertex + 1 < size() ? vertex + 1 : 0; };
        for (const Crossing& crossing : m_crossings)
            rounding[crossing.moved] = std::max({rounding[crossing.edge], rounding[next(crossing.edge)],
                                                 rounding[crossing.other], rounding[next(crossing.other)]});
        std::vector<double> standing;
        for (int index = 0; index < size(); ++index) {
            if (!m_cutOff.isCutOff(index))
                standing.push_back(rounding[index]);
        }
        if (!standing.empty())
            standing.push_back(standing.front());
        return standing;
    }

    Vertices closedOutline() const
    {
        Vertices outline;
        for (int index = 0; index < size(); ++index) {
            if (!m_cutOff.isCutOff(index))
                outline.push_back(m_vertices[index]);
        }
        if (!outline.empty())
            outline.push_back({outline.front().point, m_closingBulge});
        return outline;
    }

private:
    Ring(const Vertices& corners, double closingBulge)
        : m_vertices(corners), m_cutOff(static_cast<int>(corners.size())), m_closingBulge(closingBulge)
    {}

    int size() const { return static_cast<int>(m_vertices.size()); }

    /// Whether the edge from `vertex` to `next` runs against the edge of `original` from `vertex`.
    bool runsAgainst(const Vertices& original, int vertex, int next) const
    {
        const KvGeVector2d way = m_vertices[next].point - m_vertices[vertex].point;
        return way.dotProduct(original[vertex + 1].point - original[vertex].point) < 0.0;
    }

    /// Tests each edge against the edges but its neighbours whose `boxes` meet its own, in the order in
    /// which they follow it, and cuts off by `rule` the loop between each two that cross. Those whose
    /// chords keep out of reach of its chord as its turn begins are passed over: they cannot cross it, and
    /// a test that finds no crossing changes nothing. Nor does any of them move before its test: a
    /// crossing moves the start of the edge or of the edge tried, and so the chords of that one and of the
    /// one before it, which are the edge and its neighbour, or were tried already.
    void cutOffAtCrossings(EdgeBoxes boxes, LoopRule rule)
    {
        const bool onlyStanding = rule == LoopRule::kTurnAtCrossing;
        for (int index = 0; index < size(); ++index) {
            if (onlyStanding && m_cutOff.isCutOff(index))
                continue;
            const ZELTCyclicIndex edge(index, size());
            const KvGeLineSeg2d chord = chordOf(edge);
            for (const int candidate : followingEdgesWithinReach(boxes, edge)) {
                if (onlyStanding && (m_cutOff.isCutOff(index) || m_cutOff.isCutOff(candidate)))
                    continue;
                const ZELTCyclicIndex other(candidate, size());
                KvGePoint2d crossing;
                if (!chord.intersectWith(chordOf(other), crossing))
                    continue;
                const ZELTCyclicIndex moved = cutOffAtCrossing(edge, other, crossing, rule);
                m_movedChords.push_back(moved - 1);
                m_movedChords.push_back(moved.value());
            }
            if (!m_movedChords.empty())
                remeasureMovedChords(boxes);
        }
    }

    /// Measures again the chords that the crossings of the edge just tried moved, each once, as it now
    /// lies: no search looks at them while that edge's candidates are tested, and a chord that several
    /// crossings move is filed again only where its last place asks for it.
    void remeasureMovedChords(EdgeBoxes& boxes)
    {
        // One crossing moves two chords, which differ; only more can move one twice.
        if (m_movedChords.size() > 2) {
            std::ranges::sort(m_movedChords);
            m_movedChords.erase(std::unique(m_movedChords.begin(), m_movedChords.end()), m_movedChords.end());
        }
        for (const int edge : m_movedChords)
            remeasure(boxes, edge);
        m_movedChords.clear();
    }

    KvGeLineSeg2d chordOf(const ZELTCyclicIndex& edge) const
    {
        return {m_vertices[edge.value()].point, m_vertices[edge + 1].point};
    }

    /// The lines of the edges' chords, with the reach of the test of the line.
    std::vector<ChordLine> chordLines() const
    {
        std::vector<ChordLine> lines;
        lines.reserve(size());
        for (int index = 0; index < size(); ++index)
            lines.push_back(chordLineOf(index));
        return lines;
    }

    ChordLine chordLineOf(int edge) const
    {
        return {m_vertices[edge].point, m_vertices[edge + 1 < size() ? edge + 1 : 0].point,
                kReachInMargins * m_margin};
    }

    /// The boxes of the edges' chords, grown by the margin of the point tolerance for boxes of their size,
    /// which it keeps; and whether they are crowded, were they strewn over `room`.
    ChordBoxes grownChordBoxes(double room)
    {
        std::vector<SegmentBox> boxes;
        boxes.reserve(size());
        for (int index = 0; index < size(); ++index)
            boxes.push_back(ZeltShape::BoxOf(chordOf(ZELTCyclicIndex(index, size()))));
        m_margin = MarginFor(KvGeContext::gTol.equalPoint(), boxes);
        BoxCrowding crowding;
        for (SegmentBox& box : boxes) {
            box = box.grownBy(m_margin);
            crowding.add(box);
        }
        const bool areCrowded = crowding.isCrowdedIn(boxes.size(), room);
        return {std::move(boxes), areCrowded};
    }

    /// The boxes of the edges' chords, grown by `margin`.
    std::vector<SegmentBox> chordBoxesGrownBy(double margin) const
    {
        std::vector<SegmentBox> boxes;
        boxes.reserve(size());
        for (int index = 0; index < size(); ++index)
            boxes.push_back(ZeltShape::BoxOf(chordOf(ZELTCyclicIndex(index, size()))).grownBy(margin));
        return boxes;
    }

    /// Whether no two chords but neighbours come within twice the margin of the boxes of each other, as a
    /// sweep across them shows. The host finds two chords to cross only where they come within its
    /// tolerance, widened by the rounding of their coordinates, of each other: far less than that.
    bool chordsKeepClear() const
    {
        return SweepChain(chords(), kReachInMargins * m_margin).verdict == ChainClearance::Verdict::kClear;
    }

    /// The chords of the edges, by edge.
    std::vector<KvGeLineSeg2d> chords() const
    {
        std::vector<KvGeLineSeg2d> chords;
        chords.reserve(size());
        for (int index = 0; index < size(); ++index)
            chords.push_back(chordOf(ZELTCyclicIndex(index, size())));
        return chords;
    }

    /// Cuts off by `rule` the loop between `edge` and `other`, which cross at `crossing`, and answers the
    /// edge that now starts there.
    ZELTCyclicIndex cutOffAtCrossing(const ZELTCyclicIndex& edge, const ZELTCyclicIndex& other,
                                     const KvGePoint2d& crossing, LoopRule rule)
    {
        m_crossedCutOffEdge =
            m_crossedCutOffEdge || m_cutOff.isCutOff(edge.value()) || m_cutOff.isCutOff(other.value());
        const bool isAhead = edge.distanceTo(other.value()) > 0;
        const ZELTCyclicIndex& earlier = isAhead ? edge : other;
        const ZELTCyclicIndex& later = isAhead ? other : edge;
        const ZELTCyclicIndex moved = rule == LoopRule::kShorterWay
                                          ? cutOffLoopBetween(earlier, later, crossing)
                                          : cutOffLoopTurningAgainst(earlier, later, crossing);
        m_crossings.push_back({moved.value(), edge.value(), other.value()});
        return moved;
    }

    /// The last vertex before `vertex`, round the ring, that stands; `vertex` itself when none other does.
    int previousStandingBefore(int vertex) const
    {
        for (int previous = (vertex + size() - 1) % size(); previous != vertex;
             previous = (previous + size() - 1) % size()) {
            if (!m_cutOff.isCutOff(previous))
                return previous;
        }
        return vertex;
    }

    /// Whether `test` holds for some vertex that stands, tried in their order round the ring.
    template <typename Test>
    bool anyStanding(const Test& test) const
    {
        for (int index = 0; index < size(); ++index) {
            if (!m_cutOff.isCutOff(index) && test(index))
                return true;
        }
        return false;
    }

    /// Whether `vertex` lies within the outline of `edges` and at least the distance of the shift from each
    /// of its edges. Allows for rounding as the lines do.
    bool liesClearOf(OutlineEdges& edges, int vertex) const
    {
        const KvGePoint2d& point = m_vertices[vertex].point;
        return !edges.anyNearerThan(point, clearanceAt(point)) && edges.encloses(point);
    }

    /// Whether the edge from `vertex` to the next vertex that stands crosses no edge of the outline of
    /// `edges` and keeps the distance of the shift from each of its vertices.
    bool edgeLiesClearOf(OutlineEdges& edges, int vertex)
    {
        const KvGePoint2d& start = m_vertices[vertex].point;
        const KvGePoint2d& end = m_vertices[m_cutOff.nextStandingRound((vertex + 1) % size())].point;
        return !edges.anyCrossingOrStartingNearerThan(start, end, clearanceAt(start));
    }

    /// The distance of the shift less the rounding of coordinates the size of those of `point`.
    double clearanceAt(const KvGePoint2d& point) const
    {
        const double scale = 1.0 + std::abs(point.x) + std::abs(point.y) + std::abs(m_shift);
        return std::max(std::abs(m_shift) - m_tolerance * scale, 0.0);
    }

    /// Whether `point` lies on the line of the edge of `original` from `vertex`, shifted to its left.
    /// Allows for rounding in proportion to the size of the coordinates.
    bool liesOnShiftedLine(const Vertices& original, int vertex, const KvGePoint2d& point) const
    {
        const KvGePoint2d& start = original[vertex].point;
        const KvGeVector2d along = original[vertex + 1].point - start;
        const double length = along.length();
        const double offLine = along.crossProduct(point - start) - m_shift * length;
        const double scale = 1.0 + std::abs(point.x) + std::abs(point.y) + std::abs(m_shift);
        return std::abs(offLine) <= m_tolerance * scale * length;
    }

    /// The edges but `edge` and its neighbours whose boxes meet its box and whose chords may come within
    /// reach of its chord, in the order in which they follow it: unless one of the chords lies beyond
    /// reach on one side of the line of the other, or the chords are filed by their angles and it is seen
    /// at angles apart from those of the other. Before the chords are filed, only edges that stand are
    /// found. The answer lies in a list that the next call fills again.
    const std::vector<int>& followingEdgesWithinReach(EdgeBoxes& boxes, const ZELTCyclicIndex& edge)
    {
        const int count = size();
        const int tried = edge.value();
        const auto stepsAhead = [count, tried](int other) {
            const int steps = other - tried;
            return steps < 0 ? steps + count : steps;
        };
        const ChordLine& line = boxes.lines[tried];
        std::vector<int>& edges = m_following;
        edges.clear();
        forEachEdgeMeeting(boxes, tried, [&](int other) {
            const int steps = stepsAhead(other);
            if (steps < 2 || steps > count - 2)
                return;
            const ChordLine& otherLine = boxes.lines[other];
            if (!line.keepsBeyond(otherLine.start(), otherLine.end()) &&
                !otherLine.keepsBeyond(line.start(), line.end()))
                edges.push_back(other);
        });
        std::ranges::sort(edges, {}, stepsAhead);
        return edges;
    }

    /// Calls `visit` with edges whose boxes meet the box of `edge`, in no particular order, among them every
    /// edge whose chord comes within reach of its chord: all of those where the chords' boxes are filed in a
    /// grid or tried one by one, else those seen at angles that meet those of its chord; found where the
    /// chords are filed, else by
    /// trying the edges that stand one by one, until so many were tried that the chords are filed. Only
    /// edges that stand take part where the chords are not filed at first, so that those that are cut off
    /// can go unfound.
    template <typename Visit>
    void forEachEdgeMeeting(EdgeBoxes& boxes, int edge, const Visit& visit)
    {
        if (!boxes.filed && boxes.triedOneByOne > kRoundsOneByOne * static_cast<std::int64_t>(size()))
            fileChords(boxes);
        if (boxes.filed) {
            boxes.filed->forEachMeeting(edge, boxes.of, visit);
            return;
        }
        const SegmentBox& box = boxes.of[edge];
        m_cutOff.forEachStanding([&](int other) {
            ++boxes.triedOneByOne;
            if (boxes.of[other].meets(box))
                visit(other);
        });
    }

    /// Files the chords of `boxes`: by their angles where their boxes are crowded, else by their boxes.
    void fileChords(EdgeBoxes& boxes) const
    {
        if (boxes.filedAlike) {
            boxes.filed = std::exchange(boxes.filedAlike, std::nullopt);
            for (const int edge : m_movedBeforeFiling) {
                const ZELTCyclicIndex moved(edge, size());
                boxes.filed->move(edge, boxes.of[edge], [&] { return chordOf(moved); });
            }
            return;
        }
        if (!boxes.areCrowded) {
            boxes.filed.emplace(boxes.of);
            return;
        }
        boxes.filed.emplace(boxes.of, chords(), kReachInMargins * m_margin);
    }

    /// Measures the box and the line of the chord of `edge` again, after a corner of it moved; nothing where
    /// both corners lie where they lay when it was last measured, as where a crossing moved a corner to the
    /// point it had been moved to before, which many crossings of short pieces at one point do.
    void remeasure(EdgeBoxes& boxes, int edge)
    {
        const ChordLine& measured = boxes.lines[edge];
        const int end = edge + 1 < size() ? edge + 1 : 0;
        if (IsSameBits(measured.start(), m_vertices[edge].point) &&
            IsSameBits(measured.end(), m_vertices[end].point))
            return;
        boxes.lines[edge] = chordLineOf(edge);
        const ZELTCyclicIndex moved(edge, size());
        boxes.of[edge] = ZeltShape::BoxOf(chordOf(moved)).grownBy(m_margin);
        if (boxes.filed)
            boxes.filed->move(edge, boxes.of[edge], [&] { return chordOf(moved); });
        else
            m_movedBeforeFiling.push_back(edge);
    }

    /// Cuts off the loop between two crossing edges that turns against the outline where they cross: the
    /// one from the `earlier` to the `later` where the `later` turns the outline's way from the `earlier`
    /// or runs in line with it, else the one the other way round. Makes the edge that ends the loop cut
    /// off start in `crossing`, and answers it.
    ZELTCyclicIndex cutOffLoopTurningAgainst(const ZELTCyclicIndex& earlier, const ZELTCyclicIndex& later,
                                             const KvGePoint2d& crossing)
    {
        const KvGeLineSeg2d earlierChord = chordOf(earlier);
        const KvGeLineSeg2d laterChord = chordOf(later);
        const KvGeVector2d earlierWay = earlierChord.endPoint() - earlierChord.startPoint();
        const KvGeVector2d laterWay = laterChord.endPoint() - laterChord.startPoint();
        if (m_orientation * earlierWay.crossProduct(laterWay) < 0.0) {
            m_cutOff.cutOff(later + 1, earlier.value());
            m_vertices[earlier.value()].point = crossing;
            return earlier;
        }
        m_cutOff.cutOff(earlier + 1, later.value());
        m_vertices[later.value()].point = crossing;
        return later;
    }

    /// The loop between two crossing edges that is cut off is the one the shorter way round, from the
    /// `earlier` to the `later`, unless that loop runs round the way the outline does while the loop the
    /// other way round runs against it, or is empty, is the smaller and does not cross itself: then that
    /// one goes, as where a corner cut in more pieces than the rest of the outline has edges vanishes.
    /// The loop the other way round is walked only where the one the shorter way round holds more than
    /// half of what stands, as it then must, or nothing stands the other way. Makes the edge that ends
    /// the loop cut off start in `crossing`, and answers it.
    ZELTCyclicIndex cutOffLoopBetween(const ZELTCyclicIndex& earlier, const ZELTCyclicIndex& later,
                                      const KvGePoint2d& crossing)
    {
        const double shorterWay = m_orientation * cutOffShorterWay(earlier, later, crossing);
        if (goesTheOtherWay(earlier, later, crossing, shorterWay)) {
            m_cutOff.undoLastCut();
            m_cutOff.cutOff(later + 1, earlier.value());
            m_vertices[earlier.value()].point = crossing;
            m_roughArea = shorterWay;
            return earlier;
        }
        m_cutOff.keepLastCut();
        m_vertices[later.value()].point = crossing;
        if (m_roughArea)
            *m_roughArea -= shorterWay;
        return later;
    }

    /// Whether the loop the other way round is cut off in place of the one the shorter way round, just cut
    /// off, of doubled area `shorterWay` measured the outline's way: the shorter way runs the outline's
    /// way, holds more than half of what stood or leaves nothing standing the other way, and the loop the
    /// other way round vanishes.
    bool goesTheOtherWay(const ZELTCyclicIndex& earlier, const ZELTCyclicIndex& later,
                         const KvGePoint2d& crossing, double shorterWay)
    {
        if (shorterWay <= 0.0 || shorterWay <= KvGeContext::gTol.equalPoint())
            return false;
        const bool holdsMostOfWhatStood =
            2.0 * shorterWay > areaBefore(shorterWay) || nothingStandsAfter(later, earlier);
        return holdsMostOfWhatStood && otherWayVanishes(earlier, later, crossing, shorterWay);
    }

    /// Twice the area, measured the outline's way, of what stood before the loop the shorter way round,
    /// of doubled area `shorterWay`, was cut off; measured the first time it is asked for.
    double areaBefore(double shorterWay)
    {
        if (!m_roughArea)
            m_roughArea = m_orientation * doubledAreaStanding() + shorterWay;
        return *m_roughArea;
    }

    /// Twice the signed area of the vertices that stand.
    double doubledAreaStanding() const
    {
        double doubledArea = 0.0;
        int first = -1;
        int previous = -1;
        for (int index = 0; index < size(); ++index) {
            if (m_cutOff.isCutOff(index))
                continue;
            if (previous < 0)
                first = index;
            else
                doubledArea +=
                    m_vertices[previous].point.asVector().crossProduct(m_vertices[index].point.asVector());
            previous = index;
        }
        if (first >= 0)
            doubledArea +=
                m_vertices[previous].point.asVector().crossProduct(m_vertices[first].point.asVector());
        return doubledArea;
    }

    /// Cuts off the loop the shorter way round; answers twice the loop's signed area, from `crossing` over
    /// the vertices that stood after the earlier edge up to the start of the later one.
    double cutOffShorterWay(const ZELTCyclicIndex& earlier, const ZELTCyclicIndex& later,
                            const KvGePoint2d& crossing)
    {
        m_cutOff.cutOff(earlier + 1, later.value(), true);
        const std::span<const int> cut = m_cutOff.lastCut();
        if (cut.empty())
            return 0.0;
        double doubledArea = 0.0;
        KvGeVector2d last = m_vertices[cut.front()].point - crossing;
        for (std::size_t index = 1; index < cut.size(); ++index) {
            const KvGeVector2d next = m_vertices[cut[index]].point - crossing;
            doubledArea += last.crossProduct(next);
            last = next;
        }
        if (!m_cutOff.isCutOff(later.value()))
            doubledArea += last.crossProduct(m_vertices[later.value()].point - crossing);
        return doubledArea;
    }

    /// Whether the loop the other way round, from `crossing` over the vertices that stand after the later
    /// edge up to the start of the earlier one, runs against the outline or is empty, is smaller than
    /// the loop the shorter way round, of doubled area `shorterWay` measured the outline's way, and does
    /// not cross itself. A loop that crosses itself may hold a piece of the outline beside a flipped
    /// corner, as where a deep shrink breaks the outline apart.
    bool otherWayVanishes(const ZELTCyclicIndex& earlier, const ZELTCyclicIndex& later,
                          const KvGePoint2d& crossing, double shorterWay)
    {
        const std::vector<KvGePoint2d> loop = otherLoop(earlier, later, crossing);
        double doubledArea = 0.0;
        for (std::size_t index = 0; index < loop.size(); ++index)
            doubledArea += (loop[index] - crossing).crossProduct(loop[(index + 1) % loop.size()] - crossing);
        const double otherWay = m_orientation * doubledArea;
        return otherWay <= KvGeContext::gTol.equalPoint() && -otherWay < shorterWay && !crossesItself(loop);
    }

    /// The loop from `crossing` over the vertices that stand after the edge `later` up to the start of
    /// the edge `earlier`.
    std::vector<KvGePoint2d> otherLoop(const ZELTCyclicIndex& earlier, const ZELTCyclicIndex& later,
                                       const KvGePoint2d& crossing)
    {
        std::vector<KvGePoint2d> loop{crossing};
        const int stepsToEnd = stepsAfter(later, earlier.value());
        for (int vertex = m_cutOff.nextStandingRound(later + 1), steps = stepsAfter(later, vertex);
             !m_cutOff.isCutOff(vertex) && steps <= stepsToEnd;) {
            loop.push_back(m_vertices[vertex].point);
            vertex = m_cutOff.nextStandingRound((vertex + 1) % size());
            const int stepsToNext = stepsAfter(later, vertex);
            if (stepsToNext <= steps)
                break;
            steps = stepsToNext;
        }
        return loop;
    }

    /// Whether two edges of `loop` that are not neighbours cross or touch.
    static bool crossesItself(const std::vector<KvGePoint2d>& loop)
    {
        const int count = static_cast<int>(loop.size());
        for (int first = 0; first < count; ++first) {
            const KvGeLineSeg2d edge(loop[first], loop[(first + 1) % count]);
            for (int second = first + 2; second < count; ++second) {
                if (first == 0 && second == count - 1)
                    continue;
                KvGePoint2d crossing;
                if (edge.intersectWith(KvGeLineSeg2d(loop[second], loop[(second + 1) % count]), crossing))
                    return true;
            }
        }
        return false;
    }

    /// Whether no vertex stands after the edge `later` up to the start of the edge `earlier`.
    bool nothingStandsAfter(const ZELTCyclicIndex& later, const ZELTCyclicIndex& earlier)
    {
        const int vertex = m_cutOff.nextStandingRound(later + 1);
        return m_cutOff.isCutOff(vertex) || stepsAfter(later, vertex) > stepsAfter(later, earlier.value());
    }

    /// How many steps on round the ring `vertex` lies from the end of the edge `edge`.
    int stepsAfter(const ZELTCyclicIndex& edge, int vertex) const
    {
        return (vertex - (edge + 1) + size()) % size();
    }

    Vertices m_vertices;
    /// The corners as the shift left them, once asked for, shared with the rings made from this one.
    mutable std::shared_ptr<const Vertices> m_shiftedCorners;
    CutOffMarks m_cutOff;
    double m_closingBulge;
    /// How far the boxes of the edges are grown, so that those that may cross meet.
    double m_margin = 0.0;
    /// 1 where the outline runs counter-clockwise, -1 where it runs clockwise.
    double m_orientation = 1.0;
    /// How far the edges were shifted to their left.
    double m_shift = 0.0;
    /// How far from its line, for each unit of the size of its coordinates, a point still lies on it.
    double m_tolerance = KvGeContext::gTol.equalPoint();
    /// The vertex moved at each crossing, in the order of the crossings, some more than once, and the two
    /// edges that crossed there.
    std::vector<Crossing> m_crossings;
    /// Whether the shift turned some edge round.
    bool m_someEdgeFlipped = false;
    /// Whether an edge that starts at a vertex cut off crossed another. Never where the loops are cut off by
    /// their turn, since only edges that stand take part there.
    bool m_crossedCutOffEdge = false;
    /// Twice the area of the vertices that stand, measured the outline's way, once asked for; exact but
    /// where edges whose vertices were cut off cross.
    std::optional<double> m_roughArea;
    /// The edges that the last search found to follow the edge tried within reach, kept to spare a list
    /// for each edge.
    std::vector<int> m_following;
    /// The chords that the crossings of the edge being tried moved, to be measured again once its tests end.
    std::vector<int> m_movedChords;
    /// The chords that were measured again before they were filed, some more than once.
    std::vector<int> m_movedBeforeFiling;
    /// How the chords were first filed, by their angles, for a cut by turn of a ring shifted alike.
    std::optional<NearChords> m_firstFiling;
    /// The chords' boxes as measured, until the loops are cut off, and whether the sweep found the chords
    /// clear of each other but their neighbours.
    ChordBoxes m_chords{{}, false};
    bool m_chordsKeepClear = false;
};

/// The ring of `outline`, of doubled signed area `area`, with its edges moved outwards by `growth` and
/// its loops cut off by `rule`; the boxes of its chords are judged crowded over the area of `box`, the
/// outline's.
Ring ShiftedRing(const Vertices& outline, double area, const Box& box, double growth, LoopRule rule)
{
    Ring ring(outline);
    ring.shiftEdgesLeft(area > 0.0 ? -growth : growth, growth > 0.0);
    ring.measureChords(area > 0.0, box.shorterSide * box.longerSide);
    ring.cutOffLoops(rule);
    return ring;
}

/// What is left of `outline`, of doubled signed area `area`, shrunk by `shrink`, where the cut of its
/// loops may have taken its body with it: the outline round the inside of its shifted edges
/// where that is every point at least the distance inside the outline, else nothing. `ring` is the outline
/// shifted by the shrink, which may know the corners as shifted.
Vertices TracedWithin(const Ring& ring, const Vertices& outline, double area, double shrink)
{
    return ShrunkWhereCutAway(outline, area, shrink, ring.knownShiftedCorners()).value_or(Vertices());
}

/// What is left of `outline`, of doubled signed area `area`, shrunk by `shrink`, where `ring`, what its cut
/// of loops left, may lie partly outside the outline, as where the mitres of sharp valleys overshoot
/// through the middle: that where it is every point at least the distance inside the outline, allowing
/// for the rounding of its corners, and holds the middle where it must (`ShrunkHoldingTheMiddle`); else
/// what is traced round the inside of the shifted edges, or nothing. `box` is the outline's.
Vertices CheckedShrink(const Ring& ring, const Vertices& outline, double area, const Box& box, double shrink)
{
    Vertices shrunk = ring.closedOutline();
    if (LiesAllWithin(shrunk, outline, area, shrink, ring.closedOutlineRounding(outline)))
        return ShrunkHoldingTheMiddle(std::move(shrunk), outline, area, shrink,
                                      {box.minCorner, box.maxCorner});
    return TracedWithin(ring, outline, area, shrink);
}

/// Whether each corner of `shrunk`, closed by repetition, lies at least `shrink` within `box`, as every
/// point of an outline of that box shrunk by that much does, allowing for rounding. A mitre that overshoots
/// far, as at a sharp valley shrunk by much, leaves a corner beyond it.
bool KeepsWithinShrunkBox(const Vertices& shrunk, const Box& box, double shrink)
{
    const double size = std::max({std::abs(box.minCorner.x), std::abs(box.minCorner.y),
                                  std::abs(box.maxCorner.x), std::abs(box.maxCorner.y)});
    const double within = shrink - KvGeContext::gTol.equalPoint() * (1.0 + size + shrink);
    const KvGeVector2d inwards(within, within);
    const KvGePoint2d low = box.minCorner + inwards;
    const KvGePoint2d high = box.maxCorner - inwards;
    return std::ranges::all_of(shrunk, [&](const Vertex& corner) {
        const KvGePoint2d& point = corner.point;
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    });
}

/// What stands of `outline`, of doubled signed area `area` and box `box`, shrunk by `shrink`, where `ring`
/// is what its cut of loops left: that, unless a corner of it lies beyond the outline's box shrunk by the
/// distance, and so outside the outline, no edges crossed and the first runs against the edge it was
/// shifted from, as where the outline comes out turned inside out, or its first corner lies outside the
/// outline or nearer its edges than the distance, as where the shifted sides of the inner turns of a
/// spiral shrunk by several times its width close round its middle; then it is checked. Either way it
/// gives way to the room that holds the middle where it must hold that and does not
/// (`ShrunkHoldingTheMiddle`).
Vertices SettledShrink(Ring& ring, const Vertices& outline, double area, const Box& box, double shrink)
{
    Vertices shrunk = ring.closedOutline();
    const bool mayLieOutside = !KeepsWithinShrunkBox(shrunk, box, shrink) ||
                               (ring.crossedNone() && ring.firstEdgeRunsAgainst(outline)) ||
                               !ring.firstStandingLiesClearOf(outline);
    return mayLieOutside ? CheckedShrink(ring, outline, area, box, shrink)
                         : ShrunkHoldingTheMiddle(std::move(shrunk), outline, area, shrink,
                                                  {box.minCorner, box.maxCorner});
}

/// Whether the outline cut by turn `byTurn` encloses something and lies within `outline`, of doubled
/// signed area `area`, its vertices and edges clear of the outline's by the distance.
bool StandsClearWithin(Ring& byTurn, const Vertices& outline, double area)
{
    if (byTurn.doubledAreaStandingOutlinesWay() <= KvGeContext::gTol.equalPoint() * std::abs(area))
        return false;
    OutlineEdges edges(outline);
    return byTurn.standsClearOf(edges);
}

/// Whether the outline cut by turn `byTurn` goes in place of `byShorterWay`: it is an offset outline of
/// `outline`, of doubled signed area `area`, and encloses no less. Where the shorter way round cut off all
/// of a shrunk outline, it must also stand clear within the outline.
bool TakesCutByTurn(Ring& byTurn, const Ring& byShorterWay, const Vertices& outline, double area,
                    bool allCutOff)
{
    if (allCutOff && !StandsClearWithin(byTurn, outline, area))
        return false;
    return byTurn.keepsToShiftedLines(outline) &&
           byTurn.doubledAreaStandingOutlinesWay() >= byShorterWay.doubledAreaStandingOutlinesWay();
}

/// Whether what stands of a shrunk outline is what is left where the outline vanished: it runs against
/// `outline` or encloses nothing, as a flipped loop or a ring all cut off does; or, where it is not an
/// offset outline (`isOffsetOutline` false), no vertex of it lies clear of `outline`, as of a sliver left
/// between edges of parts too narrow.
bool IsLeftOfVanishedOutline(const Ring& ring, const Vertices& outline, bool isOffsetOutline)
{
    if (ring.doubledAreaStandingOutlinesWay() <= 0.0)
        return true;
    if (isOffsetOutline)
        return false;
    OutlineEdges edges(outline);
    return !ring.partlyStandsClearOf(edges);
}

/// Moves the outline outwards by `growth`. One whose vertices enclose no area, such as a circle, has no
/// edges to shift and is scaled. Where cutting off the loops the shorter way round leaves no offset
/// outline, or leaves nothing of an outline that grows, they are cut off again by their turn, from the
/// edges that stand; that outline goes in its place where it is an offset outline and encloses no less.
/// Where the shorter way round cuts off all of a shrunk outline, the loops are cut off by their turn as
/// well, since a loop cut off too early can take the rest with it where shifted edges meet in one point;
/// that outline stands only where it encloses something and lies within the outline, its vertices and
/// edges clear of the outline's by the distance. Where what is left of a shrunk outline is a flipped loop
/// or a sliver, nothing stands; but where the shorter way round cut off all or left an outline that runs
/// the outline's way though no offset outline, and the cut by turn was refused, the loops may have taken
/// the body with it, as where the teeth of a gear vanish: then the outline round the inside of the shifted
/// edges stands where it is every point at least the distance inside the outline. A shrunk outline cut by
/// turn is always checked so: where edges of parts narrower than twice the distance have passed each other,
/// as along the band of a thin spiral, three of their lines can make a sliver that runs the outline's way
/// and keeps to the lines, though it lies outside the outline. Where what is left of a
/// grown outline does not hold every point within the distance of the outline, the outline round the outside
/// of the shifted edges goes in its place where that one does. Edges are taken as their chords, as they are
/// shifted.
void Grow(Vertices& outline, const Box& box, double growth)
{
    const double area = DoubledArea(outline);
    if (area == 0.0) {
        ScaleAboutCentre(outline, box, growth);
        return;
    }

    Ring ring = ShiftedRing(outline, area, box, growth, LoopRule::kShorterWay);
    const bool allCutOff = ring.nothingStands();
    if (!allCutOff && ring.keepsToShiftedLines(outline)) {
        if (growth < 0.0) {
            outline = SettledShrink(ring, outline, area, box, -growth);
            return;
        }
        const bool mayHaveLostSome =
            ring.crossedCutOffEdge() || (ring.someEdgeFlipped() && ring.runsAgainstSomeEdgeOf(outline));
        outline = mayHaveLostSome ? CheckedGrowth(ring.closedOutline(), outline, area, growth)
                                  : ring.closedOutline();
        return;
    }

    const bool shrinksAway = growth < 0.0 && allCutOff;
    Ring byTurn = ring.asShifted(outline);
    byTurn.cutOffLoops(LoopRule::kTurnAtCrossing, ring.takeFirstFiling());
    const bool takesCutByTurn = TakesCutByTurn(byTurn, ring, outline, area, shrinksAway);
    if (takesCutByTurn)
        ring = std::move(byTurn);
    if (growth > 0.0) {
        outline = CheckedGrowth(ring.closedOutline(), outline, area, growth);
        return;
    }
    if (IsLeftOfVanishedOutline(ring, outline, takesCutByTurn)) {
        const bool mayHaveCutAwayTheBody =
            !takesCutByTurn && (allCutOff || ring.doubledAreaStandingOutlinesWay() > 0.0);
        outline = mayHaveCutAwayTheBody ? TracedWithin(ring, outline, area, -growth) : Vertices();
        return;
    }
    outline = takesCutByTurn ? CheckedShrink(ring, outline, area, box, -growth)
                             : SettledShrink(ring, outline, area, box, -growth);
}

} // namespace

void ZELTBaseContour::enlargeBy(double distance)
{
    if (!m_polyline || distance == 0.0)
        return;

    const double growth = m_isHole ? -distance : distance;
    const Box box = BoxOf(*m_polyline);
    if (growth < 0.0 && 2.0 * std::abs(growth) >= box.shorterSide) {
        m_polyline.reset();
        forgetBoundaries();
        return;
    }

    Vertices outline = DistinctVerticesOf(*m_polyline);
    KvDbPolyline candidate;
    SetVertices(candidate, outline);
    if (outline.size() < kFewestVertices || isPolyValid(&candidate) != kPolyValid)
        return;

    Grow(outline, box, growth);
    SetVertices(ownPolyline(), outline);
}
