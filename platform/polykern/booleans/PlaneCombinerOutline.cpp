// The short outline of a face whose long holes cross the box that they are cut to: taken whole, as it
// stands, by the one face that the plane makes, whose loops come in the order that the whole plane gives.

#include "detail/PlaneCombiner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace Polykern {
namespace {

/// The place of a point among those that the whole plane's overlay would number first, the points of the
/// members' loops in their order; any other point comes after all of those, in an order not known here.
constexpr int kPlaceUnknown = std::numeric_limits<int>::max();

/// The most rounds of growing the box round a face's holes near the tool.
constexpr int kRoundsOfFitting = 8;

} // namespace

/// A loop of the face made, edge by edge: each starts at an operand's point, or at the overlay's point of
/// an edge that the result takes only when the loop goes in.
struct PlaneCombiner::MadeEdge
{
    int meshPoint;           ///< Of the operands, or `kNoPoint`.
    const OverlayEdge* edge; ///< Where there is no such point.
    const EdgeMarks* marks;
    int place = kPlaceUnknown; ///< Of its start among the whole plane's points.
};

/// Whether a member's outline is short and it has long holes. Its loops then wait for the box round the
/// tool and all that comes near it, and the outline stands round that box, the holes clear of it aside.
bool PlaneCombiner::defersOutline(const BooleanOperands::FaceInfo& info) const
{
    if (info.endLoop - info.firstLoop < 2 || isCutAsTold() || info.operand != BooleanOperands::kBody ||
        isLongLoopOfBody(info, m_input.loops[info.firstLoop]))
        return false;
    for (int hole = info.firstLoop + 1; hole < info.endLoop; ++hole) {
        if (isLongLoopOfBody(info, m_input.loops[hole]))
            return true;
    }
    return false;
}

void PlaneCombiner::deferHolder(int face, const OverlayWeights& weights)
{
    const BooleanOperands::FaceInfo& info = m_input.faces[face];
    m_outlineRound = LongLoop{face, info.firstLoop, weights};
    for (int hole = info.firstLoop + 1; hole < info.endLoop; ++hole) {
        if (isLongLoopOfBody(info, m_input.loops[hole]))
            m_longLoops.push_back({face, hole, weights});
        else
            m_shortHoles.push_back(hole);
    }
}

/// Grows `box`, round the tool and the other members, until it holds every short hole of the face set
/// aside that comes near it, and each half-edge of its long holes that crosses its border has the margin
/// within it (see `widenOverCutEdges`). Marks those short holes taken, and sets the other holes aside.
/// False where the box does not settle, or a long hole lies against it neither way cleanly.
bool PlaneCombiner::fitBoxToHolder(FlatBox& box)
{
    std::vector<char>& isTaken = m_shortHolesTaken;
    isTaken.assign(m_shortHoles.size(), false);
    for (int round = 0;; ++round) {
        if (round == kRoundsOfFitting)
            return false;
        while (takeShortHolesMeeting(box, box, isTaken)) {
        }
        FlatBox widened = box;
        if (!widenOverCutEdges(widened))
            return false;
        box = widened;
        if (!takeShortHolesMeeting(widened, box, isTaken))
            break;
    }
    for (std::size_t hole = 0; hole < m_shortHoles.size(); ++hole) {
        if (!isTaken[hole])
            m_clearHoles.push_back(m_shortHoles[hole]);
    }
    return setClearHolesAside(box);
}

/// Marks the short holes not yet taken whose balls reach into `box`, and adds the box round each one's
/// corners, with the margin, to `grown`. Whether it took one.
bool PlaneCombiner::takeShortHolesMeeting(const FlatBox& box, FlatBox& grown, std::vector<char>& isTaken)
{
    bool took = false;
    for (std::size_t hole = 0; hole < m_shortHoles.size(); ++hole) {
        if (isTaken[hole])
            continue;
        const BooleanOperands::LoopInfo& info = m_input.loops[m_shortHoles[hole]];
        FlatBox round;
        round.add(m_frame.flatten(info.ball.center));
        round.widen(info.ball.radius);
        if (!box.overlaps(round))
            continue;
        FlatBox corners;
        for (int edge = info.firstEdge; edge < info.endEdge; ++edge)
            corners.add(m_frame.flatten(m_input.mesh.points[m_input.mesh.edges[edge].from]));
        corners.widen(clipMarginOf(m_tolerance));
        grown.add(corners);
        isTaken[hole] = true;
        took = true;
    }
    return took;
}

