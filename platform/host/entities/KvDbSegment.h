#pragma once

#include "KvDbEntityPlane.h"
#include "KvGeCircArc2d.h"
#include "KvGeCircArc3d.h"
#include "KvGeLines.h"

#include <vector>

class KvDbExtents;

/// A vertex of a polyline or of a region's loop, with the bulge of the segment that leaves it.
struct KvDbVertex
{
    KvGePoint2d point;
    double bulge = 0.0;
};

/// A straight or circular segment of a planar entity. The bulge is the tangent of a quarter of the sweep.
struct KVDBENT_EXPORT KvDbSegment
{
    KvGePoint2d start;
    KvGePoint2d end;
    double bulge = 0.0;

    /// The segment that leaves vertex `index`; the last one leads back to the first vertex.
    static KvDbSegment leaving(const std::vector<KvDbVertex>& vertices, std::size_t index);

    /// False also for a bulge that lifts the segment off its chord by less than the global tolerance.
    bool isArc() const;
    double length() const;

    /// `fraction` is the share of the length, and the derivative is as long as the segment.
    KvGePoint2d pointAt(double fraction) const;
    KvGeVector2d derivativeAt(double fraction) const;

    /// The area that a line from `pole` sweeps along the segment, positive counter-clockwise.
    double areaAbout(const KvGePoint2d& pole) const;

    /// The segment must be an arc.
    KvGeCircArc2d arc() const { return {start, end, bulge}; }
    KvGeCircArc3d arcIn(const KvDbEntityPlane& plane) const;
    KvGeLineSeg3d chordIn(const KvDbEntityPlane& plane) const;

    void addTo(KvDbExtents& extents, const KvDbEntityPlane& plane) const;
};
