/*
 * Makes regions from closed polylines, combines, moves and measures them. Loops are kept in the
 * coordinates of the region's own plane with the area on their left, so the other operand's faces
 * are carried into this plane before a boolean, and a mirroring change turns each loop round.
 * Booleans may leave the stored faces behind their notes and filings; `faces` brings them up to
 * date, and measuring, transforming and reading the other operand go through it.
 */
#include "KvDbRegion.h"

#include "KvDbPolyline.h"
#include "detail/FaceNotes.h"
#include "detail/FaceOrder.h"
#include "detail/NearOverlay.h"
#include "detail/PlaneChange.h"
#include "detail/RegionOverlay.h"

namespace {

template <class Faces, class Visitor>
void ForEachLoop(Faces& faces, Visitor visit)
{
    for (auto& face : faces) {
        visit(face.outline);
        for (auto& hole : face.holes)
            visit(hole);
    }
}

// Walks the edges from last to first, each now leaving from its old end with its bulge negated.
// Corners A, B, C with bulges a, b, c become A, C, B with -c, -b, -a, so the first corner stays
// first.
KvDbRegion::Loop Reversed(const KvDbRegion::Loop& loop)
{
    KvDbRegion::Loop reversed;
    for (std::size_t index = loop.size(); index-- > 0;) {
        const KvDbSegment segment = KvDbSegment::leaving(loop, index);
        reversed.push_back({segment.end, -segment.bulge});
    }
    return reversed;
}

/// Moves the faces, and keeps the area on the left of their loops.
void Apply(const PlaneChange& change, std::vector<KvDbRegion::Face>& faces)
{
    ForEachLoop(faces, [&](KvDbRegion::Loop& loop) {
        change.apply(loop);
        if (change.mirrors())
            loop = Reversed(loop);
    });
}

// Edge midpoints are tested beside corners because a circle of two arcs has just two corners,
// which also lie in planes tilted about the line through them. A region without faces passes.
bool LieIn(const KvDbEntityPlane& plane, const KvDbRegion& region)
{
    const KvGePlane surface = plane.plane();
    bool isNear = true;
    ForEachLoop(region.faces(), [&](const KvDbRegion::Loop& loop) {
        for (std::size_t index = 0; index < loop.size(); ++index) {
            const KvDbSegment segment = KvDbSegment::leaving(loop, index);
            for (const KvGePoint2d& point : {segment.start, segment.pointAt(0.5)})
                isNear = isNear &&
                         surface.distanceTo(region.entityPlane().toWorld(point)) <= KvDbRegion::kTolerance;
        }
    });
    return isNear;
}

/// The polyline as a loop; nothing when it is open.
std::optional<KvDbRegion::Loop> LoopOf(const KvDbPolyline& polyline)
{
    KvDbRegion::Loop loop = polyline.vertices();
    if (loop.empty())
        return std::nullopt;
    // A repeated first vertex stays in the loop, but its own edge is then no longer than the
    // tolerance, so it is made straight.
    if (loop.back().point.distanceTo(loop.front().point) <= KvDbRegion::kTolerance)
        loop.back().bulge = 0.0;
    else if (!polyline.isClosed())
        return std::nullopt;
    return loop;
}

} // namespace

KVRX_DEFINE_MEMBERS(KvDbRegion, KvDbEntity)

Kvad::ErrorStatus KvDbRegion::createFromCurves(const KvArray<const KvDbCurve*>& curves,
                                               KvArray<KvDbRegion*>& regions)
{
    // Gathered apart from `regions`, so that a bad curve late in the list leaves the caller's
    // array untouched.
    std::vector<KvDbRegion> made;
    for (const KvDbCurve* curve : curves) {
        const KvDbPolyline* polyline = KvDbPolyline::cast(curve);
        const std::optional<Loop> loop = polyline ? LoopOf(*polyline) : std::nullopt;
        std::vector<Face> faces = loop ? FacesWithin(*loop) : std::vector<Face>();
        if (faces.empty())
            return Kvad::eInvalidInput;

        made.emplace_back();
        made.back().m_plane = polyline->entityPlane();
        made.back().m_faces = std::move(faces);
    }
    for (KvDbRegion& region : made)
        regions.append(new KvDbRegion(std::move(region)));
    return made.empty() ? Kvad::eInvalidInput : Kvad::eOk;
}

Kvad::ErrorStatus KvDbRegion::booleanOper(KvDb::BoolOperType operation, const KvDbRegion* other)
{
    if (!other)
        return Kvad::eInvalidInput;
    // With nothing here, a union takes over the other region, plane included; intersecting or
    // subtracting leaves this one empty.
    if (isNull()) {
        if (operation == KvDb::kBoolUnite)
            *this = *other;
        return Kvad::eOk;
    }
    if (!LieIn(m_plane, *other))
        return Kvad::eNonCoplanarGeometry;

    // A copy, because the change of plane rewrites the loops and `other` is const, and may even be
    // this region.
    std::vector<Face> otherFaces = other->faces();
    Apply(PlaneChange(other->m_plane, KvGeMatrix3d::kIdentity, m_plane), otherFaces);
    Filings& filings = m_filings.get();
    return CombineInto(m_faces, m_notes, filings.corners, filings.faces, operation, otherFaces)
               ? Kvad::eOk
               : Kvad::eGeneralModelingFailure;
}

const std::vector<KvDbRegion::Face>& KvDbRegion::faces() const
{
    // Filings come only from a boolean operation or a copy, so without them nothing is pending and
    // `m_faces` is current.
    if (Filings* filings = m_filings.find()) {
        Near::PutInOrder(m_faces, m_notes, filings->corners);
        Near::ShowAllLoops(m_faces, m_notes, filings->faces.steps);
    }
    return m_faces;
}

// Signed areas are summed: a 4 by 4 outline gives 16, a unit square hole runs the other way round
// and gives -1, together 15.
Kvad::ErrorStatus KvDbRegion::getArea(double& area) const
{
    area = 0.0;
    ForEachLoop(faces(), [&](const Loop& loop) {
        for (std::size_t index = 0; index < loop.size(); ++index)
            area += KvDbSegment::leaving(loop, index).areaAbout(loop.front().point);
    });
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbRegion::getNormal(KvGeVector3d& normal) const
{
    normal = m_plane.normal();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbRegion::getPlane(KvGePlane& plane) const
{
    plane = m_plane.plane();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbRegion::transformBy(const KvGeMatrix3d& matrix)
{
    if (!matrix.isUniScaledOrtho())
        return Kvad::eCannotScaleNonUniformly;
    const KvDbEntityPlane image = m_plane.transformedBy(matrix);
    // Called for its effect: pending order and orbit steps must reach `m_faces` before the records
    // of them are dropped below.
    faces();
    Apply(PlaneChange(m_plane, matrix, image), m_faces);
    m_notes.clear();
    m_filings.reset();
    m_plane = image;
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbRegion::copyFrom(const KvRxObject* source)
{
    const KvDbRegion* region = cast(source);
    if (!region)
        return Kvad::eWrongObjectType;
    *this = *region;
    return Kvad::eOk;
}
