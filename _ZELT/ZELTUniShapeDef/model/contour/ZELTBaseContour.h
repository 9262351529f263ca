#pragma once

#include "KvArray.h"
#include "KvDbPolyline.h"
#include "KvGeLines.h"
#include "KvadErrorStatus.h"
#include "ZELTUniShapeDef_export.h"

#include <memory>
#include <optional>

class KvDbDwgFiler;
class KvDbExtents;
class KvDbRegion;

/// One outer boundary or one hole of a section: a planar polyline with bulges, in either direction.
///
/// A closed contour repeats its first vertex as its last, so n vertices make n - 1 segments. One that
/// is closed only by the polyline's flag is valid, but is measured and changed as an open chain.
/// A contour without a polyline is empty: it measures 0, and changes do nothing to it.
class ZELTUNISHAPEDEF_EXPORT ZELTBaseContour
{
public:
    ZELTBaseContour() = default;
    ZELTBaseContour(const ZELTBaseContour& other);
    ZELTBaseContour(ZELTBaseContour&& other) noexcept = default;
    ZELTBaseContour& operator=(const ZELTBaseContour& other);
    ZELTBaseContour& operator=(ZELTBaseContour&& other) noexcept = default;
    ~ZELTBaseContour() = default;

    /// Compares the hole flag and, vertex by vertex, the points (with the global tolerance) and the
    /// bulges (exactly).
    bool operator==(const ZELTBaseContour& other) const;
    bool operator!=(const ZELTBaseContour& other) const { return !(*this == other); }

    /// Whether both have the same hole flag and the same segments, in whatever order and direction.
    bool isEqualTo(const ZELTBaseContour& other, const KvGeTol& tolerance) const;

    /// Gives `polyline` the contour's vertices, closed flag and elevation; its normal stays. Always true.
    bool getPolyline(KvDbPolyline& polyline) const;

    bool getIsHole() const { return m_isHole; }
    bool getValidation() const { return m_validation; }
    int numVerts() const;

    /// Whether the outline is closed and does not cross itself. An empty contour is valid.
    bool isValid() const;

    /// The enclosed area, arcs included. Never negative.
    double getArea() const;
    double getPerimeter() const;

    /// TWICE the area of the polygon through the vertices, positive when it runs counter-clockwise.
    /// Arcs are ignored, so a circle of two half circles answers 0.
    double getSignedArea() const;

