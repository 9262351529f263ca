// The sections of the faces through a plane, the long loops' kept to what lies near the box they are cut to.

#include "detail/PlaneCombiner.h"

#include "PolykernFaults.h"
#include "detail/FacePlaneReach.h"
#include "detail/NearPlane.h"
#include "detail/RayNearFace.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Polykern {
namespace {

using overlayChannels::kSection;

/// A face with more loops than this, or a loop with more half-edges, files them in a tree, so that a plane
/// looks only at those near it.
constexpr int kItemsForTree = 64;

/// How far out from the box that the sections are cut to, and from the ray along which their windings are
/// counted, a section must lie, in clearances, to be left out without being made: then it neither meets the
/// box nor comes near its border, the ray or the low corner, and adds nothing to the windings.
constexpr double kClearancesApart = 4.0;

/// A long loop with more half-edges than this leaves out crossings far from that box: one with fewer costs
/// as little walked whole.
constexpr int kHalfEdgesToLeaveOut = 256;

bool isLongEnoughToLeaveOut(const BooleanOperands::LoopInfo& loop)
{
    return loop.endEdge - loop.firstEdge > kHalfEdgesToLeaveOut;
}

/// How much more rounding is allowed for a box than `PlaneReach::isWithin` allows: a box within another, its
/// middle and half within those of the other, gets no more than twice as much, and the rounding of the
/// middles, halves and distances of both is far less.
constexpr double kRoundingOfBoxesWithin = 4.0;

/// Whether every point that `box` holds lies nearer `plane` than `margin`, as `PlaneReach::isWithin` tells,
/// and so does every point of each box within it. Its slack, which is a search's, is not needed: the boxes
/// within a box round others lie within that box as it was joined.
bool isWithinWithBoxesInside(const Plane& plane, double margin, const CentredBox& box)
{
    const Vector3d spreads(std::abs(plane.normal.x), std::abs(plane.normal.y), std::abs(plane.normal.z));
    const double distance = plane.signedDistanceTo(Point3d() + box.middle);
    const double rounding =
        kCoordinateRoundingShare *
        (largestMagnitude(box.middle) + largestMagnitude(box.half) + std::abs(plane.constant));
    return std::abs(distance) + spreads % box.half + kRoundingOfBoxesWithin * rounding < margin;
}

/// What a walk of a long loop's blocks for its sections passes over: the boxes beyond `reach`, and where the
/// first block lies within `margin` of `plane`, as those of a face in the plane do, the boxes within it, so
/// that runs of blocks within it are passed over at once.
auto passedOver(const PlaneReach& reach, const Plane& plane, double margin, const EdgeBlocks& blocks)
{
    const bool mayLieInPlane =
        blocks.blockCount() > 0 && isWithinWithBoxesInside(plane, margin, blocks.boxOf(0));
    return [&reach, &plane, margin, mayLieInPlane](const CentredBox& box, const auto&) {
        return (mayLieInPlane && isWithinWithBoxesInside(plane, margin, box)) || reach.isBeyond(box);
    };
}

/// The same for blocks of a face aslant to the axes, whose reaches from `facePlane` are known: a box is
/// measured against that plane too, which finds far more of them beyond or within.
auto passedOverInFace(const PlaneReach& reach, const Plane& plane, double margin, const EdgeBlocks& blocks,
                      const Plane& facePlane)
{
    const FacePlaneReach inFace(plane, margin, facePlane);
    const FacePlaneReach beyondInFace(plane, reach.margin(), facePlane);
    const bool mayLieInPlane =
        blocks.blockCount() > 0 && (isWithinWithBoxesInside(plane, margin, blocks.boxOf(0)) ||
                                    inFace.isWithin(blocks.boxOf(0), blocks.faceReachOf(0)));
    return [&reach, &plane, margin, mayLieInPlane, inFace, beyondInFace](const CentredBox& box,
                                                                         const auto& faceReach) {
        if ((mayLieInPlane && isWithinWithBoxesInside(plane, margin, box)) || reach.isBeyond(box))
            return true;
        const double reachOfBox = faceReach();
        return (mayLieInPlane && inFace.isWithin(box, reachOfBox)) || beyondInFace.isBeyond(box, reachOfBox);
    };
}

/// The plane of the face of `blocks` from which their reaches are known, where the face lies aslant to the
/// world's axes: only then do the boxes of its blocks, along the axes, reach off its plane, so that its plane
/// tells more of them than the boxes alone.
const Plane* aslantFacePlaneOf(const EdgeBlocks& blocks)
{
    const Plane* facePlane = blocks.facePlane();
    return facePlane && largestMagnitude(facePlane->normal) < 1.0 ? facePlane : nullptr;
}

/// How much of a plane's normal must lie along a face's for the face's plane to tell more of the face's
/// blocks than their boxes do: for a plane that stands across the face, as the side of a tool through a
/// sloped slab does, their reaches from the face's plane narrow what their boxes reach along its normal
/// by next to nothing.
constexpr double kLeastShareAlongFace = 1e-2;

/// `aslantFacePlaneOf`, where `plane` does not stand across the face.
const Plane* facePlaneTellingOf(const EdgeBlocks& blocks, const Plane& plane)
{
    const Plane* facePlane = aslantFacePlaneOf(blocks);
    return facePlane && std::abs(plane.normal % facePlane->normal) >= kLeastShareAlongFace ? facePlane
                                                                                           : nullptr;
}

/// Tells the blocks of a long loop whose points all lie within `margin` of `plane`, and so count as below it,
/// measured against `facePlane` too, the plane of the loop's face, where that is given.
class BlocksInPlane
{
public:
    BlocksInPlane(const Plane& plane, double margin, const EdgeBlocks& blocks, const Plane* facePlane)
        : m_blocks(blocks), m_inPlane(plane, margin), m_facePlane(facePlane)
    {
        if (m_facePlane)
            m_inFace.emplace(plane, margin, *m_facePlane);
    }

