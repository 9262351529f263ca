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
    while (previous->isBridge())
        previous = previous->partner()->prev();
    return previous;
}

} // namespace

StretchStandIns::StretchStandIns(const FarParts& far, const Body& result)
{
    const OutlineBand& band = *far.band;
    const BandStretch& stretch = *far.stretch;
    for (int holder = 0; holder < 2; ++holder) {
        m_holders[holder] = band.holders[holder];
        const std::array<Point3d, kPathSegments + 1> path = pathPointsOf(stretch, holder);
        for (int corner = 0; corner <= kPathSegments; ++corner)
            m_corners.emplace_back(path[corner].x, path[corner].y, path[corner].z, holder, corner);
        m_afterLast[holder] = nextPastBridges(stretch.lasts[holder]);
        m_beforeFirst[holder] = previousPastBridges(stretch.firsts[holder]);
        m_ends[holder] = {m_afterLast[holder]->vertex(), stretch.firsts[holder]->vertex()};
        Edge* loopStart = band.holders[holder]->edgeLoop();
        m_loopStarts[holder] = far.isInStretch(loopStart) ? m_afterLast[holder] : loopStart;
        m_loopStartPoints[holder] = loopStart->point();
    }
    m_beyond = {stretch.uprights[0]->partner(), stretch.uprights[1]->partner()};
    std::sort(m_corners.begin(), m_corners.end());
    int faceEnd = 0;
    for (const Face* face = result.faceList(); face; face = face->next())
        faceEnd = std::max(faceEnd, Topology::indexOf(face) + 1);
    m_isClosing.assign(faceEnd, false);
    std::array<int, 2> paths{};
    const Edge* topPath = nullptr;
    for (const Face* face = result.faceList(); face; face = face->next()) {
        std::array<bool, 2> touches{};
        bool isAtCorners = true;
        for (const Edge* edge : EdgeLoop(*face)) {
            const auto corner = cornerAt(edge->point());
            isAtCorners = isAtCorners && corner;
            if (corner)
                touches[corner->first] = true;
        }
        if (isAtCorners && touches[0] && touches[1]) {
            m_isClosing[Topology::indexOf(face)] = true;
            ++m_closingFaceCount;
        }
        std::vector<char> isVisited;
        const auto passOver = [](const Edge* /*edge*/) {};
        forEachContourRun(*face, [&](Edge* first, int contour) {
            if (contour >= std::ssize(isVisited))
                isVisited.resize(contour + 1, false);
            if (isVisited[contour])
                return passOver;
            isVisited[contour] = true;
            if (const auto path = pathIn(first)) {
                ++paths[path->second];
                m_takers[path->second] = face;
                if (path->second == 0)
                    topPath = path->first;
            }
            return passOver;
        });
    }
    for (int holder = 0; holder < 2; ++holder) {
        if (paths[holder] != 1)
            m_takers[holder] = nullptr;
    }
    m_areFound = !faults::takesFallback(faults::Fallback::stretchFound) &&
                 m_closingFaceCount == kPathSegments && m_takers[0] && m_takers[1] &&
                 areUprightsFound(topPath);
}

/// Which corner of the paths `point` is, to the bit, as holder and place along its path.
std::optional<std::pair<int, int>> StretchStandIns::cornerAt(const Point3d& point) const
{
    const auto found =
        std::lower_bound(m_corners.begin(), m_corners.end(), std::tuple(point.x, point.y, point.z, 0, 0));
    if (found == m_corners.end() || std::get<0>(*found) != point.x || std::get<1>(*found) != point.y ||
        std::get<2>(*found) != point.z)
        return std::nullopt;
    return std::pair(std::get<3>(*found), std::get<4>(*found));
}

bool StretchStandIns::startsSpike(const Edge* edge, int holder) const
{
    return isSameBits(nextPastBridges(edge)->point().asVector(), m_loopStartPoints[holder].asVector());
}

Edge* StretchStandIns::nextPastSpike(const Edge* edge, int holder) const
{
    Edge* next = nextPastBridges(edge);
    return startsSpike(next, holder) ? nextPastBridges(nextPastBridges(next)) : next;
}

Edge* StretchStandIns::previousPastSpike(const Edge* edge, int holder) const
{
    Edge* previous = previousPastBridges(edge);
    if (!isSameBits(previous->point().asVector(), m_loopStartPoints[holder].asVector()))
        return previous;
    return previousPastBridges(previousPastBridges(previous));
}

std::optional<std::pair<Edge*, int>> StretchStandIns::pathIn(Edge* first) const
{
    std::optional<std::pair<Edge*, int>> found;
    int paths = 0;
    forEachEdgeOfContour(first, [&](Edge* edge) {
        const auto corner = cornerAt(edge->point());
        if (!corner || corner->second != 0 || startsSpike(edge, corner->first))
            return;
        const Edge* next = edge;
        for (int place = 1; place <= kPathSegments; ++place) {
            next = nextPastSpike(next, corner->first);
            if (cornerAt(next->point()) != std::pair(corner->first, place))
                return;
        }
        found = std::pair(edge, corner->first);
        ++paths;
    });
    return paths == 1 ? found : std::nullopt;
}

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
    return isClosing(up) && isClosing(down) && cornerAt(up->point()) == bottomStart &&
           cornerAt(down->next()->point()) == bottomEnd;
}

