// Why clusters of holes may stay out of an overlay: see HoleClusters.h.

#include "HoleClusters.h"

#include "EdgeDistances.h"
#include "RegionOverlay.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>

namespace Near {
namespace {

using HoleCluster = KvDbRegion::HoleCluster;

/// The crowded holes of the face, by rising index, in clusters of those whose boxes meet, one after
/// another; each cluster is by rising index, and the clusters by their first holes.
std::vector<std::vector<std::size_t>> ClustersOf(const Face& face, const FaceNote& note)
{
    std::vector<std::size_t> crowded;
    for (std::size_t hole = 0; hole < face.holes.size(); ++hole) {
        if (note.loops[hole + 1].isCrowded)
            crowded.push_back(hole);
    }
    // Each crowded hole points towards the first of its cluster.
    std::vector<std::size_t> root(face.holes.size());
    std::iota(root.begin(), root.end(), std::size_t{0});
    const auto rootOf = [&](std::size_t hole) {
        while (root[hole] != hole)
            hole = root[hole] = root[root[hole]];
        return hole;
    };
    ForEachMeetingPair(
        crowded, [&](std::size_t hole) -> const Box& { return note.loops[hole + 1].box; },
        [&](std::size_t one, std::size_t other) {
            const std::size_t oneRoot = rootOf(one);
            const std::size_t otherRoot = rootOf(other);
            root[std::max(oneRoot, otherRoot)] = std::min(oneRoot, otherRoot);
        });
    std::vector<std::vector<std::size_t>> clusters;
    std::vector<std::size_t> clusterOfRoot(face.holes.size());
    for (const std::size_t hole : crowded) {
        const std::size_t holeRoot = rootOf(hole);
        if (holeRoot == hole) {
            clusterOfRoot[hole] = clusters.size();
            clusters.emplace_back();
        }
        clusters[clusterOfRoot[holeRoot]].push_back(hole);
    }
    return clusters;
}

/// Whether the hole may stay out of the overlay as far as it alone tells: it keeps clear of `reach` and of
/// the outlines of the other near faces, which may lie inside it, and stands as it is, on no orbit.
bool MayStayOut(const std::vector<FaceNote>& notes, const std::vector<NearFace>& near, std::size_t face,
                std::size_t hole, const Box& reach)
{
    const LoopNote& note = notes[face].loops[hole + 1];
    if (Overlap(note.box, reach) || note.orbit || note.isBehind)
        return false;
    return std::ranges::none_of(near, [&](const NearFace& other) {
        return other.face != face && Overlap(note.box, notes[other.face].loops.front().box);
    });
}

/// The box round the holes of the cluster.
Box BoxOfCluster(const FaceNote& note, const std::vector<std::size_t>& cluster)
{
    Box box = note.loops[cluster.front() + 1].box;
    for (const std::size_t hole : cluster)
        Add(box, note.loops[hole + 1].box);
    return box;
}

/// Whether a hole of the cluster comes near the face's outline. A straight edge is boxed only where it
/// meets the cluster's box.
bool ComesNearOutline(const Face& face, const FaceNote& note, const std::vector<std::size_t>& cluster)
{
    const Box box = BoxOfCluster(note, cluster);
    const Loop& outline = face.outline;
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        if (outline[edge].bulge == 0.0 &&
            !ChordMeets(outline[edge].point, outline[(edge + 1) % outline.size()].point, box))
            continue;
        const Box edgeBox = BoxOfEdge(outline, edge);
        const bool isNear = std::ranges::any_of(cluster, [&](std::size_t hole) {
            return Overlap(note.loops[hole + 1].box, edgeBox) &&
                   ComesNearEdge(face.holes[hole], outline, edge, edgeBox);
        });
        if (isNear)
            return true;
    }
    return false;
}

/// The member of the cluster, by its place among them, at one of whose corners the point of the overlay of
/// the cluster alone lies: the frame's corners come first, then those of each hole in turn. Nothing where
/// the overlay made the point.
std::optional<std::size_t> MemberAt(const Face& face, const std::vector<std::size_t>& cluster, int point,
                                    int frameCorners)
{
    if (point < frameCorners)
        return std::nullopt;
    std::size_t corner = static_cast<std::size_t>(point - frameCorners);
    for (std::size_t member = 0; member < cluster.size(); ++member) {
        const std::size_t size = face.holes[cluster[member]].size();
        if (corner < size)
            return member;
        corner -= size;
    }
    return std::nullopt;
}

/// Where an overlay of the holes of the cluster alone, in a frame round them, gives each back as it stands
/// and in their order, the member at one of whose corners each is filed; nothing where it gives other loops
/// or files one by a point that it made.
std::optional<std::vector<std::uint32_t>> FilingAlone(const Face& face, const FaceNote& note,
                                                      const std::vector<std::size_t>& cluster)
{
    Faces alone(1);
    for (const std::size_t hole : cluster)
        alone.front().holes.push_back(face.holes[hole]);
    alone.front().outline = FrameRound(BoxOfCluster(note, cluster));
    const std::optional<std::vector<TracedFace>> traced =
        CombinedAtFirstTolerance(alone, KvDb::kBoolUnite, {});
    if (!traced || traced->size() != 1 || traced->front().outlinePieces != 0)
        return std::nullopt;
    const TracedFace& given = traced->front();
    if (given.face.holes.size() != cluster.size())
        return std::nullopt;
    const int frameCorners = static_cast<int>(alone.front().outline.size());
    std::vector<std::uint32_t> filedBy;
    for (std::size_t member = 0; member < cluster.size(); ++member) {
        if (!IsSameLoop(given.face.holes[member], alone.front().holes[member]))
            return std::nullopt;
        const auto [from, to] = given.firstEdges[member + 1];
        const std::optional<std::size_t> filing = MemberAt(face, cluster, std::min(from, to), frameCorners);
        if (!filing)
            return std::nullopt;
        filedBy.push_back(static_cast<std::uint32_t>(*filing));
    }
    return filedBy;
}

/// Where the cluster, whose holes may each stay out, stands as it is, the member at one of whose corners
/// each is filed: tried once, and kept on the notes of its holes.
const std::optional<std::vector<std::uint32_t>>& FilingOf(const Face& face, FaceNote& note,
                                                          const std::vector<std::size_t>& cluster)
{
    const std::shared_ptr<const HoleCluster>& known = note.loops[cluster.front() + 1].cluster;
    const bool isKnown =
        known && known->holes == cluster.size() &&
        std::ranges::all_of(cluster, [&](std::size_t hole) { return note.loops[hole + 1].cluster == known; });
    if (isKnown)
        return known->filedBy;
    HoleCluster tried{cluster.size(), std::nullopt};
    if (!ComesNearOutline(face, note, cluster))
        tried.filedBy = FilingAlone(face, note, cluster);
    const auto shared = std::make_shared<const HoleCluster>(std::move(tried));
    for (const std::size_t hole : cluster)
        note.loops[hole + 1].cluster = shared;
    return shared->filedBy;
}

/// Whether the places of the cluster's holes compare with that of every other hole as the places at which
/// they are filed do: only holes of the cluster lie between each and the hole it is filed by.
bool KeepsItsOrder(const std::vector<std::size_t>& cluster, const std::vector<std::uint32_t>& filedBy)
{
    for (std::size_t member = 0; member < cluster.size(); ++member) {
        const std::size_t filing = filedBy[member];
        const std::size_t apart = filing < member ? member - filing : filing - member;
        const std::size_t holesApart =
            filing < member ? cluster[member] - cluster[filing] : cluster[filing] - cluster[member];
        if (holesApart != apart)
            return false;
    }
    return true;
}

} // namespace

void LeaveOutStandingClusters(const Faces& first, std::vector<FaceNote>& notes,
                              const std::vector<NearFace>& near, NearFace& nearFace, const Box& reach)
{
    const Face& face = first[nearFace.face];
    FaceNote& note = notes[nearFace.face];
    std::vector<char> staysOut(face.holes.size());
    bool anyStaysOut = false;
    for (const std::vector<std::size_t>& cluster : ClustersOf(face, note)) {
        const bool mayStayOut = std::ranges::all_of(
            cluster, [&](std::size_t hole) { return MayStayOut(notes, near, nearFace.face, hole, reach); });
        if (!mayStayOut)
            continue;
        const std::optional<std::vector<std::uint32_t>>& filedBy = FilingOf(face, note, cluster);
        if (!filedBy || !KeepsItsOrder(cluster, *filedBy))
            continue;
        for (const std::size_t hole : cluster)
            staysOut[hole] = true;
        anyStaysOut = true;
    }
    if (anyStaysOut)
        std::erase_if(nearFace.holes, [&](std::size_t hole) { return staysOut[hole] != 0; });
}

} // namespace Near
