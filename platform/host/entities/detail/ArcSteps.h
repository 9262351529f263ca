#pragma once

// An arc that an overlay cuts where it turns back in x or y, between two straight edges, comes out joined
// again with a bulge that may differ in its last bits from the one that went in. What it comes out with
// depends on the arc and the edges beside it alone, where nothing else comes near: an overlay of those
// three, closed by a chord, gives the same. Such an arc need not go through the overlay of a long outline
// with the rest of its neighbourhood: it stays in its stretch, which takes the bulge that it steps on to.

#include "EdgeRuns.h"
#include "SameBits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

/// For arcs by all that an overlay of each alone with the edges beside it reads, the bulge that each came
/// out of that overlay with.
struct KvDbRegion::ArcBulges
{
    /// The bits of the corner before the arc, the arc's start, its bulge, its end and the corner after it.
    using Key = std::array<std::uint64_t, 9>;
    struct KeyHash
    {
        /// Mixes each word in by the multiplier of a 64-bit Fibonacci hash.
        std::size_t operator()(const Key& key) const
        {
            std::uint64_t hash = 0;
            for (const std::uint64_t word : key)
                hash = Near::MixedIn(hash, word);
            return static_cast<std::size_t>(hash ^ (hash >> 29));
        }
    };
    std::unordered_map<Key, double, KeyHash> steps;
    /// The orbits of the outline's runs, which the runs' notes point to, by rising address; shared with
    /// copies of the region until one of them notes a step in an orbit.
    std::vector<std::shared_ptr<RunOrbit>> runOrbits;
};

namespace Near {

/// An arc of a stretch, and the bulge that it comes out of the overlay with.
struct ArcStep
{
    std::size_t edge;
    /// The arc as the outline's note keys it, and its bulge after.
    KvDbRegion::ArcBulges::Key key;
    double stepped;
    /// Whether an overlay of its own found it, rather than the outline's note.
    bool isFound = false;
};

/// A bulge that an arc steps on to, and whether an overlay of its own found it.
struct KnownOrFound
{
    double bulge;
    bool isFound;
    /// The arc as the outline's note keys it.
    KvDbRegion::ArcBulges::Key key;
};

/// The bulge that the arc of the outline's `edge` comes out of an overlay with, where it lies between two
/// straight edges: the one `known` holds for it, or else the one that an overlay of the
/// arc, the edges beside it and a chord closing them gives it. Nothing where the arc doesn't lie between
/// straight edges, or that overlay gives back other corners, straightens the arc or turns it the other way.
std::optional<KnownOrFound> SteppedBulge(const Loop& outline, std::size_t edge,
                                         const KvDbRegion::ArcBulges* known);

/// The key of the arc that leaves the outline's corner `edge`.
KvDbRegion::ArcBulges::Key KeyOfArc(const Loop& outline, std::size_t edge);

/// Where a key holds the bits of the arc's bulge.
inline constexpr std::size_t kBulgeWord = 4;

/// Whether the arc stepped on to another bulge than it had: one that an overlay of it alone gives back as
/// it is changes nothing.
inline bool ChangesBulge(const ArcStep& step)
{
    return std::bit_cast<std::uint64_t>(step.stepped) != step.key[kBulgeWord];
}

/// Puts in `known` what `steps` found beside it; only those of `steps`, with the orbits of `known`, where
/// that would hold more than `most`, as arcs whose bulges don't come round leave more behind at each overlay.
/// `known` is the outline's own, or made anew where it was null.
void AddSteps(std::shared_ptr<KvDbRegion::ArcBulges>& known, bool wasKnown, const std::vector<ArcStep>& steps,
              std::size_t most);

/// `known` to put new steps or orbits in: itself where nothing else shares it, a copy where something does,
/// or an empty one where it is null.
std::shared_ptr<KvDbRegion::ArcBulges> Writable(const std::shared_ptr<const KvDbRegion::ArcBulges>& known);

/// Whether `steps`, by rising edge, hold one for an edge from `first` on, short of `end`.
inline bool StepsWithin(const std::vector<ArcStep>& steps, std::size_t first, std::size_t end)
{
    if (steps.empty())
        return false;
    const auto step = std::ranges::lower_bound(steps, first, {}, &ArcStep::edge);
    return step != steps.end() && step->edge < end;
}

/// Whether `steps`, by rising edge, hold one for the edge.
inline bool Steps(const std::vector<ArcStep>& steps, std::size_t edge)
{
    return StepsWithin(steps, edge, edge + 1);
}

} // namespace Near
