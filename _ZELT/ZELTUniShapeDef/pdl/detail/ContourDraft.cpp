/*
 * Builds an outline segment by segment in a polyline that keeps each segment's bulge on the vertex
 * where the segment starts, so a draft needs a vertex before it can take a segment.
 */
#include "ContourDraft.h"

#include "KvGeBulge.h"
#include "ZELTSectionAnalyser.h"

#include <new>

namespace ZeltPdl {
namespace {

/// Room for the vertices of most drawn contours, taken at once.
constexpr unsigned int kUsualVertexCount = 32;

} // namespace

ContourDraft::ContourDraft(const KvGePoint2d& start, bool isHole)
    : m_polyline(kUsualVertexCount), m_isHole(isHole)
{
    m_polyline.addVertexAt(0, start);
}

ContourDraft::ContourDraft(const ZELTBaseContour& contour) : m_isHole(contour.getIsHole())
{
    contour.getPolyline(m_polyline);
}

void ContourDraft::addArc(const KvGePoint2d& end, double radius, bool clockwise)
{
    // The bulge depends on the chord, so the last vertex drawn is fetched as the start of the arc.
    KvGePoint2d start;
    m_polyline.getPointAt(numVerts() - 1, start);
    addSegment(end, ZELTSectionAnalyser::getBulgeByArc(start, end, radius, clockwise));
}

void ContourDraft::becomeCircle(const KvGePoint2d& centre, double radius)
{
    const KvGePoint2d left(centre.x - radius, centre.y);
    const KvGePoint2d right(centre.x + radius, centre.y);

    // Centre (5, 0) and radius 2 give the vertices (3, 0), (7, 0) and (3, 0) again. The hole flag
    // stays as it was.
    m_polyline.reset(/*reuse=*/false, 0);
    m_polyline.addVertexAt(0, left);
    addSegment(right, KvGe::kHalfCircleBulge);
    addSegment(left, KvGe::kHalfCircleBulge);
}

ZELTContour ContourDraft::toContour() const
{
    ZELTContour contour;
    if (contour.setPolyline(&m_polyline) == ZELTContour::kPolylineNotCreated)
        throw std::bad_alloc();
    contour.setIsHole(m_isHole);
    return contour;
}

void ContourDraft::addSegment(const KvGePoint2d& end, double bulge)
{
    // The bulge belongs to the old last vertex, so it is set before the new end is appended.
    m_polyline.setBulgeAt(numVerts() - 1, bulge);
    m_polyline.addVertexAt(numVerts(), end);
}

} // namespace ZeltPdl