    bool holds(int block) const
    {
        const CentredBox& box = m_blocks.boxOf(block);
        return m_inPlane.isWithin(box) || (m_inFace && m_inFace->isWithin(box, m_blocks.faceReachOf(block)));
    }
    /// The plane of the loop's face that the blocks are measured against; else null.
    const Plane* facePlane() const { return m_facePlane; }

private:
    const EdgeBlocks& m_blocks;
    PlaneReach m_inPlane;
    const Plane* m_facePlane;
    std::optional<FacePlaneReach> m_inFace;
};

/// How far from the plane, in its tolerances, a point of a section may lie: a point that counts as in the
/// plane is taken where it is.
constexpr double kTolerancesOffPlane = 4.0;

/// How short the direction of that ray may be, laid into the plane, for the sections to leave anything out.
constexpr double kShortestCountingDirection = 0.5;

/// The most that the ray along which the windings are counted may run across a section's line, as the sine
/// of the angle between them, for the ray to count as running along it.
constexpr double kMostAcrossToRunAlong = 1e-3;

FlatBox widened(FlatBox box, double margin)
{
    box.widen(margin);
    return box;
}

/// The positions along `direction` that all the points in `box` lie between.
std::pair<double, double> spanAlong(const FlatBox& box, const Point2d& direction)
{
    const double low = std::min(box.low.x * direction.x, box.high.x * direction.x) +
                       std::min(box.low.y * direction.y, box.high.y * direction.y);
    const double high = std::max(box.low.x * direction.x, box.high.x * direction.x) +
                        std::max(box.low.y * direction.y, box.high.y * direction.y);
    return {low, high};
}

} // namespace

/// Whether all that the ball holds lies on one side of the plane, clear of it.
bool PlaneCombiner::isClear(const BooleanOperands::Ball& ball) const
{
    return std::abs(m_plane.signedDistanceTo(ball.center)) > ball.radius + kBallMargin * m_tolerance;
}

