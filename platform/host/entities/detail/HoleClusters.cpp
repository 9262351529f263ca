// Why clusters of holes may stay out of an overlay: see HoleClusters.h.

#include "HoleClusters.h"

#include "EdgeDistances.h"
#include "RegionOverlay.h"
#include "SameBits.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace Near {
namespace {

using ClusterOverlays = KvDbRegion::ClusterOverlays;
using Cluster = std::vector<std::size_t>;

/// The most overlays of clusters kept, and the most words their inputs hold in all; beyond either, they are
/// forgotten all at once.
constexpr std::size_t kMostClusterOverlays = 4096;
constexpr std::size_t kMostClusterWords = std::size_t{1} << 20;

/// The holes `crowded` of the face, by rising index, in clusters of those whose boxes meet, chained together;
/// each cluster by rising index, and the clusters by their first holes.
std::vector<Cluster> ClustersOf(const FaceNote& note, const std::vector<std::size_t>& crowded)
{
    const auto boxOf = [&](std::size_t place) -> const Box& { return note.loops[crowded[place] + 1].box; };
    // Each place points towards the first place of its cluster.
    std::vector<std::size_t> root(crowded.size());
    std::iota(root.begin(), root.end(), std::size_t{0});
    const auto rootOf = [&](std::size_t place) {
        while (root[place] != place)
            place = root[place] = root[root[place]];
        return place;
    };
    ForEachMeetingPair(root, boxOf, [&](std::size_t one, std::size_t other) {
        const std::size_t oneRoot = rootOf(one);
        const std::size_t otherRoot = rootOf(other);
        root[std::max(oneRoot, otherRoot)] = std::min(oneRoot, otherRoot);
    });
    std::vector<Cluster> clusters;
    std::vector<std::size_t> clusterAt(crowded.size());
    for (std::size_t place = 0; place < crowded.size(); ++place) {
        const std::size_t placeRoot = rootOf(place);
        if (placeRoot == place) {
            clusterAt[place] = clusters.size();
            clusters.emplace_back();
        }
        clusters[clusterAt[placeRoot]].push_back(crowded[place]);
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
Box BoxOfCluster(const FaceNote& note, const Cluster& cluster)
{
    Box box = note.loops[cluster.front() + 1].box;
    for (const std::size_t hole : cluster)
        Add(box, note.loops[hole + 1].box);
    return box;
}

/// Whether a hole of each cluster comes near the face's outline, told in one pass over its edges. A straight
/// edge is boxed only where it meets the box round all the clusters, told at once where it lies beyond the
/// reach of chords round that box.
std::vector<char> ComeNearOutline(const Face& face, const FaceNote& note,
                                  const std::vector<Cluster>& clusters)
{
    std::vector<Box> boxes;
    Box all = BoxOfCluster(note, clusters.front());
    for (const Cluster& cluster : clusters) {
        boxes.push_back(BoxOfCluster(note, cluster));
        Add(all, boxes.back());
    }
    std::vector<char> isNear(clusters.size());
    const Loop& outline = face.outline;
    const bool passesOver = outline.size() >= kLeastEdgesPassedOver;
    const Box reach = passesOver ? ReachOfChords(all, note.loops.front().box) : all;
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        const KvGePoint2d& from = outline[edge].point;
        const KvGePoint2d& to = outline[(edge + 1) % outline.size()].point;
        if (outline[edge].bulge == 0.0 &&
            ((passesOver && LiesBeyond(from, to, reach)) || !ChordMeets(from, to, all)))
            continue;
        const Box edgeBox = BoxOfEdge(outline, edge);
        for (std::size_t cluster = 0; cluster < clusters.size(); ++cluster) {
            if (isNear[cluster] || !Overlap(boxes[cluster], edgeBox))
                continue;
            isNear[cluster] = std::ranges::any_of(clusters[cluster], [&](std::size_t hole) {
                return Overlap(note.loops[hole + 1].box, edgeBox) &&
                       ComesNearEdge(face.holes[hole], outline, edge, edgeBox);
            });
        }
    }
    return isNear;
}

/// The member of the cluster, by its place among them, at one of whose corners the point of the overlay of
/// the cluster alone lies: the frame's corners come first, then those of each hole in turn. Nothing where
/// the overlay made the point.
std::optional<std::size_t> MemberAt(const Face& face, const Cluster& cluster, int point, int frameCorners)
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
                                                      const Cluster& cluster)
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

/// What goes into the overlay of the cluster alone, as words that are the same exactly where its holes are.
std::vector<std::uint64_t> InputOf(const Face& face, const Cluster& cluster)
{
    std::vector<std::uint64_t> input;
    for (const std::size_t hole : cluster) {
        input.push_back(face.holes[hole].size());
        for (const KvDbVertex& vertex : face.holes[hole]) {
            input.push_back(std::bit_cast<std::uint64_t>(vertex.point.x));
            input.push_back(std::bit_cast<std::uint64_t>(vertex.point.y));
            input.push_back(std::bit_cast<std::uint64_t>(vertex.bulge));
        }
    }
    return input;
}

std::uint64_t HashOf(const std::vector<std::uint64_t>& input)
{
    std::uint64_t hash = input.size();
    for (const std::uint64_t word : input)
        hash = MixedIn(hash, word);
    return hash;
}

/// `overlays`, made where there are none and copied where a copy of the region shares them. A region and
/// its copies are used on one thread, so the count of owners tells whether another shares them.
ClusterOverlays& Own(std::shared_ptr<ClusterOverlays>& overlays)
{
    if (!overlays)
        overlays = std::make_shared<ClusterOverlays>();
    else if (overlays.use_count() > 1)
        overlays = std::make_shared<ClusterOverlays>(*overlays);
    return *overlays;
}

/// `FilingAlone` of the cluster, taken from `overlays` where the same holes went through an overlay alone
/// before, and kept there otherwise.
std::optional<std::vector<std::uint32_t>> FilingOf(const Face& face, const FaceNote& note,
                                                   const Cluster& cluster,
                                                   std::shared_ptr<ClusterOverlays>& overlays)
{
    std::vector<std::uint64_t> input = InputOf(face, cluster);
    const std::uint64_t hash = HashOf(input);
    if (overlays) {
        const auto [from, to] = overlays->overlays.equal_range(hash);
        for (auto known = from; known != to; ++known) {
            if (known->second.input == input)
                return known->second.filedBy;
        }
    }
    ClusterOverlays& owned = Own(overlays);
    if (owned.overlays.size() >= kMostClusterOverlays || owned.words + input.size() > kMostClusterWords) {
        owned.overlays.clear();
        owned.words = 0;
    }
    std::optional<std::vector<std::uint32_t>> filedBy = FilingAlone(face, note, cluster);
    owned.words += input.size();
    owned.overlays.emplace(hash, ClusterOverlays::Overlay{std::move(input), filedBy});
    return filedBy;
}

/// Whether the places of the cluster's holes compare with that of every other hole as the places at which
/// they are filed do: only holes of the cluster lie between each and the hole it is filed by.
bool KeepsItsOrder(const Cluster& cluster, const std::vector<std::uint32_t>& filedBy)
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

/// The crowded holes of the near face that go through, by rising index.
std::vector<std::size_t> CrowdedHolesOf(const FaceNote& note, const NearFace& nearFace)
{
    std::vector<std::size_t> crowded;
    for (const std::size_t hole : nearFace.holes) {
        if (note.loops[hole + 1].isCrowded)
            crowded.push_back(hole);
    }
    return crowded;
}

/// The holes of the near face's clusters that stand as they are, by rising index.
std::vector<std::size_t> StandingHolesOf(const Faces& first, const std::vector<FaceNote>& notes,
                                         const std::vector<NearFace>& near, const NearFace& nearFace,
                                         const Box& reach, std::shared_ptr<ClusterOverlays>& overlays)
{
    const Face& face = first[nearFace.face];
    const FaceNote& note = notes[nearFace.face];
    std::vector<Cluster> clusters = ClustersOf(note, CrowdedHolesOf(note, nearFace));
    std::erase_if(clusters, [&](const Cluster& cluster) {
        return !std::ranges::all_of(
            cluster, [&](std::size_t hole) { return MayStayOut(notes, near, nearFace.face, hole, reach); });
    });
    std::vector<std::size_t> standing;
    if (clusters.empty())
        return standing;
    const std::vector<char> nearOutline = ComeNearOutline(face, note, clusters);
    for (std::size_t cluster = 0; cluster < clusters.size(); ++cluster) {
        if (nearOutline[cluster])
            continue;
        const std::optional<std::vector<std::uint32_t>> filedBy =
            FilingOf(face, note, clusters[cluster], overlays);
        if (filedBy && KeepsItsOrder(clusters[cluster], *filedBy))
            standing.insert(standing.end(), clusters[cluster].begin(), clusters[cluster].end());
    }
    std::ranges::sort(standing);
    return standing;
}

} // namespace

void LeaveOutStandingClusters(const Faces& first, const std::vector<FaceNote>& notes,
                              std::vector<NearFace>& near, const Box& reach,
                              std::shared_ptr<ClusterOverlays>& overlays)
{
    for (NearFace& nearFace : near) {
        const std::vector<std::size_t> standing =
            StandingHolesOf(first, notes, near, nearFace, reach, overlays);
        if (!standing.empty())
            std::erase_if(nearFace.holes,
                          [&](std::size_t hole) { return std::ranges::binary_search(standing, hole); });
    }
}

} // namespace Near
