#pragma once

#include "LoopBoxes.h"

#include <optional>

namespace Near {

/// A corner of one face and the corner of another at the same point, to the bit.
struct SharedCorner
{
    std::size_t corner;
    std::size_t otherCorner;
};

/// The most corners that a plain face has: more would make seeking where it meets others cost much.
inline constexpr std::size_t kMostPlainCorners = 64;

/// Whether the face's outline has at least three corners with straight edges between them, but not more
/// than `kMostPlainCorners`. Its holes may be of any kind.
bool HasPlainOutline(const Face& face);

/// The same, where the face has no holes.
bool IsPlainFace(const Face& face);

/// Whether the point lies inside the loop of straight edges, told by the edges that a ray from it along x
/// crosses. The point must keep clear of the edges by more than the rounding of the crossings.
bool Encloses(const Loop& loop, const KvGePoint2d& point);

/// How two loops of straight edges in the boxes `box` and `otherBox` meet: nowhere (no corners), or only at
/// corners that both have, where the areas on their left lie on either side and their edges part clearly
/// (those corners); nothing where they meet otherwise. A hole keeps its face's area on its left. Whether one
/// lies within the other, where no edges meet, is not told.
std::optional<std::vector<SharedCorner>> CornersOfLoops(const Loop& loop, const Box& box,
                                                        const Loop& otherLoop, const Box& otherBox);

/// Whether either loop lies within the other, where no edge of one comes near an edge of the other: it can
/// only where its box lies within the other's, and then its first corner tells.
bool EitherHolds(const Loop& loop, const Box& box, const Loop& other, const Box& otherBox);

/// How the outlines of two faces, plain and with the boxes `box` and `otherBox`, meet: nowhere (no
/// corners), or only at corners that both have, where they lie on either side and their edges part clearly
/// (those corners). Nothing where they meet otherwise, or where one lies within the other. Holes are not
/// looked at.
std::optional<std::vector<SharedCorner>> CornersShared(const Face& one, const Box& box, const Face& other,
                                                       const Box& otherBox);

} // namespace Near
