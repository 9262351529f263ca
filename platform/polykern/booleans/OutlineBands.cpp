#include "detail/OutlineBands.h"

#include "bridging/KnownOutline.h"
#include "detail/BandBlocks.h"
#include "detail/BooleanOperands.h"
#include "detail/EdgeLoop.h"
#include "detail/FarParts.h"
#include "detail/PlaneFrame.h"
#include "detail/Topology.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Polykern {
namespace {

using FaceGroup = FarGroups::FaceGroup;

/// The fewest faces of a band that stays out: fewer cost less to copy and work on than the rectangles and
/// their checks, as the four sides of a rectangular slab do.
constexpr std::size_t kLeastBandFaces = 64;

/// How nearly opposite the normals of the top and the bottom must be: the rectangles' sides then stay
/// well apart.
constexpr double kLeastOpposition = 0.5;

/// Turns `frame`, on the top's plane, to the axes of the frame in which the boolean tells the faces near the
/// tool, where that frame's normal is the top's, so that the sides of the rectangles lie as far from the
/// tool's box in that frame as from the tool's points in this one. Where it is not, the box in that frame
/// reaches farther: returns how much farther it may reach from the box of the points in this frame.
double alignToTool(PlaneFrame& frame, const ToolFrame& toolFrame, const Body& tool)
{
    constexpr double kAligned = 1.0 - 1e-12;
    const Vector3d& normal = frame.xAxis.cross(frame.yAxis);
    if (std::abs(toolFrame.normal % normal) >= kAligned) {
        const Plane plane(frame.origin, normal);
        frame.xAxis = toolFrame.along;
        frame.yAxis = normal.cross(frame.xAxis);
        frame.origin = plane.project(frame.origin);
        return 0.0;
    }
    OrientedBox box;
    for (const Vertex* vertex = tool.vertexList(); vertex; vertex = vertex->next())
        box.add(vertex->point().asVector());
    return (box.high - box.low).length() * std::sqrt(3.0) / 2.0;
}

/// Where `point` lies in `frame`, its height left out.
Vector3d flatPlaceOf(const PlaneFrame& frame, const Point3d& point)
{
    const Point2d place = frame.flatten(point);
    return {place.x, place.y, 0.0};
}

/// Whether `face`, whose box is `faceBox`, lies apart from a box by `gap`: from `box` in the world's frame,
/// or where the boxes there don't tell, from `flatBox` in `frame`, heights left out.
bool isApart(const Face& face, const OrientedBox& faceBox, const OrientedBox& box, const OrientedBox& flatBox,
             const PlaneFrame& frame, double gap)
{
    if (faceBox.isApartFrom(box, gap))
        return true;
    OrientedBox flat;
    for (const Edge* edge : EdgeLoop(face))
        flat.add(flatPlaceOf(frame, edge->point()));
    return flat.isApartFrom(flatBox, gap);
}

/// Finds the band from the outlines of its two holders.
class BandFinder
{
public:
    BandFinder(const Body& body, const FarGroups& groups, const Body& tool, const OrientedBox& toolBox,
               double clearance)
        : m_faces(Topology::of(body).faces()), m_groups(groups), m_tool(tool), m_toolBox(toolBox),
          m_clearance(clearance)
    {
        m_band.store = &m_faces;
    }

    /// Walks the band whole, noting in `nearFaces` its faces that come near the tool rather than giving up
    /// at the first of them.
    void noteFacesNearTool(std::vector<Face*>& nearFaces) { m_nearFaces = &nearFaces; }

    /// Whether the last run gave up where the tool came near the band or its outlines.
    bool isReached() const { return m_isReached; }

    std::optional<OutlineBand> run()
    {
        if (m_groups.otherFaces.size() < kLeastBandFaces + 2)
            return std::nullopt;
        if (m_groups.knownBand && m_groups.knownBand->isWhole)
            return runFrom(*m_groups.knownBand);
        std::size_t otherCount = 0;
        for (Face* face : m_groups.otherFaces) {
            if (kindOf(face) == FaceGroup::Kind::hasHoles) {
                if (m_holderCount == 2)
                    return std::nullopt;
                m_band.holders[m_holderCount++] = face;
            } else {
                ++otherCount;
            }
        }
        if (m_holderCount != 2 || !areOpposite())
            return std::nullopt;
        placeFrame();
        if (!m_nearFaces && isOutlineNearTool()) {
            m_isReached = true;
            return std::nullopt;
        }
        m_isInBand.assign(m_groups.groupOfFace.size(), false);
        if (!startFromOutlines() || !growBand() || m_walked.size() != otherCount)
            return std::nullopt;
        noteFacesWalked();
        return std::move(m_band);
    }

