#include "PolykernFaults.h"
#include "SolidChecks.h"

#include "detail/BooleanOperands.h"
#include "detail/EdgeLoop.h"
#include "detail/NearFaces.h"
#include "support/Slabs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Solids {
namespace {

constexpr double kHeight = 100.0;

/// Notches 20 wide and 20 deep, one every 50 along a side, which give a face's loop many half-edges.
constexpr double kNotchWidth = 20.0;
constexpr double kNotchPitch = 50.0;
constexpr double kNotchArea = kNotchWidth * kNotchWidth;

constexpr double kBarVolume = (2000.0 * 200.0 - 40 * kNotchArea) * kHeight;
constexpr int kBarFaces = 166;

/// A square ring 1,000 across with a hole 600 across, open on its right by a gap 100 wide at y = 450 to
/// 550, its outer left side notched 19 times from y = 65 on: the top and bottom are each one loop of 88
/// half-edges, and it has 90 faces.
Body NotchedOpenRing()
{
    std::vector<Point3d> base{{0, 0, 0},     {1000, 0, 0},   {1000, 450, 0},  {800, 450, 0},
                              {800, 200, 0}, {200, 200, 0},  {200, 800, 0},   {800, 800, 0},
                              {800, 550, 0}, {1000, 550, 0}, {1000, 1000, 0}, {0, 1000, 0}};
    for (int notch = 18; notch >= 0; --notch) {
        const double top = notch * kNotchPitch + 65 + kNotchWidth;
        base.insert(base.end(), {{0, top, 0},
                                 {kNotchWidth, top, 0},
                                 {kNotchWidth, top - kNotchWidth, 0},
                                 {0, top - kNotchWidth, 0}});
    }
    return Prism(base, {0, 0, kHeight});
}

constexpr double kRingVolume = (1000.0 * 1000 - 600 * 600 - 200 * 100 - 19 * kNotchArea) * kHeight;
constexpr int kRingFaces = 90;

struct Case
{
    std::string name;
    Body (*body)();
    char operation;
    Body tool;
    double volume;
    int faces;
    int lumps;
    int eulerCharacteristic;
};

// The top and bottom of each body are worked on only about the tool, where the boolean changes them, and
// the rest of their loops is kept as it stands; where the tool joins what their loops join only far off,
// the plane is worked on whole.
std::vector<Case> Cases()
{
    return {
        // The bar's top and bottom take the block's, its end and long side shrink, and the block adds four.
        {"block over an end", NotchedBar, '+', Box({1900, -50, 0}, {2100, 100, kHeight}),
         kBarVolume + 200.0 * 150 * kHeight - 100.0 * 100 * kHeight, kBarFaces + 4, 1, 2},
        // The top, the bottom, the plain side and the side between two notches each fall in two, and the
        // slot's two sides are new.
        {"slot through the middle", NotchedBar, '-', Box({990, -10, -10}, {1010, 210, kHeight + 10}),
         kBarVolume - 20.0 * 200 * kHeight, kBarFaces + 6, 2, 4},
        // The slab covers all of the bar's top, which goes, and its bottom is a face round the bar's outline.
        {"slab over all", NotchedBar, '+', Box({-100, -100, kHeight}, {2100, 300, 2 * kHeight}),
         kBarVolume + 2200.0 * 400 * kHeight, kBarFaces - 1 + 6, 1, 2},
        // The block closes the ring: the sides of the gap fall in two, and the block's two across it are new.
        {"block across the gap", NotchedOpenRing, '+', Box({850, 400, 0}, {950, 600, kHeight}),
         kRingVolume + 100.0 * 100 * kHeight, kRingFaces + 4, 1, 0},
    };
}

void ExpectAsGeometrySays(const Body& body, const Case& c)
{
    EXPECT_TRUE(IsSolid(body, c.volume, c.faces));
    EXPECT_EQ(static_cast<int>(body.lumps().size()), c.lumps);
    EXPECT_EQ(EulerCharacteristic(body), c.eulerCharacteristic);
}

TEST(LongLoops, BooleansOnPartOfFacesWithLongLoopsComeOutAsGeometrySays)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Body body = c.body();
        Combine(body, c.operation, c.tool);
        ExpectAsGeometrySays(body, c);
    }
}

