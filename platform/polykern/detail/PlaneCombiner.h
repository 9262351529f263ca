#pragma once

#include "PolykernOverlay.h"
#include "detail/BooleanOperands.h"
#include "detail/BoxTree.h"
#include "detail/EarlyChords.h"
#include "detail/FlatBox.h"
#include "detail/LoopClipping.h"
#include "detail/PlaneFrame.h"
#include "detail/PlanePointTables.h"
#include "detail/PlaneSections.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace Polykern {

/// The channels of a plane's overlay; the tool's follow the body's.
namespace overlayChannels {
inline constexpr int kCover = 0;
inline constexpr int kSource = 2;
inline constexpr int kSection = 4;
} // namespace overlayChannels

inline bool isLongLoopOfBody(const BooleanOperands::FaceInfo& face, const BooleanOperands::LoopInfo& loop)
{
    return face.operand == BooleanOperands::kBody && loop.endEdge - loop.firstEdge > kHalfEdgesOfLongLoop;
}

/// The box, in `frame`, that `plane`, whose members are `members` of `input`, cuts the long loops of the
/// body's members to, and may cut the sections to: round the members' other loops and all of the tool that
/// lies within `reach` of the plane, far enough out that the overlay within comes out as the whole plane
/// gives it with `tolerance`.
/// `faceLeftOut`, a face of the operands, is left out too.
FlatBox clipBoxOf(const BooleanOperands& input, std::span<const int> members, const Plane& plane,
                  const PlaneFrame& frame, double reach, double tolerance, int faceLeftOut = -1);
/// How near the border of that box a section or a long loop may pass, and how near the line along which the
/// windings at its low corner are counted it may end, where the overlay is cut to it with `tolerance`.
double clipClearanceOf(double tolerance);
/// How far out from all it holds that box lies.
double clipMarginOf(double tolerance);

/// Works out the faces that the result of a boolean has in one plane.
///
/// Each operand feeds three channels of a planar overlay. Its *cover* is 1 under its faces that look
/// along the plane's normal and -1 under those that look against it; its *source* is the cover times the
/// face's number; its *section* is positive where it has material just above the plane.
class PlaneCombiner
{
public:
    /// `result` must begin with the points of the operands' mesh. Where the operands hold only some of the
    /// body's faces, `sections` tells which of them each plane sections, and how the others wind, and where
    /// `earlyChords` is given, the far stretches of long loops spliced back into faces of the result that
    /// it allows go in as chords, which it lists.
    /// `points` holds no overlay's point, and holds none again when this goes.
    PlaneCombiner(const BooleanOperands& input, BooleanKind kind, double tolerance, Mesh& result,
                  PlanePointTables& points, const PlaneSections* sections = nullptr,
                  EarlyChords* earlyChords = nullptr);
    PlaneCombiner(const PlaneCombiner&) = delete;
    PlaneCombiner& operator=(const PlaneCombiner&) = delete;
    ~PlaneCombiner() { forgetOverlayPoints(); }

    /// Adds the result's faces in the plane of the first of `members`, which are all the faces that lie
    /// in it. The sections are those of the faces that `faceTrees` finds within `reachOfPlane` of the
    /// plane: the others lie wholly on one side of it and have none. Returns whether the faces differ from
    /// the body's own.
    bool combine(std::span<const int> members, FaceTrees& faceTrees);

private:
    /// Crossings at the same position come in the order of their points.
    struct Crossing
    {
        double position; ///< Along the line in which the face meets the plane.
        int point;       ///< Of the overlay.

        bool operator<(const Crossing& other) const
        {
            return std::tie(position, point) < std::tie(other.position, other.point);
        }
    };

    /// The tag of the segments along the border of the box that long loops are cut to. The other tags are
    /// half-edges of the mesh, and the lowest tag of the segments along an edge is the edge's: an edge that
    /// runs along the border is the border's.
    static constexpr int kBorderTag = -1;