    /// The band that the last boolean left out, as it still stands but for its clearance from this tool.
    std::optional<OutlineBand> runFrom(const KnownBand& known)
    {
        for (int holder = 0; holder < 2; ++holder)
            m_band.holders[holder] = &m_faces[known.holders[holder]];
        if (m_groups.otherFaces.size() != known.faces->faces.size() + 2 || !areOpposite())
            return std::nullopt;
        for (const Face* holder : m_band.holders) {
            if (kindOf(holder) != FaceGroup::Kind::hasHoles || !startsAtItsOutline(*holder))
                return std::nullopt;
        }
        placeFrame();
        m_band.topOutlineBlocks = known.outlineBlocks[0];
        m_band.faces = known.isMoved ? measuredAgain(*known.faces) : known.faces;
        if (m_nearFaces)
            noteKnownFacesNearTool();
        else if (!isClearOfTool()) {
            m_isReached = true;
            return std::nullopt;
        }
        return std::move(m_band);
    }

private:
    /// The faces of `moved`, where they stand now that the body moved, with their boxes measured again.
    std::shared_ptr<const BandFaces> measuredAgain(const BandFaces& moved) const
    {
        auto faces = std::make_shared<BandFaces>();
        faces->faces = moved.faces;
        for (const int face : moved.faces)
            faces->boxes.push_back(boxOf(m_faces[face]));
        faces->blockBoxes = blockBoxesOf(faces->boxes);
        return faces;
    }

    /// Whether the band's face numbered `face` in its order lies clear of the tool.
    bool isFaceClearOfTool(std::size_t face) const
    {
        return isApart(m_band.face(face), m_band.faces->boxes[face], m_toolBox, m_flatToolBox,
                       *m_band.outlineFrame, m_clearance);
    }

    /// Whether every face of the band lies clear of the tool.
    bool isClearOfTool() const
    {
        const BandFaces& faces = *m_band.faces;
        return areBlocksApart(faces.blockBoxes, faces.faces.size(), m_toolBox, m_clearance,
                              [&](std::size_t face) { return isFaceClearOfTool(face); });
    }

    /// Notes the faces of the band known from the last boolean that come near the tool, in its order.
    void noteKnownFacesNearTool()
    {
        const BandFaces& faces = *m_band.faces;
        areBlocksApart(faces.blockBoxes, faces.faces.size(), m_toolBox, m_clearance, [&](std::size_t face) {
            if (!isFaceClearOfTool(face))
                m_nearFaces->push_back(&m_band.face(face));
            return true;
        });
    }

    FaceGroup::Kind kindOf(const Face* face) const
    {
        return m_groups.groupOfFace[Topology::indexOf(face)].kind;
    }

    bool isOutline(const Edge* edge) const
    {
        return (*m_groups.holeOfEdge)[Topology::indexOf(edge)].isOutline();
    }

    /// Whether the loop of `holder` starts at an edge of its outline that is no bridge, as the band's walk
    /// and the band known from the last boolean start from.
    bool startsAtItsOutline(const Face& holder) const
    {
        const Edge* first = holder.edgeLoop();
        return !first->isBridge() && isOutline(first);
    }

    bool areOpposite() const
    {
        return m_band.holders[0]->plane().normal % m_band.holders[1]->plane().normal < -kLeastOpposition;
    }

    /// Whether the corner from `edge` to `next` lies between two faces alone, where a boolean on the whole
    /// body would drop it if it were straight: the band, which stays as it stands, must have none.
    static bool mayBeStraight(const Edge* edge, const Edge* next)
    {
        return !next->partner() || edge->partner()->face() == next->partner()->face();
    }