// The slot's sides cross the top and the bottom of the bar within the box that their loops are cut to, or a
// run of the box's border is found to splice into no loop: those planes are overlaid whole, and the boolean
// on the faces near the slot still finishes, keeping the index.
TEST(LongLoops, APlaneWhoseSectionsDontCrossTheBoxCleanlyIsWorkedOnWhole)
{
    const std::vector<Case> cases = Cases();
    const Case& slot = *std::find_if(cases.begin(), cases.end(),
                                     [](const Case& c) { return c.name == "slot through the middle"; });
    for (const faults::Fallback fallback :
         {faults::Fallback::clippedSections, faults::Fallback::exitOfBorderRun}) {
        SCOPED_TRACE(static_cast<int>(fallback));
        Body body = slot.body();
        EXPECT_TRUE(TakesFallback(fallback, [&] { Combine(body, slot.operation, slot.tool); }));
        ExpectAsGeometrySays(body, slot);
        EXPECT_TRUE(HasNearFacesIndex(body));
    }
}

// Two bars side by side, the second a bar's width up and along: the first's top and the second's bottom are
// long loops in one plane that look opposite ways. A block bridging the gap between them, standing on the
// first and pushed into the second from below, joins them: that plane can't be cut to the box round the
// block, and is overlaid whole. The block's bottom in the gap joins the second bar's bottom; its two sides,
// its top and its end standing on the first bar are new.
TEST(LongLoops, LongLoopsLookingOppositeWaysInOnePlaneAreOverlaidWhole)
{
    Body bars = NotchedBar();
    bars += Placed(NotchedBar(), Transf3d::translation({0, 300, kHeight}));
    ASSERT_TRUE(IsSolid(bars, 2 * kBarVolume, 2 * kBarFaces));
    bars += Box({990, 150, kHeight}, {1010, 350, 1.5 * kHeight});
    EXPECT_TRUE(IsSolid(bars, 2 * kBarVolume + 20.0 * 150 * (kHeight / 2), 2 * kBarFaces + 4));
    EXPECT_EQ(static_cast<int>(bars.lumps().size()), 1);
    EXPECT_EQ(EulerCharacteristic(bars), 2);
}

// A block standing on the bar over a hole near its plain side, and reaching out past that side, caps the
// hole: the top, a long loop with the hole's contour beside it, keeps its far runs half-edge by half-edge,
// as a face with more than one loop in the mesh gives them no chords. The top loses its hole and takes a
// notch, the block's bottom falls in two (the cap and the part past the side), and its other five are new.
TEST(LongLoops, AFaceWithAHoleBesideItsLongLoopTakesItsFarRunsWithoutChords)
{
    Body bar = Combined(NotchedBar(), '-', Box({500, 20, -10}, {540, 60, kHeight + 10}));
    bar += Box({480, -50, kHeight}, {560, 80, 1.5 * kHeight});
    const double hole = 40.0 * 40 * kHeight;
    EXPECT_TRUE(IsSolid(bar, kBarVolume - hole + 80.0 * 130 * (kHeight / 2), kBarFaces + 4 + 7));
    EXPECT_EQ(EulerCharacteristic(bar), 2);
}

// Each notch cut into the bar's plain side is worked on the faces near it: the runs of the top's and the
// bottom's loops far from it go into the result as chords from the start. Where the stitching of what they
// leave gives up, they are put back and every half-edge is stitched; the bar comes out the same.
TEST(LongLoops, NotchesCutOneByOneComeOutAsGeometrySaysWithTheFarRunsAsChordsOrPutBack)
{
    constexpr int kCuts = 6;
    for (const bool isPutBack : {false, true}) {
        SCOPED_TRACE(isPutBack ? "put back" : "as chords");
        Body bar = NotchedBar();
        for (int cut = 0; cut < kCuts; ++cut) {
            const double left = 100.0 + 300.0 * cut;
            const Body notch = Box({left, -10, -10}, {left + kNotchWidth, kNotchWidth, kHeight + 10});
            if (isPutBack)
                EXPECT_TRUE(TakesFallback(faults::Fallback::framedRuns, [&] { bar -= notch; }));
            else
                bar -= notch;
            // The plain side falls in two, and the notch's three sides are new.
            EXPECT_TRUE(
                IsSolid(bar, kBarVolume - (cut + 1) * kNotchArea * kHeight, kBarFaces + 4 * (cut + 1)));
            EXPECT_EQ(EulerCharacteristic(bar), 2);
        }
        EXPECT_TRUE(HasNearFacesIndex(bar));
    }
}

bool IsSameCorner(const Vector3d& one, const Vector3d& other)
{
    return one.x == other.x && one.y == other.y && one.z == other.z;
}

bool IsSameBox(const OrientedBox& one, const OrientedBox& other)
{
    return IsSameCorner(one.low, other.low) && IsSameCorner(one.high, other.high);
}