std::shared_ptr<KnownBand> StretchStandIns::putOutlinesBack(Topology& topology, UnbridgedCopy& copied,
                                                            std::vector<bridging::Mending>& mendings) const
{
    struct Found
    {
        std::size_t face;
        std::size_t slot;
        Edge* pathStart;
        int holder;
    };
    std::vector<Found> paths;
    std::vector<std::pair<Vertex*, Vertex*>> ends; // each copy with the body's vertex
    for (std::size_t face = 0; face < copied.faces.size(); ++face) {
        for (std::size_t slot = copied.contourStarts[face]; slot < copied.contourStarts[face + 1]; ++slot) {
            if (const auto path = pathIn(copied.contours[slot])) {
                paths.push_back({face, slot, path->first, path->second});
                const Edge* after = path->first;
                for (int segment = 0; segment < kPathSegments; ++segment)
                    after = nextPastSpike(after, path->second);
                ends.emplace_back(path->first->vertex(), m_ends[path->second][0]);
                ends.emplace_back(after->vertex(), m_ends[path->second][1]);
            }
        }
    }
    for (Edge* contour : copied.contours) {
        forEachEdgeOfContour(contour, [&](Edge* edge) {
            for (const auto& [copy, kept] : ends) {
                if (edge->vertex() == copy)
                    Topology::setStart(edge, kept);
            }
        });
    }
    for (const auto& end : ends)
        topology.release(end.first);
    auto band = std::make_shared<KnownBand>();
    std::array<Edge*, 2> newRuns{}; // by holder, the first half-edge of the run that the result made
    for (const Found& path : paths) {
        Edge* after = path.pathStart;
        for (int segment = 0; segment < kPathSegments; ++segment)
            after = nextPastSpike(after, path.holder);
        Edge* before = previousPastSpike(path.pathStart, path.holder);
        if (path.holder == 0) {
            Topology::pair(before->partner()->prev(), m_beyond[1]);
            Topology::pair(after->partner()->next(), m_beyond[0]);
        }
        // The path's segments, and the spike where the overlay left it, go with their inner corners.
        std::vector<Vertex*> inner;
        for (Edge* edge = before->next(); edge != after; edge = edge->next()) {
            topology.release(edge);
            if (edge->vertex() != path.pathStart->vertex() && edge->vertex() != after->vertex() &&
                std::find(inner.begin(), inner.end(), edge->vertex()) == inner.end())
                inner.push_back(edge->vertex());
        }
        for (Vertex* vertex : inner)
            topology.release(vertex);
        Topology::link(before, m_afterLast[path.holder]);
        Topology::link(m_beforeFirst[path.holder], after);
        for (Edge* edge = m_afterLast[path.holder];; edge = edge->next()) {
            Topology::setFace(edge, copied.faces[path.face]);
            if (edge == m_beforeFirst[path.holder])
                break;
        }
        copied.contours[path.slot] = m_loopStarts[path.holder];
        mendings[path.face].outline = path.slot - copied.contourStarts[path.face];
        band->holders[path.holder] = Topology::indexOf(copied.faces[path.face]);
        newRuns[path.holder] = after;
    }
    std::optional<std::vector<int>> made = madeBandFaces(copied, newRuns);
    band->isWhole = made.has_value();
    if (made)
        band->madeFaces = std::move(*made);
    return band;
}

std::optional<std::vector<int>> StretchStandIns::madeBandFaces(const UnbridgedCopy& copied,
                                                               const std::array<Edge*, 2>& newRuns) const
{
    // The copied faces by index, each with its place in the copy.
    std::vector<std::pair<int, std::size_t>> copies;
    for (std::size_t place = 0; place < copied.faces.size(); ++place) {
        if (copied.faces[place])
            copies.emplace_back(Topology::indexOf(copied.faces[place]), place);
    }
    std::sort(copies.begin(), copies.end());
    const auto placeOf = [&](const Face* face) -> std::optional<std::size_t> {
        const auto found = std::lower_bound(copies.begin(), copies.end(),
                                            std::pair(Topology::indexOf(face), std::size_t{0}));
        if (found == copies.end() || found->first != Topology::indexOf(face) ||
            copied.faces[found->second] != face)
            return std::nullopt;
        return found->second;
    };
    if (!newRuns[0] || !newRuns[1])
        return std::nullopt;
    const std::array<const Face*, 2> takers{newRuns[0]->face(), newRuns[1]->face()};
    std::vector<int> faces; // by index, sorted, as they are reached
    std::vector<Face*> toWalk;
    const auto reach = [&](Face* face) {
        const int index = Topology::indexOf(face);
        const auto at = std::lower_bound(faces.begin(), faces.end(), index);
        if (at != faces.end() && *at == index)
            return true;
        const std::optional<std::size_t> place = placeOf(face);
        if (!place || copied.contoursOf(*place).size() != 1)
            return false;
        faces.insert(at, index);
        toWalk.push_back(face);
        return true;
    };
    for (std::size_t holder = 0; holder < 2; ++holder) {
        // The run made runs from the stretch's start to the half-edge that now leads into the rest.
        for (Edge* edge = newRuns[holder];; edge = edge->next()) {
            if (!edge->partner() || !reach(edge->partner()->face()))
                return std::nullopt;
            if (edge->next() == m_afterLast[holder])
                break;
        }
    }
    const auto isBeyond = [&](const Edge* partner) {
        return partner == m_beyond[0] || partner == m_beyond[1];
    };
    while (!toWalk.empty()) {
        const Face* face = toWalk.back();
        toWalk.pop_back();
        for (const Edge* edge : EdgeLoop(*face)) {
            const Edge* partner = edge->partner();
            const Edge* next = edge->next();
            // A corner between two faces alone would be dropped by a boolean on the whole body where
            // straight: the band has none.
            if (!partner || !next->partner() || partner->face() == next->partner()->face())
                return std::nullopt;
            if (partner->face() != takers[0] && partner->face() != takers[1] && !isBeyond(partner) &&
                !reach(partner->face()))
                return std::nullopt;
        }
    }
    return faces;
}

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
