#include "PolykernBody.h"

#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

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
        const Vector3d across = plane.normal.perpendicular();
        const Vector3d normal = (m_map * across).cross(m_map * plane.normal.cross(across));
        return {m_map * plane.project(near), m_isMirror ? -normal : normal};
    }

    Circle3d mapped(const Circle3d& circle) const
    {
        return m_isUniform ? Circle3d(mapped(circle.axis), circle.radius * m_scale) : Circle3d();
    }

    Surface mapped(const Surface& surface) const
    {
        const double radius = surface.kind == Surface::kCone ? surface.radius : surface.radius * m_scale;
        return {surface.kind, mapped(surface.axis), radius, surface.tubeRadius * m_scale};
    }

private:
    Line3d mapped(const Line3d& axis) const
    {
        return {m_map * axis.point, (m_map * axis.direction).normalize()};
    }

    Transf3d m_map;
    bool m_isMirror;
    bool m_isUniform;
    double m_scale;
};

/// Maps what the face holds. Its bridge record stays where it was made, so that no later face continues
/// it: of equally short bridges, the ones between lower points are taken, and a turn changes which points
/// are lower, so the bridges that the record holds may differ from those that a search gives once the
/// face has moved.
void transformFace(Face& face, const Mapper& mapper)
{
    Topology::setPlane(&face, mapper.mapped(face.plane(), face.edgeLoop()->point()));
    if (face.surface())
        Topology::surfaceOf(&face) = mapper.mapped(*face.surface());
    for (Edge* edge : EdgeLoop(face)) {
        if (edge->isOnCircle())
            Topology::marksOf(edge).circle = mapper.mapped(edge->circle());
    }
    if (mapper.isMirror())
        Topology::reverseLoop(&face);
}

} // namespace

Body& Body::transform(const Transf3d& map)
{
    Topology::beginEdit(*this);
    if (!std::isnormal(map.determinant()) || !map.origin.isFinite())
        throw eDegenerateGeometry;
    if (isEmpty())
        return *this;

    const Mapper mapper(map);
    for (Face& face : m_topology->faces())
        transformFace(face, mapper);
    for (Vertex& vertex : m_topology->vertices())
        Topology::setPoint(&vertex, map * vertex.point());
    m_topology->widenTolerance(m_topology->tolerance() * mapper.scale());
    return *this;
}

Body& Body::rotate(const Line3d& axis, double angle)
{
    if (axis.direction.length() == 0.0)
        throw eDegenerateGeometry;
    return transform(Transf3d::rotation(axis, angle));
}

} // namespace Polykern