/// Whether the blocks that the index keeps of the face's loop run round it from its first half-edge, each
/// with the box round the points of its half-edges and the end of its last, and the farthest that they lie
/// from the face's plane, to the bit, and whether their areas add up to the face's.
testing::AssertionResult BlocksHoldTheLoop(const BlockedLoop& blocked, const Face& face, double area)
{
    const Edge* edge = face.edgeLoop();
    Vector3d doubled;
    for (const LoopBlock& block : blocked.blocks)
        doubled += doubledAreaFrom(block, edge->point());
    if (std::abs(doubled % face.plane().normal / 2.0 - area) > 1e-6 * area)
        return testing::AssertionFailure() << "the blocks hold an area of " << doubled.length() / 2.0;
    int start = 0;
    for (const LoopBlock& block : blocked.blocks) {
        if (block.first != edge || block.start != start)
            return testing::AssertionFailure() << "a block starts elsewhere, at " << start;
        OrientedBox box;
        double reach = 0.0;
        for (int step = 0; step < block.count; ++step, edge = edge->next()) {
            box.add(edge->point().asVector());
            reach = std::max(reach, std::abs(face.plane().signedDistanceTo(edge->point())));
        }
        box.add(edge->point().asVector());
        if (block.last != edge->prev() || !IsSameBox(block.box, box))
            return testing::AssertionFailure() << "the block at " << start << " holds other points";
        if (block.reach != reach)
            return testing::AssertionFailure() << "the block at " << start << " has another reach";
        start += block.count;
    }
    if (edge != face.edgeLoop() || start != blocked.edgeCount)
        return testing::AssertionFailure() << "the blocks hold " << start << " half-edges, not the loop's";
    return testing::AssertionSuccess();
}

/// The faces of the body whose loops the index keeps in blocks, each checked, and each of `area`.
int FacesWithBlocksHoldingTheirLoops(const Body& body, double area)
{
    const NearFacesIndex* index = Topology::of(body).caches().nearFacesIndex();
    if (!index)
        return 0;
    int faces = 0;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        if (const BlockedLoop* blocked = index->longLoops.keptOf(Topology::indexOf(face))) {
            EXPECT_TRUE(BlocksHoldTheLoop(*blocked, *face, area));
            ++faces;
        }
    }
    return faces;
}

/// Notches cut into the bar's plain side one after the other, 300 apart from x = 100 on.
Body NotchOf(int cut)
{
    const double left = 100.0 + 300.0 * cut;
    return Box({left, -10, -10}, {left + kNotchWidth, kNotchWidth, kHeight + 10});
}

/// The area of the bar's top with its first `cuts` notches of `NotchOf`.
double TopAreaAfter(int cuts)
{
    return kBarVolume / kHeight - cuts * kNotchArea;
}

// From one cut to the next, the top and the bottom keep their loops in blocks, those within the far runs
// taken over; a copy keeps them for its own half-edges, and a move drops them.
TEST(LongLoops, TheBlocksKeptOfTheTopAndTheBottomHoldTheirLoopsAsTheyStand)
{
    Body bar = NotchedBar();
    for (int cut = 0; cut < 6; ++cut) {
        bar -= NotchOf(cut);
        EXPECT_EQ(FacesWithBlocksHoldingTheirLoops(bar, TopAreaAfter(cut + 1)), 2) << cut;
    }
    const Body copy = bar;
    EXPECT_EQ(FacesWithBlocksHoldingTheirLoops(copy, TopAreaAfter(6)), 2);
    bar.transform(Placement(1));
    EXPECT_EQ(FacesWithBlocksHoldingTheirLoops(bar, TopAreaAfter(6)), 0);
    bar -= Placed(NotchOf(6), Placement(1));
    EXPECT_EQ(FacesWithBlocksHoldingTheirLoops(bar, TopAreaAfter(7)), 2);
}

// Cuts into the gaps between the notches, one after the other, end the far runs of the top's and the
// bottom's loops at every place within a block, and a cut by the bar's first corner leaves a far run that
// holds the start of the loops; a slot across the bar leaves two far runs in each. Each cut takes out what
// geometry says, and the blocks kept add up to the area left.
TEST(LongLoops, CutsAtEveryPlaceAlongTheBlocksComeOutAsGeometrySays)
{
    constexpr double kCutWidth = 16.0;
    constexpr double kCutDepth = 10.0;
    constexpr double kCutArea = kCutWidth * kCutDepth;
    Body bar = NotchedBar();
    double area = kBarVolume / kHeight;
    int faces = kBarFaces;
    const auto cut = [&](const Body& tool, double cutArea, int facesAdded) {
        bar -= tool;
        area -= cutArea;
        faces += facesAdded;
        EXPECT_TRUE(IsSolid(bar, area * kHeight, faces));
        EXPECT_EQ(FacesWithBlocksHoldingTheirLoops(bar, area), 2);
    };
    for (int gap = 10; gap < 18; ++gap) {
        SCOPED_TRACE(gap);
        // A gap's side falls in two, and the cut's three sides are new.
        const double left =
            gap * kNotchPitch + 15 + kNotchWidth + (kNotchPitch - kNotchWidth - kCutWidth) / 2;
        cut(Box({left, 200 - kCutDepth, -10}, {left + kCutWidth, 210, kHeight + 10}), kCutArea, 4);
    }
    SCOPED_TRACE("by the first corner");
    cut(Box({5, -10, -10}, {5 + kCutWidth, kCutDepth, kHeight + 10}), kCutArea, 4);
    SCOPED_TRACE("across");
    // The top and the bottom fall in two, with the blocks of each part's own loop; the plain side and a gap's
    // side fall in two, and the slot's two sides are new.
    bar -= Box({1240, -10, -10}, {1250, 210, kHeight + 10});
    EXPECT_TRUE(IsSolid(bar, (area - 10 * 200) * kHeight, faces + 6));
}

