/*
 * Builds a chain of 3D segments from a polyline, and measures, lengthens, scales, transforms and
 * files it. A segment ends where the next one starts, so a path read from a polyline gets one
 * extra line segment whose start marks where the path stops. Lengthening the path and listing it
 * as open both rely on that marker being last. Polyline segments are read one by one, and the
 * first that cannot be read ends the reading before the marker is added.
 */
#include "ZelxContour3d.h"

#include "DwgFiling.h"
#include "ZeltGeFunctions.h"
#include "detail/SegmentChain.h"
#include "detail/ShapeList.h"

#include <optional>

namespace {

bool AppendPolylineLine(ZelxContour3d& path, const KvDbPolyline& polyline, unsigned int index)
{
    KvGeLineSeg3d line;
    if (polyline.getLineSegAt(index, line) != Kvad::eOk)
        return false;
    // The third point is the line's own end. SetFromPolyline reads it back from the last segment
    // to place the end marker.
    path.emplace_back().Set(ZeltGe::eLine, line.startPoint(), line.midPoint(), line.endPoint());
    return true;
}

bool AppendPolylineArc(ZelxContour3d& path, const KvDbPolyline& polyline, unsigned int index)
{
    KvGeCircArc3d arc;
    if (polyline.getArcSegAt(index, arc) != Kvad::eOk)
        return false;

    ZelxASegment3d segment;
    // The axis through the centre along the arc's normal fixes the plane of the arc, which two end
    // points alone would leave open.
    if (!segment.SetArcSegment(arc.startPoint(), arc.endPoint(), KvGeLine3d(arc.center(), arc.normal()), 0.0))
        return false;
    path.push_back(segment);
    return true;
}

/// A segment without length is skipped.
bool AppendPolylineSegment(ZelxContour3d& path, const KvDbPolyline& polyline, unsigned int index)
{
    switch (polyline.segType(index)) {
    case KvDbPolyline::kLine:
        return AppendPolylineLine(path, polyline, index);
    case KvDbPolyline::kArc:
        return AppendPolylineArc(path, polyline, index);
    default:
        // Answering true keeps SetFromPolyline going. Nothing is lost, since the next segment
        // starts at the same place.
        return true;
    }
}

/// The plane across `outwards` that lies as far beyond the box as the box is deep.
std::optional<KvGePlane> PlaneBeyond(const ZeltGe::BoundingBox& box, const KvGeVector3d& outwards)
{
    KvGePoint3d rearmost;
    KvGePoint3d foremost;
    if (!ZeltGe::FindFahrestPoints(outwards, box.GetVertexes(), rearmost, foremost))
        return std::nullopt;
    // With a box that reaches from 0 to 10 along the direction, the plane lies at 10 + (10 - 0) =
    // 20.
    return KvGePlane(foremost + (foremost - rearmost), outwards);
}

/// Whether `end` lies before `plane`, with none of `vertices` ahead of it.
bool LeadsTowards(const KvGePlane& plane, const KvGePoint3d& end, std::span<const KvGePoint3d> vertices)
{
    KvGePoint3d rearmost;
    KvGePoint3d foremost;
    // Distances are negative before the plane. With the plane at 20, an end at 8 measures -12, and
    // a vertex at 9 measures -11, which is ahead of the end and forbids lengthening. The tolerance
    // is needed because the end is itself among the vertices.
    return plane.signedDistanceTo(end) < 0.0 &&
           ZeltGe::FindFahrestPoints(plane.normal(), vertices, rearmost, foremost) &&
           plane.signedDistanceTo(foremost) <= plane.signedDistanceTo(end) + ZeltGe::g_eps.LengthMM();
}

void ExtendEnd(ZelxContour3d& path, bool atStart, const ZeltGe::BoundingBox& box,
               std::span<const KvGePoint3d> vertices)
{
    // The last real segment stands before the marker: a path of three vertices has size 3, and its
    // last line has index 1. Fewer than two segments would make the subtraction wrap round, which
    // Extend rules out.
    const std::size_t index = atStart ? 0 : path.size() - 2;
    ZelxASingleSegment3d line(path[index], NextVertex(path, index));
    if (!line.IsLineSegment())
        return;

    const KvGePoint3d end = atStart ? line.GetFirstPoint() : line.GetLastPoint();
    // The vector runs from start to end, so it has to be reversed to point outwards at the start
    // of the path.
    const std::optional<KvGePlane> plane = PlaneBeyond(box, atStart ? -line.AsVector() : line.AsVector());
    if (!plane || !LeadsTowards(*plane, end, vertices) || !line.Extend(atStart, *plane))
        return;

    // Moving the far end also means moving the marker, because the chain takes a segment's end
    // from the start of its successor. At the start, the segment's own first point is enough.
    path[index] = line;
    if (!atStart)
        path.back().SetLineSegment(line.GetLastPoint());
}

} // namespace

