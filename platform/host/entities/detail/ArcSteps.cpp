#include "ArcSteps.h"

#include "ArcEdges.h"
#include "RegionOverlay.h"
#include "SameBits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace Near {

/// The bulge that an overlay of the arc alone with the edges beside it gives it; see the header.
std::optional<double> SteppedBulge(const Loop& outline, std::size_t edge)
{
    const std::size_t count = outline.size();
    if (count < 4)
        return std::nullopt;
    const KvDbVertex& before = outline[(edge + count - 1) % count];
    const KvDbVertex& arc = outline[edge];
    const KvDbVertex& after = outline[(edge + 1) % count];
    const KvDbVertex& beyond = outline[(edge + 2) % count];
    if (!IsPlainLine(before.bulge) || !IsPlainLine(after.bulge))
        return std::nullopt;
    const Loop alone{{before.point, 0.0}, arc, {after.point, 0.0}, {beyond.point, 0.0}};
    const std::optional<std::vector<TracedFace>> faces =
        CombinedAtFirstTolerance({{alone, {}}}, KvDb::kBoolUnite, {});
    if (!faces || faces->size() != 1 || !faces->front().face.holes.empty())
        return std::nullopt;
    const Loop& given = faces->front().face.outline;
    if (given.size() != alone.size())
        return std::nullopt;
    for (std::size_t corner = 0; corner < alone.size(); ++corner) {
        if (!IsSamePoint(given[corner].point, alone[corner].point))
            return std::nullopt;
        if (corner != 1 && !IsPlainLine(given[corner].bulge))
            return std::nullopt;
    }
    if (IsPlainLine(given[1].bulge) || (given[1].bulge > 0.0) != (arc.bulge > 0.0))
        return std::nullopt;
    return given[1].bulge;
}

namespace {

using Step = KvDbRegion::ArcBulges::Step;

std::array<std::uint64_t, 3> KeyOf(const KvGePoint2d& start, double from)
{
    return {std::bit_cast<std::uint64_t>(start.x), std::bit_cast<std::uint64_t>(start.y),
            std::bit_cast<std::uint64_t>(from)};
}

std::array<std::uint64_t, 3> KeyOf(const Step& step)
{
    return KeyOf(step.start, step.from);
}

/// The steps of both, sorted by key, each key once: the first of `known` where both hold it. As the new
/// steps are few and the known many, those of `known` between two new ones are copied together.
std::vector<Step> MergedOnce(const std::vector<Step>& known, const std::vector<Step>& found)
{
    const auto isBefore = [](const Step& one, const Step& other) { return KeyOf(one) < KeyOf(other); };
    const auto isSame = [](const Step& one, const Step& other) { return KeyOf(one) == KeyOf(other); };
    std::vector<Step> merged;
    merged.reserve(known.size() + found.size());
    auto from = known.begin();
    for (const Step& step : found) {
        const auto upTo = std::upper_bound(from, known.end(), step, isBefore);
        merged.insert(merged.end(), from, upTo);
        merged.push_back(step);
        from = upTo;
    }
    merged.insert(merged.end(), from, known.end());
    merged.erase(std::unique(merged.begin(), merged.end(), isSame), merged.end());
    return merged;
}

} // namespace

std::optional<KnownOrFound> SteppedBulge(const Loop& outline, std::size_t edge,
                                         const KvDbRegion::ArcBulges* known)
{
    if (known) {
        const auto key = KeyOf(outline[edge].point, outline[edge].bulge);
        const auto step =
            std::ranges::lower_bound(known->steps, key, {}, [](const Step& entry) { return KeyOf(entry); });
        if (step != known->steps.end() && KeyOf(*step) == key)
            return KnownOrFound{step->to, false};
    }
    if (const std::optional<double> bulge = SteppedBulge(outline, edge))
        return KnownOrFound{*bulge, true};
    return std::nullopt;
}

std::shared_ptr<const KvDbRegion::ArcBulges>
WithSteps(const std::shared_ptr<const KvDbRegion::ArcBulges>& known, const std::vector<ArcStep>& steps,
          std::size_t most)
{
    if (steps.empty())
        return known;
    // Where `known` is kept, those it told are in it already.
    const bool keepsKnown = known && known->steps.size() + steps.size() <= most;
    if (keepsKnown && std::ranges::none_of(steps, &ArcStep::isFound))
        return known;
    std::vector<Step> found;
    found.reserve(steps.size());
    for (const ArcStep& step : steps) {
        if (step.isFound || !keepsKnown)
            found.push_back({step.start, step.bulge, step.stepped});
    }
    const auto byKey = [](const Step& step) { return KeyOf(step); };
    std::ranges::sort(found, {}, byKey);
    auto bulges = std::make_shared<KvDbRegion::ArcBulges>();
    if (keepsKnown) {
        bulges->steps = MergedOnce(known->steps, found);
    } else {
        bulges->steps = std::move(found);
    }
    return bulges;
}

Loop Stepped(const Loop& loop, const std::vector<ArcStep>& steps)
{
    Loop stepped = loop;
    for (const ArcStep& step : steps)
        stepped[step.edge].bulge = step.stepped;
    return stepped;
}

} // namespace Near