/// A copy of `body` whose index keeps no blocks, so that its next boolean makes them afresh.
Body WithBlocksForgotten(const Body& body)
{
    return WithNearFacesIndexChanged(body, [](NearFacesIndex& index) { index.longLoops.forgetAll(); });
}

/// Whether the faces of `body` have the loops of those of `other`, face for face.
testing::AssertionResult HasTheLoopsOf(const Body& body, const Body& other)
{
    const LoopsOfFaces loops = LoopsOf(body);
    const LoopsOfFaces otherLoops = LoopsOf(other);
    if (loops.size() != otherLoops.size())
        return testing::AssertionFailure() << loops.size() << " faces for " << otherLoops.size();
    for (std::size_t face = 0; face < loops.size(); ++face) {
        if (loops[face].second != otherLoops[face].second)
            return testing::AssertionFailure() << "face " << face << " has another loop";
    }
    return testing::AssertionSuccess();
}

// However the blocks came to lie along the loops, a cut makes the same faces as on a body whose blocks are
// made afresh, loop for loop. So it does where the blocks don't tell where a chord made from the start
// begins and ends, which the face's loop is walked for, where the half-edges they tell are taken for others
// than the mesh copies, so that the stretch goes in half-edge by half-edge, where a block taken over is
// measured again, or where one near the start of a face's loop is blocked afresh.
TEST(LongLoops, ACutMakesTheSameFacesWithTheBlocksKeptAsWithBlocksMadeAfresh)
{
    Body kept = NotchedBar();
    for (int cut = 0; cut < 5; ++cut)
        kept -= NotchOf(cut);
    ASSERT_TRUE(HasNearFacesIndex(kept));
    Body afresh = WithBlocksForgotten(kept);
    const Body slot = Box({1450, -10, -10}, {1470, 210, kHeight + 10});
    afresh -= slot;
    for (const faults::Fallback fallback :
         {faults::Fallback::none, faults::Fallback::chordEndsInBlocks, faults::Fallback::chordCopies,
          faults::Fallback::blockTakenOver, faults::Fallback::blockHoldingStart}) {
        SCOPED_TRACE(static_cast<int>(fallback));
        Body cut = kept;
        if (fallback == faults::Fallback::none)
            cut -= slot;
        else
            EXPECT_TRUE(TakesFallback(fallback, [&] { cut -= slot; }));
        EXPECT_TRUE(HasTheLoopsOf(cut, afresh));
        // The halves of the top and the bottom left of the slot, with 29 notches and the five cut, have
        // long loops; those right of it, with eleven, have not.
        EXPECT_EQ(FacesWithBlocksHoldingTheirLoops(cut, 1450.0 * 200 - (29 + 5) * kNotchArea), 2);
    }
}

/// A bar 8,000 long, 200 wide and 100 high, notched 126 times along its side at y = 200, one notch 20 wide
/// and 20 deep every 60 from x = 20 on: its top and bottom are loops of 508 half-edges.
constexpr int kManyNotches = 126;
constexpr double kLongBarArea = 8000.0 * 200 - kManyNotches * kNotchArea;
/// The top, the bottom, three plain sides, 127 pieces of the notched side and three faces a notch.
constexpr int kLongBarFaces = 2 + 3 + (kManyNotches + 1) + 3 * kManyNotches;

Body ManyTimesNotchedBar()
{
    std::vector<Point3d> base{{0, 0, 0}, {8000, 0, 0}, {8000, 200, 0}};
    for (int notch = kManyNotches - 1; notch >= 0; --notch) {
        const double right = 20.0 + 60.0 * notch + kNotchWidth;
        base.insert(
            base.end(),
            {{right, 200, 0}, {right, 180, 0}, {right - kNotchWidth, 180, 0}, {right - kNotchWidth, 200, 0}});
    }
    base.push_back({0, 200, 0});
    return Prism(base, {0, 0, kHeight});
}

