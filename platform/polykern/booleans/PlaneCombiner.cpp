#include "detail/PlaneCombiner.h"

#include "PolykernFaults.h"
#include "detail/FlatBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace Polykern {
namespace {

/// How much the areas of the members of the two operands may differ, relative to the larger, for each to be
/// taken to cover the other before the overlay tells.
constexpr double kRelativeAreaDifference = 1e-6;

/// A loop with many half-edges is sectioned only in planes of the other operand's faces, and files its
/// half-edges in a tree only where that operand has more faces than this: the tree costs some hundred
/// instructions a half-edge to make, about what a hundred planes pay to measure its blocks' boxes, and
/// along a loop that winds to and fro, as a toothed outline does, a plane meets many of its nodes. Elsewhere
/// it files them in blocks, made in one walk.
constexpr int kFacesForLoopTrees = 128;

/// By operand: whether its long loops are sectioned through a tree.
std::array<bool, 2> filesLongLoops(const BooleanOperands& input)
{
    const auto hasManyFaces = [&](int operand) {
        return input.operands[operand].endFace - input.operands[operand].firstFace > kFacesForLoopTrees;
    };
    std::array<bool, 2> files{};
    files[BooleanOperands::kBody] = hasManyFaces(BooleanOperands::kTool);
    files[BooleanOperands::kTool] = hasManyFaces(BooleanOperands::kBody);
    return files;
}

using namespace overlayChannels;

/// Whether an operand has material just below and just above a cell.
struct Sides
{
    bool below;
    bool above;
};

Sides sidesOf(const OverlayWeights& windings, int operand)
{
    const int cover = windings[kCover + operand];
    if (cover != 0)
        return {cover > 0, cover < 0};
    const bool isInside = windings[kSection + operand] > 0;
    return {isInside, isInside};
}

/// 1 where a face looks up, -1 where one looks down, and 0 where there is none.
int facingOf(const Sides& sides)
{
    return static_cast<int>(sides.below) - static_cast<int>(sides.above);
}

int facingOfResult(BooleanKind kind, const OverlayWeights& windings)
{
    const Sides body = sidesOf(windings, BooleanOperands::kBody);
    const Sides tool = sidesOf(windings, BooleanOperands::kTool);
    return facingOf({isInResult(kind, body.below, tool.below), isInResult(kind, body.above, tool.above)});
}

/// The overlay's points of the operands' in `tables`, once they have room for all of them.
std::span<int> overlayPointsWithRoom(PlanePointTables& tables, const BooleanOperands& input)
{
    tables.makeRoomFor(input.mesh.points.size());
    return tables.overlayPoints();
}

} // namespace

PlaneCombiner::PlaneCombiner(const BooleanOperands& input, BooleanKind kind, double tolerance, Mesh& result,
                             PlanePointTables& points, const PlaneSections* sections,
                             EarlyChords* earlyChords)
    : m_input(input), m_kind(kind), m_tolerance(tolerance), m_result(result), m_sections(sections),
      m_earlyChords(earlyChords), m_frame(m_plane, Point3d()),
      m_overlayPoints(overlayPointsWithRoom(points, input)), m_heights(points.heights()),
      m_heightPlanes(points.heightPlanes()), m_pointTables(points), m_loops(input.loops.size()),
      m_filesLongLoops(filesLongLoops(input)), m_trees(input)
{
    std::iota(m_loops.begin(), m_loops.end(), 0);
}

bool PlaneCombiner::combine(std::span<const int> members, FaceTrees& faceTrees)
{
    if (const std::optional<bool> isChanged = combineOnce(members, faceTrees, true))
        return *isChanged;
    return *combineOnce(members, faceTrees, false);
}

/// `combine`, where `clips` lets the long loops of the body's members be cut to a box round the tool and
/// the other members. Nothing where the sections don't cross that box's border cleanly, or the faces can't
/// be put together from the overlay's borders and the runs of those loops that it was not given.
std::optional<bool> PlaneCombiner::combineOnce(std::span<const int> members, FaceTrees& faceTrees, bool clips)
{
    m_sectionsNearClip = true;
    const std::optional<bool> isChanged = combineOnceAs(members, faceTrees, clips);
    if (!std::exchange(m_isLeavingOutUnsure, false))
        return isChanged;
    m_sectionsNearClip = false;
    return combineOnceAs(members, faceTrees, clips);
}

