#pragma once

#include "PolykernBody.h"

#include "detail/BooleanOperands.h"
#include "detail/FlatBox.h"
#include "detail/Topology.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Polykern {

/// Sorts the places of `faces` and keeps each once, as the lists of faces that planes take are kept.
inline void sortPlacesOnce(std::vector<int>& faces)
{
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
}

/// Whether `faces`, places in rising order, hold `face`.
inline bool holdsPlace(const std::vector<int>& faces, int face)
{
    return std::binary_search(faces.begin(), faces.end(), face);
}

/// Which faces of the body a boolean on some of them sections in each plane that holds a face of the tool,
/// where it has only some of the faces that the plane passes through. The plane's overlay is cut to a box
/// round the tool and the plane's members, and the sections of the others, which lie clear of it, tell only
/// how far the body winds about the box's low corner: one number for the plane, which the box's border
/// carries. Where no ray told that, the plane takes the sections of every face it passes through.
class PlaneSections
{
public:
    /// What the plane seeded by a face takes from the body.
    struct OfPlane
    {
        /// The faces sectioned beyond the first `nearCount` of the body's in the operands, by their places in
        /// the body's store, which don't follow where the heap put them; in rising order, each once.
        std::vector<int> faces;
        /// How many times the sections of the body's other faces wind about the low corner of `cutBox`; 0
        /// where the plane takes the sections of every face it passes through.
        int farWinding = 0;
        /// Where the plane takes only the sections that reach into a box round the tool and its members, that
        /// box, in the frame of the plane's seed at its first point: the others lie clear of it.
        std::optional<FlatBox> cutBox;
        /// Along the plane, of the ray from the box's low corner along which the others were counted, and
        /// along which the sections taken must be counted too.
        Vector3d countingDirection;
        /// Where a frame in which the body's boxes are tighter told which of the faces that the operands
        /// hold may have sections near `cutBox` or the ray, those faces, by their places in the body's store:
        /// the plane sections no others, whose sections the cut to the box would leave out without a trace.
        /// In rising order, each once.
        std::optional<std::vector<int>> sectionedOnly;
    };

    /// For operands whose first `nearCount` faces of the body are sectioned in every plane.
    void setNearCount(std::ptrdiff_t nearCount) { m_nearCount = nearCount; }

    OfPlane& add(const BooleanOperands::FaceInfo& seed) { return m_planes[keyOf(seed)]; }

    /// What the plane seeded by `seed` takes; nothing for a plane that was not added.
    const OfPlane* find(const BooleanOperands::FaceInfo& seed) const
    {
        const auto found = m_planes.find(keyOf(seed));
        return found == m_planes.end() ? nullptr : &found->second;
    }

    /// Whether `plane` sections the body's face `meshFace` of the operands, which is `face`.
    bool isSectioned(const OfPlane& plane, int meshFace, const Face* face) const
    {
        const int place = Topology::indexOf(face);
        if (plane.sectionedOnly)
            return holdsPlace(*plane.sectionedOnly, place);
        return meshFace < m_nearCount || holdsPlace(plane.faces, place);
    }

    /// The places of the faces that some plane sections, in rising order, where each plane was told which
    /// (`sectionedOnly`); nothing where one was not.
    std::optional<std::vector<int>> facesSectionedWhereTold() const
    {
        std::vector<int> faces;
        for (const auto& [seed, plane] : m_planes) {
            if (!plane.sectionedOnly)
                return std::nullopt;
            faces.insert(faces.end(), plane.sectionedOnly->begin(), plane.sectionedOnly->end());
        }
        sortPlacesOnce(faces);
        return faces;
    }

private:
    /// The seed by its operand and its place in that operand's store, which don't follow where the heap put
    /// it.
    static std::uint64_t keyOf(const BooleanOperands::FaceInfo& seed)
    {
        return static_cast<std::uint64_t>(seed.operand) << 32 |
               static_cast<std::uint32_t>(Topology::indexOf(seed.face));
    }

    std::ptrdiff_t m_nearCount = 0;
    std::unordered_map<std::uint64_t, OfPlane> m_planes;
};

} // namespace Polykern
