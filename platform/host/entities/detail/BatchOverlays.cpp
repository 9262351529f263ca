#include "BatchOverlays.h"

#include "SameBits.h"

#include <bit>

namespace Near {
namespace {

/// How many unions an overlay is kept for after it was last asked for: orbits of a few steps come round
/// within them.
constexpr std::uint64_t kUnionsKept = 8;

void AddLoop(std::vector<std::uint64_t>& input, const KvDbRegion::Loop& loop)
{
    input.push_back(loop.size());
    for (const KvDbVertex& vertex : loop) {
        input.push_back(std::bit_cast<std::uint64_t>(vertex.point.x));
        input.push_back(std::bit_cast<std::uint64_t>(vertex.point.y));
        input.push_back(std::bit_cast<std::uint64_t>(vertex.bulge));
    }
}

/// What goes into the overlay, as words that are the same exactly where the overlay's input is.
std::vector<std::uint64_t> InputOf(const std::vector<KvDbRegion::Face>& faces, KvDb::BoolOperType operation)
{
    std::vector<std::uint64_t> input{static_cast<std::uint64_t>(operation)};
    for (const KvDbRegion::Face& face : faces) {
        input.push_back(face.holes.size());
        AddLoop(input, face.outline);
        for (const KvDbRegion::Loop& hole : face.holes)
            AddLoop(input, hole);
    }
    return input;
}

std::uint64_t HashOf(const std::vector<std::uint64_t>& input)
{
    std::uint64_t hash = 0;
    for (const std::uint64_t word : input)
        hash = MixedIn(hash, word);
    return hash;
}

} // namespace

std::optional<std::vector<TracedFace>> OverlayOfBatch(BatchOverlays& overlays,
                                                      const std::vector<KvDbRegion::Face>& faces,
                                                      KvDb::BoolOperType operation)
{
    std::vector<std::uint64_t> input = InputOf(faces, operation);
    const std::uint64_t hash = HashOf(input);
    const auto [from, to] = overlays.overlays.equal_range(hash);
    for (auto overlay = from; overlay != to; ++overlay) {
        if (overlay->second.input == input) {
            overlay->second.lastAsked = overlays.unions;
            return overlay->second.traced;
        }
    }
    std::optional<std::vector<TracedFace>> traced = CombinedAtFirstTolerance(faces, operation, {});
    overlays.overlays.emplace(hash, BatchOverlays::Overlay{std::move(input), traced, overlays.unions});
    return traced;
}

void EndUnion(BatchOverlays& overlays)
{
    std::erase_if(overlays.overlays, [&](const auto& overlay) {
        return overlay.second.lastAsked + kUnionsKept < overlays.unions;
    });
    ++overlays.unions;
}

} // namespace Near