/// Adds to `m_crossingEdges`, in the loop's order, its half-edges that pass through the plane; the loop is
/// one of `operand`'s and has more half-edges than a short one.
void PlaneCombiner::addCrossingEdgesOfLongLoop(int loop, int operand)
{
    if (m_filesLongLoops[operand]) {
        addCrossingEdgesNear(loop);
    } else {
        m_trees.stretchesNear(loop, m_plane, m_reach, m_nearStretches);
        for (const EdgeStretch& stretch : m_nearStretches)
            addCrossingEdges(stretch.first, stretch.end, m_crossingEdges);
    }
}

/// `addCrossingEdges` of a loop with many half-edges, for those that a tree finds near the plane, put in
/// the loop's order. The others have both ends on one side, farther than the plane's reach, and so lie
/// neither in it nor through it.
void PlaneCombiner::addCrossingEdgesNear(int loop)
{
    m_trees.edgesNear(loop, m_plane, m_reach, m_nearEdges);
    std::sort(m_nearEdges.begin(), m_nearEdges.end());
    for (auto first = m_nearEdges.begin(); first != m_nearEdges.end();) {
        auto end = first + 1;
        while (end != m_nearEdges.end() && *end == *(end - 1) + 1)
            ++end;
        addCrossingEdges(*first, *(end - 1) + 1, m_crossingEdges);
        first = end;
    }
}

/// Adds to `crossing`, in order, those of the half-edges `first` to `end` of one loop that pass through the
/// plane; each of them but the last ends where the next begins.
void PlaneCombiner::addCrossingEdges(int first, int end, std::vector<int>& crossing)
{
    bool isLastAbove = isAbove(m_input.mesh.edges[first].from);
    for (int edge = first + 1; edge < end; ++edge) {
        const bool isNextAbove = isAbove(m_input.mesh.edges[edge].from);
        if (isNextAbove != isLastAbove)
            crossing.push_back(edge - 1);
        isLastAbove = isNextAbove;
    }
    const int last = end - 1;
    if (isAbove(m_input.mesh.endOf(last)) != isLastAbove)
        crossing.push_back(last);
}

/// The loops of a face in order, or of a face with many loops those with a point near the plane, found in a
/// tree, and a few more. A loop that is left out lies wholly on one side of the plane and has no section.
std::span<const int> PlaneCombiner::loopsNear(const BooleanOperands::FaceInfo& info, int face)
{
    if (info.endLoop - info.firstLoop <= kItemsForTree)
        return std::span(m_loops).subspan(info.firstLoop, info.endLoop - info.firstLoop);
    m_trees.loopsNear(face, m_plane, m_reach, m_nearLoops);
    return m_nearLoops;
}

/// Faces and loops that are clear of the plane have no section, and their heights are not measured.
void PlaneCombiner::addSection(std::span<const int> faces)
{
    for (const int face : faces) {
        const BooleanOperands::FaceInfo& info = m_input.faces[face];
        if (isClear(info.ball))
            continue;
        if (m_clip && isLongEnoughToLeaveOut(m_input.loops[info.firstLoop]) &&
            sectionsNearClip(info, info.firstLoop)) {
            addSectionNearClip(info, info.firstLoop);
            continue;
        }
        m_crossingEdges.clear();
        for (const int loop : loopsNear(info, face)) {
            const BooleanOperands::LoopInfo& loopInfo = m_input.loops[loop];
            if (isClear(loopInfo.ball))
                continue;
            if (loopInfo.endEdge - loopInfo.firstEdge <= kItemsForTree)
                addCrossingEdges(loopInfo.firstEdge, loopInfo.endEdge, m_crossingEdges);
            else
                addCrossingEdgesOfLongLoop(loop, info.operand);
        }
        if (!m_crossingEdges.empty())
            addSectionOfFace(info, true);
    }
}

/// Notes that it is unsure where crossings left out of the plane's sections could have changed the order
/// of two sorted crossings at one place along the line, by the numbers of their points.
void PlaneCombiner::noteTiesOfCrossings()
{
    const auto isTie = [](const Crossing& one, const Crossing& other) {
        return one.position == other.position && one.point != other.point;
    };
    for (const std::vector<Crossing>* crossings : {&m_falling, &m_rising}) {
        if (std::adjacent_find(crossings->begin(), crossings->end(), isTie) != crossings->end())
            m_isLeavingOutUnsure = true;
    }
}