    static bool isBorder(const OverlayEdge& edge) { return edge.tag == kBorderTag; }

    /// No point: of the overlay in `m_overlayPoints`, of the result in `m_resultPoints`, of the mesh for a
    /// point that the overlay makes.
    static constexpr int kNoPoint = -1;

    /// A loop of a member with many half-edges, which goes into the overlay after all else.
    struct LongLoop
    {
        int face;
        int loop;
        OverlayWeights weights;
    };

    /// Where a long loop cut to a box leaves it, and where it comes back after a run of its half-edges
    /// that the overlay is not given.
    struct LoopExit
    {
        int loop;       ///< Of the operands.
        int exitPoint;  ///< Of the overlay.
        int exitEdge;   ///< Of the mesh.
        int entryPoint; ///< Of the overlay.
        int entryEdge;  ///< Of the mesh.
    };

    /// A corner of the box that long loops are cut to, or a cut of one, on the box's border.
    struct BorderStop
    {
        double around;         ///< Counter-clockwise from the box's low corner.
        int point;             ///< Of the overlay.
        OverlayWeights change; ///< Of the windings along the border from here on.
    };

    /// The box that long loops are cut to, and its border as the overlay is to have it.
    struct Clip
    {
        FlatBox box;
        double clearance;
        std::vector<BorderStop> stops;
        OverlayWeights windings; ///< At the box's low corner.
        /// Of the ray from the low corner along which the sections' windings there are counted.
        Point2d countingDirection;
    };

    /// A half-edge of a loop that passes through the plane, where its crossing lies along the line in which
    /// the loop's face meets the plane; the overlay is given its point only where a section needs it.
    struct EdgeCrossing
    {
        double position; ///< Along that line.
        int edge;        ///< Of the mesh.
        bool isRising;   ///< Whether the half-edge ends above the plane.
        Point2d place;   ///< Of the crossing, in the plane's frame.
    };

    /// Blocks of a long loop, one after the other, whose crossings all lie beyond one end of the window, not
    /// yet looked at.
    struct BlockBeyond
    {
        double nearest; ///< The position nearest to the window that any of their crossings may have.
        int firstBlock; ///< Of the loop's blocks.
        int endBlock;   ///< Just past the last of them.
    };

    /// The crossings of a long loop's half-edges that lie all before or all after the stretch of the line
    /// near the box that the sections are cut to, and how many more of them fall than rise.
    struct CrossingsBeyond
    {
        std::vector<EdgeCrossing> crossings; ///< Those of the blocks looked at.
        std::vector<BlockBeyond> blocks;     ///< Not yet looked at.
        int excessFalling = 0;
        /// Whether they must keep to one side of the line of the ray along which the windings are counted,
        /// as where it runs along the line beyond the window; that side, where one was met.
        bool keepsToOneSide = false;
        int side = 0;

        void clear()
        {
            crossings.clear();
            blocks.clear();
            excessFalling = 0;
            keepsToOneSide = false;
            side = 0;
        }
    };

    struct MadeEdge;
    /// The holes of a face made, each with the places of the first of its segments as the whole plane orders
    /// them.
    using MadeHoles = std::vector<std::pair<std::pair<int, int>, std::vector<MadeEdge>>>;

