/*
 * Maps a body in place: planes, surfaces, circles and points are rewritten while the parts keep
 * their addresses. `rotate` only builds a map for `transform`, which hands each face, then the
 * vertices and the tolerance, the same map and scale. A map that keeps lengths counts as a move,
 * and the caches are carried along with it.
 */
#include "PolykernBody.h"

#include "detail/EdgeLoop.h"
#include "detail/FarPartsReturn.h"
#include "detail/SameBits.h"
#include "detail/Topology.h"

#include <algorithm>
#include <cmath>

namespace Polykern {
namespace {

/// Whether the map keeps lengths, within the rounding that a uniform map allows: it shifts, turns or
/// mirrors shapes, or does several of those, but never changes their size.
bool keepsLengths(const Transf3d& map)
{
    constexpr double kRelativeTolerance = 1e-9;
    return map.isUniform() && std::abs(map.xAxis.lengthSquared() - 1.0) <= kRelativeTolerance;
}

/// Applies one map to the geometry that the parts of a body hold.
class Mapper
{
public:
    explicit Mapper(const Transf3d& map)
        : m_map(map), m_isMirror(map.determinant() < 0.0), m_isUniform(map.isUniform()),
          m_scale(std::max({map.xAxis.length(), map.yAxis.length(), map.zAxis.length()}))
    {}

    bool isMirror() const { return m_isMirror; }
    double scale() const { return m_scale; }

    Plane mapped(const Plane& plane, const Point3d& near) const
    {
        return {m_map * plane.project(near), normalOf(plane.normal)};
    }

    /// What the plane that `mapped` gives for one of normal `normal` holds as its normal.
    Vector3d mappedNormal(const Vector3d& normal) const { return Plane(Point3d(), normalOf(normal)).normal; }

    Circle3d mapped(const Circle3d& circle) const
    {
        // A map that is not uniform can turn a circle into an ellipse, so the edge loses its
        // circle.
        return m_isUniform ? Circle3d(mapped(circle.axis), circle.radius * m_scale) : Circle3d();
    }

    Surface mapped(const Surface& surface) const
    {
        // A cone's radius is a slope, which scaling leaves alone: 0.5 at distance 1, doubled, is 1
        // at distance 2, still 0.5 at 1.
        const double radius = surface.kind == Surface::kCone ? surface.radius : surface.radius * m_scale;
        return {surface.kind, mapped(surface.axis), radius, surface.tubeRadius * m_scale};
    }

private:
    Vector3d normalOf(const Vector3d& normal) const
    {
        const Vector3d across = normal.perpendicular();
        // Built from two mapped directions in the plane, as a stretch or shear can tilt a mapped
        // normal. A mirror flips the cross product: under x to -x, x and y give -z, negated back
        // to z.
        const Vector3d mapped = (m_map * across).cross(m_map * normal.cross(across));
        return m_isMirror ? -mapped : mapped;
    }

    Line3d mapped(const Line3d& axis) const
    {
        return {m_map * axis.point, (m_map * axis.direction).normalize()};
    }

    Transf3d m_map;
    bool m_isMirror;
    bool m_isUniform;
    double m_scale;
};

/// Maps what the face holds.
void transformFace(Topology& topology, Face& face, const Mapper& mapper)
{
    Topology::setPlane(&face, mapper.mapped(face.plane(), face.edgeLoop()->point()));
    if (face.surface())
        Topology::surfaceOf(&face) = mapper.mapped(*face.surface());
    for (Edge* edge : EdgeLoop(face)) {
        if (edge->isOnCircle())
            Topology::marksOf(edge).circle = mapper.mapped(edge->circle());
    }
    // Mirrored loops run clockwise about the outward normal until they are reversed.
    if (mapper.isMirror())
        topology.reverseLoop(&face);
}

} // namespace

Body& Body::transform(const Transf3d& map)
{
    const bool isMove = keepsLengths(map);
    if (isMove)
        Topology::beginMove();
    else
        Topology::beginEdit(*this);
    // Refuses a zero, subnormal, infinite or NaN determinant before any geometry is mapped, for an
    // empty body too.
    if (!std::isnormal(map.determinant()) || !map.origin.isFinite())
        throw eDegenerateGeometry;
    if (isEmpty())
        return *this;

    const Mapper mapper(map);
    // Faces go before vertices, since each plane is mapped at a corner that must still be
    // unmapped.
    for (Face& face : m_topology->faces())
        transformFace(*m_topology, face, mapper);
    for (Vertex& vertex : m_topology->vertices())
        Topology::setPoint(&vertex, map * vertex.point());
    m_topology->widenTolerance(m_topology->tolerance() * mapper.scale());
    if (isMove) {
        const auto mapHolder = [&mapper](HoleHolder& holder) {
            holder.normal = mapper.mappedNormal(holder.normal);
            // A default surface stays the same to the bit; mapping would rewrite its axis.
            if (!isSameBits(holder.surface, Surface()))
                holder.surface = mapper.mapped(holder.surface);
        };
        m_topology->caches().moved(map, mapHolder, m_topology->faces());
    }
    return *this;
}

Body& Body::rotate(const Line3d& axis, double angle)
{
    if (axis.direction.length() == 0.0)
        throw eDegenerateGeometry;
    return transform(Transf3d::rotation(axis, angle));
}

} // namespace Polykern
