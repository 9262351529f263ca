#pragma once

#include "PolykernBody.h"

#include <unordered_map>
#include <unordered_set>

namespace Polykern {

/// Which faces of the body a boolean on some of them sections in each plane that holds a face of the tool,
/// where it has only some of the faces that the plane passes through. The sections of the others form loops
/// of their own, clear of the tool, and tell only how far the body winds about the tool's faces there: one
/// number for the plane, which the plane's overlay is given as a loop round all else.
class PlaneSections
{
public:
    /// What the plane seeded by a face takes from the body.
    struct OfPlane
    {
        /// The faces sectioned beyond the first `nearCount` of the body's in the operands.
        std::unordered_set<const Face*> faces;
        /// How many times the sections of the body's other faces wind about the tool's faces in the plane.
        int farWinding = 0;
    };

    /// For operands whose first `nearCount` faces of the body are sectioned in every plane.
    explicit PlaneSections(int nearCount) : m_nearCount(nearCount) {}

    OfPlane& add(const Face* seed) { return m_planes[seed]; }

    /// What the plane seeded by `seed` takes. Throws `eInconsistentGeometry` for a plane that was not added.
    const OfPlane& of(const Face* seed) const
    {
        const auto found = m_planes.find(seed);
        if (found == m_planes.end())
            throw eInconsistentGeometry;
        return found->second;
    }

    /// Whether `plane` sections the body's face `meshFace` of the operands, which is `face`.
    bool isSectioned(const OfPlane& plane, int meshFace, const Face* face) const
    {
        return meshFace < m_nearCount || plane.faces.contains(face);
    }

private:
    int m_nearCount;
    std::unordered_map<const Face*, OfPlane> m_planes;
};

} // namespace Polykern