/// The section runs through a face from where its border falls through the plane to where it rises, at the
/// edges in `m_crossingEdges`: all of those of its loops where `isWalkedWhole`, else those that the crossings
/// left out leave.
void PlaneCombiner::addSectionOfFace(const BooleanOperands::FaceInfo& info, bool isWalkedWhole)
{
    const Point2d direction = sectionDirection(info);
    m_falling.clear();
    m_rising.clear();
    for (const int edge : m_crossingEdges) {
        const CrossingEnds ends = crossingEndsOf(edge);
        const int point = crossingPoint(ends.low, ends.high);
        (ends.isRising ? m_rising : m_falling).push_back({m_overlay.points[point] % direction, point});
    }
    if (m_falling.size() > 1) {
        std::sort(m_falling.begin(), m_falling.end());
        std::sort(m_rising.begin(), m_rising.end());
        if (m_leftOutCrossings)
            noteTiesOfCrossings();
    }
    // A face's loops fall through the plane as often as they rise; where crossings were left out and they
    // don't, what was left out is unsure.
    if (m_falling.size() != m_rising.size()) {
        if (isWalkedWhole)
            throw eInconsistentGeometry;
        m_isLeavingOutUnsure = true;
        return;
    }
    OverlayWeights weights{};
    weights[kSection + info.operand] = 1;
    for (std::size_t index = 0; index < m_falling.size(); ++index)
        m_overlay.segments.push_back({m_falling[index].point, m_rising[index].point, weights});
}

/// Whether the section of the face may leave out the crossings of `loop`, its one loop, which the caller has
/// found long enough to leave some out, that lie far from the box that the sections are cut to, which there
/// must be: where the loop is kept in blocks and the ray along which the windings are counted lies along
/// the plane.
bool PlaneCombiner::sectionsNearClip(const BooleanOperands::FaceInfo& info, int loop) const
{
    if (!m_sectionsNearClip || info.endLoop - info.firstLoop != 1 || m_filesLongLoops[info.operand])
        return false;
    const BooleanOperands::LoopInfo& loopInfo = m_input.loops[loop];
    return !isClear(loopInfo.ball) &&
           std::sqrt(m_clip->countingDirection.lengthSquared()) >= kShortestCountingDirection;
}

/// The box round the ray along which the windings are counted, as far as it reaches past the ball.
FlatBox PlaneCombiner::rayBox(const BooleanOperands::Ball& ball) const
{
    const Clip& clip = *m_clip;
    const Point2d& along = clip.countingDirection;
    const Point2d centre = m_frame.flatten(ball.center);
    const double length = std::sqrt((centre - clip.box.low).lengthSquared()) + 2.0 * ball.radius;
    FlatBox box;
    box.add(clip.box.low);
    box.add(clip.box.low + along * (length / std::sqrt(along.lengthSquared())));
    return box;
}

/// Adds to `box` the part of the ray along which the windings are counted, as far as `rayBox(ball)` reaches,
/// that may come within the clearances apart of a section of the face of `loop`: where the loop is kept in
/// blocks, whose farthest reach from the face's plane is known, only the stretch of the ray near that plane,
/// which the sections' line crosses; else the whole ray.
void PlaneCombiner::addRayNearFace(const BooleanOperands::Ball& ball, int loop, FlatBox& box)
{
    const EdgeBlocks& blocks = m_trees.blocksOf(loop);
    const Plane* facePlane = blocks.facePlane();
    if (!facePlane) {
        box.add(rayBox(ball));
        return;
    }
    const Clip& clip = *m_clip;
    const Point2d& along = clip.countingDirection;
    const Point2d centre = m_frame.flatten(ball.center);
    const double length = std::sqrt((centre - clip.box.low).lengthSquared()) + 2.0 * ball.radius;
    const FlatRay ray{clip.box.low, along * (1.0 / std::sqrt(along.lengthSquared())), length};
    // The points of the sections lie in the plane within its tolerance, so no farther from the face's
    // plane than the loop's points by more than that.
    const double faceReach = blocks.farthestFaceReach() + kTolerancesOffPlane * m_tolerance;
    const std::optional<std::pair<double, double>> near =
        stretchOfRayNearFace(m_frame, ray, *facePlane, faceReach, kClearancesApart * clip.clearance);
    if (!near)
        return;
    box.add(ray.start + ray.direction * near->first);
    box.add(ray.start + ray.direction * near->second);
}

