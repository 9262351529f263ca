/*
 * Rebuilds a section's contours from the boundary of a host region. The section is emptied, the
 * boundary's loops are gathered from its faces, and each loop is walked edge by edge into an
 * outline of plane coordinates and bulges, which becomes one closed contour marked as outer or
 * hole. Sorting and corners come last, once every loop is in. The first loop or edge that cannot
 * be read ends the import with its result, and contours appended before it stay in the section.
 */
#include "KvBrTraversers.h"
#include "KvDbRegion.h"
#include "KvGeBulge.h"
#include "KvGeCircArc3d.h"
#include "KvGeExternalCurve3d.h"
#include "KvGePlane.h"
#include "ZELTSection.h"
#include "model/detail/Vertices.h"

#include <memory>
#include <optional>

using namespace ZeltShape;
using enum ZELTSection::ImportResult;

namespace {

using ImportResult = ZELTSection::ImportResult;

/// An edge as its loop runs through it.
struct LoopEdge
{
    KvBrEdge edge;
    bool runsWithLoop = true;
    KvGePoint3d start;
    KvGePoint3d end;
};

LoopEdge CurrentEdgeOf(const KvBrLoopEdgeTraverser& edges)
{
    LoopEdge current;
    edges.getEdge(current.edge);
    edges.getEdgeOrientToLoop(current.runsWithLoop);

    KvBrVertex vertex;
    current.edge.getVertex1(vertex);
    vertex.getPoint(current.start);
    current.edge.getVertex2(vertex);
    vertex.getPoint(current.end);

    bool runsWithCurve = true;
    current.edge.getOrientToCurve(runsWithCurve);
    // Two reversals cancel: when both flags are false the vertices stay as read, and they change
    // places only when just one is.
    if (runsWithCurve != current.runsWithLoop)
        std::swap(current.start, current.end);
    return current;
}

std::optional<KvGeCircArc3d> NativeArcOf(const KvBrEdge& edge)
{
    KvGeCurve3d* curve = nullptr;
    const KvBr::ErrorStatus status = edge.getCurve(curve);
    // Owned before the status is looked at, so every return below frees the curve.
    const std::unique_ptr<KvGeCurve3d> curveOwner(curve);
    const auto* external = dynamic_cast<const KvGeExternalCurve3d*>(curve);

    KvGeCurve3d* native = nullptr;
    if (status != KvBr::eOk || !external || !external->isDefined() || !external->isNativeCurve(native))
        return std::nullopt;

    const std::unique_ptr<KvGeCurve3d> nativeOwner(native);
    // The arc is copied out, as the native curve goes when this returns.
    const auto* arc = dynamic_cast<const KvGeCircArc3d*>(native);
    return arc ? std::optional(*arc) : std::nullopt;
}

/// A full circle becomes two half circles that run counter-clockwise, for a hole too.
ImportResult AppendArc(const LoopEdge& edge, const KvGePlane& plane, Vertices& outline)
{
    const std::optional<KvGeCircArc3d> arc = NativeArcOf(edge.edge);
    if (!arc)
        return kUnreadableArc;

    if (edge.start != edge.end) {
        const double bulge = KvGe::bulgeOfSweep(arc->endAng() - arc->startAng());
        // Turning against the plane's normal and running against the loop cancel out: false ==
        // false keeps the bulge positive.
        const bool counterClockwise = (arc->normal() == plane.normal()) == edge.runsWithLoop;
        outline.push_back({plane.paramOf(edge.start), counterClockwise ? bulge : -bulge});
        return kImported;
    }

    // Written as a negation so that a radius that is not a number is refused too.
    if (!(arc->radius() > 0.0))
        return kDegenerateCircle;
    // The start mirrored through the centre: centre (5, 0) and start (8, 0) give (2, 0).
    const KvGePoint3d opposite = arc->center() + (arc->center() - edge.start);
    outline.push_back({plane.paramOf(edge.start), KvGe::kHalfCircleBulge});
    outline.push_back({plane.paramOf(opposite), KvGe::kHalfCircleBulge});
    return kImported;
}

ImportResult AppendEdge(const LoopEdge& edge, const KvGePlane& plane, Vertices& outline)
{
    KvGe::EntityId curveType{};
    edge.edge.getCurveType(curveType);
    if (curveType == KvGe::kCircArc3d)
        return AppendArc(edge, plane, outline);
    if (curveType != KvGe::kLineSeg3d)
        return kUnsupportedCurve;

    // Only the start is added, since the next edge brings this one's end. A line of no length adds
    // nothing and still counts as imported.
    if (edge.start != edge.end)
        outline.push_back({plane.paramOf(edge.start)});
    return kImported;
}

ZELTContour ClosedContour(Vertices outline, bool isHole)
{
    // The first point is repeated without its bulge, so four straight edges give five vertices.
    if (!outline.empty())
        outline.push_back({outline.front().point});
    KvDbPolyline polyline;
    SetVertices(polyline, outline);

    ZELTContour contour;
    contour.setPolyline(&polyline);
    contour.setIsHole(isHole);
    return contour;
}

ImportResult AppendLoop(const KvBrLoop& loop, const KvGePlane& plane, IndirectList<ZELTBaseContour>& contours)
{
    // A type that the host leaves unset stays unclassified and is refused below.
    KvBr::LoopType type = KvBr::kLoopUnclassified;
    loop.getType(type);
    if (type != KvBr::kLoopExterior && type != KvBr::kLoopInterior)
        return kUnknownLoop;

    Vertices outline;
    KvBrLoopEdgeTraverser edges;
    for (edges.setLoop(loop); !edges.done(); edges.next()) {
        if (const ImportResult result = AppendEdge(CurrentEdgeOf(edges), plane, outline); result != kImported)
            return result;
    }
    // Reached only when every edge was read, so a failed loop leaves no partial contour.
    contours.push_back(ClosedContour(std::move(outline), type == KvBr::kLoopInterior));
    return kImported;
}

std::vector<KvBrLoop> LoopsOf(const KvBrBrep& boundary)
{
    std::vector<KvBrLoop> found;
    KvBrBrepFaceTraverser faces;
    for (faces.setBrep(boundary); !faces.done(); faces.next()) {
        KvBrFace face;
        faces.getFace(face);
        KvBrFaceLoopTraverser loops;
        for (loops.setFace(face); !loops.done(); loops.next())
            loops.getLoop(found.emplace_back());
    }
    return found;
}

} // namespace

int ZELTSection::setFromRegion(const KvDbRegion& region)
{
    KvGePlane plane;
    region.getPlane(plane);
    return setFromRegion(region, plane);
}

// Points and the sign of bulges are taken relative to `plane`, so a plane facing the other way
// turns arcs around.
int ZELTSection::setFromRegion(const KvDbRegion& region, const KvGePlane& plane)
{
    removeAllContours();
    removeAllCustomPoints();
    removeAllDimLines();

    // Loops are appended in the order of the boundary, and an early return skips the sorting, so
    // the old order must be forgotten first.
    forgetOrder();
    KvBrBrep boundary;
    boundary.set(region);
    for (const KvBrLoop& loop : LoopsOf(boundary)) {
        if (const ImportResult result = AppendLoop(loop, plane, m_contours); result != kImported)
            return result;
    }
    sortContours();
    updateCorners();
    return kImported;
}