    /// Takes in the face across `edge` where it has no holes and is in no group: false where it is another.
    bool reach(const Edge* edge)
    {
        const Edge* partner = edge->partner();
        if (!partner)
            return false;
        Face* face = partner->face();
        if (kindOf(face) != FaceGroup::Kind::none)
            return (face == m_band.holders[0] || face == m_band.holders[1]) && isOutline(partner);
        if (!m_isInBand[Topology::indexOf(face)]) {
            m_isInBand[Topology::indexOf(face)] = true;
            m_walked.push_back(face);
        }
        return true;
    }

    bool startFromOutlines()
    {
        for (Face* holder : m_band.holders) {
            if (!startsAtItsOutline(*holder))
                return false;
            Edge* first = holder->edgeLoop();
            bool isBordered = true;
            forEachEdgeOfContour(first, [&](Edge* edge) {
                isBordered = isBordered && edge->partner() &&
                             kindOf(edge->partner()->face()) == FaceGroup::Kind::none && reach(edge) &&
                             !mayBeStraight(edge, nextPastBridges(edge));
            });
            if (!isBordered)
                return false;
        }
        return true;
    }

    /// Whether an outline of the holders is such that the band can't be walked from it, or one of its edges
    /// comes near the tool: the face across that edge holds the edge's ends, so its boxes, in the world's
    /// frame and along the outline, reach at least as near the tool as the edge's, and it would fail the
    /// walk. So a tool that reaches the band through an outline costs a pass over the outlines, not a walk.
    bool isOutlineNearTool() const
    {
        for (const Face* holder : m_band.holders) {
            if (!startsAtItsOutline(*holder))
                return true;
            const Edge* first = holder->edgeLoop();
            const Edge* edge = first;
            do {
                const Edge* next = nextPastBridges(edge);
                if (isEdgeNearTool(edge->point(), next->point()))
                    return true;
                edge = next;
            } while (edge != first);
        }
        return false;
    }

    /// Whether the edge from `start` to `end` is near the tool as `isApart` tells of a face: neither its
    /// box in the world's frame nor that in the frame along the outline lies clear.
    bool isEdgeNearTool(const Point3d& start, const Point3d& end) const
    {
        if (m_toolBox.isApartFromSegment(start.asVector(), end.asVector(), m_clearance))
            return false;
        const PlaneFrame& frame = *m_band.outlineFrame;
        return !m_flatToolBox.isApartFromSegment(flatPlaceOf(frame, start), flatPlaceOf(frame, end),
                                                 m_clearance);
    }

    /// Places the frame on the top's plane in which the outlines standing for the holders' are laid out, and
    /// the tool's box in it.
    void placeFrame()
    {
        const Face& top = *m_band.holders[0];
        m_band.frame.emplace(top.plane(), top.edgeLoop()->point());
        m_band.reach = alignToTool(*m_band.frame, ToolFrame(largestFaceOf(m_tool)), m_tool);
        m_band.outlineFrame = *m_band.frame;
        PlaneFrame& outlineFrame = *m_band.outlineFrame;
        const Vector3d normal = outlineFrame.xAxis.cross(outlineFrame.yAxis);
        outlineFrame.yAxis = normal.cross(top.edgeLoop()->vector()).normalize();
        outlineFrame.xAxis = outlineFrame.yAxis.cross(normal);
        for (const Vertex* vertex = m_tool.vertexList(); vertex; vertex = vertex->next())
            m_flatToolBox.add(flatPlaceOf(outlineFrame, vertex->point()));
    }

    /// Grows the band from the faces across the outlines; each must lie clear of the tool.
    bool growBand()
    {
        // The band grows as it is walked, so it is walked by place.
        std::size_t next = 0;
        while (next < m_walked.size()) {
            const Face& face = *m_walked[next++];
            m_walkedBoxes.push_back(boxOf(face));
            if (!isApart(face, m_walkedBoxes.back(), m_toolBox, m_flatToolBox, *m_band.outlineFrame,
                         m_clearance)) {
                if (!m_nearFaces) {
                    m_isReached = true;
                    return false;
                }
                m_nearFaces->push_back(m_walked[next - 1]);
            }
            for (const Edge* edge : EdgeLoop(face)) {
                if (edge->isBridge() || !reach(edge) || mayBeStraight(edge, edge->next()))
                    return false;
            }
        }
        return true;
    }

