// The long loop of a body's face, overlaid only where it comes near the tool and the other members.

#include "detail/PlaneCombiner.h"

#include "PolykernFaults.h"
#include "detail/PlaneSlice.h"

#include <algorithm>
#include <cmath>

namespace Polykern {
namespace {

/// How far the box that a long loop is cut to lies out from the tool and the other members, in tolerances:
/// beyond all that noding and clustering reach, so that the overlay comes out the same within it.
constexpr double kClipMarginFactor = 1024.0;

/// How near the box's border a loop may pass, as a share of that margin, but where it crosses it clearly.
constexpr double kClipClearanceShare = 1.0 / 16.0;

/// How near, in tolerances, a section's cut of the border must lie to another cut to be taken for the same
/// point: as near as rounding puts two cuts of one line.
constexpr double kSamePointShare = 1e-3;

void addTimes(OverlayWeights& sum, const OverlayWeights& weights, int times)
{
    for (std::size_t channel = 0; channel < sum.size(); ++channel)
        sum[channel] += times * weights[channel];
}

bool isZero(const OverlayWeights& weights)
{
    return std::all_of(weights.begin(), weights.end(), [](int weight) { return weight == 0; });
}

} // namespace

/// Adds the members, where `clips` the long loops of the body's among them cut to the box round the tool
/// and the others. Where their faces look different ways, so that they may cover each other, or a loop
/// can't be cut cleanly, all go in whole.
void PlaneCombiner::addMembers(std::span<const int> members, bool clips)
{
    for (std::size_t member = 0; member < members.size(); ++member) {
        addMember(members[member], clips);
        // The members after a face whose loops wait go in after them, as they would come.
        if (m_outlineRound) {
            m_membersAfterHolder = members.subspan(member + 1);
            break;
        }
    }
    if (m_longLoops.empty()) {
        if (!m_outlineRound)
            return;
        forgetPoints();
        for (const int face : members)
            addMember(face, false);
        return;
    }
    if (addClippedLoops())
        return;
    forgetPoints();
    for (const int face : members)
        addMember(face, false);
}

FlatBox clipBoxOf(const BooleanOperands& input, std::span<const int> members, const Plane& plane,
                  const PlaneFrame& frame, double reach, double tolerance, int faceLeftOut)
{
    FlatBox box;
    for (const int face : members) {
        const BooleanOperands::FaceInfo& info = input.faces[face];
        if (face == faceLeftOut)
            continue;
        for (int loop = info.firstLoop; loop < info.endLoop; ++loop) {
            const BooleanOperands::LoopInfo& loopInfo = input.loops[loop];
            if (isLongLoopOfBody(info, loopInfo))
                continue;
            for (int edge = loopInfo.firstEdge; edge < loopInfo.endEdge; ++edge)
                box.add(frame.flatten(input.mesh.points[input.mesh.edges[edge].from]));
        }
    }
    const BooleanOperands::Operand& tool = input.operands[BooleanOperands::kTool];
    for (int edge = tool.firstEdge; edge < tool.endEdge; ++edge) {
        const std::vector<Point3d>& points = input.mesh.points;
        addSliceOf(box, points[input.mesh.edges[edge].from], points[input.mesh.endOf(edge)], plane, frame,
                   reach);
    }
    box.widen(kClipMarginFactor * tolerance);
    return box;
}

/// Round all that may change the body's faces in the plane: the tool, and the members but the long loops
/// and a face whose loops were set aside. Where the plane's sections were picked for a box, that one.
FlatBox PlaneCombiner::boxToClipTo() const
{
    if (isCutAsTold())
        return *m_planeSections->cutBox;
    const int faceLeftOut = m_outlineRound ? m_outlineRound->face : -1;
    return clipBoxOf(m_input, m_members, m_plane, m_frame, m_reach, m_tolerance, faceLeftOut);
}

/// Whether the plane's sections were picked for a box round the tool, so that they must be cut to it.
bool PlaneCombiner::isCutAsTold() const
{
    return m_planeSections && m_planeSections->cutBox;
}

/// Begins the border of `box`, counting the windings at its low corner along the ray that the plane was
/// told, else along x.
void PlaneCombiner::startClip(const FlatBox& box)
{
    Point2d direction{1.0, 0.0};
    if (isCutAsTold()) {
        const Vector3d& along = m_planeSections->countingDirection;
        direction = Point2d{along % m_frame.xAxis, along % m_frame.yAxis};
    }
    m_clip = Clip{box, clearance(), cornerStopsOf(box), {}, direction};
}

double clipMarginOf(double tolerance)
{
    return kClipMarginFactor * tolerance;
}

double clipClearanceOf(double tolerance)
{
    return kClipClearanceShare * kClipMarginFactor * tolerance;
}

double PlaneCombiner::clearance() const
{
    return clipClearanceOf(m_tolerance);
}

/// Whether the face of the long loop looks along the plane's normal.
bool PlaneCombiner::looksAlong(const LongLoop& loop) const
{
    return m_input.mesh.faces[loop.face].plane.normal % m_plane.normal > 0.0;
}

/// The long loop cut to `box`; nothing where it does not cross the box's border cleanly, as where the ball
/// round it lies within the box or clear of it.
std::optional<ClippedLoop> PlaneCombiner::clippedLoop(const LongLoop& loop, const FlatBox& box)
{
    ClippedLoop cut;
    if (clipLoop(loop, box, cut) != LoopAtBox::cut)
        return std::nullopt;
    return cut;
}

/// Cuts the long loop to `box` into `cut`, where it crosses the box's border cleanly or runs round it. The
/// blocks of its half-edges that lie well beyond the box and clear of the ray that counts its winding are
/// passed over, their corners unmeasured.
PlaneCombiner::LoopAtBox PlaneCombiner::clipLoop(const LongLoop& loop, const FlatBox& box, ClippedLoop& cut)
{
    const BooleanOperands::LoopInfo& info = m_input.loops[loop.loop];
    FlatBox round;
    round.add(m_frame.flatten(info.ball.center));
    round.widen(info.ball.radius);
    if (box.holds(round.low) && box.holds(round.high))
        return LoopAtBox::unclear;
    if (!box.overlaps(round))
        return LoopAtBox::clear;
    const auto cornerOf = [&](int edge) {
        return m_frame.flatten(m_input.mesh.points[m_input.mesh.edges[edge].from]);
    };
    const EdgeBlocks& blocks = m_trees.blocksOf(loop.loop);
    LoopClipper clipper(box, clearance());
    // A box in the plane round a box in space lies round the boxes within it as well, by far more than the
    // rounding of the two, with the slack of a box round others; the clipper passes by any box within one
    // that it passes by.
    const auto isPassed = [&](const CentredBox& around, const auto&) {
        return clipper.passesBy(flatBoxRound(around));
    };
    bool isClean = true;
    blocks.forEachBlockNotPassed(isPassed, [&](int block) {
        const EdgeStretch stretch = blocks.stretchOf(block);
        Point2d start = cornerOf(stretch.first);
        for (int edge = stretch.first; isClean && edge < stretch.end; ++edge) {
            const Point2d end = cornerOf(edge + 1 < info.endEdge ? edge + 1 : info.firstEdge);
            isClean = clipper.add(edge - info.firstEdge, start, end);
            start = end;
        }
    });
    if (!isClean)
        return LoopAtBox::unclear;
    if (std::optional<ClippedLoop> clipped = clipper.finish()) {
        cut = std::move(*clipped);
        return LoopAtBox::cut;
    }
    // Crossing nothing and winding about nothing, the loop lies all within the box or all clear of it.
    return box.holds(cornerOf(info.firstEdge)) ? LoopAtBox::unclear : LoopAtBox::clear;
}

/// A box in the plane's frame round all that `box`, in space, holds, with room for rounding.
FlatBox PlaneCombiner::flatBoxRound(const CentredBox& box) const
{
    const Point2d middle = m_frame.flatten(Point3d() + box.middle);
    const auto spreadAlong = [&](const Vector3d& axis) {
        return std::abs(box.half.x * axis.x) + std::abs(box.half.y * axis.y) + std::abs(box.half.z * axis.z) +
               box.slack + m_tolerance;
    };
    const Point2d spread{spreadAlong(m_frame.xAxis), spreadAlong(m_frame.yAxis)};
    FlatBox round;
    round.add(middle - spread);
    round.add(middle + spread);
    return round;
}

/// Adds the spans of the long loops within the box round all else and the border of that box where the
/// loops wind about it, and notes where each loop leaves the box and comes back. False, with nothing added,
/// where the loops' faces look different ways or a loop does not cross the box's border cleanly.
bool PlaneCombiner::addClippedLoops()
{
    const bool isAlong = looksAlong(m_longLoops.front());
    if (std::any_of(m_longLoops.begin(), m_longLoops.end(),
                    [&](const LongLoop& loop) { return looksAlong(loop) != isAlong; }))
        return false;
    FlatBox box = boxToClipTo();
    if (m_outlineRound && !(areHolderPointsApart() && fitBoxToHolder(box)))
        return false;
    std::vector<ClippedLoop> clipped;
    for (const LongLoop& loop : m_longLoops) {
        std::optional<ClippedLoop> cut = clippedLoop(loop, box);
        if (!cut)
            return false;
        clipped.push_back(std::move(*cut));
    }
    // A loop round the box is taken whole by the face that the border bounds. Only one loop of a face
    // that looks along the plane is so taken: the box lies within that face, and the face's loop runs as
    // the border does.
    const auto isRound = [](const ClippedLoop& loop) { return loop.cuts.empty(); };
    std::optional<int> outlineWinding;
    if (m_outlineRound) {
        // The outline runs round the box, and each long hole left crosses its border.
        outlineWinding = outlineRoundWinding(box);
        if (!outlineWinding || std::any_of(clipped.begin(), clipped.end(), isRound))
            return false;
    } else if (std::any_of(clipped.begin(), clipped.end(), isRound)) {
        if (clipped.size() != 1 || !isAlong || faults::takesFallback(faults::Fallback::loopRoundTaken))
            return false;
        m_loopRound = m_longLoops.front();
    }
    startClip(box);
    if (outlineWinding)
        addTimes(m_clip->windings, m_outlineRound->weights, *outlineWinding);
    for (std::size_t loop = 0; loop < clipped.size(); ++loop) {
        addTimes(m_clip->windings, m_longLoops[loop].weights, clipped[loop].windingAtCorner);
        if (!m_outlineRound)
            addSpans(m_longLoops[loop], clipped[loop], m_clip->stops);
    }
    if (m_outlineRound && !addHolderAndAfter(clipped))
        return false;
    m_longLoops.clear();
    return true;
}

/// Cuts the sections to the box too and puts its border after the members; false where the sections
/// don't cross the border cleanly.
bool PlaneCombiner::finishClip(int farWinding)
{
    Clip& clip = *m_clip;
    if (!clipSections(clip, farWinding))
        return false;
    std::vector<OverlaySegment> sections(m_overlay.segments.begin() + m_overlay.focus.end,
                                         m_overlay.segments.end());
    m_overlay.segments.resize(m_overlay.focus.end);
    addBorder(std::move(clip.stops), clip.windings);
    m_overlay.focus.end = static_cast<int>(m_overlay.segments.size());
    m_overlay.segments.insert(m_overlay.segments.end(), sections.begin(), sections.end());
    return true;
}

/// Cuts the sections to the box, adding where they cross its border to its stops and how they wind about
/// its low corner, with `farWinding` for the faces that the plane leaves out, to its windings. False where
/// a section passes too near the border or the low corner, or ends too near the line along which the
/// windings are counted from there.
bool PlaneCombiner::clipSections(Clip& clip, int farWinding)
{
    if (faults::takesFallback(isCutAsTold() ? faults::Fallback::cutSections
                                            : faults::Fallback::clippedSections))
        return false;
    addTimes(clip.windings, bodySectionWeights(farWinding), 1);
    std::vector<OverlaySegment> kept;
    const Point2d& corner = clip.box.low;
    const Point2d& along = clip.countingDirection;
    // Where the ray from the corner runs along x.
    const auto onRay = [&](const Point2d& point) {
        const Point2d offset = point - corner;
        return Point2d{offset % along, along.cross(offset)};
    };
    const auto isNearCountingLine = [&](const Point2d& point) {
        const Point2d local = onRay(point);
        return std::abs(local.y) <= clip.clearance && local.x >= -clip.clearance;
    };
    for (auto segment = m_overlay.segments.begin() + m_overlay.focus.end; segment != m_overlay.segments.end();
         ++segment) {
        const Point2d start = m_overlay.points[segment->from];
        const Point2d end = m_overlay.points[segment->to];
        const std::optional<SegmentClip> cut = clipSegment(start, end, clip.box, clip.clearance);
        if (!cut || isNearCountingLine(start) || isNearCountingLine(end))
            return false;
        // Cut, a section would meet what lies within at other points than the whole plane gives.
        if (m_outlineRound && (cut->entry || cut->exit))
            return false;
        addTimes(clip.windings, segment->weights, windingStepAlongX(onRay(start), onRay(end), Point2d{}));
        if (!cut->meetsBox)
            continue;
        OverlaySegment piece = *segment;
        OverlayWeights entering{};
        addTimes(entering, segment->weights, -1);
        const std::optional<int> from = cut->entry ? cutPointFor(*cut->entry, entering, clip) : piece.from;
        const std::optional<int> to = cut->exit ? cutPointFor(*cut->exit, segment->weights, clip) : piece.to;
        if (!from || !to)
            return false;
        piece.from = *from;
        piece.to = *to;
        kept.push_back(piece);
    }
    m_overlay.segments.resize(m_overlay.focus.end);
    m_overlay.segments.insert(m_overlay.segments.end(), kept.begin(), kept.end());
    return true;
}

/// The overlay's point for a cut of a section, where the border's windings change by `change`: that of a
/// cut already made where it lies at the same point, as where the section runs along an edge of a long
/// loop. Nothing where it lies near another cut but not at its point.
std::optional<int> PlaneCombiner::cutPointFor(const LoopCut& cut, const OverlayWeights& change, Clip& clip)
{
    if (faults::takesFallback(faults::Fallback::cutBesideAnother))
        return std::nullopt;
    for (BorderStop& stop : clip.stops) {
        if (std::abs(stop.around - cut.around) > clip.clearance)
            continue;
        const Point2d offset = m_overlay.points[stop.point] - cut.point;
        if (std::sqrt(offset.lengthSquared()) > kSamePointShare * m_tolerance)
            return std::nullopt;
        addTimes(stop.change, change, 1);
        return stop.point;
    }
    const int point = addPoint(m_frame.lift(cut.point), kNoPoint);
    clip.stops.push_back({cut.around, point, change});
    return point;
}

/// The corners of the box as stops on its border.
std::vector<PlaneCombiner::BorderStop> PlaneCombiner::cornerStopsOf(const FlatBox& box)
{
    std::vector<BorderStop> stops;
    const std::vector<double> around = cornersAround(box);
    const std::vector<Point2d> corners = cornersOf(box);
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        stops.push_back({around[corner], addPoint(m_frame.lift(corners[corner]), kNoPoint), {}});
    return stops;
}

/// Adds the spans of one loop cut to the box, notes its exits and adds its cuts to `stops`.
void PlaneCombiner::addSpans(const LongLoop& loop, const ClippedLoop& clipped, std::vector<BorderStop>& stops)
{
    const BooleanOperands::LoopInfo& info = m_input.loops[loop.loop];
    std::vector<int> cutPoints;
    for (const LoopCut& cut : clipped.cuts) {
        const int edge = info.firstEdge + cut.edge;
        const Point3d& start = m_input.mesh.points[m_input.mesh.edges[edge].from];
        const Point3d& end = m_input.mesh.points[m_input.mesh.endOf(edge)];
        cutPoints.push_back(addPoint(start + (end - start) * cut.share, kNoPoint));
        OverlayWeights change{};
        addTimes(change, loop.weights, cut.isExit ? 1 : -1);
        stops.push_back({cut.around, cutPoints.back(), change});
    }
    for (const LoopSpan& span : clipped.spans) {
        const int edge = info.firstEdge + span.edge;
        const int from = span.fromCut ? cutPoints[*span.fromCut] : pointFor(m_input.mesh.edges[edge].from);
        const int to = span.toCut ? cutPoints[*span.toCut] : pointFor(m_input.mesh.endOf(edge));
        m_overlay.segments.push_back({from, to, loop.weights, edge});
    }
    const std::vector<LoopCut>& cuts = clipped.cuts;
    for (std::size_t cut = 0; cut < cuts.size(); ++cut) {
        const std::size_t next = (cut + 1) % cuts.size();
        if (cuts[cut].isExit) {
            m_exits.push_back({loop.loop, cutPoints[cut], info.firstEdge + cuts[cut].edge, cutPoints[next],
                               info.firstEdge + cuts[next].edge});
        }
    }
}

/// The border of the box, counter-clockwise from its low corner, in runs between the stops, each weighted
/// as the loops wind about it, starting from `windings` at the low corner: inside the box the overlay's
/// windings are then the loops' own, and outside they are none. Where a loop leaves the box, its winding
/// about the border ahead grows by one; where it comes back, it falls by one.
void PlaneCombiner::addBorder(std::vector<BorderStop> stops, OverlayWeights windings)
{
    std::stable_sort(stops.begin(), stops.end(), [](const BorderStop& one, const BorderStop& other) {
        return one.around < other.around;
    });
    for (std::size_t stop = 0; stop < stops.size(); ++stop) {
        addTimes(windings, stops[stop].change, 1);
        if (!isZero(windings)) {
            m_overlay.segments.push_back(
                {stops[stop].point, stops[(stop + 1) % stops.size()].point, windings, kBorderTag});
        }
    }
}

/// The loop's exit whose cut lies at `point` of the overlay; nothing where none does.
std::optional<int> PlaneCombiner::exitAt(int point) const
{
    const auto exit = std::find_if(m_exits.begin(), m_exits.end(), [point](const LoopExit& candidate) {
        return candidate.exitPoint == point;
    });
    if (exit == m_exits.end() || faults::takesFallback(faults::Fallback::exitOfBorderRun))
        return std::nullopt;
    return static_cast<int>(exit - m_exits.begin());
}

/// Whether each run of a border along the box comes, as the cut loop left it, from a span that leaves the
/// box at its start and goes on to the span by which the loop comes back; counts the exits so used. Asked
/// only of a plane whose loops were cut to the box.
bool PlaneCombiner::isSpliceable(const OverlayLoop& loop, std::vector<int>& exitUses) const
{
    const int count = static_cast<int>(loop.size());
    if (count > 0 && std::all_of(loop.begin(), loop.end(), isBorder))
        return false;
    for (int edge = 0; edge < count; ++edge) {
        const OverlayEdge& before = loop[(edge + count - 1) % count];
        if (!isBorder(loop[edge]) || isBorder(before))
            continue;
        const std::optional<int> exit = exitAt(loop[edge].pointIndex);
        if (!exit || before.tag != m_exits[*exit].exitEdge)
            return false;
        int after = edge;
        while (isBorder(loop[after % count]))
            ++after;
        const OverlayEdge& back = loop[after % count];
        if (back.pointIndex != m_exits[*exit].entryPoint || back.tag != m_exits[*exit].entryEdge)
            return false;
        ++exitUses[*exit];
    }
    return true;
}

/// Adds a loop of the result that runs along the box's border, with the runs of the long loop that the
/// overlay was not given in place of those stretches: the loop as it stands outside the box.
void PlaneCombiner::addSplicedLoop(const OverlayLoop& loop, bool allowsChords)
{
    const int count = static_cast<int>(loop.size());
    int start = 0;
    while (isBorder(loop[start]) || !isBorder(loop[(start + count - 1) % count]))
        ++start;
    const std::vector<Mesh::HalfEdge>& edges = m_input.mesh.edges;
    const int first = m_result.edgeCount();
    for (int step = 0; step < count; ++step) {
        const OverlayEdge& edge = loop[(start + step) % count];
        if (isBorder(edge))
            continue;
        const bool comesBack = isBorder(loop[(start + step + count - 1) % count]);
        const EdgeMarks* marks = edge.tag == kNoOverlayTag ? nullptr : edges[edge.tag].marks;
        m_result.addEdge(comesBack ? edges[edge.tag].from : resultPointOf(edge), marks);
        const OverlayEdge& next = loop[(start + step + 1) % count];
        // `isSpliceable` found an exit where each run of the border begins.
        if (const std::optional<int> exit = isBorder(next) ? exitAt(next.pointIndex) : std::nullopt)
            addOutsideRun(m_exits[*exit], allowsChords);
    }
    m_result.closeLoop(first);
}

/// Whether the region is the face that takes the long loop round the box: its outline runs all along the
/// border, and it looks as the loop's face does. Counts the uses of that loop.
bool PlaneCombiner::takesLoopRound(const OverlayRegion& region, bool looksUp, int& uses) const
{
    if (region.outline.empty() || !std::all_of(region.outline.begin(), region.outline.end(), isBorder))
        return false;
    ++uses;
    return looksUp;
}

/// Adds the long loop round the box, as it stands, in place of the border, half-edge by half-edge: a chord
/// made early stands for a run between two exits.
void PlaneCombiner::addLoopRound()
{
    const BooleanOperands::LoopInfo& info = m_input.loops[m_loopRound->loop];
    const int first = m_result.edgeCount();
    addOutsideSpan(m_loopRound->loop, info.firstEdge, info.endEdge, false);
    m_result.closeLoop(first);
}

} // namespace Polykern