/// Puts into the overlay, in the order of the face's loops, the short holes taken and the spans of the
/// long ones within the box, `clipped` by the long loops left; then the members after the face. False where
/// one of those has a long loop, which the box would not take in.
bool PlaneCombiner::addHolderAndAfter(const std::vector<ClippedLoop>& clipped)
{
    const BooleanOperands::FaceInfo& holder = m_input.faces[m_outlineRound->face];
    std::size_t shortHole = 0;
    std::size_t longHole = 0;
    for (int loop = holder.firstLoop + 1; loop < holder.endLoop; ++loop) {
        if (longHole < m_longLoops.size() && m_longLoops[longHole].loop == loop) {
            addSpans(m_longLoops[longHole], clipped[longHole], m_clip->stops);
            ++longHole;
            continue;
        }
        if (shortHole >= m_shortHoles.size() || m_shortHoles[shortHole] != loop)
            continue;
        if (m_shortHolesTaken[shortHole++]) {
            const BooleanOperands::LoopInfo& info = m_input.loops[loop];
            const int first = static_cast<int>(m_overlay.segments.size());
            for (int edge = info.firstEdge; edge < info.endEdge; ++edge) {
                m_overlay.segments.push_back({pointFor(m_input.mesh.edges[edge].from),
                                              pointFor(m_input.mesh.endOf(edge)), m_outlineRound->weights,
                                              edge});
            }
            m_overlay.apartLoops.push_back({first, static_cast<int>(m_overlay.segments.size())});
        }
    }
    for (const int face : m_membersAfterHolder) {
        const BooleanOperands::FaceInfo& info = m_input.faces[face];
        for (int loop = info.firstLoop; loop < info.endLoop; ++loop) {
            if (isLongLoopOfBody(info, m_input.loops[loop]))
                return false;
        }
        addMember(face, false);
    }
    return true;
}

/// How often the outline set aside winds about the low corner of `box`; nothing where it does not run
/// round the box, or its face does not look along the plane.
std::optional<int> PlaneCombiner::outlineRoundWinding(const FlatBox& box)
{
    if (!looksAlong(*m_outlineRound))
        return std::nullopt;
    const std::optional<ClippedLoop> cut = clippedLoop(*m_outlineRound, box);
    if (!cut || !cut->cuts.empty())
        return std::nullopt;
    return cut->windingAtCorner;
}

/// Widens `box` over the half-edges of the long loops that cross its border, each with the margin round it:
/// those that the box then cuts lie clear of all within it, so that the half-edges that meet what lies
/// within come into the overlay whole, as the whole plane has them. False where a loop lies against the box
/// neither way cleanly.
bool PlaneCombiner::widenOverCutEdges(FlatBox& box)
{
    FlatBox widened = box;
    ClippedLoop cut;
    for (const LongLoop& loop : m_longLoops) {
        const LoopAtBox lies = clipLoop(loop, box, cut);
        if (lies == LoopAtBox::unclear)
            return false;
        if (lies == LoopAtBox::clear)
            continue;
        const BooleanOperands::LoopInfo& info = m_input.loops[loop.loop];
        for (const LoopCut& crossing : cut.cuts) {
            const int edge = info.firstEdge + crossing.edge;
            FlatBox around;
            around.add(m_frame.flatten(m_input.mesh.points[m_input.mesh.edges[edge].from]));
            around.add(m_frame.flatten(m_input.mesh.points[m_input.mesh.endOf(edge)]));
            around.widen(clipMarginOf(m_tolerance));
            widened.add(around);
        }
    }
    box = widened;
    return true;
}

/// Takes out of the long loops those that lie clear of `box`, each a hole that the plane's face takes as it
/// stands. False where a loop lies against the box neither way cleanly.
bool PlaneCombiner::setClearHolesAside(const FlatBox& box)
{
    ClippedLoop cut;
    bool isClean = true;
    std::erase_if(m_longLoops, [&](const LongLoop& loop) {
        const LoopAtBox lies = isClean ? clipLoop(loop, box, cut) : LoopAtBox::unclear;
        isClean = lies != LoopAtBox::unclear;
        if (lies != LoopAtBox::clear)
            return false;
        m_clearHoles.push_back(loop.loop);
        return true;
    });
    return isClean;
}