/// The most half-edges that a block kept of the body's loops holds.
int MostInABlockKept(const Body& body)
{
    const NearFacesIndex* index = Topology::of(body).caches().nearFacesIndex();
    int most = 0;
    for (const Face* face = body.faceList(); index && face; face = face->next()) {
        if (const BlockedLoop* blocked = index->longLoops.keptOf(Topology::indexOf(face))) {
            for (const LoopBlock& block : blocked->blocks)
                most = std::max(most, block.count);
        }
    }
    return most;
}

// A loop of 512 half-edges or more is blocked 32 to a block. The top and the bottom of the bar hold 508
// half-edges, blocked 16 to a block, until the first notch cut into its plain side; the next cut blocks what
// it makes afresh 32 to a block and joins the blocks of 16 taken over in pairs. Each cut takes out what
// geometry says, the blocks hold their loops, and a cut makes the same faces as with blocks made afresh.
TEST(LongLoops, TheBlocksOfALoopOfManyHalfEdgesGrowWithIt)
{
    Body kept = ManyTimesNotchedBar();
    double area = kLongBarArea;
    int faces = kLongBarFaces;
    for (int cut = 0; cut < 4; ++cut) {
        SCOPED_TRACE(cut);
        kept -= NotchOf(cut);
        area -= kNotchArea;
        faces += 4;
        EXPECT_TRUE(IsSolid(kept, area * kHeight, faces));
        EXPECT_EQ(FacesWithBlocksHoldingTheirLoops(kept, area), 2);
        EXPECT_EQ(MostInABlockKept(kept), cut == 0 ? 16 : 32);
    }
    Body afresh = WithBlocksForgotten(kept);
    const Body slot = Box({4010, -10, -10}, {4030, 210, kHeight + 10});
    afresh -= slot;
    for (const faults::Fallback fallback :
         {faults::Fallback::none, faults::Fallback::blockTakenOver, faults::Fallback::blockHoldingStart}) {
        SCOPED_TRACE(static_cast<int>(fallback));
        Body cut = kept;
        if (fallback == faults::Fallback::none)
            cut -= slot;
        else
            EXPECT_TRUE(TakesFallback(fallback, [&] { cut -= slot; }));
        EXPECT_TRUE(HasTheLoopsOf(cut, afresh));
    }
}

// The operands of a boolean on some faces number the body's points as its loops first meet them, and note
// each point that a loop comes back to, as often as it does: the early chords look for the points that two
// half-edges start from among those alone. After the top and the bottom, each side of the bar's first
// notch meets only corners met before, those at its bottom twice.
TEST(LongLoops, TheOperandsOnSomeFacesNoteThePointsThatTheLoopsComeBackTo)
{
    const Body bar = NotchedBar();
    std::vector<Face*> faces;
    std::vector<Face*> sidesOfNotch;
    for (Face* face = bar.faceList(); face; face = face->next()) {
        const Vector3d& normal = face->plane().normal;
        if (std::abs(normal.z) > 0.5) {
            faces.push_back(face);
            continue;
        }
        OrientedBox box;
        forEachEdgeOfLoop(face->edgeLoop(), [&](const Edge* edge) { box.add(edge->point().asVector()); });
        if (box.low.x >= 15.0 && box.high.x <= 35.0 && box.low.y >= 180.0)
            sidesOfNotch.push_back(face);
    }
    ASSERT_EQ(faces.size(), 2U);
    ASSERT_EQ(sidesOfNotch.size(), 3U);
    faces.insert(faces.end(), sidesOfNotch.begin(), sidesOfNotch.end());
    OrientedBox barBox;
    barBox.add({0, 0, 0});
    barBox.add({2000, 200, kHeight});
    const Body tool = Box({10, 170, -10}, {40, 210, kHeight + 10});
    LongLoops longLoops;
    const BooleanOperands operands(bar, faces, barBox, tool, &longLoops);

    std::multiset<std::array<double, 3>> metAgain;
    for (const int point : operands.pointsMetAgain) {
        const Point3d& at = operands.mesh.points[point];
        metAgain.insert({at.x, at.y, at.z});
    }
    std::multiset<std::array<double, 3>> corners;
    for (const double x : {15.0, 35.0}) {
        for (const double z : {0.0, kHeight}) {
            corners.insert({x, 180, z});
            corners.insert({x, 180, z});
            corners.insert({x, 200, z});
        }
    }
    EXPECT_EQ(metAgain, corners);

    std::vector<int> startsAt(operands.mesh.points.size());
    const BooleanOperands::Operand& body = operands.operands[BooleanOperands::kBody];
    for (int edge = body.firstEdge; edge < body.endEdge; ++edge)
        ++startsAt[operands.mesh.edges[edge].from];
    for (std::size_t point = 0; point < startsAt.size(); ++point) {
        const bool isNoted = std::count(operands.pointsMetAgain.begin(), operands.pointsMetAgain.end(),
                                        static_cast<int>(point)) > 0;
        EXPECT_EQ(startsAt[point] > 1, isNoted) << "point " << point;
    }
}

