#pragma once

#include "KvDbPolyline.h"
#include "ZELTContour.h"

namespace ZeltPdl {

/// A contour while it is being drawn, segment by segment.
class ContourDraft
{
public:
    ContourDraft(const KvGePoint2d& start, bool isHole);
    /// Goes on with `contour`, which must have a vertex.
    explicit ContourDraft(const ZELTBaseContour& contour);

    const KvDbPolyline& polyline() const { return m_polyline; }
    unsigned int numVerts() const { return m_polyline.numVerts(); }

    void addLine(const KvGePoint2d& end) { addSegment(end, 0.0); }
    /// The arc is the one that ZELTSectionAnalyser::getBulgeByArc picks.
    void addArc(const KvGePoint2d& end, double radius, bool clockwise);

    /// Replaces the outline by two counter-clockwise half circles from the leftmost point.
    void becomeCircle(const KvGePoint2d& centre, double radius);

    /// The outline as a contour. Throws `std::bad_alloc` when the contour has no room for it, as any other
    /// allocation that fails, rather than handing back a contour without an outline.
    ZELTContour toContour() const;

private:
    void addSegment(const KvGePoint2d& end, double bulge);

    KvDbPolyline m_polyline;
    bool m_isHole;
};

} // namespace ZeltPdl