/// The places of the members' points as the whole plane's overlay would number them; nothing where a loop
/// passes a point that a loop passed before, as the whole plane's loops may then join there.
std::optional<std::unordered_map<int, int>> PlaneCombiner::placesInWholePlane() const
{
    std::unordered_map<int, int> places;
    for (const int face : m_members) {
        const BooleanOperands::FaceInfo& info = m_input.faces[face];
        for (int loop = info.firstLoop; loop < info.endLoop; ++loop) {
            const BooleanOperands::LoopInfo& loopInfo = m_input.loops[loop];
            for (int edge = loopInfo.firstEdge; edge < loopInfo.endEdge; ++edge) {
                if (!places.try_emplace(m_input.mesh.edges[edge].from, static_cast<int>(places.size()))
                         .second)
                    return std::nullopt;
            }
        }
    }
    return places;
}

/// The operands' point at the start of an edge of the overlay, where it is one.
int PlaneCombiner::meshPointOf(const OverlayEdge& edge) const
{
    if (edge.pointIndex >= std::ssize(m_resultPoints))
        return kNoPoint;
    const int point = m_resultPoints[edge.pointIndex];
    return point < std::ssize(m_input.mesh.points) ? point : kNoPoint;
}

void PlaneCombiner::addMadeEdge(std::vector<MadeEdge>& loop, const OverlayEdge& edge, int meshPoint) const
{
    const EdgeMarks* marks = edge.tag == kNoOverlayTag ? nullptr : m_input.mesh.edges[edge.tag].marks;
    loop.push_back({meshPoint, meshPoint == kNoPoint ? &edge : nullptr, marks});
}

/// The edges of a loop of the overlay; where it runs along the border, with the runs of the long loops
/// outside the box in place of those stretches.
std::vector<PlaneCombiner::MadeEdge> PlaneCombiner::madeEdgesOf(const OverlayLoop& loop) const
{
    std::vector<MadeEdge> made;
    const int count = static_cast<int>(loop.size());
    const std::vector<Mesh::HalfEdge>& edges = m_input.mesh.edges;
    for (int step = 0; step < count; ++step) {
        const OverlayEdge& edge = loop[step];
        if (isBorder(edge))
            continue;
        const bool comesBack = isBorder(loop[(step + count - 1) % count]);
        addMadeEdge(made, edge, comesBack ? edges[edge.tag].from : meshPointOf(edge));
        const OverlayEdge& next = loop[(step + 1) % count];
        if (const std::optional<int> exit = isBorder(next) ? exitAt(next.pointIndex) : std::nullopt) {
            const LoopExit& run = m_exits[*exit];
            for (int outside = edges[run.exitEdge].next; outside != run.entryEdge;
                 outside = edges[outside].next)
                made.push_back({edges[outside].from, nullptr, edges[outside].marks});
        }
    }
    return made;
}

/// The edges of a loop of the operands, as it stands.
std::vector<PlaneCombiner::MadeEdge> PlaneCombiner::madeEdgesOfLoop(int loop) const
{
    const BooleanOperands::LoopInfo& info = m_input.loops[loop];
    std::vector<MadeEdge> made;
    for (int edge = info.firstEdge; edge < info.endEdge; ++edge)
        made.push_back({m_input.mesh.edges[edge].from, nullptr, m_input.mesh.edges[edge].marks});
    return made;
}

/// Turns the loop to start where the whole plane's overlay would: at the first of its segments in the
/// order of their points, which starts or ends at the loop's first point in that order. Returns that
/// segment's places, least first; nothing where the places can't tell.
std::optional<std::pair<int, int>>
PlaneCombiner::startAsWholePlane(std::vector<MadeEdge>& loop, const std::unordered_map<int, int>& places)
{
    const int count = static_cast<int>(loop.size());
    if (count < 3)
        return std::nullopt;
    for (MadeEdge& edge : loop) {
        const auto found = edge.meshPoint == kNoPoint ? places.end() : places.find(edge.meshPoint);
        edge.place = found == places.end() ? kPlaceUnknown : found->second;
    }
    const auto first =
        std::min_element(loop.begin(), loop.end(),
                         [](const MadeEdge& one, const MadeEdge& other) { return one.place < other.place; });
    const int least = first->place;
    if (least == kPlaceUnknown || std::count_if(loop.begin(), loop.end(), [&](const MadeEdge& edge) {
                                      return edge.place == least;
                                  }) != 1)
        return std::nullopt;
    const int at = static_cast<int>(first - loop.begin());
    const int after = loop[(at + 1) % count].place;
    const int before = loop[(at + count - 1) % count].place;
    if (after == before)
        return std::nullopt;
    const int start = after < before ? at : (at + count - 1) % count;
    std::rotate(loop.begin(), loop.begin() + start, loop.end());
    return std::pair{least, std::min(after, before)};
}