/// `combineOnce`, where the sections of long loops may leave out their crossings far from the box they are
/// cut to. Where that might change what the plane gives, nothing, with `m_isLeavingOutUnsure` set.
std::optional<bool> PlaneCombiner::combineOnceAs(std::span<const int> members, FaceTrees& faceTrees,
                                                 bool clips)
{
    m_leftOutCrossings = false;
    m_isLeavingOutUnsure = false;
    const Face& seed = *m_input.faces[members.front()].face;
    m_members = members;
    m_plane = seed.plane();
    m_reach = reachOfPlane(m_input, members.front(), m_plane, m_tolerance);
    m_planeCount = m_pointTables.nextPlane();
    m_frame = PlaneFrame(m_plane, seed.edgeLoop()->point());
    m_planeSections = m_sections ? m_sections->find(m_input.faces[members.front()]) : nullptr;

    std::array<bool, 2> hasMembers{};
    for (const int face : members)
        hasMembers[m_input.faces[face].operand] = true;
    // As where a body meets a copy of itself, the sections of the other operand's faces need not be found.
    const bool mayCover =
        hasMembers[BooleanOperands::kBody] && hasMembers[BooleanOperands::kTool] && haveEqualAreas(members);
    addMembers(members, clips && !mayCover);
    // The result's faces in the plane lie on the members.
    m_overlay.focus = {0, static_cast<int>(m_overlay.segments.size())};
    if (mayCover) {
        if (const std::optional<bool> isChanged = combineCoveringMembers()) {
            forgetPoints();
            return *isChanged;
        }
    }
    if (!m_clip && isCutAsTold())
        startClip(boxToClipTo());
    int farWinding = 0;
    for (const int operand : {BooleanOperands::kBody, BooleanOperands::kTool}) {
        if (hasMembers[1 - operand]) {
            faceTrees.facesNear(operand, m_plane, m_reach, m_nearFaces);
            if (operand == BooleanOperands::kBody && m_sections)
                farWinding = keepSectionedFaces();
            addSection(m_nearFaces);
        }
    }
    // Crossings left out could have changed only the order of crossings at one place along a section.
    if (m_isLeavingOutUnsure && m_leftOutCrossings) {
        forgetPoints();
        return std::nullopt;
    }
    m_isLeavingOutUnsure = false;
    if (m_clip && !finishClip(farWinding)) {
        // The sections were picked for the box: the plane can't be overlaid whole.
        if (isCutAsTold())
            throw eInconsistentGeometry;
        forgetPoints();
        return std::nullopt;
    }

    PlanarOverlay overlay(std::move(m_overlay), m_tolerance);
    const std::optional<bool> isChanged = addFaces(overlay);
    m_overlay = std::move(overlay).releaseInput();
    forgetPoints();
    return isChanged;
}

/// Adds the result's faces from the overlay, and returns whether they differ from the body's own. Where
/// long loops were cut to a box, the faces are added only once every run of a border along it is known to
/// be spliced into its loop; nothing, with no face added, where one is not.
std::optional<bool> PlaneCombiner::addFaces(const PlanarOverlay& overlay)
{
    const bool isAdded = m_outlineRound ? addFaceInOutlineRound(overlay) : addSplicedFaces(overlay);
    if (!isAdded)
        return std::nullopt;
    return overlay.hasCell([&](const OverlayWeights& cell) {
        return facingOfResult(m_kind, cell) != facingOf(sidesOf(cell, BooleanOperands::kBody));
    });
}

bool PlaneCombiner::addFaceInOutlineRound(const PlanarOverlay& overlay)
{
    const auto looksUp = [&](const OverlayWeights& cell) { return facingOfResult(m_kind, cell) > 0; };
    const auto looksDown = [&](const OverlayWeights& cell) { return facingOfResult(m_kind, cell) < 0; };
    return addFaceInOutline(overlay, looksUp, looksDown);
}

