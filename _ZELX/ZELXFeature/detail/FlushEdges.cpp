#include "detail/FlushEdges.h"

#include "KvGeAngles.h"
#include "ZeltGeBodyStructureIterator.h"
#include "ZelxGeFunctions.h"

#include <cmath>

namespace {

using Polykern::Edge;
using BodyWalk = ZeltGe::BodyStructureIteratorModif;
using PartnerWalk = ZeltGe::BodyStructureIterator;

constexpr double kDistanceTolerance = 0.5;
constexpr double kDirectionTolerance = 0.1 * KvGe::kRadiansPerDegree;

/// A straight run of one or more edges.
struct Stretch
{
    KvGePoint3d start;
    KvGePoint3d end;
};

bool AreCodirectional(const Polykern::Vector3d& first, const Polykern::Vector3d& second)
{
    return first.normalize() % second.normalize() > std::cos(kDirectionTolerance);
}

bool LieAgainstEachOther(const Polykern::Plane& first, const Polykern::Plane& second)
{
    return AreCodirectional(first.normal, -second.normal) &&
           std::abs(first.constant + second.constant) < kDistanceTolerance;
}

/// Whether the edges are parallel and the faces beyond them could be one flat surface.
bool AreFlush(const Edge& own, const Edge& other)
{
    const bool areParallel =
        AreCodirectional(own.vector(), other.vector()) || AreCodirectional(own.vector(), -other.vector());
    const double angleSum = own.angleBetweenFaces() + other.angleBetweenFaces();
    return areParallel && std::abs(angleSum - KvGe::kPi) < ZelxGe::kAngleTolerance && own.partner() &&
           other.partner() && own.partner()->plane().normal % other.partner()->plane().normal > 0.0;
}

/// The current edge with those that continue it in a straight line, which the walk passes.
/// A bridge is no part of the outline, and ends the run.
Stretch TakeStraightRun(PartnerWalk& walk)
{
    const Polykern::Vector3d direction = walk.GetVector();
    Stretch run{walk.GetPoint(), walk.GetNextPoint()};
    while (!walk.IsScopeEnd()) {
        const Edge& following = *walk.GetEdge()->next();
        if (following.isBridge() || !AreCodirectional(direction, following.vector()))
            break;
        run.end = following.endPoint();
        ++walk;
    }
    return run;
}

/// Whether the way along `whole` is hardly longer when it leads over both ends of `part`.
bool Contains(const Stretch& whole, const Stretch& part)
{
    const double way =
        whole.start.distanceTo(part.start) + part.start.distanceTo(part.end) + part.end.distanceTo(whole.end);
    return way - whole.start.distanceTo(whole.end) < kDistanceTolerance;
}

/// Whether `part` lies in `whole` and clear of its ends.
bool ContainsInside(const Stretch& whole, const Stretch& part)
{
    return Contains(whole, part) && whole.start.distanceTo(part.start) > kDistanceTolerance &&
           whole.end.distanceTo(part.end) > kDistanceTolerance;
}

/// Splits the current edge so that the walk stands on what it shares with `run`, which has the edge's
/// direction. False when they share nothing. The walk will pass over the other pieces.
bool StandOnOverlap(BodyWalk& walk, const Stretch& run)
{
    const Stretch edge{walk.GetPoint(), walk.GetNextPoint()};
    const auto splitAtStart = [&] { return walk.SplitEdge(run.start, true, true); };
    const auto splitAtEnd = [&] { return walk.SplitEdge(run.end, false, true); };

    if (Contains(run, edge))
        return true;
    if (ContainsInside(edge, run))
        return splitAtStart() && splitAtEnd();
    if (ContainsInside(edge, {run.end, run.end}))
        return splitAtEnd();
    if (ContainsInside(edge, {run.start, run.start}))
        return splitAtStart();
    return false;
}

/// Colours the first piece of the current edge that is flush with an edge of the partner's current face.
void ColorFlushPiece(BodyWalk& own, PartnerWalk& other, Polykern::Color color)
{
    for (other.SetFirstEdgeOfFace(); !other.IsScopeEnd(); ++other) {
        if (!other.IsRealEdge(false, false) || !AreFlush(*own.GetEdge(), *other.GetEdge()))
            continue;

        const bool runsBackwards = own.GetVector().dotProduct(other.GetVector()) < 0.0;
        Stretch run = TakeStraightRun(other);
        if (runsBackwards)
            std::swap(run.start, run.end);

        if (StandOnOverlap(own, run)) {
            own.GetEdge()->partner()->setColor(color, false);
            return;
        }
    }
}

void ColorFlushEdgesOfFace(BodyWalk& own, PartnerWalk& other, Polykern::Color color)
{
    for (own.SetFirstEdgeOfFace(); !own.IsScopeEnd(); ++own) {
        if (own.IsRealEdge(false, false))
            ColorFlushPiece(own, other, color);
    }
}

} // namespace

void ColorFlushEdges(ZeltGe::MultiBody& body, const ZeltGe::MultiBody& partner, Polykern::Color color)
{
    for (BodyWalk own(&body, BodyWalk::eFaceScope); !own.IsEnd(); own.NextFace()) {
        for (PartnerWalk other(&partner, PartnerWalk::eFaceScope); !other.IsEnd(); other.NextFace()) {
            if (LieAgainstEachOther(own.GetFace()->plane(), other.GetFace()->plane()))
                ColorFlushEdgesOfFace(own, other, color);
        }
    }
}
