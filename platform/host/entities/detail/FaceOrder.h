#pragma once

// While faces are filed by their corners, the region holds them and their notes by their lasting numbers,
// and the index keeps their order as those numbers: filing a face anew moves numbers rather than faces.
// The faces go back in order where they are read, or where filing by corners ends.

#include "FaceNotes.h"

namespace Near {

using CornerIndex = KvDbRegion::CornerIndex;

/// Puts the faces and their notes in their order, where they lie by their lasting numbers.
void PutInOrder(Faces& faces, std::vector<FaceNote>& notes, CornerIndex& index);

/// Lays the faces and their notes out by their lasting numbers, where they lie in their order.
void PutByLastingNumber(Faces& faces, std::vector<FaceNote>& notes, CornerIndex& index);

/// The faces that stay in their order, by their places, told by the few places of those that move.
class StayingFaces
{
public:
    /// `movingPlaces` in their order.
    StayingFaces(std::size_t faceCount, std::vector<std::size_t> movingPlaces)
        : m_faceCount(faceCount), m_moving(std::move(movingPlaces))
    {}

    std::size_t size() const { return m_faceCount - m_moving.size(); }

    /// The place of the staying face `index`.
    std::size_t operator[](std::size_t index) const;

    /// The number of staying faces before the place.
    std::size_t countBefore(std::size_t place) const;

private:
    std::size_t m_faceCount;
    std::vector<std::size_t> m_moving;
};

/// A face filed anew, by its lasting number: the number of staying faces before it, before and after.
struct SlotChange
{
    std::size_t id;
    std::size_t slot;
    std::size_t newSlot;
};

/// Puts the lasting numbers in their new order, and keeps the places: the staying faces shift by runs, each
/// once, and the moving ones go to their new places. `moves` come in their new order.
void Reorder(CornerIndex& index, const StayingFaces& staying, const std::vector<SlotChange>& moves);

} // namespace Near