/// Whether the points of the face set aside lie apart, each farther than the margin from every other: the
/// whole plane's overlay would join points that lie as one, and so loops that the face made takes as they
/// stand.
bool PlaneCombiner::areHolderPointsApart() const
{
    const BooleanOperands::FaceInfo& holder = m_input.faces[m_outlineRound->face];
    std::vector<Point2d> points;
    for (int loop = holder.firstLoop; loop < holder.endLoop; ++loop) {
        const BooleanOperands::LoopInfo& info = m_input.loops[loop];
        for (int edge = info.firstEdge; edge < info.endEdge; ++edge)
            points.push_back(m_frame.flatten(m_input.mesh.points[m_input.mesh.edges[edge].from]));
    }
    std::sort(points.begin(), points.end(),
              [](const Point2d& one, const Point2d& other) { return one.x < other.x; });
    const double margin = clipMarginOf(m_tolerance);
    for (std::size_t point = 0; point < points.size(); ++point) {
        for (std::size_t next = point + 1; next < points.size() && points[next].x - points[point].x <= margin;
             ++next) {
            if (std::abs(points[next].y - points[point].y) <= margin)
                return false;
        }
    }
    return true;
}

void PlaneCombiner::addMadeLoop(const std::vector<MadeEdge>& loop)
{
    const int first = m_result.edgeCount();
    for (const MadeEdge& edge : loop)
        m_result.addEdge(edge.meshPoint != kNoPoint ? edge.meshPoint : resultPointOf(*edge.edge), edge.marks);
    m_result.closeLoop(first);
}

/// Adds the one face that the plane makes, where its long holes were cut to the box and its outline stood
/// round it: the outline as it stands, then its holes, each loop starting, and the holes coming, as the whole
/// plane would give them. False, with no face added, where the plane makes another face or one that looks
/// the other way, a run of the border does not splice into its loop, or the order of the whole plane can't
/// be told.
bool PlaneCombiner::addFaceInOutline(const PlanarOverlay& overlay, const PlanarOverlay::CellFilter& looksUp,
                                     const PlanarOverlay::CellFilter& looksDown)
{
    if (overlay.hasCell(looksDown))
        return false;
    std::vector<OverlayRegion> regions = overlay.regions(looksUp);
    if (regions.size() != 1)
        return false;
    const OverlayRegion& region = regions.front();
    // The region's outline stands for the outline where it runs all along the border, else for a hole.
    const bool isOutlineRound = std::all_of(region.outline.begin(), region.outline.end(), isBorder);
    std::vector<int> exitUses(m_exits.size(), 0);
    if (std::none_of(region.outline.begin(), region.outline.end(), isBorder) ||
        (!isOutlineRound && !isSpliceable(region.outline, exitUses)) ||
        std::any_of(exitUses.begin(), exitUses.end(), [](int uses) { return uses != 1; }))
        return false;

    const std::optional<std::unordered_map<int, int>> wholePlaces = placesInWholePlane();
    if (!wholePlaces)
        return false;
    const std::unordered_map<int, int>& places = *wholePlaces;
    std::vector<MadeEdge> outline = madeEdgesOfLoop(m_outlineRound->loop);
    if (!startAsWholePlane(outline, places))
        return false;
    MadeHoles holes;
    const auto addHole = [&](std::vector<MadeEdge> hole) {
        const std::optional<std::pair<int, int>> order = startAsWholePlane(hole, places);
        if (order)
            holes.emplace_back(*order, std::move(hole));
        return order.has_value();
    };
    if (!isOutlineRound && !addHole(madeEdgesOf(region.outline)))
        return false;
    for (const OverlayLoop& hole : region.holes) {
        if (!addHole(madeEdgesOf(hole)))
            return false;
    }
    for (const int hole : m_clearHoles) {
        if (!addHole(madeEdgesOfLoop(hole)))
            return false;
    }
    std::sort(holes.begin(), holes.end(),
              [](const auto& one, const auto& other) { return one.first < other.first; });
    if (std::adjacent_find(holes.begin(), holes.end(), [](const auto& one, const auto& other) {
            return one.first == other.first;
        }) != holes.end())
        return false;

    m_result.faces.push_back(m_input.mesh.faces[m_outlineRound->face]);
    m_result.faces.back().plane = m_plane;
    addMadeLoop(outline);
    for (const auto& hole : holes)
        addMadeLoop(hole.second);
    return true;
}

} // namespace Polykern