    std::optional<bool> combineOnce(std::span<const int> members, FaceTrees& faceTrees, bool clips);
    /// `combineOnce` in one way: the long loops' sections leaving out far crossings where
    /// `m_sectionsNearClip`.
    std::optional<bool> combineOnceAs(std::span<const int> members, FaceTrees& faceTrees, bool clips);
    std::optional<bool> addFaces(const PlanarOverlay& overlay);
    /// Adds the one face that the outline cut to a box round the tool gives; false, with none added, where
    /// the overlay does not give it.
    bool addFaceInOutlineRound(const PlanarOverlay& overlay);
    /// Adds the faces of the overlay, each loop that runs along the border of a box spliced into the loop it
    /// was cut from; false, with none added, where a run is not spliced exactly once.
    bool addSplicedFaces(const PlanarOverlay& overlay);
    int pointFor(int meshPoint);
    int addPoint(const Point3d& place, int resultPoint);
    void forgetPoints();
    void forgetOverlayPoints() noexcept;
    bool haveEqualAreas(std::span<const int> members) const;
    std::optional<bool> combineCoveringMembers() const;
    void addMember(int face, bool defersLongLoops);
    void addMembers(std::span<const int> members, bool clips);
    FlatBox boxToClipTo() const;
    bool isCutAsTold() const;
    void startClip(const FlatBox& box);
    double clearance() const;
    bool looksAlong(const LongLoop& loop) const;
    /// How a long loop lies against a box: crossing its border or running round it, clear of it, or
    /// neither cleanly.
    enum class LoopAtBox
    {
        cut,
        clear,
        unclear,
    };
    std::optional<ClippedLoop> clippedLoop(const LongLoop& loop, const FlatBox& box);
    LoopAtBox clipLoop(const LongLoop& loop, const FlatBox& box, ClippedLoop& cut);
    FlatBox flatBoxRound(const CentredBox& box) const;
    bool addClippedLoops();
    std::vector<BorderStop> cornerStopsOf(const FlatBox& box);
    void addSpans(const LongLoop& loop, const ClippedLoop& clipped, std::vector<BorderStop>& stops);
    bool finishClip(int farWinding);
    bool clipSections(Clip& clip, int farWinding);
    std::optional<int> cutPointFor(const LoopCut& cut, const OverlayWeights& change, Clip& clip);
    void addBorder(std::vector<BorderStop> stops, OverlayWeights windings);
    static OverlayWeights bodySectionWeights(int winding);
    bool isSpliceable(const OverlayLoop& loop, std::vector<int>& exitUses) const;
    bool takesLoopRound(const OverlayRegion& region, bool looksUp, int& uses) const;
    void addLoopRound();
    bool defersOutline(const BooleanOperands::FaceInfo& info) const;
    void deferHolder(int face, const OverlayWeights& weights);
    bool fitBoxToHolder(FlatBox& box);
    bool takeShortHolesMeeting(const FlatBox& box, FlatBox& grown, std::vector<char>& isTaken);
    bool addHolderAndAfter(const std::vector<ClippedLoop>& clipped);
    std::optional<int> outlineRoundWinding(const FlatBox& box);
    bool widenOverCutEdges(FlatBox& box);
    bool setClearHolesAside(const FlatBox& box);
    std::optional<std::unordered_map<int, int>> placesInWholePlane() const;
    int meshPointOf(const OverlayEdge& edge) const;
    void addMadeEdge(std::vector<MadeEdge>& loop, const OverlayEdge& edge, int meshPoint) const;
    std::vector<MadeEdge> madeEdgesOf(const OverlayLoop& loop) const;
    std::vector<MadeEdge> madeEdgesOfLoop(int loop) const;
    static std::optional<std::pair<int, int>> startAsWholePlane(std::vector<MadeEdge>& loop,
                                                                const std::unordered_map<int, int>& places);
    void addMadeLoop(const std::vector<MadeEdge>& loop);
    bool areHolderPointsApart() const;
    bool addFaceInOutline(const PlanarOverlay& overlay, const PlanarOverlay::CellFilter& looksUp,
                          const PlanarOverlay::CellFilter& looksDown);
    void addSplicedLoop(const OverlayLoop& loop, bool allowsChords);
    void addOutsideRun(const LoopExit& exit, bool allowsChords);
    void addOutsideSpan(int loop, int first, int end, bool allowsChords);
    bool canStandAsChord(int loop, int first, int last);
    std::optional<std::pair<const Edge*, const Edge*>> bodyEdgesAt(int loop, int first, int last);
    const std::vector<int>& edgesFromSharedPoints();
    bool hasEdgeFromSharedPoint(int first, int last);
    std::optional<int> exitAt(int point) const;
    bool isClear(const BooleanOperands::Ball& ball) const;
    void addCrossingEdgesOfLongLoop(int loop, int operand);
    void addCrossingEdgesNear(int loop);
    void addCrossingEdges(int first, int end, std::vector<int>& crossing);

