/*
 * Finds where the paths that stood in for the far part of two outlines lie in the result of a
 * boolean, and puts the body's own half-edges back there. The constructor notes each path's
 * corners and the kept half-edges next to the stretch, then searches the result's faces.
 * `putOutlinesBack` finds the paths again in a copy before it changes any link, moves their ends
 * to the body's vertices and splices the kept parts in. From the runs left over it then gathers
 * the new faces of the band.
 */
#include "detail/StretchStandIns.h"

#include "PolykernFaults.h"

#include "detail/EdgeLoop.h"
#include "detail/SameBits.h"
#include "detail/Topology.h"

#include <algorithm>
#include <utility>

namespace Polykern {
namespace {

/// The half-edge of the contour of `edge` that leads into it, past the bridges that hang there.
Edge* previousPastBridges(const Edge* edge)
{
    Edge* previous = edge->prev();
    // In a loop a, out, ..., back, b the bridge `back` comes before b. Its partner `out` leaves
    // the same corner, so the half-edge before `out` is a. Several bridges at one corner take
    // several turns.
    while (previous->isBridge())
        previous = previous->partner()->prev();
    return previous;
}

} // namespace

StretchStandIns::StretchStandIns(const FarParts& far, const Body& result)
{
    for (int holder = 0; holder < 2; ++holder)
        noteEndsOf(far, holder);
    m_beyond = {far.stretch->uprights[0]->partner(), far.stretch->uprights[1]->partner()};
    m_corners.seal();
    int faceEnd = 0;
    for (const Face* face = result.faceList(); face; face = face->next())
        faceEnd = std::max(faceEnd, Topology::indexOf(face) + 1);
    m_isClosing.assign(faceEnd, false);
    std::array<int, 2> paths{};
    const Edge* topPath = nullptr;
    for (const Face* face = result.faceList(); face; face = face->next()) {
        if (m_corners.closesBothHolders(*face)) {
            m_isClosing[Topology::indexOf(face)] = true;
            ++m_closingFaceCount;
        }
        forEachContourStart(*face, [&](Edge* first) {
            if (const auto path = pathIn(first)) {
                ++paths[path->second];
                m_takers[path->second] = face;
                if (path->second == 0)
                    topPath = path->first;
            }
        });
    }
    // A path met twice, or not at all, names no face for certain, so its taker is dropped and the
    // search fails.
    for (int holder = 0; holder < 2; ++holder) {
        if (paths[holder] != 1)
            m_takers[holder] = nullptr;
    }
    // The uprights come last: they need `m_isClosing` complete, and `topPath` is the only top path
    // once `m_takers[0]` stands.
    m_areFound = !faults::takesFallback(faults::Fallback::stretchFound) &&
                 m_closingFaceCount == kPathSegments && m_takers[0] && m_takers[1] &&
                 areUprightsFound(topPath);
}

void StretchStandIns::noteEndsOf(const FarParts& far, int holder)
{
    const BandStretch& stretch = *far.stretch;
    m_holders[holder] = far.band->holders[holder];
    const std::array<Point3d, kPathSegments + 1> path = pathPointsOf(stretch, holder);
    for (int corner = 0; corner <= kPathSegments; ++corner)
        m_corners.add(path[corner], holder, corner);
    // The stretch runs from `firsts` to `lasts`, so the kept part of the outline runs from
    // `m_afterLast` round to `m_beforeFirst`. The path stands in for that part: it starts where
    // the stretch ends, and `m_ends` holds the vertices in the path's order.
    m_afterLast[holder] = nextPastBridges(stretch.lasts[holder]);
    m_beforeFirst[holder] = previousPastBridges(stretch.firsts[holder]);
    m_ends[holder] = {m_afterLast[holder]->vertex(), stretch.firsts[holder]->vertex()};
    Edge* loopStart = m_holders[holder]->edgeLoop();
    m_loopStarts[holder] = far.isInStretch(loopStart) ? m_afterLast[holder] : loopStart;
    m_loopStartPoints[holder] = loopStart->point();
    m_hasSpike[holder] = far.spikeCorners[holder] >= 0;
}

bool StretchStandIns::startsSpike(const Edge* edge, int holder) const
{
    return m_hasSpike[holder] &&
           isSameBits(nextPastBridges(edge)->point().asVector(), m_loopStartPoints[holder].asVector());
}

Edge* StretchStandIns::nextPastSpike(const Edge* edge, int holder) const
{
    // With half-edges A-C, C-T, T-C and C-D, where T is the spike's tip, the step from A-C lands
    // on C-D: both sides of the spike are passed over.
    Edge* next = nextPastBridges(edge);
    return startsSpike(next, holder) ? nextPastBridges(nextPastBridges(next)) : next;
}

Edge* StretchStandIns::previousPastSpike(const Edge* edge, int holder) const
{
    Edge* previous = previousPastBridges(edge);
    if (!m_hasSpike[holder] ||
        !isSameBits(previous->point().asVector(), m_loopStartPoints[holder].asVector()))
        return previous;
    return previousPastBridges(previousPastBridges(previous));
}

// Tries each half-edge at corner 0 as a start and follows the corners in order to the last. A
// missing corner, or one out of order, ends that try. Two full paths in one contour count as none,
// since nothing tells which to replace.
std::optional<std::pair<Edge*, int>> StretchStandIns::pathIn(Edge* first) const
{
    std::optional<std::pair<Edge*, int>> found;
    int paths = 0;
    forEachEdgeOfContour(first, [&](Edge* edge) {
        const auto corner = m_corners.at(edge->point());
        if (!corner || corner->second != 0 || startsSpike(edge, corner->first))
            return;
        const Edge* next = edge;
        for (int place = 1; place <= kPathSegments; ++place) {
            next = nextPastSpike(next, corner->first);
            if (m_corners.at(next->point()) != std::pair(corner->first, place))
                return;
        }
        found = std::pair(edge, corner->first);
        ++paths;
    });
    return paths == 1 ? found : std::nullopt;
}

// The bottom outline runs the other way round, so under corner 0 of the top path lies the last
// corner of the bottom path, and under the top's last corner lies the bottom's corner 0. Each
// upright must border a closing face, while the edges just outside the path must not.
bool StretchStandIns::areUprightsFound(const Edge* pathStart) const
{
    if (!pathStart)
        return false;
    const auto isClosing = [&](const Edge* edge) {
        return edge && edge->partner() && m_isClosing[Topology::indexOf(edge->partner()->face())];
    };
    const Edge* before = previousPastSpike(pathStart, 0);
    const Edge* after = pathStart;
    for (int segment = 0; segment < kPathSegments; ++segment)
        after = nextPastSpike(after, 0);
    if (!before->partner() || !after->partner() || isClosing(before) || isClosing(after))
        return false;
    const Edge* up = before->partner()->prev();
    const Edge* down = after->partner()->next();
    const std::pair<int, int> bottomStart(1, kPathSegments);
    const std::pair<int, int> bottomEnd(1, 0);
    return isClosing(up) && isClosing(down) && m_corners.at(up->point()) == bottomStart &&
           m_corners.at(down->next()->point()) == bottomEnd;
}

std::vector<StretchStandIns::FoundPath> StretchStandIns::pathsIn(const UnbridgedCopy& copied) const
{
    std::vector<FoundPath> paths;
    for (std::size_t face = 0; face < copied.faces.size(); ++face) {
        for (std::size_t slot = copied.contourStarts[face]; slot < copied.contourStarts[face + 1]; ++slot) {
            if (const auto path = pathIn(copied.contours[slot])) {
                Edge* after = path->first;
                for (int segment = 0; segment < kPathSegments; ++segment)
                    after = nextPastSpike(after, path->second);
                paths.push_back({face, slot, path->first, after, path->second});
            }
        }
    }
    return paths;
}

// Redirects the half-edges of all copied contours that start at an end of a path, and only then
// releases the copied vertices, so that none of them starts at a released one. Must run before
// `splice`, which tells the ends from the inner corners by their vertices.
void StretchStandIns::pointAtKeptEnds(Topology& topology, const UnbridgedCopy& copied,
                                      const std::vector<FoundPath>& paths) const
{
    std::vector<std::pair<Vertex*, Vertex*>> ends; // each copy with the body's vertex
    for (const FoundPath& path : paths) {
        ends.emplace_back(path.first->vertex(), m_ends[path.holder][0]);
        ends.emplace_back(path.after->vertex(), m_ends[path.holder][1]);
    }
    for (Edge* contour : copied.contours) {
        forEachEdgeOfContour(contour, [&](Edge* edge) {
            const auto end = std::find_if(ends.begin(), ends.end(), [&](const auto& copyAndKept) {
                return copyAndKept.first == edge->vertex();
            });
            if (end != ends.end())
                Topology::setStart(edge, end->second);
        });
    }
    for (const auto& end : ends)
        topology.release(end.first);
}

void StretchStandIns::splice(Topology& topology, UnbridgedCopy& copied, const FoundPath& path) const
{
    Edge* before = previousPastSpike(path.first, path.holder);
    // The uprights join both holders, so the top path alone pairs them. As the path starts where
    // the stretch ends, the upright at its start goes with `m_beyond[1]` and the one at its end
    // with `m_beyond[0]`.
    if (path.holder == 0) {
        Topology::pair(before->partner()->prev(), m_beyond[1]);
        Topology::pair(path.after->partner()->next(), m_beyond[0]);
    }
    // The path's segments, and the spike where the overlay left it, go with their inner corners.
    std::vector<Vertex*> inner;
    // Starting at `before->next()` instead of `path.first` takes in a spike at the path's first
    // corner. A spike at an inner corner C with tip T yields C, T, C, hence the search that lists
    // each vertex once.
    for (Edge* edge = before->next(); edge != path.after; edge = edge->next()) {
        topology.release(edge);
        if (edge->vertex() != path.first->vertex() && edge->vertex() != path.after->vertex() &&
            std::find(inner.begin(), inner.end(), edge->vertex()) == inner.end())
            inner.push_back(edge->vertex());
    }
    for (Vertex* vertex : inner)
        topology.release(vertex);
    Topology::link(before, m_afterLast[path.holder]);
    Topology::link(m_beforeFirst[path.holder], path.after);
    // `next()` follows the bridges as well, so what hangs on the kept part gets the new face too.
    // The test stands at the end because the part may be a single half-edge.
    for (Edge* edge = m_afterLast[path.holder];; edge = edge->next()) {
        Topology::setFace(edge, copied.faces[path.face]);
        if (edge == m_beforeFirst[path.holder])
            break;
    }
    // The contour's old start may have been released with the path.
    copied.contours[path.slot] = m_loopStarts[path.holder];
}

std::shared_ptr<KnownBand> StretchStandIns::putOutlinesBack(Topology& topology, UnbridgedCopy& copied,
                                                            std::vector<bridging::Mending>& mendings) const
{
    const std::vector<FoundPath> paths = pathsIn(copied);
    pointAtKeptEnds(topology, copied, paths);
    auto band = std::make_shared<KnownBand>();
    std::array<Edge*, 2> newRuns{}; // by holder, the first half-edge of the run that the result made
    for (const FoundPath& path : paths) {
        splice(topology, copied, path);
        mendings[path.face].outline = path.slot - copied.contourStarts[path.face];
        band->holders[path.holder] = Topology::indexOf(copied.faces[path.face]);
        newRuns[path.holder] = path.after;
    }
    std::optional<std::vector<int>> made = madeBandFaces(copied, newRuns);
    band->isWhole = made.has_value();
    if (made)
        band->madeFaces = std::move(*made);
    return band;
}

namespace {

/// The faces of a copy by index, each with its place in the copy.
class CopiedFaces
{
public:
    explicit CopiedFaces(const UnbridgedCopy& copied) : m_copied(copied)
    {
        for (std::size_t place = 0; place < copied.faces.size(); ++place) {
            if (copied.faces[place])
                m_places.emplace_back(Topology::indexOf(copied.faces[place]), place);
        }
        std::sort(m_places.begin(), m_places.end());
    }