    /// The box, arcs included, maximum corner first. An empty contour answers the origin twice.
    void getGeomExtents(KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const;
    /// Replaces `extents` by the same box, at z = 0.
    void getGeomExtents(KvDbExtents& extents) const;

    /// The box of all segments, of one, or of those met walking forward from `first` to `last`.
    /// Segment numbers wrap around. Maximum corner first; false for an empty contour.
    bool getBoundaries(KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const;
    bool getBoundaries(int segment, KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const;
    bool getBoundaries(int first, int last, KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const;

    /// Moves the vertices and keeps the bulges, so a mirroring matrix puts each arc on the other side
    /// of its chord.
    void transformBy(const KvGeMatrix2d& matrix);
    /// Transforms the polyline as a host entity; a matrix that the host refuses changes nothing.
    void transformBy(const KvGeMatrix3d& matrix);
    /// Scales about the origin.
    void scaleBy(double factor);
    /// Runs through the same outline backwards.
    void reverse();

    /// Moves every edge so that the material grows by `distance`: an outer contour gets larger, a hole
    /// smaller. Corners are mitred without limit, and an arc follows its chord and keeps its bulge.
    /// Shrinking by half the width or height, or more, empties the contour; short of that, an invalid
    /// contour is left untouched. Repeated vertices are dropped and do not count as invalid here.
    void enlargeBy(double distance);

    /// Takes out the arcs that lie between two straight segments: one of up to a quarter circle becomes
    /// a sharp corner, one of up to a half circle a chamfer that touches its middle. When `restricted`,
    /// only re-entrant corners are sharpened and nothing is chamfered.
    void simplify(bool restricted);

    /// A new region that the caller owns, or null when the outline does not make exactly one.
    /// Leaves the closed flag of the contour's polyline set.
    KvDbRegion* createRegion() const;

    /// The record has no version and holds neither the closed flag nor the elevation.
    /// Reading stops at the filer's first error and answers it.
    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;

    /// The looser test for open outlines: whether no two segments cross. A polyline that repeats its
    /// first vertex fails it.
    static bool checkPolyline(const KvDbPolyline& polyline);

    /// Whether the last vertex repeats the first.
    bool isReallyClosed() const;
    /// Appends the first vertex unless the last repeats it, and answers whether it did. The new
    /// segment takes the last vertex's bulge unless it is to be `straight`.
    bool closeContour(bool straight);
    bool hasArcs() const;

    /// Whether the outline is a closed chain of arcs of one circle. A false answer may set the outputs too.
    static bool isFullCircle(const KvDbPolyline& polyline, const KvGeTol& tolerance);
    static bool isFullCircle(const KvDbPolyline& polyline, KvGePoint2d& centre, double& radius,
                             const KvGeTol& tolerance);
    static bool isFullCircle(const KvDbPolyline& polyline, KvGePoint3d& centre, double& radius,
                             const KvGeTol& tolerance);
    bool isFullCircle(const KvGeTol& tolerance) const;
    bool isFullCircle(KvGePoint2d& centre, double& radius, const KvGeTol& tolerance) const;
    bool isFullCircle(KvGePoint3d& centre, double& radius, const KvGeTol& tolerance) const;

    /// Moves the first vertex of an open polyline by `displacement`, and the others so that the displacement
    /// keeps its angle to the outline; corners are mitred. False, with nothing changed, when a segment would
    /// be reversed, an arc would flip, the outline turns straight back or a segment has no length.
    static bool offsetPolyline(KvDbPolyline& polyline, const KvGeVector2d& displacement);

    /// Keeps the stretch of an open polyline between two distances from its first vertex, and extends the
    /// ends that they lie beyond. An arc goes on along its circle when `extendArcs` is set (an end that
    /// would close the circle stays), else by a tangent. False, with nothing changed, when the stretch is
    /// empty or misses the polyline.
    static bool trimPolyline(KvDbPolyline& polyline, double start, double end, bool extendArcs);
    bool trimContour(double start, double end, bool extendArcs);

    /// The bits of intersectPolylines. A ray is the tangent continuation of an end; where two meet, the
    /// first polyline's is named first.
    enum Meeting : int
    {
        kPolylinesMeet = 1,
        kFirstMeetsStartRay = 2,
        kFirstMeetsEndRay = 4,
        kSecondMeetsStartRay = 8,
        kSecondMeetsEndRay = 16,
        kStartRayMeetsStartRay = 32,
        kStartRayMeetsEndRay = 64,
        kEndRayMeetsStartRay = 128,
        kEndRayMeetsEndRay = 256,
    };

    /// Appends the points where two open polylines meet; failing that, where one meets a ray of the other;
    /// failing that, where their rays meet. `tolerance` is for the rays. Answers the `Meeting` bits.
    static int intersectPolylines(const KvDbPolyline& first, const KvDbPolyline& second,
                                  KvArray<KvGePoint3d>& points, const KvGeTol& tolerance);

    /// The tangent continuation of an end, and the kind of the segment there. A contour without a segment
    /// answers `kEmpty` and leaves the ray alone.
    KvDbPolyline::SegType getElongationStart(KvGeRay2d& ray) const;
    KvDbPolyline::SegType getElongationEnd(KvGeRay2d& ray) const;

protected:
    /// The answers of isPolyValid.
    enum PolylineValidity : int
    {
        kPolyValid = 0,
        kPolyNotClosed = 1,
        kPolySelfIntersecting = 2,
    };

    /// Null, and fewer than two vertices, are valid. Neighbouring lines that fold back are not noticed.
    static int isPolyValid(const KvDbPolyline* polyline);

    /// Cuts the outline at its sides of least and greatest x (`alongY`) or y. The stretches between them
    /// that reach the greatest (`atMax`) or least value of the other coordinate are appended as new open
    /// contours, which the caller owns. A hole, a circle, an open outline and one with an elevation below
    /// -0.5 have none.
    void generateSideExtensions(bool alongY, bool atMax, KvArray<ZELTBaseContour*>& extensions) const;

    /// Takes the vertices, the closed flag and the elevation of `source`.
    void assignPolyline(const KvDbPolyline& source);

    /// Measures the box of all segments, unless it is kept already, and keeps it until a vertex changes.
    /// The area is kept likewise once measured. Whoever changes the polyline otherwise than through the
    /// operations of this class must call forgetBoundaries.
    void keepBoundaries();
    void forgetBoundaries()
    {
        m_boundaries.reset();
        m_kept = {};
    }

    bool m_isHole = false;
    std::unique_ptr<KvDbPolyline> m_polyline;
    bool m_validation = false;

private:
    friend class ZELTBaseSection;

    struct Corners
    {
        KvGePoint2d maxCorner;
        KvGePoint2d minCorner;
    };

    /// The polyline to change, created if there is none yet. The kept box is forgotten.
    KvDbPolyline& ownPolyline();

    /// The box of all segments as last measured, while the vertices are still those it was measured on.
    std::optional<Corners> m_boundaries;

    /// Other measures, kept in the same way.
    struct KeptMeasures
    {
        std::optional<double> area;
        /// Whether the host makes a region of the outline alone once it is closed.
        std::optional<bool> makesRegion;
    };
    mutable KeptMeasures m_kept;
};