bool PlaneCombiner::addSplicedFaces(const PlanarOverlay& overlay)
{
    std::vector<std::pair<OverlayRegion, bool>> faces;
    std::vector<int> exitUses(m_exits.size(), 0);
    int loopRoundUses = 0;
    std::size_t roundFace = 0;
    for (const int facing : {1, -1}) {
        const auto isFace = [&](const OverlayWeights& cell) {
            return facingOfResult(m_kind, cell) == facing;
        };
        if (!overlay.hasCell(isFace))
            continue;
        for (OverlayRegion& region : overlay.regions(isFace)) {
            if (m_exits.empty() && !m_loopRound) {
                addFace(region, facing > 0);
                continue;
            }
            const auto isSpliced = [&](const OverlayLoop& loop) { return isSpliceable(loop, exitUses); };
            const bool isRound = m_loopRound && takesLoopRound(region, facing > 0, loopRoundUses);
            if ((!isRound && !isSpliced(region.outline)) ||
                !std::all_of(region.holes.begin(), region.holes.end(), isSpliced))
                return false;
            if (isRound)
                roundFace = faces.size();
            faces.emplace_back(std::move(region), facing > 0);
        }
    }
    // Overlaid whole, the loop of the plane's first member would give the first face that it bounds.
    if (m_loopRound && m_loopRound->face == m_members.front() && roundFace < faces.size())
        std::rotate(faces.begin(), faces.begin() + static_cast<std::ptrdiff_t>(roundFace),
                    faces.begin() + static_cast<std::ptrdiff_t>(roundFace) + 1);
    if (std::any_of(exitUses.begin(), exitUses.end(), [](int uses) { return uses != 1; }) ||
        (m_loopRound && loopRoundUses != 1))
        return false;
    for (const auto& [region, looksUp] : faces)
        addFace(region, looksUp);
    return true;
}

/// Whether the members of the body and those of the tool have the same area, as where each covers the
/// other.
bool PlaneCombiner::haveEqualAreas(std::span<const int> members) const
{
    std::array<double, 2> areas{};
    for (const int face : members)
        areas[m_input.faces[face].operand] += m_input.faces[face].area;
    const auto [body, tool] = areas;
    return std::abs(body - tool) <= kRelativeAreaDifference * std::max(body, tool);
}

/// What `combine` answers, from the members alone, where the members of each operand cover all that those
/// of the other cover and the result has no face in the plane: the sections then decide nothing, as they
/// only tell the sides of an operand where it has no face. Nothing where either may not hold. Where the
/// overlay refuses the members, the attempt fails, as wherever a plane's overlay refuses its segments.
std::optional<bool> PlaneCombiner::combineCoveringMembers() const
{
    const PlanarOverlay overlay(m_overlay, m_tolerance);
    // Faces of one operand that look opposite ways cancel in its cover, but never in its source.
    const auto lacksCover = [](const OverlayWeights& cell) {
        const bool isOnMember =
            cell[kCover] != 0 || cell[kCover + 1] != 0 || cell[kSource] != 0 || cell[kSource + 1] != 0;
        return isOnMember && (cell[kCover] == 0 || cell[kCover + 1] == 0);
    };
    const auto isFace = [&](const OverlayWeights& cell) { return facingOfResult(m_kind, cell) != 0; };
    if (overlay.hasCell(lacksCover) || overlay.hasCell(isFace))
        return std::nullopt;
    return overlay.hasCell([&](const OverlayWeights& cell) {
        return facingOfResult(m_kind, cell) != facingOf(sidesOf(cell, BooleanOperands::kBody));
    });
}

void PlaneCombiner::forgetPoints()
{
    m_longLoops.clear();
    m_exits.clear();
    m_loopRound.reset();
    m_outlineRound.reset();
    m_membersAfterHolder = {};
    m_shortHoles.clear();
    m_shortHolesTaken.clear();
    m_clearHoles.clear();
    m_clip.reset();
    forgetOverlayPoints();
    m_places.clear();
    m_overlay.points.clear();
    m_overlay.segments.clear();
    m_overlay.apartLoops.clear();
    m_overlay.focus = {};
}

/// Clears the operands' points that the overlay has, and the result's points of the overlay's.
void PlaneCombiner::forgetOverlayPoints() noexcept
{
    for (const int point : m_resultPoints) {
        if (point != kNoPoint && point < std::ssize(m_overlayPoints))
            m_overlayPoints[point] = kNoPoint;
    }
    m_resultPoints.clear();
}

/// A new point of the overlay. One that the result lacks is added to it only when a face comes to use it.
int PlaneCombiner::addPoint(const Point3d& place, int resultPoint)
{
    m_places.push_back(place);
    m_resultPoints.push_back(resultPoint);
    return m_overlay.addPoint(m_frame.flatten(place));
}

/// The overlay's point for a vertex of an operand.
int PlaneCombiner::pointFor(int meshPoint)
{
    if (m_overlayPoints[meshPoint] == kNoPoint)
        m_overlayPoints[meshPoint] = addPoint(m_input.mesh.points[meshPoint], meshPoint);
    return m_overlayPoints[meshPoint];
}

