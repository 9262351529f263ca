#pragma once

#include "PolykernBody.h"
#include "ZaVEZudo_export.h"

namespace ZeltGe {

/// One solid of the modeller, with attribute bits whose meaning is its owner's.
class ZAVEZUDO_EXPORT Body
{
public:
    Body() = default;
    explicit Body(Polykern::Body solid, unsigned long attributes = 0)
        : m_solid(std::move(solid)), m_attributes(attributes)
    {}

    Polykern::Body& PolykernBody() { return m_solid; }
    const Polykern::Body& PolykernBody() const { return m_solid; }
    Polykern::Body* PolykernBodyPtr() { return &m_solid; }
    const Polykern::Body* PolykernBodyPtr() const { return &m_solid; }

    unsigned long GetAttributes() const { return m_attributes; }
    bool IsValid() const { return m_solid.isValid(); }

    /// Moves each vertex to its point; of a vertex listed twice the first entry holds. Faces that stop being
    /// planar fall into triangles. False for lists of different lengths. A move that cannot be made, or that
    /// drives an edge through a face or an edge, throws `Polykern::ErrorCode` and leaves the shape as it was,
    /// though not its parts at their addresses.
    bool ChangeVertexCoordinates(std::span<Polykern::Vertex* const> vertices,
                                 std::span<const Polykern::Point3d> points);

private:
    Polykern::Body m_solid;
    unsigned long m_attributes = 0;
};

} // namespace ZeltGe
