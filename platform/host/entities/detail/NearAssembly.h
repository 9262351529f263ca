#pragma once

#include "OverlayPlaces.h"
#include "RegionOverlay.h"

#include <optional>

namespace Near {

/// A hole of the first operand: the index of its face, then its own.
using HoleIndex = std::pair<std::size_t, std::size_t>;

/// A face of the result that went through the overlay, with the places of its loops among all, and the
/// holes of the near faces that stayed out of the overlay and go to it, in their order.
struct NewFace
{
    Face face;
    Place place;
    /// The place of the other end of the first edge of its outline.
    Place nextPlace;
    std::vector<Place> holePlaces;
    Box outlineBox;
    std::vector<HoleIndex> farHoles;
    std::vector<KvDbRegion::EdgeRun> outlineRuns;
    std::shared_ptr<const KvDbRegion::ArcBulges> arcBulges;
    /// Where faces that stay out of the overlay may be filed by corners of earlier faces: the first of them,
    /// by its place, that comes after this one. Otherwise it comes before all faces from its place on.
    std::optional<std::size_t> before;
};

/// The faces that the overlay of `loops` gave, in its order, with their places; takes their loops.
std::vector<NewFace> NewFacesOf(std::vector<TracedFace>& traced, const NearLoops& loops);

/// Finds for each hole of the near faces that stayed out of the overlay the new face that holds it, which
/// is the one whose outline holds it most closely, and notes it there unless `isOnlyChecking`. False where
/// a box cannot tell which that is. `notes` are those of `first`, whose outlines' boxes hold their holes;
/// the holes that are read are given the loops that their notes stepped on to, of the region's `steps`.
bool FindHomesOfFarHoles(Faces& first, std::vector<FaceNote>& notes, const std::vector<NearFace>& near,
                         std::vector<NewFace>& faces, bool isOnlyChecking, std::uint64_t steps);

/// Whether a new face takes the place of the only near face and all its holes that stayed out.
bool TakesThePlace(const std::vector<NearFace>& near, const std::vector<NewFace>& newFaces);

/// The only near face becomes the new face, where `TakesThePlace`: its outline and the holes that went
/// through the overlay give way to the new ones, among those that stayed out by their places. Only the
/// holes from the first that the new ones move are moved. Notes the face again, but for whether it comes
/// near other faces.
void TakePlace(Faces& first, std::vector<FaceNote>& notes, const NearFace& near, NewFace& newFace);

/// Puts the new faces, with the holes that stayed out of the overlay among their own, among the faces
/// that stayed out, in the order of their places, and notes them, but for whether they come near other
/// faces; answers their places. An intersection keeps only the new ones. Faces before the first near one
/// are not moved.
std::vector<std::size_t> PutAmong(Faces& first, std::vector<FaceNote>& notes,
                                  const std::vector<NearFace>& near, KvDb::BoolOperType operation,
                                  std::vector<NewFace>& newFaces);

} // namespace Near
