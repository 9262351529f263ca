#include "ArcSteps.h"

#include "ArcEdges.h"
#include "RegionOverlay.h"
#include "SameBits.h"

#include <algorithm>
#include <memory>

namespace Near {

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
    const std::optional<std::vector<TracedFace>> faces = CombinedAtFirstTolerance({{alone, {}}}, KvDb::kBoolUnite, {});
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

std::optional<double> SteppedBulge(const Loop& outline, std::size_t edge,
                                   const std::shared_ptr<const KvDbRegion::ArcBulges>& known)
{
    if (known) {
        const KvDbVertex& arc = outline[edge];
        for (const KvDbRegion::ArcBulges::Step& step : known->steps) {
            if (IsSameBits(step.from, arc.bulge) && IsSamePoint(step.start, arc.point))
                return step.to;
        }
    }
    return SteppedBulge(outline, edge);
}

void NoteSteps(EdgeRun& made, const EdgeRun& old, const std::vector<ArcStep>& steps)
{
    // An arc's bulges mostly come round within a few overlays; those that don't are not all kept.
    const std::size_t most = 4 * old.count;
    auto noted = std::make_shared<KvDbRegion::ArcBulges>();
    if (old.arcBulges)
        noted->steps = old.arcBulges->steps;
    auto step = std::ranges::lower_bound(steps, old.first, {}, &ArcStep::edge);
    for (; step != steps.end() && step->edge < old.first + old.count && noted->steps.size() < most; ++step) {
        const bool isKnown = std::ranges::any_of(noted->steps, [&](const KvDbRegion::ArcBulges::Step& known) {
            return IsSameBits(known.from, step->bulge) && IsSamePoint(known.start, step->start);
        });
        if (!isKnown)
            noted->steps.push_back({step->start, step->bulge, step->stepped});
    }
    made.arcBulges = std::move(noted);
}

void JoinBulges(EdgeRun& run, const EdgeRun& next)
{
    if (!next.arcBulges)
        return;
    auto joined = std::make_shared<KvDbRegion::ArcBulges>();
    if (run.arcBulges)
        joined->steps = run.arcBulges->steps;
    joined->steps.insert(joined->steps.end(), next.arcBulges->steps.begin(), next.arcBulges->steps.end());
    run.arcBulges = std::move(joined);
}

bool Steps(const std::vector<ArcStep>& steps, std::size_t edge)
{
    return std::ranges::binary_search(steps, edge, {}, &ArcStep::edge);
}

bool StepsWithin(const std::vector<ArcStep>& steps, std::size_t first, std::size_t end)
{
    const auto step = std::ranges::lower_bound(steps, first, {}, &ArcStep::edge);
    return step != steps.end() && step->edge < end;
}

Loop Stepped(const Loop& loop, const std::vector<ArcStep>& steps)
{
    Loop stepped = loop;
    for (const ArcStep& step : steps)
        stepped[step.edge].bulge = step.stepped;
    return stepped;
}

} // namespace Near