/// Whether all of `box` lies on the side of the ray's line that the crossings beyond the window keep to, far
/// enough from it, where they must keep to one; the first box or crossing so tested picks the side.
bool PlaneCombiner::keepsClearOfRay(const FlatBox& box, CrossingsBeyond& beyond) const
{
    if (!beyond.keepsToOneSide)
        return true;
    const Point2d& along = m_clip->countingDirection;
    const Point2d leftwards{-along.y, along.x};
    const double offsetOfCorner = leftwards % m_clip->box.low;
    const auto [lowest, highest] = spanAlong(box, leftwards);
    const double clear = kClearancesApart * m_clip->clearance;
    const int side = lowest - offsetOfCorner > clear ? 1 : highest - offsetOfCorner < -clear ? -1 : 0;
    if (side == 0 || (beyond.side != 0 && side != beyond.side))
        return false;
    beyond.side = side;
    return true;
}

/// The window along `direction` beyond which the section of a loop within `ball` is left out where it lies
/// wholly before or after it: round the box that the sections are cut to, and the ray along which their
/// windings are counted where that runs across the line. Where the ray runs along it, the window leaves the
/// ray out, and the crossings beyond it must keep to one side of the ray's line instead.
std::pair<double, double> PlaneCombiner::clipWindowFor(const Point2d& direction,
                                                       const BooleanOperands::Ball& ball, int loop,
                                                       CrossingsBeyond& before, CrossingsBeyond& after)
{
    FlatBox box = m_clip->box;
    const FlatBox ray = rayBox(ball);
    const Point2d& along = m_clip->countingDirection;
    const double across =
        direction.cross(along) / std::sqrt(direction.lengthSquared() * along.lengthSquared());
    if (std::abs(across) >= kMostAcrossToRunAlong) {
        addRayNearFace(ball, loop, box);
        return spanAlong(widened(box, kClearancesApart * m_clip->clearance), direction);
    }
    const auto [low, high] = spanAlong(widened(box, kClearancesApart * m_clip->clearance), direction);
    const auto [rayLow, rayHigh] = spanAlong(widened(ray, kClearancesApart * m_clip->clearance), direction);
    before.keepsToOneSide = rayLow < low;
    after.keepsToOneSide = rayHigh > high;
    return {low, high};
}

/// Adds the crossings of the stretch of a loop, in order, at their positions along `direction`.
void PlaneCombiner::addEdgeCrossings(const EdgeStretch& stretch, const Point2d& direction,
                                     std::vector<EdgeCrossing>& crossings)
{
    m_crossingEdges.clear();
    addCrossingEdges(stretch.first, stretch.end, m_crossingEdges);
    for (const int edge : m_crossingEdges) {
        const CrossingEnds ends = crossingEndsOf(edge);
        const Point2d flat = m_frame.flatten(crossingPlace(ends.low, ends.high));
        crossings.push_back({flat % direction, edge, ends.isRising, flat});
    }
}

/// Notes blocks of the loop, one after the other, whose crossings all lie beyond one end of the window,
/// `nearest` being the nearest to the window that any may lie, and counts by how many more of them fall than
/// rise: as the loop passes through the plane, falling and rising by turns, that is told by the ends of
/// `stretch`, their half-edges.
void PlaneCombiner::noteBlocksBeyond(const EdgeStretch& stretch, double nearest, int firstBlock, int endBlock,
                                     CrossingsBeyond& beyond)
{
    const int last = stretch.end - 1;
    beyond.excessFalling += static_cast<int>(isAbove(m_input.mesh.edges[stretch.first].from)) -
                            static_cast<int>(isAbove(m_input.mesh.endOf(last)));
    beyond.blocks.push_back({nearest, firstBlock, endBlock});
}

