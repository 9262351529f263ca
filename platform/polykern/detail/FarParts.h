#pragma once

#include "PolykernBody.h"

#include "detail/BandStretches.h"
#include "detail/EdgeLoop.h"
#include "detail/FarGroups.h"
#include "detail/OrientedBox.h"
#include "detail/OutlineBands.h"
#include "detail/Topology.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The far parts of a body for one boolean: the far groups that it leaves as they stand, picked for its tool.
namespace Polykern {

/// Tells whether a half-edge of a face with holes that is no bridge lies on a far hole. It holds what it
/// reads itself, so that a loop over many half-edges need not look it up for each.
struct FarHoleTest
{
    const ContourOfEdge* holeOfEdge; ///< The far groups' `holeOfEdge`.
    const char* isFarHole;           ///< By the number of a hole.

    bool operator()(const Edge* edge) const
    {
        const ContourOfEdge contour = holeOfEdge[Topology::indexOf(edge)];
        return contour.isHole() && isFarHole[contour.holeNumber()];
    }
};

/// What of a body a boolean with a small tool can leave as it is: groups of faces, such as the facets of
/// a hole or of a boss, that meet the rest of the body only in holes of its faces, and that lie with
/// those holes clear of the tool. A union or a subtraction keeps them unchanged, so the boolean can work
/// on the rest, with those holes filled, and put them back into its result.
struct FarParts
{
    /// A hole of a face that the boolean reworks, taken out with the group that it borders.
    using Hole = FarHole;

    std::vector<Face*> nearFaces;                ///< The faces that are not far, in their order.
    std::shared_ptr<const FarGroups> pickedFrom; ///< The far groups that the parts were picked from.
    std::vector<char> isFarGroup;                ///< By the number of a group in `pickedFrom`.
    int farGroupCount = 0;
    std::vector<int> nearGroups;           ///< The others that are not gone, by number, in no order.
    std::vector<char> isFarHole;           ///< By the number of a hole in `pickedFrom`.
    std::vector<int> farHoleCountOfHolder; ///< How many far holes each holder holds, by its number.
    /// The box of the tool, and how far from it a part must lie for the boolean to leave it as it stands.
    OrientedBox toolBox;
    double clearance = 0.0;
    /// A hole that is not far, under the index of its face.
    struct NearHole
    {
        int face;
        int number; ///< In `pickedFrom`.

        /// By face, then by number.
        friend bool operator<(const NearHole& one, const NearHole& other)
        {
            return std::pair(one.face, one.number) < std::pair(other.face, other.number);
        }
    };
    /// The holes of the groups that stay, by the index of their face and then by number.
    std::vector<NearHole> nearHoles;
    /// The band round the outline, where it lies clear of the tool and stays in the body: its faces are not
    /// among the near faces, and rectangles stand for the outlines of its holders.
    std::optional<OutlineBand> band;
    /// Where the tool reaches the band: the stretch of it that goes into the copy, the path closing it
    /// standing for the rest of each holder's outline, and the indices of its half-edges on the outlines,
    /// sorted. The band's faces are then only those beyond the stretch.
    std::optional<BandStretch> stretch;
    std::vector<int> stretchEdges;
    /// By holder: the corner of its path where its contour in the copy has a spike out to where its loop
    /// begins (`spikeCornersFor`).
    std::array<int, 2> spikeCorners{-1, -1};

    bool empty() const { return farGroupCount == 0; }

    /// Calls `visit(number)` with the number in `pickedFrom` of each far group, in order. It looks at every
    /// group's number, far or not.
    template <class Visitor>
    void forEachGroup(Visitor visit) const;
    /// Calls `visit(number)` with the number in `pickedFrom` of each far hole, group by group, as
    /// `forEachGroup` does.
    template <class Visitor>
    void forEachHole(Visitor visit) const;

    /// Calls `visit(number)` with the number in `pickedFrom` of each hole of the face of index `face` that is
    /// not far, in order.
    template <class Visitor>
    void forEachNearHoleOf(int face, Visitor visit) const;

    /// Whether the face has holes, far ones or not. Only while the body stands as its far groups were
    /// found, as is the test that follows.
    bool hasHoles(const Face* face) const;
    /// Whether a half-edge of a face with holes that is no bridge lies on a far hole.
    FarHoleTest isOnFarHole() const;
    /// Whether a half-edge of a face with holes that is no bridge lies on the outline of a holder of the
    /// band.
    bool isOnHoldersOutline(const Edge* edge) const;
    /// Whether it lies on such an outline beyond the band's stretch, if any, and so stays.
    bool isOnKeptOutline(const Edge* edge) const;
    /// Whether a bridge of a face with holes starts on such an outline.
    bool startsOnKeptOutline(const Edge* bridge) const;
    /// Whether a half-edge of a holder's outline lies on the stretch that goes into the copy.
    bool isInStretch(const Edge* edge) const
    {
        return std::binary_search(stretchEdges.begin(), stretchEdges.end(), Topology::indexOf(edge));
    }
};

inline bool FarParts::hasHoles(const Face* face) const
{
    return pickedFrom->groupOfFace[Topology::indexOf(face)].kind == FarGroups::FaceGroup::Kind::hasHoles;
}

template <class Visitor>
void FarParts::forEachGroup(Visitor visit) const
{
    for (int group = 0; group < std::ssize(isFarGroup); ++group) {
        if (isFarGroup[group])
            visit(group);
    }
}

template <class Visitor>
void FarParts::forEachNearHoleOf(int face, Visitor visit) const
{
    const auto isBefore = [](const NearHole& hole, int index) { return hole.face < index; };
    auto hole = std::lower_bound(nearHoles.begin(), nearHoles.end(), face, isBefore);
    for (; hole != nearHoles.end() && hole->face == face; ++hole)
        visit(hole->number);
}

template <class Visitor>
void FarParts::forEachHole(Visitor visit) const
{
    forEachGroup([&](int group) {
        for (const int hole : pickedFrom->holesOf(pickedFrom->groups[group]))
            visit(hole);
    });
}

inline FarHoleTest FarParts::isOnFarHole() const
{
    return {pickedFrom->holeOfEdge->data(), isFarHole.data()};
}

inline bool FarParts::isOnHoldersOutline(const Edge* edge) const
{
    return band && band->holderNumberOf(edge->face()) &&
           (*pickedFrom->holeOfEdge)[Topology::indexOf(edge)].isOutline();
}

inline bool FarParts::isOnKeptOutline(const Edge* edge) const
{
    return isOnHoldersOutline(edge) && (!stretch || !isInStretch(edge));
}

inline bool FarParts::startsOnKeptOutline(const Edge* bridge) const
{
    if (!band)
        return false;
    const Edge* corner = contourEdgeLeaving(bridge);
    return corner && isOnKeptOutline(corner);
}

/// The far parts of `body` for a union or a subtraction with `tool`, from the body's far groups: those
/// that a boolean would leave as they stand, clear of the tool's box with all their holes, and with no
/// other face in their box. Only the groups filed by place near the tool and near the faces that stay are
/// looked at. Neither body may be empty.
POLYKERNLIB_EXPORT FarParts farPartsFor(std::shared_ptr<const FarGroups> groups, const Body& body,
                                        const Body& tool);

} // namespace Polykern
