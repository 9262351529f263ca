#include "detail/BandStretchCopy.h"

#include "detail/BandBlocks.h"
#include "detail/EdgeLoop.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace Polykern {

// Both holders' half-edges go into one list, sorted so that one can be looked up by binary search.
std::vector<int> stretchEdgesOf(const BandStretch& stretch)
{
    std::vector<int> edges;
    for (int holder = 0; holder < 2; ++holder)
        forEachStretchEdge(stretch, holder,
                           [&](const Edge* edge) { edges.push_back(Topology::indexOf(edge)); });
    std::sort(edges.begin(), edges.end());
    return edges;
}

namespace {

/// The places in `band`'s order of the faces of `stretch`, rising, each once.
std::vector<std::size_t> placesOfStretchFaces(const BandFaces& band, const BandStretch& stretch)
{
    std::vector<std::size_t> places;
    for (const Face* face : stretch.faces) {
        const int index = Topology::indexOf(face);
        // The search needs `band.faces` in rising order; a face that the band does not list is
        // passed over.
        const auto found = std::lower_bound(band.faces.begin(), band.faces.end(), index);
        if (found != band.faces.end() && *found == index)
            places.push_back(static_cast<std::size_t>(found - band.faces.begin()));
    }
    // The stretch's faces need not come in the order of their indices. The caller copies the runs
    // between these places, so a place out of order or given twice would make a run that ends
    // before it begins.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

} // namespace

// Faces and boxes are cut at the same places, so that each box keeps the place of its face. With
// places 2 and 5 of 8 left out, the runs copied are 0 to 1, 3 to 4 and 6 to 7.
std::shared_ptr<const BandFaces> facesBeyond(const BandFaces& band, const BandStretch& stretch)
{
    const std::vector<std::size_t> left = placesOfStretchFaces(band, stretch);
    auto beyond = std::make_shared<BandFaces>();
    beyond->faces.reserve(band.faces.size() - left.size());
    beyond->boxes.reserve(band.faces.size() - left.size());
    std::size_t from = 0;
    const auto takeUpTo = [&](std::size_t end) {
        beyond->faces.insert(beyond->faces.end(), band.faces.begin() + from, band.faces.begin() + end);
        beyond->boxes.insert(beyond->boxes.end(), band.boxes.begin() + from, band.boxes.begin() + end);
    };
    for (const std::size_t place : left) {
        takeUpTo(place);
        from = place + 1;
    }
    // The run behind the last place left out, or the whole band where none was.
    takeUpTo(band.faces.size());
    // The blocks before the first face left out hold the same faces as they did.
    const std::size_t blocksKept = left.empty() ? band.blockBoxes.size() : left.front() / kBandBlockFaces;
    // Later blocks are joined anew, since the faces behind the first gap have moved down. A first
    // gap at place 2 * kBandBlockFaces + 3 keeps two blocks.
    beyond->blockBoxes = blockBoxesOf(beyond->boxes, std::span(band.blockBoxes).first(blocksKept));
    return beyond;
}

// The first point is the corner after the stretch's last half-edge and the last is the stretch's
// first corner, so that stretch and path together close a contour.
std::array<Point3d, kPathSegments + 1> pathPointsOf(const BandStretch& stretch, int holder)
{
    std::array<Point3d, kPathSegments + 1> points;
    points.front() = nextPastBridges(stretch.lasts[holder])->point();
    points.back() = stretch.firsts[holder]->point();
    // The bottom's path runs below the top's the other way round.
    for (int corner = 0; corner < kPathInnerCorners; ++corner)
        points[corner + 1] =
            stretch.pathCorners[holder][holder == 0 ? corner : kPathInnerCorners - 1 - corner];
    return points;
}

// Counts how often a ray from the point towards greater x crosses the contour: an odd count is
// inside. The count does not depend on which way the contour runs, so it serves both holders.
bool isInsideStandIn(const OutlineBand& band, const BandStretch& stretch, int holder, const Point3d& point)
{
    const PlaneFrame& frame = *band.frame;
    std::vector<Point2d> corners;
    forEachStretchEdge(stretch, holder,
                       [&](const Edge* edge) { corners.push_back(frame.flatten(edge->point())); });
    const std::array<Point3d, kPathSegments + 1> path = pathPointsOf(stretch, holder);
    // The path's last point is left out, as it is the stretch's first corner, already in the list.
    for (std::size_t corner = 0; corner < path.size() - 1; ++corner)
        corners.push_back(frame.flatten(path[corner]));
    const Point2d place = frame.flatten(point);
    bool isInside = false;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Point2d& start = corners[corner];
        const Point2d& end = corners[(corner + 1) % corners.size()];
        // A corner level with the point counts as not above it, so a ray through a shared corner
        // is counted consistently, and a level edge never reaches the division below.
        if ((start.y > place.y) != (end.y > place.y)) {
            // For an edge from (0, 0) to (4, 2) and a point at (1, 1) the crossing is at x = 2, to
            // the right, and flips the result.
            const double crossing = start.x + (place.y - start.y) / (end.y - start.y) * (end.x - start.x);
            if (crossing > place.x)
                isInside = !isInside;
        }
    }
    return isInside;
}