/// Adds to `picked` the half-edges of the crossings beyond one end of the window whose sections reach into
/// it: the nearest to the window of those that fall, as many as fall more than rise, or else of those that
/// rise. The blocks are looked at from the nearest to the window until no other can hold a nearer one.
/// False where too few are found, or two at one place would decide which are the nearest.
bool PlaneCombiner::pickNearestBeyond(CrossingsBeyond& beyond, bool isBefore, const EdgeBlocks& blocks,
                                      const Point2d& direction, std::vector<int>& picked)
{
    const int excess = beyond.excessFalling;
    if (excess == 0)
        return true;
    const bool picksRising = excess < 0;
    const std::size_t count = static_cast<std::size_t>(std::abs(excess));
    // Positions are turned about for the crossings after the window, so that the nearest is the largest.
    const double sense = isBefore ? 1.0 : -1.0;
    std::vector<double>& found = m_foundBeyond;
    found.clear();
    const auto addFound = [&](const EdgeCrossing& crossing) {
        if (crossing.isRising == picksRising)
            found.push_back(sense * crossing.position);
    };
    std::for_each(beyond.crossings.begin(), beyond.crossings.end(), addFound);
    const auto nthNearest = [&] {
        std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count - 1), found.end(),
                         std::greater<>());
        return found[count - 1];
    };
    // The blocks nearest the window first.
    std::sort(beyond.blocks.begin(), beyond.blocks.end(),
              [&](const BlockBeyond& one, const BlockBeyond& other) {
                  return sense * one.nearest > sense * other.nearest;
              });
    const PlaneReach reach(m_plane, m_reach);
    const BlocksInPlane inPlane(m_plane, m_tolerance, blocks, facePlaneTellingOf(blocks, m_plane));
    for (const auto& [nearest, firstBlock, endBlock] : beyond.blocks) {
        if (found.size() >= count && sense * nearest < nthNearest())
            break;
        const std::size_t first = beyond.crossings.size();
        for (int block = firstBlock; block < endBlock; ++block) {
            // Those whose boxes lie beyond reach of the plane, or that lie in it, have no crossings.
            if (endBlock - firstBlock > 1 && (reach.isBeyond(blocks.boxOf(block)) || inPlane.holds(block)))
                continue;
            addEdgeCrossings(blocks.stretchOf(block), direction, beyond.crossings);
        }
        std::for_each(beyond.crossings.begin() + static_cast<std::ptrdiff_t>(first), beyond.crossings.end(),
                      addFound);
    }
    // The ends of the blocks told how many more fall than rise, so their crossings hold at least that many;
    // fewer would leave no nearest to read.
    const std::optional<double> bound = found.size() < count ? std::nullopt : std::optional(nthNearest());
    if (!bound || std::count(found.begin(), found.end(), *bound) > 1 ||
        faults::takesFallback(faults::Fallback::nearestCrossings))
        return false;
    for (const EdgeCrossing& crossing : beyond.crossings) {
        if (crossing.isRising == picksRising && sense * crossing.position >= *bound)
            picked.push_back(crossing.edge);
    }
    return true;
}

