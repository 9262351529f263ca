#include "KvDbPolyline.h"

#include "detail/PlaneChange.h"

#include <algorithm>
#include <cmath>

KVRX_DEFINE_MEMBERS(KvDbPolyline, KvDbCurve)

KvDbPolyline::KvDbPolyline(unsigned int reservedVertices)
{
    m_vertices.reserve(reservedVertices);
}

Kvad::ErrorStatus KvDbPolyline::addVertexAt(unsigned int index, const KvGePoint2d& point, double bulge,
                                            double, double, int)
{
    if (index > numVerts())
        return Kvad::eOutOfRange;
    m_vertices.insert(m_vertices.begin() + index, {point, bulge});
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::removeVertexAt(unsigned int index)
{
    if (index >= numVerts())
        return Kvad::eOutOfRange;
    m_vertices.erase(m_vertices.begin() + index);
    return Kvad::eOk;
}

void KvDbPolyline::reset(bool reuse, unsigned int vertexCount)
{
    m_vertices.resize(reuse ? std::min(vertexCount, numVerts()) : 0);
}

Kvad::ErrorStatus KvDbPolyline::getPointAt(unsigned int index, KvGePoint3d& point) const
{
    if (index >= numVerts())
        return Kvad::eOutOfRange;
    point = m_plane.toWorld(m_vertices[index].point);
    return Kvad::eOk;
}

bool KvDbPolyline::hasBulges() const
{
    return std::ranges::any_of(m_vertices, [](const KvDbVertex& vertex) { return vertex.bulge != 0.0; });
}

void KvDbPolyline::setElevation(double elevation)
{
    m_plane = KvDbEntityPlane(m_plane.normal(), elevation);
}

Kvad::ErrorStatus KvDbPolyline::setNormal(const KvGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Kvad::eInvalidInput;
    m_plane = KvDbEntityPlane(normal, m_plane.elevation());
    return Kvad::eOk;
}

unsigned int KvDbPolyline::segmentCount() const
{
    if (numVerts() < 2)
        return 0;
    return m_closed ? numVerts() : numVerts() - 1;
}

KvDbPolyline::SegType KvDbPolyline::segType(unsigned int index) const
{
    if (index >= numVerts())
        return kEmpty;
    if (index >= segmentCount())
        return kPoint;
    const KvDbSegment segment = segmentAt(index);
    if (segment.start == segment.end)
        return kCoincident;

    // Below this bulge, rounding at the arc's radius moves its points farther than the arc leaves its chord.
    constexpr double kLeastBulge = 1e-8;
    return segment.isArc() && std::abs(segment.bulge) >= kLeastBulge ? kArc : kLine;
}

Kvad::ErrorStatus KvDbPolyline::checkKind(unsigned int index, SegType kind) const
{
    if (index >= segmentCount())
        return Kvad::eOutOfRange;
    return segType(index) == kind ? Kvad::eOk : Kvad::eInvalidInput;
}

Kvad::ErrorStatus KvDbPolyline::getLineSegAt(unsigned int index, KvGeLineSeg2d& line) const
{
    const Kvad::ErrorStatus status = checkKind(index, kLine);
    if (status == Kvad::eOk)
        line = KvGeLineSeg2d(segmentAt(index).start, segmentAt(index).end);
    return status;
}

Kvad::ErrorStatus KvDbPolyline::getLineSegAt(unsigned int index, KvGeLineSeg3d& line) const
{
    const Kvad::ErrorStatus status = checkKind(index, kLine);
    if (status == Kvad::eOk)
        line = segmentAt(index).chordIn(m_plane);
    return status;
}

Kvad::ErrorStatus KvDbPolyline::getArcSegAt(unsigned int index, KvGeCircArc2d& arc) const
{
    const Kvad::ErrorStatus status = checkKind(index, kArc);
    if (status == Kvad::eOk)
        arc = segmentAt(index).arc();
    return status;
}

Kvad::ErrorStatus KvDbPolyline::getArcSegAt(unsigned int index, KvGeCircArc3d& arc) const
{
    const Kvad::ErrorStatus status = checkKind(index, kArc);
    if (status == Kvad::eOk)
        arc = segmentAt(index).arcIn(m_plane);
    return status;
}

Kvad::ErrorStatus KvDbPolyline::getPlane(KvGePlane& plane) const
{
    plane = m_plane.plane();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::transformBy(const KvGeMatrix3d& matrix)
{
    if (!matrix.isUniScaledOrtho())
        return Kvad::eCannotScaleNonUniformly;
    const KvDbEntityPlane image = m_plane.transformedBy(matrix);
    PlaneChange(m_plane, matrix, image).apply(m_vertices);
    m_plane = image;
    return Kvad::eOk;
}
