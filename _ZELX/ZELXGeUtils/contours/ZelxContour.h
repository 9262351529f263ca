#pragma once

#include "HwIData.h"
#include "ZELXGeUtils_export.h"
#include "ZeltGePolygon.h"
#include "ZelxASingleSegment2d.h"
#include "ZelxProfileNumbers.h"

#include <vector>

enum ZelxContourType : int
{
    eRectangularContour = 0,
    eCircularContour = 1,
    eOtherContour = 1000,
};

/// A closed outline in the plane. Each segment starts at a vertex and leads to the next, the last back to
/// the first. An edge is the chord between two such vertices.
///
/// As a data object it has the list `ZelxAtt::kSegments`; as an attribute, `ZelxPar::kDataObject`.
class ZELXGEUTILS_EXPORT ZelxContour : public HwIAttribute, public HwIData, public std::vector<ZelxASegment2d>
{
public:
    static const short m_LastVersion;

    ZelxContour();
    ZelxContour(const ZelxASegment2d* segments, int count);
    ZelxContour(const std::vector<ZelxASegment2d>& segments);
    /// An edge with a bulge becomes an arc.
    ZelxContour(const ZeltGe::Polygon& polygon);

    /// Each replaces all segments; points give a polygon of lines.
    void Set(const ZelxASegment2d* segments, int count);
    void Set(const std::vector<ZelxASegment2d>& segments);
    void Set(const std::vector<KvGePoint2d>& points);

    int GetSingleSegmentsNum() const { return static_cast<int>(size()); }
    /// The segment with its own end point. The index wraps round, so that -1 is the last segment.
    /// An empty contour answers a default segment.
    ZelxASingleSegment2d GetSingleSegment(int index) const;

    /// The box at height 0, arcs included. False, with `extents` untouched, for an empty contour.
    bool GetGeomExtents(KvDbExtents& extents) const;
    double GetLength() const;

    /// A circle is one segment. The test for a rectangle is absolute, so it grows stricter with the
    /// rectangle's size and can disagree with `IsRectangle`.
    ZelxContourType GetType() const;
    /// Judged by the vertices; with fewer than three, by the first curve.
    bool IsClockwise() const;
    /// Four lines at right angles within 0.05°. The width is that of the first edge if that is nearer to
    /// the horizontal than to the vertical, else of the second. `angle` is that edge's acute angle to the
    /// X axis, negative when the edge runs downwards. The outputs are written only on success.
    bool IsRectangle(double& width, double& height, double& angle) const;
    /// Whether all segments are curves on one circle. They need not cover it.
    bool IsCircle(double& radius) const;

    /// How often the contour changes the sense in which it advances across `direction`, judged where its
    /// segments start; without `all`, the last segment does not count. `flat`, which may be null, tells
    /// whether a segment starts along the direction.
    int GetMaxIntersectionPointsNum(const KvGeVector2d& direction, bool all, bool* flat) const;
    /// The edges that `line` meets, and where; either list may be null. A vertex on the line is reported
    /// with the edge that ends there, but the first vertex with both its edges.
    bool Intersects(const KvGeLine2d& line, std::vector<int>* edges, std::vector<KvGePoint2d>* points) const;
    /// The outline itself counts as inside.
    bool IsInside(const KvGePoint2d& point) const;

    /// A circle enters as four quarters.
    operator ZeltGe::Polygon() const;
    /// A circle enters as two halves, and edges shorter than the kernel's tolerance are dropped.
    ZeltGe::Polygon ConvertToPolygon() const;

    /// Compares types and defining points in order. The end of an arc is not compared, and a segment that
    /// is no line, arc or circle equals nothing.
    bool operator==(const ZelxContour& other) const;

    /// Always answers `eOk`.
    Kvad::ErrorStatus transformBy(const KvGeMatrix3d& matrix);
    /// Scales about the origin.
    void Scale(double factor);
    /// Mirrors in the vertical through the middle of the extents.
    void MirrorRespectVerticalAxis();

    /// Replaces every curve by lines. Segments of an unknown type disappear.
    void ApproximateArcs();
    /// Removes the segments whose edge has no length, unless the contour is a single segment to begin
    /// with, and has every arc end at the next vertex. Always answers true.
    bool Validate();
    /// Moves every edge sideways by `distance`; a positive one moves it to the left of its direction.
    /// A vertex at which the outline folds back stays. The result is not checked for self-intersection.
    /// Always answers true.
    bool ShiftEdges(double distance);
    /// Grows until it reaches `point`. With `asRectangle` it becomes the box around itself and the point.
    /// Otherwise the side that faces the point is pushed out to it over the contour's whole width, which
    /// needs at least three segments.
    bool Extend(const KvGePoint2d& point, bool asRectangle);

    using HwIAttribute::GetValue;
    bool GetValue(long par, HwIData*& out, int index) const override;

    const wchar_t* GetName() const override;
    HwIAttribute* GetAttribute(long attr, int index) override;
    bool GetAttrNum(long attr, int& count) const override;
    bool SetAttrNum(long attr, int count) override;
    /// Cannot insert at the end. There is no inverse: `DeleteAttr` answers false.
    bool InsertAttr(long attr, int index, int count) override;

    /// A record of version 1 holds no segments and leaves the contour as it is.
    virtual Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    virtual Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;
    /// There is no DXF form.
    virtual Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* /*filer*/) { return Kvad::eOk; }
    virtual Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* /*filer*/) const { return Kvad::eOk; }
};