    /// Whether the point lies above the plane. Its height is measured once for each plane: points in the
    /// plane, among them all that the members have brought, get the height 0 and count as below it.
    bool isAbove(int point)
    {
        if (std::exchange(m_heightPlanes[point], m_planeCount) != m_planeCount) {
            const double height = m_plane.signedDistanceTo(m_input.mesh.points[point]);
            const bool isInPlane = std::abs(height) <= m_tolerance || m_overlayPoints[point] != kNoPoint;
            m_heights[point] = isInPlane ? 0.0 : height;
        }
        return m_heights[point] > 0.0;
    }

    std::span<const int> loopsNear(const BooleanOperands::FaceInfo& info, int face);
    int keepSectionedFaces();
    void addSection(std::span<const int> faces);
    void addSectionOfFace(const BooleanOperands::FaceInfo& info, bool isWalkedWhole);

    /// The direction of the line in which the face meets the plane, in the plane's frame; the crossings are
    /// ordered along it.
    Point2d sectionDirection(const BooleanOperands::FaceInfo& info) const
    {
        const Vector3d line = m_plane.normal.cross(info.face->plane().normal);
        return {line % m_frame.xAxis, line % m_frame.yAxis};
    }

    void noteTiesOfCrossings();
    bool sectionsNearClip(const BooleanOperands::FaceInfo& info, int loop) const;
    std::pair<double, double> clipWindowFor(const Point2d& direction, const BooleanOperands::Ball& ball,
                                            int loop, CrossingsBeyond& before, CrossingsBeyond& after);
    FlatBox rayBox(const BooleanOperands::Ball& ball) const;
    void addRayNearFace(const BooleanOperands::Ball& ball, int loop, FlatBox& box);
    bool keepsClearOfRay(const FlatBox& box, CrossingsBeyond& beyond) const;
    void addSectionNearClip(const BooleanOperands::FaceInfo& info, int loop);
    void sortBlocksAboutWindow(const EdgeBlocks& blocks, const Point2d& direction,
                               std::pair<double, double> window, std::vector<EdgeCrossing>& within);
    void addEdgeCrossings(const EdgeStretch& stretch, const Point2d& direction,
                          std::vector<EdgeCrossing>& crossings);
    void noteBlocksBeyond(const EdgeStretch& stretch, double nearest, int firstBlock, int endBlock,
                          CrossingsBeyond& beyond);
    bool pickNearestBeyond(CrossingsBeyond& beyond, bool isBefore, const EdgeBlocks& blocks,
                           const Point2d& direction, std::vector<int>& picked);

    /// The ends of a half-edge that passes through the plane, the one at or below it first.
    struct CrossingEnds
    {
        int low;
        int high;
        bool isRising; ///< Whether the half-edge ends above the plane.
    };

    /// The ends of `edge`, which passes through the plane, whose ends' heights are measured.
    CrossingEnds crossingEndsOf(int edge) const
    {
        const int from = m_input.mesh.edges[edge].from;
        const int to = m_input.mesh.endOf(edge);
        if (m_heights[to] > 0.0)
            return {from, to, true};
        return {to, from, false};
    }

    /// Where the half-edge from `low`, at or below the plane, to `high`, above it, crosses the plane: always
    /// worked out from low to high, so that both faces of an edge get the very same point.
    Point3d crossingPlace(int low, int high) const
    {
        const std::vector<Point3d>& points = m_input.mesh.points;
        if (m_heights[low] == 0.0)
            return points[low];
        const double fraction = m_heights[low] / (m_heights[low] - m_heights[high]);
        return points[low] + (points[high] - points[low]) * fraction;
    }

    int crossingPoint(int low, int high);