/// Walks the blocks of a long loop whose crossings the plane may have: those that lie wholly before or after
/// the window along `direction`, clear of the ray's side where they must be, are noted beyond it, a run of
/// them at once where the box round the run lies so, and the crossings of the others go into `within`. The
/// blocks of a run that the walk would pass over, or that lie in the plane, have no crossings, and their
/// ends lie on one side of it: so the ends of the run tell how many more of its crossings fall than rise.
void PlaneCombiner::sortBlocksAboutWindow(const EdgeBlocks& blocks, const Point2d& direction,
                                          std::pair<double, double> window, std::vector<EdgeCrossing>& within)
{
    const double windowLow = window.first;
    const double windowHigh = window.second;
    CrossingsBeyond& before = m_crossingsBefore;
    CrossingsBeyond& after = m_crossingsAfter;
    const PlaneReach reach(m_plane, m_reach);
    const BlocksInPlane inPlane(m_plane, m_tolerance, blocks, facePlaneTellingOf(blocks, m_plane));
    within.clear();
    // Notes the blocks from `first` up to `end` beyond the window where `around`, the box round them, lies
    // wholly before or after it, clear of the ray's side where it must be: each of them then lies so too.
    const auto noteIfBeyond = [&](const CentredBox& around, int first, int end) {
        const FlatBox box = flatBoxRound(around);
        const auto [low, high] = spanAlong(box, direction);
        const EdgeStretch stretch{blocks.stretchOf(first).first, blocks.stretchOf(end - 1).end};
        if (high < windowLow && keepsClearOfRay(box, before)) {
            noteBlocksBeyond(stretch, high, first, end, before);
            return true;
        }
        if (low > windowHigh && keepsClearOfRay(box, after)) {
            noteBlocksBeyond(stretch, low, first, end, after);
            return true;
        }
        return false;
    };
    const auto visitBlock = [&](int block) {
        if (!inPlane.holds(block) && !noteIfBeyond(blocks.boxOf(block), block, block + 1))
            addEdgeCrossings(blocks.stretchOf(block), direction, within);
    };
    if (const Plane* facePlane = inPlane.facePlane())
        blocks.forEachNotPassed(passedOverInFace(reach, m_plane, m_tolerance, blocks, *facePlane),
                                noteIfBeyond, visitBlock);
    else
        blocks.forEachNotPassed(passedOver(reach, m_plane, m_tolerance, blocks), noteIfBeyond, visitBlock);
}

/// The section of a face whose one loop is long, as `addSectionOfFace` makes it, but without the segments
/// that lie wholly before or wholly after the window along the line where the box that the sections are
/// cut to, and the ray from its low corner, lie: the cut to the box would leave them out without a trace.
/// Only the blocks of the loop whose crossings may lie in the window are walked, and beyond each end those
/// that hold the crossings nearest to it, where sections from beyond reach into the window; how many do is
/// told by the other blocks' ends.
void PlaneCombiner::addSectionNearClip(const BooleanOperands::FaceInfo& info, int loop)
{
    const Point2d direction = sectionDirection(info);
    CrossingsBeyond& before = m_crossingsBefore;
    CrossingsBeyond& after = m_crossingsAfter;
    before.clear();
    after.clear();
    const std::pair<double, double> window =
        clipWindowFor(direction, m_input.loops[loop].ball, loop, before, after);
    const double windowLow = window.first;
    const double windowHigh = window.second;
    const EdgeBlocks& blocks = m_trees.blocksOf(loop);
    std::vector<EdgeCrossing>& within = m_crossingsWithin;
    sortBlocksAboutWindow(blocks, direction, window, within);
    m_leftOutCrossings = true;
    std::vector<int>& picked = m_pickedCrossings;
    picked.clear();
    for (const EdgeCrossing& crossing : within) {
        CrossingsBeyond* beyond = crossing.position < windowLow    ? &before
                                  : crossing.position > windowHigh ? &after
                                                                   : nullptr;
        if (!beyond) {
            picked.push_back(crossing.edge);
            continue;
        }
        FlatBox place;
        place.add(crossing.place);
        if (!keepsClearOfRay(place, *beyond)) {
            m_isLeavingOutUnsure = true;
            return;
        }
        beyond->crossings.push_back(crossing);
        beyond->excessFalling += crossing.isRising ? -1 : 1;
    }
    if (!pickNearestBeyond(before, true, blocks, direction, picked) ||
        !pickNearestBeyond(after, false, blocks, direction, picked)) {
        m_isLeavingOutUnsure = true;
        return;
    }
    std::sort(picked.begin(), picked.end());
    std::swap(m_crossingEdges, picked);
    if (!m_crossingEdges.empty())
        addSectionOfFace(info, false);
}

int PlaneCombiner::crossingPoint(int low, int high)
{
    if (m_heights[low] == 0.0)
        return pointFor(low);
    return addPoint(crossingPlace(low, high), kNoPoint);
}

} // namespace Polykern