// The operands of a boolean on some faces take a long loop of the body in its blocks, but not where a bridge
// to a lone vertex runs from it: the mesh leaves out the vertex's contour, and its one loop is not the
// face's.
TEST(LongLoops, TheOperandsTakeNoBlocksOfALongLoopWithABridge)
{
    OrientedBox barBox;
    barBox.add({0, 0, 0});
    barBox.add({2000, 200, kHeight});
    const Body tool = Box({10, 170, -10}, {40, 210, kHeight + 10});
    for (const bool hasLoneVertex : {false, true}) {
        SCOPED_TRACE(hasLoneVertex ? "with a lone vertex" : "without");
        Body bar = NotchedBar();
        Face* top = FaceAtHeight(bar, kHeight);
        if (hasLoneVertex)
            bar.addVertex(top, {1000, 100, kHeight});
        LongLoops longLoops;
        const std::vector<Face*> faces{top};
        const BooleanOperands operands(bar, faces, barBox, tool, &longLoops);
        const BooleanOperands::LoopInfo& loop = operands.loops[operands.faces.front().firstLoop];
        EXPECT_EQ(loop.endEdge - loop.firstEdge, 164);
        EXPECT_EQ(loop.blocked == nullptr, hasLoneVertex);
    }
}

// A slab laid over all of a notched bar covers its top, and the slab's bottom is a face round the bar's
// outline, which it holds as a hole. A notch cut through the bar and into the slab then makes that face
// again, with a bridge on its loop: it keeps no blocks, while the bar's bottom, made again too, keeps them.
TEST(LongLoops, AFaceMadeWithAHoleKeepsNoBlocks)
{
    Body bar = NotchedBar();
    bar -= Box({1500, -10, -10}, {1520, kNotchWidth, kHeight + 10});
    bar += Box({-100, -100, kHeight}, {2100, 300, 2 * kHeight});
    ASSERT_TRUE(
        IsSolid(bar, kBarVolume - kNotchArea * kHeight + 2200.0 * 400 * kHeight, kBarFaces + 4 - 1 + 6));
    bar -= Box({1200, -10, -10}, {1220, kNotchWidth, kHeight + 10});
    // The notch splits the bar's plain side; its two sides, its back, and the side and the top of the
    // pocket it leaves in the slab are new.
    const double cut = kNotchArea * kHeight + 20.0 * 30 * 10;
    EXPECT_TRUE(IsSolid(bar, kBarVolume - kNotchArea * kHeight + 2200.0 * 400 * kHeight - cut,
                        kBarFaces + 4 - 1 + 6 + 6));
    EXPECT_EQ(EulerCharacteristic(bar), 2);
    EXPECT_EQ(FacesWithBlocksHoldingTheirLoops(bar, TopAreaAfter(0) - 2 * kNotchArea), 1);
}

// Two bars, the second 1,000 along y. A slot splits the second's top and bottom, whose halves keep blocks
// and go last among the faces; filling all the first bar's notches at once then frees more places than it
// makes faces, and closing the gaps moves those halves down, their blocks with them. A notch cut into each
// half then makes the same faces as with blocks made afresh.
TEST(LongLoops, FacesMovedToCloseTheGapsTakeTheirBlocksAlong)
{
    const Vector3d second{0, 1000, 0};
    Body bars = NotchedBar();
    bars += Placed(NotchedBar(), Transf3d::translation(second));
    bars -= NotchOf(0);
    bars -= Placed(Box({990, -10, -10}, {1010, 210, kHeight + 10}), Transf3d::translation(second));
    bars += Box({0, 200 - kNotchWidth, 0}, {2000, 200, kHeight});
    // The first bar is a box with one notch: its plain side in two and three for the notch.
    const double first = (2000.0 * 200 - kNotchArea) * kHeight;
    const double slotted = kBarVolume - 20.0 * 200 * kHeight;
    EXPECT_TRUE(IsSolid(bars, first + slotted, 10 + kBarFaces + 6));
    EXPECT_EQ(static_cast<int>(bars.lumps().size()), 3);
    // Each half of the second bar's top and bottom is 990 long, with 20 notches.
    const double half = 990.0 * 200 - 20 * kNotchArea;
    EXPECT_EQ(FacesWithBlocksHoldingTheirLoops(bars, half), 4);

    Body afresh = WithBlocksForgotten(bars);
    const Body notches = Placed(Combined(NotchOf(1), '+', NotchOf(5)), Transf3d::translation(second));
    bars -= notches;
    afresh -= notches;
    EXPECT_TRUE(HasTheLoopsOf(bars, afresh));
    EXPECT_EQ(FacesWithBlocksHoldingTheirLoops(bars, half - kNotchArea), 4);
}

