#include "ZELTBaseContour.h"

#include "KvGeMatrix2d.h"
#include "model/detail/SameBits.h"
#include "model/detail/Vertices.h"

#include <cmath>

using namespace ZeltShape;

namespace {

/// Vertex by vertex, without a list in between.
void CopyOutline(const KvDbPolyline& source, KvDbPolyline& target)
{
    target.reset(/*reuse=*/false, 0);
    const int count = VertexCount(source);
    for (int index = 0; index < count; ++index)
        AppendVertex(target, PointAt(source, index), BulgeAt(source, index));
    target.setClosed(source.isClosed());
    // Giving an upright plane the elevation it has already would only make it anew.
    if (!IsUpright(target.normal()) || !IsSameBits(target.elevation(), source.elevation()))
        target.setElevation(source.elevation());
}

/// Moves every vertex to where `move` puts it, and answers whether any coordinate changed by as much as a
/// bit: a point moved onto itself may still turn a -0.0 into a 0.0.
template <class Move>
bool MoveVertices(KvDbPolyline& polyline, Move move)
{
    bool changed = false;
    const int count = VertexCount(polyline);
    for (int index = 0; index < count; ++index) {
        const KvGePoint2d point = PointAt(polyline, index);
        const KvGePoint2d moved = move(point);
        if (!IsSameBits(point, moved)) {
            polyline.setPointAt(index, moved);
            changed = true;
        }
    }
    return changed;
}

/// A finite coordinate other than -0.0 comes out of a move by the identity as it went in: it is multiplied
/// by 1 and has zeros of either sign added to it. The additions turn a -0.0 into a 0.0.
bool IsKeptByIdentity(double coordinate)
{
    return std::isfinite(coordinate) && !(coordinate == 0.0 && std::signbit(coordinate));
}

/// Whether moving the vertices by `matrix` would leave every one as it is, told without moving any.
bool LeavesVerticesAsTheyAre(const KvGeMatrix2d& matrix, const KvDbPolyline& polyline)
{
    if (!(matrix == KvGeMatrix2d::kIdentity))
        return false;
    const int count = VertexCount(polyline);
    for (int index = 0; index < count; ++index) {
        const KvGePoint2d point = PointAt(polyline, index);
        if (!IsKeptByIdentity(point.x) || !IsKeptByIdentity(point.y))
            return false;
    }
    return true;
}

} // namespace

ZELTBaseContour::ZELTBaseContour(const ZELTBaseContour& other)
{
    *this = other;
}

ZELTBaseContour& ZELTBaseContour::operator=(const ZELTBaseContour& other)
{
    if (this == &other)
        return *this;

    m_isHole = other.m_isHole;
    m_validation = other.m_validation;
    if (other.m_polyline)
        assignPolyline(*other.m_polyline);
    else
        m_polyline.reset();
    m_boundaries = other.m_boundaries;
    m_kept = other.m_kept;
    return *this;
}

KvDbPolyline& ZELTBaseContour::ownPolyline()
{
    forgetBoundaries();
    if (!m_polyline)
        m_polyline = std::make_unique<KvDbPolyline>();
    return *m_polyline;
}

void ZELTBaseContour::assignPolyline(const KvDbPolyline& source)
{
    CopyOutline(source, ownPolyline());
}

bool ZELTBaseContour::getPolyline(KvDbPolyline& polyline) const
{
    if (m_polyline)
        CopyOutline(*m_polyline, polyline);
    else
        polyline.reset(false, 0);
    return true;
}

int ZELTBaseContour::numVerts() const
{
    return m_polyline ? VertexCount(*m_polyline) : 0;
}

bool ZELTBaseContour::isValid() const
{
    return isPolyValid(m_polyline.get()) == kPolyValid;
}

double ZELTBaseContour::getArea() const
{
    if (!m_kept.area) {
        double area = 0.0;
        m_kept.area = m_polyline && m_polyline->getArea(area) == Kvad::eOk ? area : 0.0;
    }
    return *m_kept.area;
}

double ZELTBaseContour::getPerimeter() const
{
    double length = 0.0;
    return m_polyline && m_polyline->getDistAtParam(numVerts() - 1, length) == Kvad::eOk ? length : 0.0;
}

double ZELTBaseContour::getSignedArea() const
{
    return DoubledArea(VerticesOf(m_polyline.get()));
}

void ZELTBaseContour::transformBy(const KvGeMatrix2d& matrix)
{
    if (!m_polyline || LeavesVerticesAsTheyAre(matrix, *m_polyline))
        return;
    if (MoveVertices(*m_polyline, [&](const KvGePoint2d& point) { return matrix * point; }))
        forgetBoundaries();
}

void ZELTBaseContour::transformBy(const KvGeMatrix3d& matrix)
{
    if (m_polyline)
        m_polyline->transformBy(matrix);
    forgetBoundaries();
}

void ZELTBaseContour::scaleBy(double factor)
{
    if (m_polyline && MoveVertices(*m_polyline, [&](const KvGePoint2d& point) { return point * factor; }))
        forgetBoundaries();
}

void ZELTBaseContour::reverse()
{
    const Vertices forward = VerticesOf(m_polyline.get());
    if (forward.size() < 2)
        return;

    Vertices backward;
    for (std::size_t index = forward.size() - 1; index > 0; --index)
        backward.push_back({forward[index].point, -forward[index - 1].bulge});
    backward.push_back({forward.front().point, forward.back().bulge});
    SetVertices(ownPolyline(), backward);
}
