#include "PolykernFaults.h"
#include "detail/BooleanAttempt.h"
#include "detail/CoordinateSpacing.h"
#include "detail/FarGroupsRecord.h"
#include "detail/FarParts.h"
#include "detail/FarPartsReturn.h"
#include "detail/MovedFaces.h"
#include "detail/NearFaces.h"
#include "detail/NearPartsCopy.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>
#include <optional>

namespace Polykern {
namespace {

/// The tolerances to try, as multiples of the flush tolerance.
constexpr double kToleranceFactors[] = {1.0, 10.0, 0.1, 100.0, 0.01, 3.0, 0.3, 30.0, 300.0, 1000.0};

bool isPlausibleVolume(const BooleanOperands& input, BooleanKind kind, double volume, double tolerance)
{
    const auto& [body, tool] = input.operands;
    const double slack = kReachFactor * tolerance * (body.area + tool.area);
    const auto isBetween = [&](double least, double most) {
        return volume >= least - slack && volume <= most + slack;
    };
    if (kind == BooleanKind::kUnion)
        return isBetween(std::max(body.volume, tool.volume), body.volume + tool.volume);
    if (kind == BooleanKind::kSubtraction)
        return isBetween(body.volume - tool.volume, body.volume);
    return isBetween(0.0, std::min(body.volume, tool.volume));
}

/// Reverses every loop of `body` and keeps its planes, so that no check passes it.
void turnInsideOut(Body& body)
{
    for (Face* face = body.faceList(); face; face = face->next())
        Topology::of(body).reverseLoop(face);
}

/// Replaces `body` by the result if the attempt gives one that passes its checks.
bool tryToCombine(Body& body, const Body& tool, const BooleanOperands& input, BooleanKind kind,
                  double tolerance)
{
    std::optional<Body> result;
    try {
        // Tables of the planes' own, as the body's would be as large: every point is in the operands.
        BooleanAttempt attempt(input, kind, tolerance, BooleanAttempt::FarBodyFaces::copied, nullptr);
        if (attempt.combine())
            result = stitch(attempt.result(), tolerance);
    } catch (ErrorCode) {
        return false;
    }
    if (!result)
        return isPlausibleVolume(input, kind, input.operands[BooleanOperands::kBody].volume, tolerance);
    if (faults::takesFallback(faults::Fallback::unsoundAttempt))
        turnInsideOut(*result);

    Topology::of(*result).widenTolerance(
        std::max(Topology::of(body).tolerance(), Topology::of(tool).tolerance()));
    const bool isEmpty = result->isEmpty();
    const BodyCheck check = isEmpty ? BodyCheck{0.0, true} : checkBody(*result);
    if (!(isEmpty || check.isValid()) || !isPlausibleVolume(input, kind, check.volume, tolerance))
        return false;
    body = std::move(*result);
    return true;
}

/// The boolean of two bodies that are not empty, on all of their faces.
void combineWhole(Body& body, const Body& tool, BooleanKind kind)
{
    const BooleanOperands input(body, tool);
    for (const double factor : kToleranceFactors) {
        if (tryToCombine(body, tool, input, kind, factor * kFlushTolerance))
            return;
    }
    throw eInconsistentGeometry;
}

/// The boolean on what lies near the tool, with the far parts of the body set aside and put back. False,
/// with `body` as it was, where there are none or they can't be put back, or the boolean fails without
/// them, and for an intersection, which drops what lies clear of the tool. The body keeps its far groups
/// for the next boolean, where they can be told without a walk.
bool combineNearTool(Body& body, const Body& tool, BooleanKind kind)
{
    if (kind == BooleanKind::kIntersection)
        return false;
    std::shared_ptr<FarGroups> groups = takeFarGroupsOf(body);
    FarParts far = farPartsFor(groups, body, tool);
    if (far.empty())
        return false;
    Body near = withoutFarParts(body, far);
    if (near.isEmpty())
        return false;
    try {
        if (faults::takesFallback(faults::Fallback::nearTool))
            throw eInconsistentGeometry;
        combineWhole(near, tool, kind);
    } catch (ErrorCode) {
        return false;
    }
    // A lump set aside holds no far hole: the tool may take all that is near.
    if (near.isEmpty())
        return false;
    std::optional<PutBackReport> report = putBackFarParts(body, far, near);
    if (!report)
        return false;
    followMovedFaces(*groups, report->movedFaces, Topology::of(body).faces());
    far.band.reset(); // its faces may have moved
    groups->knownBand = std::move(report->band);
    Topology::of(body).caches().keepFarGroupsRecord(std::make_shared<const FarGroupsRecord>(
        FarGroupsRecord{std::move(groups), std::move(far), std::move(report->holders),
                        std::move(report->madeFaces), std::move(report->loops)}));
    return true;
}

Body& combine(Body& body, const Body& tool, BooleanKind kind)
{
    if (body.isEmpty() || tool.isEmpty()) {
        if (!isInResult(kind, !body.isEmpty(), !tool.isEmpty()))
            body.init();
        else if (body.isEmpty())
            body = tool;
        return body;
    }
    // What the boolean makes lies where the tool meets the body, so the tool's points, and those of the
    // body's faces near it, which each attempt looks at, tell whether its answer could be trusted.
    if (!isHeldToFlushTolerance(tool))
        throw eInconsistentGeometry;
    // The far parts keep the bridges of the holes that the tool does not touch, which working on the near
    // faces would make afresh in each face with holes near the tool.
    const NearFacesOutcome withoutHoles = combineNearFaces(body, tool, kind, NearFacesTry::withoutHoles);
    if (withoutHoles == NearFacesOutcome::done)
        return body;
    if (combineNearTool(body, tool, kind))
        return body;
    if (withoutHoles == NearFacesOutcome::failed ||
        combineNearFaces(body, tool, kind, NearFacesTry::any) != NearFacesOutcome::done) {
        Topology::of(body).caches().edited();
        combineWhole(body, tool, kind);
    }
    return body;
}

} // namespace

Body& Body::operator+=(const Body& tool)
{
    faults::countCall();
    return combine(*this, tool, BooleanKind::kUnion);
}

Body& Body::operator-=(const Body& tool)
{
    faults::countCall();
    return combine(*this, tool, BooleanKind::kSubtraction);
}

Body& Body::operator*=(const Body& tool)
{
    faults::countCall();
    return combine(*this, tool, BooleanKind::kIntersection);
}

} // namespace Polykern