    int resultPointOf(const OverlayEdge& edge);
    int sourceOf(const OverlayRegion& region) const;
    void addLoop(const OverlayLoop& loop, bool allowsChords);
    void addFace(const OverlayRegion& region, bool looksUp);

    const BooleanOperands& m_input;
    BooleanKind m_kind;
    double m_tolerance;
    Mesh& m_result;
    const PlaneSections* m_sections;
    const PlaneSections::OfPlane* m_planeSections = nullptr; ///< What the plane takes, where it is told.
    EarlyChords* m_earlyChords;

    std::span<const int> m_members;
    Plane m_plane;
    double m_reach = 0.0; ///< How near the plane a loop must come to be looked at.
    PlaneFrame m_frame;
    OverlayInput m_overlay;
    std::span<int> m_overlayPoints;  ///< For each of the operands' points, if the overlay has it.
    std::vector<int> m_resultPoints; ///< For each of the overlay's points, if the result has it.
    std::vector<Point3d> m_places;   ///< Where the points that the overlay was given lie in space.
    /// Of the operands' points above the plane, each set only where `m_heightPlanes` marks it measured.
    double* m_heights = nullptr;
    std::span<std::uint32_t> m_heightPlanes; ///< For each of the operands' points the plane of its height.
    std::uint32_t m_planeCount = 0;
    PlanePointTables& m_pointTables;
    std::vector<int> m_loops;             ///< The index of each loop of the operands.
    std::array<bool, 2> m_filesLongLoops; ///< By operand: whether a tree finds its long loops' sections.
    LoopTrees m_trees;            ///< Of the faces with many loops and the loops with many half-edges.
    std::vector<int> m_nearFaces; ///< Of the operand being sectioned.
    std::vector<int> m_nearLoops;
    std::vector<int> m_nearEdges;
    std::vector<EdgeStretch> m_nearStretches;
    std::vector<int> m_crossingEdges; ///< Of the face being sectioned, that pass through the plane.
    std::vector<Crossing> m_falling;
    std::vector<Crossing> m_rising;
    /// Whether a section of a long loop may leave out its crossings far from the box that the sections are
    /// cut to; whether a plane left some out, and whether it met a case where that may change the result.
    bool m_sectionsNearClip = true;
    bool m_leftOutCrossings = false;
    bool m_isLeavingOutUnsure = false;
    std::vector<EdgeCrossing> m_crossingsWithin; ///< Of a long loop's section, in the window along its line.
    CrossingsBeyond m_crossingsBefore;
    CrossingsBeyond m_crossingsAfter;
    std::vector<int> m_pickedCrossings; ///< Of a long loop's section: the half-edges it is made from.
    /// The positions of the crossings beyond one end of the window that may be picked, turned about after it.
    std::vector<double> m_foundBeyond;
    std::vector<LongLoop> m_longLoops; ///< Of the body's members, waiting to be added.
    std::vector<LoopExit> m_exits;     ///< Of the long loops cut to a box.
    /// The long loop that runs round the box without crossing its border, where one does: the face that
    /// the border bounds takes it whole.
    std::optional<LongLoop> m_loopRound;
    /// The short outline of a member whose long holes are cut to the box, where it runs round the box: the
    /// one face that the plane makes takes it whole.
    std::optional<LongLoop> m_outlineRound;
    /// Its face's short holes, which go into the overlay where they come near the box, and which do.
    std::vector<int> m_shortHoles;
    std::vector<char> m_shortHolesTaken;
    /// The members after that face, which go into the overlay after its loops.
    std::span<const int> m_membersAfterHolder;
    /// Where it does, the holes of its face that lie clear of the box: the face made takes them whole.
    std::vector<int> m_clearHoles;
    std::optional<Clip> m_clip;
    /// The half-edges of the body's loops, in order, that start from a point that those loops pass more than
    /// once; found when first asked for.
    std::optional<std::vector<int>> m_edgesFromSharedPoints;
};

} // namespace Polykern
