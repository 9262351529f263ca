// Why the near faces' batches give what an overlay of all of them gives: see ApartBatches.cpp.

#include "NearBatches.h"

#include "ApartBatchParts.h"
#include "EdgeRuns.h"
#include "LoopBoxes.h"

#include <algorithm>

namespace Near {
namespace {

/// Where the points of an overlay of a batch of near faces come among those of an overlay of all the near
/// faces with the second operand: a batch's own points as the faces' places tell, and the second operand's
/// after all the near faces' points, `nearPoints` of them. Points that the overlay made have no place that
/// a batch could tell.
class NearBatchPlaces
{
public:
    NearBatchPlaces(const WholeFacePlaces& places, int nearPoints, int secondPoints)
        : m_places(places), m_nearPoints(nearPoints), m_secondPoints(secondPoints)
    {}

    std::optional<Place> placeOf(int point) const
    {
        const int batchPoints = m_places.pointCount();
        if (point < batchPoints)
            return m_places.placeOf(point);
        if (point - batchPoints < m_secondPoints)
            return Place{kAfterAllFaces, 0, m_nearPoints + (point - batchPoints)};
        return std::nullopt;
    }

    /// The places of the face's loops and of the other end of its outline's first edge, as `NewFacesOf`
    /// tells them; none where a point that tells one was made by the overlay.
    std::optional<NewFace> newFaceOf(TracedFace& traced) const
    {
        const auto [from, to] = traced.firstEdges.front();
        const std::optional<Place> place = placeOf(std::min(from, to));
        const std::optional<Place> nextPlace = placeOf(std::max(from, to));
        if (!place || !nextPlace)
            return std::nullopt;
        std::vector<Place> holePlaces;
        for (std::size_t hole = 0; hole < traced.face.holes.size(); ++hole) {
            if (hole < traced.outlinePieces) {
                holePlaces.push_back(kBeforeAllPlaces);
                continue;
            }
            const std::pair<int, int>& firstEdge = traced.firstEdges[hole + 1];
            const std::optional<Place> holePlace = placeOf(std::min(firstEdge.first, firstEdge.second));
            if (!holePlace)
                return std::nullopt;
            holePlaces.push_back(*holePlace);
        }
        const Box box =
            traced.outlineRuns.empty() ? BoxOf(traced.face.outline) : BoxOfRuns(traced.outlineRuns);
        return NewFace{std::move(traced.face),
                       *place,
                       *nextPlace,
                       std::move(holePlaces),
                       box,
                       {},
                       std::move(traced.outlineRuns),
                       std::move(traced.arcBulges),
                       std::nullopt};
    }

private:
    const WholeFacePlaces& m_places;
    int m_nearPoints;
    int m_secondPoints;
};

/// Adds to `faces` the new faces of the overlay of the near batch that the second operand joins, as
/// `NewFacesOf` makes them; false where they cannot be told so.
bool AddNewFacesWithSecond(const Faces& first, std::span<const std::size_t> members,
                           KvDb::BoolOperType operation, const Faces& second, const NearBatchPlaces& places,
                           std::vector<NewFace>& faces)
{
    const std::vector<NearFace> whole = WholeFacesOf(first, members);
    const NearLoops loops(first, whole);
    std::optional<std::vector<TracedFace>> traced =
        CombinedAtFirstTolerance(loops.faces(), operation, second);
    if (!traced)
        return false;
    for (TracedFace& face : *traced) {
        std::optional<NewFace> made = places.newFaceOf(face);
        if (!made)
            return false;
        faces.push_back(std::move(*made));
    }
    return true;
}

/// Adds to `faces` the new faces of the overlay of a near batch that the second operand does not join, from
/// `overlays` where it went through lately; false where they cannot be told so, as where one has holes.
bool AddNewFacesApart(const Faces& first, std::span<const std::size_t> members, KvDb::BoolOperType operation,
                      BatchOverlays& overlays, const WholeFacePlaces& places, std::vector<NewFace>& faces)
{
    std::optional<std::vector<NearFace>> whole;
    std::optional<NearLoops> loops;
    const auto gathered = [&]() -> const Faces& {
        whole.emplace(WholeFacesOf(first, members));
        loops.emplace(first, *whole);
        return loops->faces();
    };
    const BatchOverlays::Overlay& kept = OverlayOfBatch(overlays, first, members, gathered, operation);
    if (!kept.faces)
        return false;
    for (const BatchOverlays::BatchFace& given : *kept.faces) {
        const auto [from, to] = given.firstEdge;
        if (!given.face.holes.empty() || std::max(from, to) >= places.pointCount())
            return false;
        const Box box = given.boxes ? given.boxes[0] : BoxOf(given.face.outline);
        faces.push_back({given.face,
                         places.placeOf(std::min(from, to)),
                         places.placeOf(std::max(from, to)),
                         {},
                         box,
                         {},
                         {},
                         nullptr,
                         std::nullopt});
    }
    return true;
}

} // namespace

std::optional<std::vector<NewFace>> NewFacesInBatches(const Faces& first, const std::vector<FaceNote>& notes,
                                                      const std::vector<NearFace>& near,
                                                      KvDb::BoolOperType operation, const Faces& second,
                                                      BatchOverlays& overlays)
{
    std::vector<std::size_t> among;
    among.reserve(near.size());
    for (const NearFace& face : near) {
        if (face.holes.size() != first[face.face].holes.size())
            return std::nullopt;
        among.push_back(face.face);
    }
    const std::optional<Batches> batches = BatchesOf(first, notes, among, second, true);
    if (!batches)
        return std::nullopt;
    StartNearOverlay(overlays);

    int nearPoints = 0;
    for (const std::size_t face : among)
        nearPoints += PointCountOf(first[face]);
    std::vector<NewFace> faces;
    faces.reserve(near.size() + second.size());
    WholeFacePlaces places;
    for (std::size_t batch = 0; batch < batches->ranges.size(); ++batch) {
        const std::span<const std::size_t> members = batches->membersOf(batch);
        const std::size_t from = faces.size();
        places.number(first, members);
        const bool isAdded =
            batch == batches->secondsBatch
                ? AddNewFacesWithSecond(first, members, operation, second,
                                        NearBatchPlaces(places, nearPoints, PointCountOf(second)), faces)
                : AddNewFacesApart(first, members, operation, overlays, places, faces);
        const auto isBefore = [](const NewFace& one, const NewFace& other) {
            return one.place < other.place;
        };
        if (!isAdded ||
            !std::is_sorted(faces.begin() + static_cast<std::ptrdiff_t>(from), faces.end(), isBefore))
            return std::nullopt;
    }
    std::vector<NewFace> ordered;
    ordered.reserve(faces.size());
    for (const std::size_t face : OrderOfPlaces(faces, first.size()))
        ordered.push_back(std::move(faces[face]));
    return ordered;
}

} // namespace Near
