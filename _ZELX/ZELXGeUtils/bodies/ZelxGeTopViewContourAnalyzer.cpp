/*
 * Projects the faces of a body that look upward onto the plane and joins them into outlines
 * without holes. Each visible face becomes a polygon, holes are cut away, the pieces are united,
 * and last the arcs are put back, since the steps between work on chords. The result is kept in
 * `m_contours`, which every query fills through `CalcContours` before it reads it.
 * `ShiftContourEdges` changes that kept list, so later queries see the shifted outline.
 */
#include "ZelxGeTopViewContourAnalyzer.h"

#include "Attempt.h"
#include "ZeltGeBodyStructureIterator.h"
#include "ZeltGeEpsilon.h"
#include "ZelxEpsLength.h"
#include "ZelxGeCast.h"
#include "detail/BoxPairs.h"
#include "detail/TopViewCircles.h"

#include <algorithm>
#include <optional>

using Polykern::Edge;
using Polykern::Face;
using ZeltGe::Polygon;

namespace ZelxGe {
namespace {

using detail::PlaneBox;
using detail::TopViewCircles;

constexpr Polykern::Color kHiddenColor = 4;

struct FaceFromAbove
{
    Polygon outline;
    std::vector<Polygon> holes;
};

std::vector<const Face*> UpwardFaces(const ZeltGe::MultiBody* body)
{
    std::vector<const Face*> faces;
    for (ZeltGe::BodyStructureIterator walk(body); !walk.IsEnd(); walk.NextFace()) {
        // The comparison leaves out upright faces too, not just those that look down: their normal
        // has a z of about 0, and seen from above they are a line without area.
        if (walk.GetFace()->plane().normal.z > gZelxEpsLength)
            faces.push_back(walk.GetFace());
    }
    return faces;
}

bool IsHidden(const Face& face)
{
    // A single edge of another colour makes the face visible. A face without edges counts as
    // hidden, because `all_of` is true for an empty range.
    return std::ranges::all_of(face.edges(), [](const Edge* edge) { return edge->color() == kHiddenColor; });
}

Polygon Project(const std::vector<Edge*>& contour, const TopViewCircles& circles)
{
    ZeltGe::Polyline polyline;
    for (const Edge* edge : contour) {
        // The start point of an edge is enough, as the next edge starts where it ends. Point and
        // attribute are added in step, so that attribute i belongs to the edge that leaves point
        // i.
        polyline.Points().push_back(CastXY(KvGePoint3d(edge->point())));
        polyline.Attributes().push_back(circles.HashOf(edge));
    }
    return {polyline, false};
}

FaceFromAbove Project(const Face& face, const TopViewCircles& circles)
{
    const std::vector<std::vector<Edge*>> contours = face.contours();
    // The first contour is taken as the outline and all later ones as holes, so the face must have
    // at least one contour.
    FaceFromAbove projection{Project(contours.front(), circles), {}};
    for (size_t hole = 1; hole < contours.size(); ++hole)
        projection.holes.push_back(Project(contours[hole], circles));
    return projection;
}

// The face is taken by value because its holes are converted in place. A square with a square hole
// comes back as several pieces that together leave the hole open, since a polygon here has no
// holes of its own.
std::vector<Polygon> PiecesWithoutHoles(FaceFromAbove face)
{
    std::vector<Polygon> pieces = {face.outline};
    Polygon::ConvertToAxMonotonePolygons(pieces);
    if (!face.holes.empty()) {
        Polygon::ConvertToAxMonotonePolygons(face.holes);
        Polygon::BoolOper(pieces, face.holes, ZeltGe::eSubtract);
    }
    return pieces;
}

std::vector<Polygon> Unite(const std::vector<FaceFromAbove>& faces, bool merge)
{
    // A single face without holes is its own outline already, so it is neither cut up nor united,
    // and `merge` makes no difference to it.
    if (faces.size() == 1 && faces.front().holes.empty())
        return {faces.front().outline};

    std::vector<Polygon> contours;
    for (const FaceFromAbove& face : faces)
        std::ranges::move(PiecesWithoutHoles(face), std::back_inserter(contours));
    // The pieces of all faces stand in the first list, where those of different faces may overlap,
    // so there is nothing to pass as the second.
    Polygon::BoolOper(contours, {}, ZeltGe::eUnite);
    if (merge)
        ZeltGe::PolygonCreator::MergePolygons(contours, ZeltGe::PolygonCreator::eMergeNeighbours);
    return contours;
}

std::vector<Polygon> ContoursFromAbove(const ZeltGe::MultiBody* body, bool merge)
{
    TopViewCircles circles;
    std::vector<FaceFromAbove> faces;
    for (const Face* face : UpwardFaces(body)) {
        // This must come before `Project`, which asks `circles` for the hash of every edge. Hidden
        // faces are collected as well, although they add no outline.
        circles.Collect(*face);
        if (!IsHidden(*face))
            faces.push_back(Project(*face, circles));
    }

    std::vector<Polygon> contours = Unite(faces, merge);
    // The arcs are restored in place and only now, because the union above works on the polygons
    // of chords.
    for (Polygon& contour : contours)
        circles.Restore(contour.GetPolyline());
    return contours;
}

/// How far apart two contours may lie and still touch: the reach of `Polygon::Interfere`, with room to
/// spare.
constexpr double kTouchingReach = 10.0 * ZeltGe::g_eps.Length();

/// The box round each contour, arcs included; none round a contour without points.
std::vector<std::optional<KvDbExtents>> BoxesOf(const std::vector<Polygon>& contours)
{
    std::vector<std::optional<KvDbExtents>> boxes;
    boxes.reserve(contours.size());
    for (const Polygon& contour : contours) {
        KvDbExtents box;
        // A contour without points still gets an entry, so that an index means the same contour in
        // both lists. `ContoursInterfere` relies on this.
        boxes.push_back(contour.GetPolyline().GetGeomExtents(box) ? std::optional(box) : std::nullopt);
    }
    return boxes;
}

/// Whether two boxes of contours in the plane come within the reach of touching.
bool MayTouch(const std::optional<KvDbExtents>& one, const std::optional<KvDbExtents>& other)
{
    if (!one || !other)
        return false;
    const KvGePoint3d low = one->minPoint();
    const KvGePoint3d high = one->maxPoint();
    const KvGePoint3d otherLow = other->minPoint();
    const KvGePoint3d otherHigh = other->maxPoint();
    // Both axes must overlap, and the limits themselves count. The ranges 0 to 10 and 10 to 20
    // pass, as 10 <= 10 plus the reach; 0 to 10 and 11 to 20 fail if the reach is below 1. The z
    // values play no part.
    return low.x <= otherHigh.x + kTouchingReach && otherLow.x <= high.x + kTouchingReach &&
           low.y <= otherHigh.y + kTouchingReach && otherLow.y <= high.y + kTouchingReach;
}

/// The boxes for finding the contours that may touch: `reach` out from each box of `boxes`, and none round
/// a contour without points.
std::vector<PlaneBox> SearchBoxesOf(const std::vector<std::optional<KvDbExtents>>& boxes, double reach)
{
    std::vector<PlaneBox> searchBoxes(boxes.size());
    for (std::size_t contour = 0; contour < boxes.size(); ++contour) {
        // The entry stays as it was constructed instead of being left out, which keeps the indices
        // in step with `boxes`.
        if (!boxes[contour])
            continue;
        PlaneBox& box = searchBoxes[contour];
        box.Add(CastXY(boxes[contour]->minPoint()));
        box.Add(CastXY(boxes[contour]->maxPoint()));
        box.Widen(reach);
    }
    return searchBoxes;
}

} // namespace

bool TopViewContourAnalyzer::GetBodyTopViewContour(const ZeltGe::MultiBody* body,
                                                   std::vector<Polygon>& contours, bool merge)
{
    return TopViewContourAnalyzer(body, merge).GetContours(contours);
}

bool TopViewContourAnalyzer::GetContours(std::vector<Polygon>& contours) const
{
    // The answer can be ignored here: after a failure no contours are kept, and the return below
    // then says false.
    CalcContours();
    contours = m_contours;
    return !contours.empty();
}

bool TopViewContourAnalyzer::GetProfile(ZelxComposedProfile& profile) const
{
    CalcContours();
    if (m_contours.empty())
        return false;

    profile.Clear();
    for (const Polygon& contour : m_contours)
        profile.emplace_back(ZelxContour(contour));
    return true;
}

/// Contours whose boxes lie apart are not tried against each other, and are passed over by a tree of the
/// other's boxes, which hands on at least the pairs that may touch.
bool TopViewContourAnalyzer::ContoursInterfere(const TopViewContourAnalyzer& other) const
{
    CalcContours();
    other.CalcContours();
    const std::vector<std::optional<KvDbExtents>> boxes = BoxesOf(m_contours);
    const std::vector<std::optional<KvDbExtents>> otherBoxes = BoxesOf(other.m_contours);
    // Only one side is widened, since that already covers a gap as wide as the reach; widening
    // both would let through gaps of twice that. The cheap box test runs before `Interfere`, which
    // compares the real outlines.
    return detail::AnyOverlappingPair(SearchBoxesOf(boxes, kTouchingReach), SearchBoxesOf(otherBoxes, 0.0),
                                      [&](int contour, int otherContour) {
                                          return MayTouch(boxes[contour], otherBoxes[otherContour]) &&
                                                 m_contours[contour].Interfere(other.m_contours[otherContour],
                                                                               true);
                                      });
}

bool TopViewContourAnalyzer::ShiftContourEdges(double distance)
{
    CalcContours();
    for (Polygon& polygon : m_contours) {
        ZelxContour contour(polygon);
        contour.ApproximateArcs();
        // The sign follows the direction of the contour, so that a positive distance leads outward
        // either way round. The arcs are replaced by chords first, so only straight edges are
        // shifted. A second call starts from the contours the first one left.
        contour.ShiftEdges(contour.IsClockwise() ? distance : -distance);
        polygon = contour;
    }
    return true;
}

bool TopViewContourAnalyzer::CalcContours() const
{
    // Contours that are there are never worked out again, which also preserves shifted ones. An
    // empty result is not remembered, so a body without visible upward faces is walked anew on
    // each call.
    return !m_contours.empty() || Attempt([this] { m_contours = ContoursFromAbove(m_body, m_merge); });
}

} // namespace ZelxGe