namespace {

/// Whether the segments from `start` to `end` and from `otherStart` to `otherEnd` cross or touch.
bool doSegmentsMeet(const Point2d& start, const Point2d& end, const Point2d& otherStart,
                    const Point2d& otherEnd)
{
    const auto sideOf = [](const Point2d& from, const Point2d& to, const Point2d& point) {
        return (to - from).cross(point - from);
    };
    const double startSide = sideOf(otherStart, otherEnd, start);
    const double endSide = sideOf(otherStart, otherEnd, end);
    const double otherStartSide = sideOf(start, end, otherStart);
    const double otherEndSide = sideOf(start, end, otherEnd);
    // A side of zero counts as either side, so that segments that only touch also meet.
    return ((startSide <= 0.0 && endSide >= 0.0) || (startSide >= 0.0 && endSide <= 0.0)) &&
           ((otherStartSide <= 0.0 && otherEndSide >= 0.0) || (otherStartSide >= 0.0 && otherEndSide <= 0.0));
}

/// The place along the path of the first of its corners whose spike out to `loopStart` crosses no edge of the
/// contour of `corners`, flattened, from the path's first corner on, and lies clear of `flatTool` by
/// `clearance`; -1 where there is none.
int spikeCornerOf(const std::vector<Point2d>& corners, const Point2d& loopStart, const OrientedBox& flatTool,
                  double clearance)
{
    for (int place = 0; place <= kPathSegments; ++place) {
        const auto at = static_cast<std::size_t>(place);
        const Point2d& from = corners[at];
        // Box and segment both lie at z = 0, so the test in space measures in the frame's plane.
        if (!flatTool.isApartFromSegment({from.x, from.y, 0.0}, {loopStart.x, loopStart.y, 0.0}, clearance))
            continue;
        bool isClear = true;
        for (std::size_t edge = 0; edge < corners.size() && isClear; ++edge) {
            const std::size_t next = (edge + 1) % corners.size();
            // The two edges that share the spike's corner touch it there by nature and are not
            // tested.
            if (edge != at && next != at)
                isClear = !doSegmentsMeet(from, loopStart, corners[edge], corners[next]);
        }
        if (isClear)
            return place;
    }
    return -1;
}

} // namespace

