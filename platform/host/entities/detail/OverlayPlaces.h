#pragma once

// The overlay files the loops of its result by the points at the ends of their first edges, each loop
// starting at its corner with the lowest point, and numbers the points as they come in: the first
// operand's loops in turn, then the second's, then the points it makes. Only the order of those numbers
// counts. So the loops of the region that lie clear of all else come out of an overlay of everything as
// they went in, and where they were, provided an overlay of their own gives them back; and the loops that
// an overlay of the rest gives, numbered as they would be among all, are filed among them by those
// numbers.

#include "NearFaces.h"

#include <compare>
#include <limits>
#include <optional>
#include <utility>

namespace Near {

/// Where a point of the overlay comes among the points of an overlay of all: those of the first
/// operand's faces by the face, then by the loop, the outline first, and then along the loop; all others
/// after them, in their order.
struct Place
{
    std::size_t face;
    std::size_t loop;
    int point;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
    auto operator<=>(const Place&) const = default;
};

/// The face of the places after those of all faces of the first operand.
inline constexpr std::size_t kAfterAllFaces = std::numeric_limits<std::size_t>::max();

/// A place before those of all points: that of a hole cut off an outline where it passed through a point
/// twice, as rejoining puts those before the other holes of their face.
inline constexpr Place kBeforeAllPlaces{0, 0, std::numeric_limits<int>::min()};

/// The place of the first point of a hole.
inline Place PlaceOfHole(std::size_t face, std::size_t hole)
{
    return {face, hole + 1, 0};
}

/// The loops that go through the overlay, and the places of their points among all.
class NearLoops
{
public:
    /// The near faces of `first` with only those of their holes that go through, and the outlines of the
    /// faces `beside`, by rising index, which go through only to number the corners that they share with
    /// near faces. Both must outlive it, and stay as they are while it is read.
    NearLoops(const Faces& first, const std::vector<NearFace>& near, std::vector<std::size_t> beside = {});

    /// The near faces with only those of their holes that go through, and the outlines beside among them by
    /// their places, copied when first asked for.
    const Faces& faces() const;

    /// The outline of the only near face, where that face is the only one, no hole of it goes through and no
    /// outline goes beside; null otherwise.
    const Loop* onlyOutline() const;

    bool isEmpty() const { return m_near.empty(); }

    /// The place among all of a point of the overlay of these loops with the second operand.
    Place placeOf(int point) const;

    /// Where the overlay of all would file a loop that begins with the edge between these points.
    Place placeOf(const std::pair<int, int>& firstEdge) const;

private:
    void addLoop(const Loop& loop, const Place& place);

    /// Calls `visitNear` with each near face and `visitBeside` with each face beside, in the order of their
    /// places.
    template <class NearVisitor, class BesideVisitor>
    void forEachFace(NearVisitor visitNear, BesideVisitor visitBeside) const;

    const Faces& m_first;
    const std::vector<NearFace>& m_near;
    std::vector<std::size_t> m_beside;
    mutable std::optional<Faces> m_faces;
    std::vector<int> m_starts;
    std::vector<Place> m_places;
    int m_pointCount = 0;
};

} // namespace Near