/// The loops of a face with holes may be set apart from the rest, as most of them lie far from the other
/// operand's faces. The body's loops with many half-edges wait, where `defersLongLoops`, to be cut to what
/// lies near all else.
void PlaneCombiner::addMember(int face, bool defersLongLoops)
{
    const BooleanOperands::FaceInfo& info = m_input.faces[face];
    OverlayWeights weights{};
    weights[kCover + info.operand] = 1;
    weights[kSource + info.operand] = face + 1;
    if (defersLongLoops && !m_outlineRound && defersOutline(info)) {
        deferHolder(face, weights);
        return;
    }
    const bool hasHoles = info.endLoop - info.firstLoop > 1;
    for (int loop = info.firstLoop; loop < info.endLoop; ++loop) {
        const BooleanOperands::LoopInfo& loopInfo = m_input.loops[loop];
        if (defersLongLoops && isLongLoopOfBody(info, loopInfo)) {
            m_longLoops.push_back({face, loop, weights});
            continue;
        }
        const int first = static_cast<int>(m_overlay.segments.size());
        for (int edge = loopInfo.firstEdge; edge < loopInfo.endEdge; ++edge) {
            m_overlay.segments.push_back(
                {pointFor(m_input.mesh.edges[edge].from), pointFor(m_input.mesh.endOf(edge)), weights, edge});
        }
        if (hasHoles)
            m_overlay.apartLoops.push_back({first, static_cast<int>(m_overlay.segments.size())});
    }
}

/// Keeps in `m_nearFaces` the body's faces that the plane sections, and returns how far the sections of the
/// others wind about the low corner of the box that the sections are cut to. Throws where none were picked
/// for the plane: only a face that was not found near the tool, but is near it in the tool's frame, could
/// seed it in place of the face that did when they were picked.
int PlaneCombiner::keepSectionedFaces()
{
    if (!m_planeSections || faults::takesFallback(faults::Fallback::pickedSections))
        throw eInconsistentGeometry;
    std::erase_if(m_nearFaces, [&](int face) {
        return !m_sections->isSectioned(*m_planeSections, face, m_input.faces[face].face);
    });
    return m_planeSections->farWinding;
}

OverlayWeights PlaneCombiner::bodySectionWeights(int winding)
{
    OverlayWeights weights{};
    weights[kSection + BooleanOperands::kBody] = winding;
    return weights;
}

int PlaneCombiner::resultPointOf(const OverlayEdge& edge)
{
    if (edge.pointIndex >= std::ssize(m_resultPoints))
        m_resultPoints.resize(edge.pointIndex + 1, kNoPoint);
    int& point = m_resultPoints[edge.pointIndex];
    if (point == kNoPoint) {
        const bool hasPlace = edge.pointIndex < std::ssize(m_places);
        point = m_result.addPoint(hasPlace ? m_places[edge.pointIndex] : m_frame.lift(edge.point));
    }
    return point;
}

/// The face whose colour and surface the region takes: one of the body's if it can.
int PlaneCombiner::sourceOf(const OverlayRegion& region) const
{
    for (const int operand : {BooleanOperands::kBody, BooleanOperands::kTool}) {
        for (const OverlayEdge& edge : region.outline) {
            const int face = std::abs(edge.windings[kSource + operand]) - 1;
            if (std::abs(edge.windings[kCover + operand]) == 1 &&
                std::find(m_members.begin(), m_members.end(), face) != m_members.end())
                return face;
        }
    }
    return m_members.front();
}

/// Where `allowsChords`, the far stretches spliced back in may go in as chords.
void PlaneCombiner::addLoop(const OverlayLoop& loop, bool allowsChords)
{
    if (m_loopRound && std::all_of(loop.begin(), loop.end(), isBorder))
        return addLoopRound();
    if (!m_exits.empty() && std::any_of(loop.begin(), loop.end(), isBorder))
        return addSplicedLoop(loop, allowsChords);
    const int first = m_result.edgeCount();
    for (const OverlayEdge& edge : loop) {
        m_result.addEdge(resultPointOf(edge),
                         edge.tag == kNoOverlayTag ? nullptr : m_input.mesh.edges[edge.tag].marks);
    }
    m_result.closeLoop(first);
}

void PlaneCombiner::addFace(const OverlayRegion& region, bool looksUp)
{
    const int firstEdge = m_result.edgeCount();
    m_result.faces.push_back(m_input.mesh.faces[sourceOf(region)]);
    m_result.faces.back().plane = m_plane;
    // The stitching takes runs of a face with one loop alone as chords, and the face's half-edges must run
    // as those of the body's loop do.
    const bool allowsChords = m_earlyChords && looksUp && region.holes.empty();
    addLoop(region.outline, allowsChords);
    for (const OverlayLoop& hole : region.holes)
        addLoop(hole, false);
    if (!looksUp)
        m_result.reverseLastFace(firstEdge);
}

} // namespace Polykern
