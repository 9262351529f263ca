#pragma once

#include "KvArray.h"
#include "KvDbCurve.h"
#include "KvDbSegment.h"

#include <optional>
#include <vector>

/// A planar chain of straight and circular segments.
///
/// Segment i leaves vertex i. Its bulge is the tangent of a quarter of its sweep, positive
/// counter-clockwise. The closed flag adds a segment from the last vertex to the first. 2D points are
/// in the coordinates of the polyline's plane and 3D points in the world's. Parameter i is vertex i,
/// and within a segment the parameter is linear in length.
///
/// An index, parameter or distance beyond the polyline answers `eOutOfRange` and changes nothing.
class KVDBENT_EXPORT KvDbPolyline : public KvDbCurve
{
public:
    KVRX_DECLARE_MEMBERS(KvDbPolyline)

    enum SegType
    {
        kLine = 0,
        kArc = 1,
        kCoincident = 2, ///< The segment has no length.
        kPoint = 3,      ///< The last vertex of an open polyline, or the only vertex.
        kEmpty = 4,      ///< There is no such vertex.
    };

    KvDbPolyline() = default;
    /// Takes room for `reservedVertices` vertices at once. The polyline is empty.
    explicit KvDbPolyline(unsigned int reservedVertices);

    unsigned int numVerts() const { return static_cast<unsigned int>(m_vertices.size()); }

    /// Inserts a vertex before `index`, or at the end. Widths and identifiers are not kept.
    Kvad::ErrorStatus addVertexAt(unsigned int index, const KvGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0, int identifier = 0);
    Kvad::ErrorStatus removeVertexAt(unsigned int index);

    /// Keeps the first `vertexCount` vertices when `reuse` is set, and none otherwise.
    void reset(bool reuse, unsigned int vertexCount);

    Kvad::ErrorStatus getPointAt(unsigned int index, KvGePoint2d& point) const
    {
        return readVertex(index, point, &KvDbVertex::point);
    }
    Kvad::ErrorStatus getPointAt(unsigned int index, KvGePoint3d& point) const;
    Kvad::ErrorStatus setPointAt(unsigned int index, const KvGePoint2d& point)
    {
        return writeVertex(index, point, &KvDbVertex::point);
    }
    Kvad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const
    {
        return readVertex(index, bulge, &KvDbVertex::bulge);
    }
    Kvad::ErrorStatus setBulgeAt(unsigned int index, double bulge)
    {
        return writeVertex(index, bulge, &KvDbVertex::bulge);
    }

    /// True when any vertex has a bulge, even one that no segment uses.
    bool hasBulges() const;

    bool isClosed() const override { return m_closed; }
    void setClosed(bool closed) { m_closed = closed; }

    double elevation() const { return m_plane.elevation(); }
    void setElevation(double elevation);
    KvGeVector3d normal() const { return m_plane.normal(); }

    /// The vertices keep their 2D coordinates. A zero vector answers `eInvalidInput`.
    Kvad::ErrorStatus setNormal(const KvGeVector3d& normal);

    SegType segType(unsigned int index) const;

    /// A segment of another kind answers `eInvalidInput`.
    Kvad::ErrorStatus getLineSegAt(unsigned int index, KvGeLineSeg2d& line) const;
    Kvad::ErrorStatus getLineSegAt(unsigned int index, KvGeLineSeg3d& line) const;

    /// The arc runs as the segment does, and its end angle minus its start angle is its sweep: for a
    /// negative bulge the 2D arc is clockwise and the 3D arc's normal is opposite to the polyline's.
    /// A segment of another kind answers `eInvalidInput`.
    Kvad::ErrorStatus getArcSegAt(unsigned int index, KvGeCircArc2d& arc) const;
    Kvad::ErrorStatus getArcSegAt(unsigned int index, KvGeCircArc3d& arc) const;

    Kvad::ErrorStatus getStartPoint(KvGePoint3d& point) const override;
    Kvad::ErrorStatus getEndPoint(KvGePoint3d& point) const override;
    Kvad::ErrorStatus getPointAtParam(double param, KvGePoint3d& point) const;
    Kvad::ErrorStatus getDistAtParam(double param, double& distance) const;
    Kvad::ErrorStatus getParamAtDist(double distance, double& param) const;

    /// The tangent, as long as its segment. At a vertex it is that of the segment that leaves it, if any.
    Kvad::ErrorStatus getFirstDeriv(double param, KvGeVector3d& derivative) const;

    /// The unsigned area, arcs included. An open chain is closed by its chord.
    Kvad::ErrorStatus getArea(double& area) const;

    /// Appends, once each, the points in which the two polylines cross or touch.
    Kvad::ErrorStatus intersectWith(const KvDbPolyline& other, KvArray<KvGePoint3d>& points) const;

    Kvad::ErrorStatus getPlane(KvGePlane& plane) const;
    Kvad::ErrorStatus getGeomExtents(KvDbExtents& extents) const override;

    /// The normal follows the matrix, and a mirror within the plane negates the bulges. A matrix that
    /// would distort circles answers `eCannotScaleNonUniformly`.
    Kvad::ErrorStatus transformBy(const KvGeMatrix3d& matrix) override;

    const std::vector<KvDbVertex>& vertices() const { return m_vertices; }
    const KvDbEntityPlane& entityPlane() const { return m_plane; }

private:
    /// A parameter, as a segment and a share of its length.
    struct Place
    {
        unsigned int segment;
        double fraction;
    };

    /// The accessors of the vertices are in line, as every walk over a polyline passes by them.
    template <class Field>
    Kvad::ErrorStatus readVertex(unsigned int index, Field& value, Field KvDbVertex::*field) const
    {
        if (index >= numVerts())
            return Kvad::eOutOfRange;
        value = m_vertices[index].*field;
        return Kvad::eOk;
    }
    template <class Field>
    Kvad::ErrorStatus writeVertex(unsigned int index, const Field& value, Field KvDbVertex::*field)
    {
        if (index >= numVerts())
            return Kvad::eOutOfRange;
        m_vertices[index].*field = value;
        return Kvad::eOk;
    }

    unsigned int segmentCount() const;
    KvDbSegment segmentAt(unsigned int index) const { return KvDbSegment::leaving(m_vertices, index); }
    std::optional<Place> placeOf(double param) const;
    Kvad::ErrorStatus checkKind(unsigned int index, SegType kind) const;

    std::vector<KvDbVertex> m_vertices;
    KvDbEntityPlane m_plane;
    bool m_closed = false;
};