const short ZelxContour3d::m_nLastVersion = 1;

bool ZelxContour3d::Set(const KvDbCurve* curve)
{
    return SetFromPolyline(KvDbPolyline::cast(curve));
}

bool ZelxContour3d::SetFromPolyline(const KvDbPolyline* polyline)
{
    if (!polyline)
        return false;

    clear();
    // Four vertices give the segments 0, 1 and 2; segment 3 of a closed polyline is not read.
    // Adding to the index, rather than subtracting from the unsigned count, keeps the loop from
    // running when there are no vertices.
    for (unsigned int index = 0; index + 1 < polyline->numVerts(); ++index) {
        if (!AppendPolylineSegment(*this, *polyline, index))
            return false;
    }
    // If all segments were skipped there is no end to mark; the contour stays empty and the answer
    // is still true.
    if (!empty())
        AppendLine(*this, back().GetCircleThirdPoint());
    return true;
}

bool ZelxContour3d::GetSimplifiedGeomExtents(KvDbExtents& extents) const
{
    return ChainExtents(*this, extents, AddDefiningPoints);
}

bool ZelxContour3d::GetGeomExtents(KvDbExtents& extents) const
{
    return ChainExtents(*this, extents, AddWholeSegment);
}

double ZelxContour3d::GetLength() const
{
    return ChainLength(*this);
}

void ZelxContour3d::Extend(const ZeltGe::BoundingBox& box)
{
    if (size() < 2)
        return;

    // Collected once, marker included, so both ends are judged by the vertices as they were before
    // either moved.
    std::vector<KvGePoint3d> vertices;
    for (const ZelxASegment3d& segment : *this)
        vertices.push_back(segment.GetFirstPoint());
    for (const bool atStart : {true, false})
        ExtendEnd(*this, atStart, box, vertices);
}

void ZelxContour3d::Scale(double factor)
{
    ScaleEach(*this, factor);
}

Kvad::ErrorStatus ZelxContour3d::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, m_nLastVersion, Dwg::List<std::int16_t>(*this));
}

Kvad::ErrorStatus ZelxContour3d::dwgOutFields(KvDbDwgFiler* filer) const
{
    // Version and list form must match those in dwgInFields, so the two have to change together.
    return Dwg::WriteRecord(filer, m_nLastVersion, Dwg::List<std::int16_t>(*this));
}

Kvad::ErrorStatus ZelxContour3d::transformBy(const KvGeMatrix3d& matrix)
{
    return TransformEach(*this, matrix);
}

std::vector<ZelxASingleSegment3d> ZelxGe::ConvertToSingleSegments(const ZelxContour3d& contour, bool closed)
{
    std::vector<ZelxASingleSegment3d> singles;
    for (std::size_t index = 0; index < contour.size(); ++index)
        singles.emplace_back(ZeltGe::SingleSegment3d(contour[index], NextVertex(contour, index)));
    // The last segment was paired with the first vertex and would lead back to the start. An open
    // chain of four segments therefore gives three.
    if (!closed && !singles.empty())
        singles.pop_back();
    return singles;
}