TEST(LongLoops, ALoopWhoseCornerLiesNearTheBorderOfTheBoxIsOverlaidWhole)
{
    // A notch in the plain side so near the bar's end that the box round it, 1,024 tolerances out, passes
    // within a few hundredths of a tolerance of the top's and the bottom's corner there: their loops can't
    // be cut to it cleanly, nor can the sections of the end in the notch's planes, and a later way makes
    // the cut. A wall a hundredth thick stays at the end; the plain side falls in two, and the notch's three
    // sides are new.
    const double wall = 1024.0 * kFlushTolerance - 0.04 * kFlushTolerance;
    Body bar = NotchedBar();
    bar -= Box({wall, -10, -10}, {wall + kNotchWidth, kNotchWidth, kHeight + 10});
    EXPECT_TRUE(IsSolid(bar, kBarVolume - kNotchArea * kHeight, kBarFaces + 4));
    EXPECT_EQ(EulerCharacteristic(bar), 2);
}

/// A bar 8,000 long, 400 wide and 100 high, notched 80 times along its side at y = 0, one notch 20 wide every
/// 100 from x = 50 on: every eighth from the fourth 300 deep, the others 100. Its top and bottom are loops of
/// 324 half-edges from the corner at x = 0, y = 400, so that blocks of 16 from there end between the sides of
/// the deep notches.
constexpr int kSideNotches = 80;
constexpr int kDeepEvery = 8;
constexpr int kFirstDeep = 3;
constexpr double kDeepNotch = 300.0;
constexpr double kShallowNotch = 100.0;

Body DeeplyNotchedBar()
{
    std::vector<Point3d> base{{0, 400, 0}, {0, 0, 0}};
    for (int notch = 0; notch < kSideNotches; ++notch) {
        const double left = 50.0 + 100.0 * notch;
        const double depth = notch % kDeepEvery == kFirstDeep ? kDeepNotch : kShallowNotch;
        base.insert(base.end(), {{left, 0, 0}, {left, depth, 0}, {left + 20, depth, 0}, {left + 20, 0, 0}});
    }
    base.insert(base.end(), {{8000, 0, 0}, {8000, 400, 0}});
    return Prism(base, {0, 0, kHeight});
}

constexpr double kNotchedArea = 8000.0 * 400 - 20.0 * (10 * kDeepNotch + 70 * kShallowNotch);
/// The top, the bottom, three plain sides, 81 pieces of the notched side and three faces a notch.
constexpr int kNotchedFaces = 2 + 3 + (kSideNotches + 1) + 3 * kSideNotches;