// For each holder the result is the place of the spike's corner along the path, or -1 where no
// spike is needed. It is empty as soon as one holder needs a spike and no corner offers a clear
// one.
std::optional<std::array<int, 2>> spikeCornersFor(const OutlineBand& band, const BandStretch& stretch,
                                                  const Body& tool, double clearance)
{
    const PlaneFrame& frame = *band.frame;
    OrientedBox flatTool;
    for (const Vertex* vertex = tool.vertexList(); vertex; vertex = vertex->next()) {
        const Point2d place = frame.flatten(vertex->point());
        flatTool.add({place.x, place.y, 0.0});
    }
    std::array<int, 2> spikeCorners{-1, -1};
    for (int holder = 0; holder < 2; ++holder) {
        const Edge* loopStart = band.holders[holder]->edgeLoop();
        std::vector<Point2d> corners;
        bool isOnStretch = false;
        forEachStretchEdge(stretch, holder, [&](const Edge* edge) {
            // A loop that starts on the stretch has its start on the contour already.
            isOnStretch = isOnStretch || edge == loopStart;
            corners.push_back(frame.flatten(edge->point()));
        });
        // A loop that begins where the path does needs no spike: the contour begins there too.
        if (isOnStretch || loopStart == nextPastBridges(stretch.lasts[holder]))
            continue;
        // This count is how far the contour is rotated below, to put the path's corners at places
        // 0 to kPathSegments. With stretch corners s0 to s4 and two inner corners, s0 to s4, p0,
        // p1, p2 becomes p0, p1, p2, s0 to s4, and place 3, s0, is the path's end.
        const std::size_t stretchCorners = corners.size();
        // The stretch's end, where the path begins, is the corner after its last half-edge.
        corners.push_back(frame.flatten(nextPastBridges(stretch.lasts[holder])->point()));
        const std::array<Point3d, kPathSegments + 1> path = pathPointsOf(stretch, holder);
        for (int corner = 1; corner <= kPathInnerCorners; ++corner)
            corners.push_back(frame.flatten(path[corner]));
        // The contour then runs back to the stretch's start, its first corner.
        std::rotate(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(stretchCorners),
                    corners.end());
        spikeCorners[holder] = spikeCornerOf(corners, frame.flatten(loopStart->point()), flatTool, clearance);
        if (spikeCorners[holder] < 0)
            return std::nullopt;
    }
    return spikeCorners;
}

// Only the path's inner corners get vertices here, since its ends are corners of the stretch. Each
// holder's are stored in the order of its own path, so the bottom's run opposite to the top's.
void BandStretchCopier::addVertices()
{
    for (int holder = 0; holder < 2; ++holder) {
        const std::array<Point3d, kPathSegments + 1> path = pathPointsOf(m_stretch, holder);
        for (int corner = 0; corner < kPathInnerCorners; ++corner)
            m_corners[holder][corner] = m_copy.addVertex(path[corner + 1]);
        if (m_spikeCorners[holder] >= 0)
            m_loopStarts[holder] = m_copy.addVertex(m_band.holders[holder]->edgeLoop()->point());
    }
}

// Needs `m_pathVertices` and `m_pathEdges` filled for both holders. `ends` are the half-edges that
// the wall's first and last upright sides are paired with.
void BandStretchCopier::closeWith(const std::array<Edge*, 2>& ends)
{
    const std::array<Vertex*, kPathSegments + 1>& top = m_pathVertices[0];
    // The bottom's path's vertices below the top's, corner for corner.
    std::array<Vertex*, kPathSegments + 1> below{};
    std::reverse_copy(m_pathVertices[1].begin(), m_pathVertices[1].end(), below.begin());
    Edge* upBefore = nullptr; // the last face's half-edge up at the corner that the next face starts down
    for (int segment = 0; segment < kPathSegments; ++segment) {
        // Back along the top, down, along the bottom and up: each side runs against the half-edge
        // it is paired with.
        const std::array<Vertex*, 4> corners{top[segment + 1], top[segment], below[segment],
                                             below[segment + 1]};
        // The cross product of the diagonals draws on all four corners. For a top segment from (0,
        // 0, 1) to (1, 0, 1) above z = 0 it is (0, -2, 0), away from the top's inside, which lies
        // to the path's left.
        const Vector3d normal =
            (corners[2]->point() - corners[0]->point()).cross(corners[3]->point() - corners[1]->point());
        Face* face = m_copy.addFace(Plane(corners[0]->point(), normal), m_band.holders[0]->color(), nullptr);
        std::array<Edge*, 4> edges{};
        for (int corner = 0; corner < 4; ++corner)
            edges[corner] = m_copy.addEdge(corners[corner], face);
        for (int corner = 0; corner < 4; ++corner)
            Topology::link(edges[corner], edges[(corner + 1) % 4]);
        Topology::setLoop(face, edges[0]);
        Topology::pair(edges[0], m_pathEdges[0][segment]);
        // The bottom's path runs the other way, so with three segments the first face takes its
        // last half-edge, number 2.
        Topology::pair(edges[2], m_pathEdges[1][kPathSegments - 1 - segment]);
        Topology::pair(edges[1], segment == 0 ? ends[0] : upBefore);
        upBefore = edges[3];
    }
    Topology::pair(upBefore, ends[1]);
}

} // namespace Polykern