    /// Whether `face` is a copied face with one contour alone.
    bool isWithoutHoles(const Face* face) const
    {
        const int index = Topology::indexOf(face);
        // Zero is the least place, so the search lands on the first entry with that index. An
        // equal index alone doesn't prove that the face is one of the copy's, so the pointer is
        // compared too.
        const auto found =
            std::lower_bound(m_places.begin(), m_places.end(), std::pair(index, std::size_t{0}));
        return found != m_places.end() && found->first == index && m_copied.faces[found->second] == face &&
               m_copied.contoursOf(found->second).size() == 1;
    }

private:
    const UnbridgedCopy& m_copied;
    std::vector<std::pair<int, std::size_t>> m_places;
};

} // namespace

// Spreads from the faces across the new runs to their neighbours. A single face that doesn't
// qualify gives no list at all instead of a partial one, and the band then counts as not whole.
std::optional<std::vector<int>> StretchStandIns::madeBandFaces(const UnbridgedCopy& copied,
                                                               const std::array<Edge*, 2>& newRuns) const
{
    if (!newRuns[0] || !newRuns[1] || faults::takesFallback(faults::Fallback::stretchRecorded))
        return std::nullopt;
    const CopiedFaces copies(copied);
    std::vector<int> faces; // by index, sorted, as they are reached
    std::vector<Face*> toWalk;
    const auto reach = [&](Face* face) {
        const int index = Topology::indexOf(face);
        const auto at = std::lower_bound(faces.begin(), faces.end(), index);
        if (at != faces.end() && *at == index)
            return true;
        if (!copies.isWithoutHoles(face))
            return false;
        // Entered before it is walked, so that a neighbour leading back finds it known and each
        // face is walked once.
        faces.insert(at, index);
        toWalk.push_back(face);
        return true;
    };
    for (int holder = 0; holder < 2; ++holder) {
        // The run made runs from the stretch's start to the half-edge that now leads into the rest.
        for (Edge* edge = newRuns[holder];; edge = edge->next()) {
            if (!edge->partner() || !reach(edge->partner()->face()))
                return std::nullopt;
            if (edge->next() == m_afterLast[holder])
                break;
        }
    }
    const std::array<const Face*, 2> takers{newRuns[0]->face(), newRuns[1]->face()};
    while (!toWalk.empty()) {
        const Face* face = toWalk.back();
        toWalk.pop_back();
        if (!reachesBandOnly(*face, takers, reach))
            return std::nullopt;
    }
    return faces;
}

template <class Reach>
bool StretchStandIns::reachesBandOnly(const Face& face, const std::array<const Face*, 2>& takers,
                                      Reach reach) const
{
    for (const Edge* edge : EdgeLoop(face)) {
        const Edge* partner = edge->partner();
        const Edge* next = edge->next();
        // A corner between two faces alone would be dropped by a boolean on the whole body where straight:
        // the band has none.
        if (!partner || !next->partner() || partner->face() == next->partner()->face())
            return false;
        // The spread stops at the two takers and at the uprights, whose other sides are the body's
        // own half-edges. Any other neighbour must be a face that `reach` accepts.
        const bool isBeyond = partner == m_beyond[0] || partner == m_beyond[1];
        if (partner->face() != takers[0] && partner->face() != takers[1] && !isBeyond &&
            !reach(partner->face()))
            return false;
    }
    return true;
}

// Null for a face that is no holder, and also for a holder whose path was not found exactly once.
const Face* StretchStandIns::takerFor(const Face* holder) const
{
    for (int number = 0; number < 2; ++number) {
        if (m_holders[number] == holder)
            return m_takers[number];
    }
    return nullptr;
}

bool StretchStandIns::isKeptEnd(const Vertex* vertex) const
{
    return vertex == m_ends[0][0] || vertex == m_ends[0][1] || vertex == m_ends[1][0] ||
           vertex == m_ends[1][1];
}

} // namespace Polykern
