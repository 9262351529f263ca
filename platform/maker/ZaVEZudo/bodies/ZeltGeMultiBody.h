#pragma once

#include "ZeltGeBody.h"
#include "ZeltGeBoundingBox.h"

#include <vector>

namespace ZeltGe {

/// The solid of a member, made of any number of bodies. Adding or removing one moves the others.
class ZAVEZUDO_EXPORT MultiBody
{
public:
    MultiBody() = default;
    explicit MultiBody(Polykern::Body solid) { AddBody(Body(std::move(solid))); }

    int BodyCount() const { return static_cast<int>(m_bodies.size()); }
    /// Null for an index out of range.
    Body* GetBody(int index) { return HasBody(index) ? &m_bodies[index] : nullptr; }
    const Body* GetBody(int index) const { return HasBody(index) ? &m_bodies[index] : nullptr; }
    /// The first body; an empty one is added when there is none.
    Body& SingleBody();
    std::vector<Body>& Bodies() { return m_bodies; }
    const std::vector<Body>& Bodies() const { return m_bodies; }
    void AddBody(Body body) { m_bodies.push_back(std::move(body)); }

    /// True when there is a body and all are valid.
    bool IsValid() const;
    /// The sum over the bodies.
    double GetVolume() const;

    // Without a vertex these three answer false and leave their outputs alone.

    bool GetExtents(KvDbExtents& extents) const;
    /// The smallest box along the axes of `frame`; false too for a singular frame.
    bool GetBoundingBox(BoundingBox& box, const KvGeMatrix3d& frame) const;
    /// The rearmost and the foremost vertex along `direction`; false too for a zero direction.
    bool GetFahrestPoints(const KvGeVector3d& direction, KvGePoint3d& rearmost, KvGePoint3d& foremost) const;

    /// Throws `Polykern::ErrorCode` for a singular matrix.
    void Transform(const KvGeMatrix3d& matrix);

private:
    bool HasBody(int index) const { return index >= 0 && index < BodyCount(); }
    std::vector<KvGePoint3d> VertexPoints() const;
    KvDbExtents ExtentsAfter(const KvGeMatrix3d& matrix) const;

    std::vector<Body> m_bodies;
};

} // namespace ZeltGe