    /// Gives the band the faces walked, sorted by index with their boxes.
    void noteFacesWalked()
    {
        auto faces = std::make_shared<BandFaces>();
        for (const Face* face : m_walked)
            faces->faces.push_back(Topology::indexOf(face));
        faces->boxes = std::move(m_walkedBoxes);
        sortFacesWithBoxes(faces->faces, faces->boxes, [](int face) { return face; });
        faces->blockBoxes = blockBoxesOf(faces->boxes);
        m_band.faces = std::move(faces);
    }

    PartStore<Face>& m_faces;
    const FarGroups& m_groups;
    const Body& m_tool;
    OrientedBox m_toolBox;
    OrientedBox m_flatToolBox; ///< In the band's frame.
    double m_clearance;
    OutlineBand m_band;
    /// Where the band is walked afresh: its faces as they are reached, their boxes, and which faces those are
    /// by index.
    std::vector<Face*> m_walked;
    std::vector<OrientedBox> m_walkedBoxes;
    std::vector<char> m_isInBand;
    int m_holderCount = 0;
    std::vector<Face*>* m_nearFaces = nullptr; ///< Where the band is walked whole.
    bool m_isReached = false;
};

/// Whether every corner in `box` lies on one side of the line at `height` across the y axis of `frame`,
/// as the heights of the corners are measured there: the bounds of the box's heights are widened far
/// beyond what rounding can move them.
bool liesOffLine(const OrientedBox& box, const PlaneFrame& frame, double height)
{
    constexpr double kRoundingShare = 1e-9;
    double lowest = 0.0;
    double highest = 0.0;
    double size = 0.0;
    const auto addAxis = [&](double boxLow, double boxHigh, double origin, double along) {
        const double low = boxLow - origin;
        const double high = boxHigh - origin;
        lowest += std::min(low * along, high * along);
        highest += std::max(low * along, high * along);
        size += std::max(std::abs(low), std::abs(high));
    };
    addAxis(box.low.x, box.high.x, frame.origin.x, frame.yAxis.x);
    addAxis(box.low.y, box.high.y, frame.origin.y, frame.yAxis.y);
    addAxis(box.low.z, box.high.z, frame.origin.z, frame.yAxis.z);
    const double slack = kRoundingShare * size;
    return lowest - slack > height || highest + slack < height;
}

/// Whether `point`, in the plane of the face, lies inside the contour of `first`, by the parity of the
/// edges that a ray from it along the frame's x axis crosses. A corner is placed along the x axis only where
/// an edge from it reaches across the ray's height. Where `blocks` begin at `first`, as the contour's corners
/// stand, only their blocks that reach across that height are walked.
bool isInsideContour(Edge* first, const PlaneFrame& frame, const Point3d& point,
                     const bridging::KeptBlocks* blocks)
{
    const Point2d place = frame.flatten(point);
    const auto heightOf = [&](const Edge* edge) { return (edge->point() - frame.origin) % frame.yAxis; };
    const auto placeAlongOf = [&](const Edge* edge) { return (edge->point() - frame.origin) % frame.xAxis; };
    bool isInside = false;
    const auto crossFrom = [&](Edge* edge) {
        const Edge* next = nextPastBridges(edge);
        const double startHeight = heightOf(edge);
        const double endHeight = heightOf(next);
        if ((startHeight > place.y) != (endHeight > place.y)) {
            const double start = placeAlongOf(edge);
            const double end = placeAlongOf(next);
            const double crossing =
                start + (place.y - startHeight) / (endHeight - startHeight) * (end - start);
            if (crossing > place.x)
                isInside = !isInside;
        }
    };
    if (blocks && blocks->first == first)
        blocks->blocks.forEachNotPassedOver(
            [&](const OrientedBox& box) { return liesOffLine(box, frame, place.y); }, crossFrom);
    else
        forEachEdgeOfContour(first, crossFrom);
    return isInside;
}

/// The corners, counter-clockwise in `frame`, of the rectangle along its axes round the places of `points`
/// there, `margin` out.
std::array<Point2d, kRectangleSides> rectangleRound(const std::vector<Point3d>& points,
                                                    const PlaneFrame& frame, double margin)
{
    constexpr double kHuge = std::numeric_limits<double>::max();
    Point2d low{kHuge, kHuge};
    Point2d high{-kHuge, -kHuge};
    for (const Point3d& point : points) {
        const Point2d place = frame.flatten(point);
        low = {std::min(low.x, place.x), std::min(low.y, place.y)};
        high = {std::max(high.x, place.x), std::max(high.y, place.y)};
    }
    low = {low.x - margin, low.y - margin};
    high = {high.x + margin, high.y + margin};
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

/// Lays the rectangle of corners `flat`, in the band's frame, on the top's plane, and the same along the
/// top's normal on the bottom's.
void layCorners(OutlineBand& band, const std::array<Point2d, kRectangleSides>& flat)
{
    const Vector3d down = band.holders[0]->plane().normal;
    const Plane& bottom = band.holders[1]->plane();
    const double along = bottom.normal % down;
    for (int corner = 0; corner < kRectangleSides; ++corner) {
        const Point3d onTop = band.frame->lift(flat[corner]);
        band.corners[0][corner] = onTop;
        band.corners[1][corner] = onTop - down * (bottom.signedDistanceTo(onTop) / along);
    }
}

/// Whether every face of the band lies clear of its rectangles by `clearance`: of the box round both, or of
/// the top's in the frame along the outline, heights left out. Where `nearFaces` is given, it gets each face
/// that does not, and every face is looked at.
bool isClearOfBand(const OutlineBand& band, double clearance, std::vector<Face*>* nearFaces = nullptr)
{
    OrientedBox prism;
    OrientedBox flatRectangle;
    for (int corner = 0; corner < kRectangleSides; ++corner) {
        prism.add(band.corners[0][corner].asVector());
        prism.add(band.corners[1][corner].asVector());
        flatRectangle.add(flatPlaceOf(*band.outlineFrame, band.corners[0][corner]));
    }
    const BandFaces& faces = *band.faces;
    return areBlocksApart(faces.blockBoxes, faces.faces.size(), prism, clearance,
                          [&](std::size_t face) {
                              const bool isClear = isApart(band.face(face), faces.boxes[face], prism,
                                                           flatRectangle, *band.outlineFrame, clearance);
                              if (!isClear && nearFaces)
                                  nearFaces->push_back(&band.face(face));
                              return isClear || nearFaces;
                          }) &&
           (!nearFaces || nearFaces->empty());
}

} // namespace

bool OutlineBand::holds(const Face* face) const
{
    return std::binary_search(faces->faces.begin(), faces->faces.end(), Topology::indexOf(face));
}

std::optional<int> OutlineBand::holderNumberOf(const Face* face) const
{
    for (int number = 0; number < 2; ++number) {
        if (holders[number] == face)
            return number;
    }
    return std::nullopt;
}

std::optional<OutlineBand> outlineBandOf(const Body& body, const FarGroups& groups, const Body& tool,
                                         const OrientedBox& toolBox, double clearance, bool* isReached)
{
    BandFinder finder(body, groups, tool, toolBox, clearance);
    std::optional<OutlineBand> band = finder.run();
    if (isReached)
        *isReached = finder.isReached();
    return band;
}

std::optional<ReachedBand> reachedBandOf(const Body& body, const FarGroups& groups, const Body& tool,
                                         const OrientedBox& toolBox, double clearance)
{
    ReachedBand reached;
    BandFinder finder(body, groups, tool, toolBox, clearance);
    finder.noteFacesNearTool(reached.nearFaces);
    std::optional<OutlineBand> band = finder.run();
    if (!band)
        return std::nullopt;
    reached.band = std::move(*band);
    return reached;
}

std::vector<Face*> facesNearStandIns(const OutlineBand& band, double clearance)
{
    std::vector<Face*> near;
    isClearOfBand(band, clearance, &near);
    return near;
}

bool placeStandIns(OutlineBand& band, const std::vector<Point3d>& points, double clearance)
{
    layCorners(band, rectangleRound(points, *band.frame, clearance + band.reach));
    return isClearOfBand(band, clearance) && isInsideContour(band.holders[0]->edgeLoop(), *band.frame,
                                                             band.corners[0][0], band.topOutlineBlocks.get());
}

} // namespace Polykern
