#pragma once

#include "KvArray.h"
#include "KvGeMatrix3d.h"
#include "KvadErrorStatus.h"
#include "ZaVEZudo_export.h"

#include <optional>
#include <vector>

class KvDbPolyline;
class KvGePlane;

/// A path in space: a chain of lines and arcs, or one spiral. Parameter i is vertex i. A closed path
/// repeats its first point.
class ZAVEZUDO_EXPORT ZeLTPath
{
public:
    struct Vertex
    {
        KvGePoint3d point;
        double bulge = 0.0;  ///< Of the segment that starts here, positive counter-clockwise about `vector`.
        KvGeVector3d vector; ///< The normal of the arc that starts here.
    };

    enum SegType
    {
        kLine = 0,
        kArc = 1,
        kSpiral = 2,
    };

    enum Planarity
    {
        kUnusable = 0,            ///< It has no length, or an arc's normal does not give the arc a plane.
        kStraight = 1,            ///< One line.
        kStraightWithRepeats = 2, ///< One line, and repeats of its end.
        kPlanar = 3,
        kSpatial = 4,
    };

    ZeLTPath() = default;
    explicit ZeLTPath(const KvDbPolyline& polyline);

    /// The path of `start` as it turns by `angle` about the axis through `center`, counter-clockwise about
    /// `rise`, and moves evenly by `rise`. Empty without a radius, an angle or a rise.
    ///
    /// Its two vertices are its ends. The bulge of the first is `angle`. Its vector points along `rise`,
    /// and is as long as the distance between the ends times the angle by which the spiral twists about
    /// itself.
    static ZeLTPath spiral(const KvGePoint3d& start, const KvGePoint3d& center, const KvGeVector3d& rise,
                           double angle);

    /// False for a spiral, which cannot be continued.
    bool appendVertex(const KvGePoint3d& point, double bulge = 0.0,
                      const KvGeVector3d& normal = KvGeVector3d::kZAxis);
    void clearLastBulge();

    int numVerts() const { return m_vertices.length(); }
    /// These throw `std::out_of_range` when there is no such vertex.
    const Vertex& operator[](int index) const { return m_vertices[index]; }
    const Vertex& first() const { return m_vertices.first(); }
    const Vertex& last() const { return m_vertices.last(); }
    /// A bulge too flat to tell makes no arc. One on the last vertex does, though no segment starts there.
    SegType segType(int index) const;

    bool isSpiral() const { return m_spiral.has_value(); }
    /// What the path takes for equal points and directions.
    KvGeTol tolerance() const;

    /// The tangent, as long as its segment. At a vertex it is that of the segment that starts there, and at
    /// the end that of the last segment with a length. `eOutOfRange` and zero beyond the path.
    Kvad::ErrorStatus getFirstDeriv(double param, KvGeVector3d& derivative) const;

    /// Sets `plane`, if given, for a straight or planar path.
    Planarity planarity(KvGePlane* plane = nullptr) const;
    /// Makes `polyline` this path. `eNotApplicable`, with nothing changed, unless it is straight or planar.
    Kvad::ErrorStatus getPolyline(KvDbPolyline& polyline) const;

    /// The number of samples, both ends included, with one step for each line and `facetCount` steps for each
    /// arc and for each turn, whole or begun, of a spiral. 0 for a path that cannot be used.
    int getApproxCount(int facetCount) const;
    /// Replaces `transforms` by one for each step. Each carries a sample to the next, and a section that lies
    /// across the path there to one that lies across the path's way on.
    void getSampleTransforms(int facetCount, KvArray<KvGeMatrix3d>& transforms) const;

private:
    /// A line, an arc or a spiral: the track of a point that turns about an axis and is shifted meanwhile.
    struct Segment
    {
        KvGePoint3d start;
        KvGeVector3d shift;
        KvGePoint3d center = KvGePoint3d::kOrigin;
        KvGeVector3d axis = KvGeVector3d::kZAxis;
        double angle = 0.0;

        bool turns() const { return angle != 0.0; }
        KvGeMatrix3d motion(double fraction) const;
        KvGeVector3d derivativeAt(double fraction) const;
        int stepCount(int facetCount) const;
    };

    Segment segmentAt(int index) const;
    bool hasLength(int segment) const;
    /// Those that have a length; none for a path that cannot be used.
    std::vector<Segment> segments() const;
    KvGeVector3d likelyNormal(const std::vector<Segment>& segments) const;

    KvArray<Vertex> m_vertices;
    std::optional<Segment> m_spiral;
};
