#pragma once

// How the faces of a region fall into batches that lie apart, and where the faces that the batches' overlays
// give come among all: shared by the overlays of the whole region and of the near faces taken batch by
// batch.

#include "NearFaces.h"
#include "OverlayPlaces.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

namespace Near {

/// The members' places in a list from `from` up to `to`.
struct Range
{
    std::size_t from = 0;
    std::size_t to = 0;
};

/// The faces in batches that lie apart: each batch the faces at a range of `members`, by rising index, the
/// batches in the order of their first faces, and the batch that the second operand joins.
struct Batches
{
    std::vector<std::size_t> members;
    std::vector<Range> ranges;
    std::size_t secondsBatch = 0;

    std::span<const std::size_t> membersOf(std::size_t batch) const
    {
        return std::span<const std::size_t>(members).subspan(ranges[batch].from,
                                                             ranges[batch].to - ranges[batch].from);
    }
};

/// The faces `among`, by rising index, in batches that lie apart, as rows do, and where `splitsRows` the
/// stretches of a row between gaps, so that no box of one meets a box of another; nothing where they make
/// one batch, or a box reaches everywhere. The faces' boxes are those of their `notes`, where these are
/// theirs.
std::optional<Batches> BatchesOf(const Faces& first, const std::vector<FaceNote>& notes,
                                 const std::vector<std::size_t>& among, const Faces& second, bool splitsRows);

/// The faces at `members`, each with all of its holes, as the loops of an overlay take them.
std::vector<NearFace> WholeFacesOf(const Faces& first, std::span<const std::size_t> members);

/// How many corners the loops hold.
int PointCountOf(const Face& face);
int PointCountOf(const Faces& faces);

/// Where the points of an overlay of whole faces, in their order, come among all, as `NearLoops` tells of
/// those faces: it spares the lists of near faces that `NearLoops` reads where an overlay is kept, and keeps
/// its room from one batch to the next.
class WholeFacePlaces
{
public:
    void number(const Faces& first, std::span<const std::size_t> members)
    {
        m_starts.clear();
        m_places.clear();
        m_pointCount = 0;
        for (const std::size_t member : members) {
            addLoop(first[member].outline, {member, 0, 0});
            for (std::size_t hole = 0; hole < first[member].holes.size(); ++hole)
                addLoop(first[member].holes[hole], PlaceOfHole(member, hole));
        }
    }

    Place placeOf(int point) const
    {
        if (point >= m_pointCount)
            return {kAfterAllFaces, 0, point};
        const std::size_t loop = std::ranges::upper_bound(m_starts, point) - m_starts.begin() - 1;
        return {m_places[loop].face, m_places[loop].loop, point - m_starts[loop]};
    }

    Place placeOf(const std::pair<int, int>& firstEdge) const
    {
        return placeOf(std::min(firstEdge.first, firstEdge.second));
    }

    int pointCount() const { return m_pointCount; }

private:
    void addLoop(const Loop& loop, const Place& place)
    {
        m_starts.push_back(m_pointCount);
        m_places.push_back(place);
        m_pointCount += static_cast<int>(loop.size());
    }

    std::vector<int> m_starts;
    std::vector<Place> m_places;
    int m_pointCount = 0;
};

/// The order of the faces by their places, those at one place in their order, where each batch's faces are
/// so already: counted out by the faces that the places lie on, as there are as many of those as of faces.
/// The places on one face all come from the batch that holds it, in its order, as do those after all faces
/// from the batch that the second operand joins.
template <class Placed>
std::vector<std::size_t> OrderOfPlaces(const std::vector<Placed>& placed, std::size_t faceCount)
{
    const auto bucketOf = [&](const Placed& face) { return std::min(face.place.face, faceCount); };
    std::vector<std::size_t> starts(faceCount + 2, 0);
    for (const Placed& face : placed)
        ++starts[bucketOf(face) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::size_t> order(placed.size());
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (std::size_t face = 0; face < placed.size(); ++face)
        order[next[bucketOf(placed[face])]++] = face;
    return order;
}

} // namespace Near