// A tool's side parallel to the notched side crosses the deep notches, far off: the section through the top
// and the bottom that reaches it runs from the deep notch before it to the one after, which only blocks far
// from the tool hold.
TEST(LongLoops, ToolsWhoseSidesCrossFarNotchesComeOutAsGeometrySays)
{
    const struct
    {
        std::string name;
        Body tool;
        double volume;
        int faces;
    } cases[] = {
        // The side between two notches falls in two, and the notch's three sides are new.
        {"beside a deep notch", Box({4375, -10, -10}, {4435, 200, kHeight + 10}), 60.0 * 200 * kHeight,
         kNotchedFaces + 4},
        {"midway between deep notches", Box({4775, -10, -10}, {4835, 200, kHeight + 10}),
         60.0 * 200 * kHeight, kNotchedFaces + 4},
        // Its side in the plane of the deep notches' ends, which are corners of the top and the bottom.
        {"as deep as the deep notches", Box({4575, -10, -10}, {4635, kDeepNotch, kHeight + 10}),
         60.0 * kDeepNotch * kHeight, kNotchedFaces + 4},
        // The notch's side beside it grows: the old one goes, and the new notch's end and other side come.
        {"widening a notch", Box({4470, -10, -10}, {4530, 150, kHeight + 10}), 60.0 * 150 * kHeight,
         kNotchedFaces + 2},
        // The end and the last piece of the notched side shrink; the cut's two sides are new.
        {"at the end", Box({7975, -10, -10}, {8010, 200, kHeight + 10}), 25.0 * 200 * kHeight,
         kNotchedFaces + 2},
        // The top is notched, the side it opens stays one face, and the pocket has a floor and three sides.
        {"pocket from the top", Box({4175, -10, 50}, {4235, 200, kHeight + 10}), 60.0 * 200 * 50,
         kNotchedFaces + 4},
        // The same from the bottom, the tool's lowest face flush with it.
        {"pocket from the bottom", Box({4175, -10, 0}, {4235, 200, 50}), 60.0 * 200 * 50, kNotchedFaces + 4},
        // From x = 4,300 to 5,300, past the deep notches at 4,350 and 5,150, whose sides its own crosses
        // twice each near it: eight shallow notches and nine pieces of the side between notches go, and the
        // new side falls in three between the deep notches; its ends are new.
        {"across two deep notches", Box({4300, -10, -10}, {5300, 200, kHeight + 10}),
         (1000.0 * 200 - 2 * 20.0 * 200 - 8 * 20.0 * kShallowNotch) * kHeight,
         kNotchedFaces - 8 * 3 - 9 + 3 + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body bar = DeeplyNotchedBar();
        ASSERT_TRUE(IsSolid(bar, kNotchedArea * kHeight, kNotchedFaces));
        Body again = bar;
        bar -= c.tool;
        EXPECT_TRUE(IsSolid(bar, kNotchedArea * kHeight - c.volume, c.faces));
        EXPECT_EQ(EulerCharacteristic(bar), 2);
        EXPECT_TRUE(HasNearFacesIndex(bar));
        // Where the crossings nearest the box are taken for ones that can't be told from the next, the
        // planes are combined again with every crossing, and come out the same.
        EXPECT_TRUE(TakesFallback(faults::Fallback::nearestCrossings, [&] { again -= c.tool; }));
        EXPECT_TRUE(LoopsInOrder(again) == LoopsInOrder(bar));
    }
}

// A pocket into the notched side that stops a hundredth or less above the bottom: the box that the planes of
// its ends cut the sections to reaches from outside the bar, where the ray along which the windings are
// counted runs along the bottom's section, within the clearance of it. Which of the bottom's crossings
// beyond the box may be left out can't be told, and the plane takes them all. The pocket leaves a hole in the
// piece of the side it opens, and has a floor, a ceiling, two ends and a back.
TEST(LongLoops, APocketWhoseBoxRunsAlongTheBottomsSectionComesOutAsGeometrySays)
{
    for (const double foot : {0.008, 0.01}) {
        SCOPED_TRACE(foot);
        Body bar = DeeplyNotchedBar();
        bar -= Box({4175, -10, foot}, {4235, 200, 50});
        EXPECT_TRUE(IsSolid(bar, kNotchedArea * kHeight - 60.0 * 200 * (50 - foot), kNotchedFaces + 5));
        EXPECT_EQ(EulerCharacteristic(bar), 2);
    }
}

// The comb with a ledge 50 deep and 20 high along its front: the front, a loop of 68 half-edges, meets the
// ledge's top along its lowest edge. A pocket cut into the front from the ledge's top cuts the front to a
// box round it, and the ledge's top, which lies before the front's plane, has its section there along
// that edge: the section crosses the box's border where the front's loop does, at the same points. The
// pocket's floor goes into the ledge's top where it lies in its plane, and has a face of its own above.
TEST(LongLoops, ASectionAlongAnEdgeOfALongLoopCrossesTheBoxWhereTheLoopDoes)
{
    constexpr int kLedgedCombFaces = 70 + 2;
    const struct
    {
        std::string name;
        Body tool;
        double volume;
        int faces;
    } cases[] = {
        {"from the ledge's top", Box({1000, 0, 20}, {1100, 30, 60}), 100.0 * 30 * 40, kLedgedCombFaces + 4},
        {"from before the front", Box({1000, -10, 20}, {1100, 30, 60}), 100.0 * 30 * 40,
         kLedgedCombFaces + 4},
        {"narrower", Box({1010, 0, 20}, {1060, 30, 60}), 50.0 * 30 * 40, kLedgedCombFaces + 4},
        {"above the ledge's top", Box({1000, 0, 30}, {1100, 30, 60}), 100.0 * 30 * 30, kLedgedCombFaces + 5},
    };
    Body ledged = Comb();
    ledged += Box({0, -50, 0}, {1600, 0, 20});
    const double volume = 1600.0 * 100 * 100 + 16 * 50.0 * 100 * 50 + 1600.0 * 50 * 20;
    ASSERT_TRUE(IsSolid(ledged, volume, kLedgedCombFaces));
    ASSERT_TRUE(HasNearFacesIndex(ledged));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body pocketed = ledged;
        pocketed -= c.tool;
        EXPECT_TRUE(IsSolid(pocketed, volume - c.volume, c.faces));
        EXPECT_EQ(EulerCharacteristic(pocketed), 2);
        EXPECT_TRUE(HasNearFacesIndex(pocketed));
    }
}

} // namespace
} // namespace Solids
