#pragma once

#include "KvDbPolyline.h"
#include "ZeltGeBoundingBox.h"
#include "ZelxASingleSegment3d.h"
#include "ZelxContour.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

/// A chain of segments in space, each leading to the start of the next and the last back to the first.
/// Taken as an open path, its last segment only marks the end point.
/// A plain value: its destructor is not virtual.
class ZELXGEUTILS_EXPORT ZelxContour3d : public std::vector<ZelxASegment3d>
{
public:
    static const short m_nLastVersion;

    /// As `SetFromPolyline`. Any other curve answers false and changes nothing.
    bool Set(const KvDbCurve* curve);
    /// Becomes the open path along `polyline`, without the closing segment of a closed one.
    /// After a failure it holds the segments read so far.
    bool SetFromPolyline(const KvDbPolyline* polyline);

    /// The box of the points that define the segments; curves can bulge beyond it. False when empty.
    bool GetSimplifiedGeomExtents(KvDbExtents& extents) const;
    /// The box with the curves included. False when empty.
    bool GetGeomExtents(KvDbExtents& extents) const;
    /// The length of the closed chain, so that of a path includes the way back to its start.
    double GetLength() const;

    /// The extreme vertices along the longest axis of the simplified box, and the vertex farthest from the
    /// line through them. False when these span no plane; they are still written unless there are none.
    bool GetFarthestPoints(KvGePoint3d& lowest, KvGePoint3d& aside, KvGePoint3d& highest) const;
    /// Unit axes of the plane of the vertices, the first horizontal. They are X and Y for a horizontal
    /// plane, and on failure.
    bool FindBestProjectionPlane(KvGeVector3d& xDir, KvGeVector3d& yDir) const;
    /// Projects the vertices at right angles, and drops one that lands on the one before it.
    /// The first curve answers false and leaves `out` partly filled.
    bool CastToPlane(const KvGePlane& plane, ZelxContour3d& out) const;
    /// Whether `point` lies in the contour or on it, seen along `normal`.
    bool IsInside(const KvGePoint3d& point, const KvGeVector3d& normal) const;
    /// The contour in the coordinates of the two axes, with its first vertex at the origin. Always true.
    bool ConvertToContour2d(ZelxContour& out, KvGeVector3d xDir, KvGeVector3d yDir) const;

    /// Lengthens the path's straight ends until they lie as far beyond `box` as that is deep. An end stays
    /// when it is curved, when it reaches that far already, or when another vertex lies ahead of it.
    void Extend(const ZeltGe::BoundingBox& box);
    /// Scales about the origin.
    void Scale(double factor);

    virtual Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    /// More than 32767 segments answer `eOutOfRange`.
    virtual Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;
    /// Always answers `eOk`.
    virtual Kvad::ErrorStatus transformBy(const KvGeMatrix3d& matrix);
};

#pragma GCC diagnostic pop

namespace ZelxGe {

/// The segments with their own end points. Unless `closed`, the last only marks the end and is left out.
ZELXGEUTILS_EXPORT std::vector<ZelxASingleSegment3d> ConvertToSingleSegments(const ZelxContour3d& contour,
                                                                             bool closed);

} // namespace ZelxGe
