#include "ArcSteps.h"

#include "ArcEdges.h"
#include "RegionOverlay.h"
#include "SameBits.h"

#include <algorithm>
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

using ArcBulges = KvDbRegion::ArcBulges;

std::uint64_t BitsOf(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

} // namespace

ArcBulges::Key KeyOfArc(const Loop& outline, std::size_t edge)
{
    // All that an overlay of the arc alone reads (see `SteppedBulge` above), so that an entry answers only
    // for that very overlay: arcs of one start and bulge but other ends step on to other bulges, and a
    // changing outline may hold such arcs at one corner one after the other; the corners beside the arc
    // count where they come within the overlay's reach of it.
    const std::size_t count = outline.size();
    const KvGePoint2d& before = outline[(edge + count - 1) % count].point;
    const KvDbVertex& arc = outline[edge];
    const KvGePoint2d& end = outline[(edge + 1) % count].point;
    const KvGePoint2d& beyond = outline[(edge + 2) % count].point;
    return {BitsOf(before.x), BitsOf(before.y), BitsOf(arc.point.x), BitsOf(arc.point.y), BitsOf(arc.bulge),
            BitsOf(end.x),    BitsOf(end.y),    BitsOf(beyond.x),    BitsOf(beyond.y)};
}

std::optional<KnownOrFound> SteppedBulge(const Loop& outline, std::size_t edge, const ArcBulges* known)
{
    // The key holds no bulges but the arc's: an arc beside another is not looked up, as it is not found.
    const std::size_t count = outline.size();
    if (!IsPlainLine(outline[(edge + count - 1) % count].bulge) ||
        !IsPlainLine(outline[(edge + 1) % count].bulge))
        return std::nullopt;
    const ArcBulges::Key key = KeyOfArc(outline, edge);
    if (known) {
        if (const auto step = known->steps.find(key); step != known->steps.end())
            return KnownOrFound{step->second, false, key};
    }
    if (const std::optional<double> bulge = SteppedBulge(outline, edge))
        return KnownOrFound{*bulge, true, key};
    return std::nullopt;
}

std::shared_ptr<ArcBulges> Writable(const std::shared_ptr<const ArcBulges>& known)
{
    if (!known)
        return std::make_shared<ArcBulges>();
    if (known.use_count() == 1)
        return std::const_pointer_cast<ArcBulges>(known);
    return std::make_shared<ArcBulges>(*known);
}

void AddSteps(std::shared_ptr<ArcBulges>& known, bool wasKnown, const std::vector<ArcStep>& steps,
              std::size_t most)
{
    if (steps.empty())
        return;
    // Where `known` is kept, those it told are in it already.
    if (wasKnown && known->steps.size() + steps.size() <= most) {
        for (const ArcStep& step : steps) {
            if (step.isFound)
                known->steps.try_emplace(step.key, step.stepped);
        }
        return;
    }
    auto made = std::make_shared<ArcBulges>();
    for (const ArcStep& step : steps)
        made->steps.try_emplace(step.key, step.stepped);
    made->runOrbits = std::move(known->runOrbits);
    known = std::move(made);
}

} // namespace Near
