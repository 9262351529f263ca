#include "BridgeChecks.h"

#include "PolykernFaults.h"
#include "detail/BandBlocks.h"
#include "detail/BandStretchCopy.h"
#include "detail/BandStretches.h"
#include "detail/EdgeLoop.h"
#include "detail/FarGroupsRecord.h"
#include "detail/FarParts.h"
#include "detail/OutlineBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// Booleans on a comb: a slab whose long sides are notched all along, so that its top and bottom have long
// outlines, with round holes well inside it.
namespace Solids {
namespace {

constexpr double kWidth = 3000.0;
constexpr double kLength = 6000.0;
constexpr double kThickness = 200.0;
constexpr double kToothPitch = 250.0;
constexpr double kNotchWidth = 125.0;
constexpr double kNotchDepth = 300.0;
/// Along each long side, from 250 to 5,625.
constexpr int kNotchesOnASide = 22;
constexpr int kOutlineCorners = 4 + 2 * 4 * kNotchesOnASide;
constexpr double kCombVolume =
    (kWidth * kLength - 2 * kNotchesOnASide * kNotchWidth * kNotchDepth) * kThickness;

/// How far a tool that goes through the comb reaches past its faces.
constexpr double kOverreach = 10.0;
constexpr double kHoleRadius = 100.0;
constexpr int kHoleFacets = 8;

/// The rectangle of the comb, its sides along y cut by a notch 300 deep and 125 wide every 250.
std::vector<Point3d> CombOutline()
{
    std::vector<Point3d> corners{{0, 0, 0}, {kWidth, 0, 0}};
    for (double low = kToothPitch; low + kNotchWidth < kLength - kToothPitch; low += kToothPitch) {
        corners.push_back({kWidth, low, 0});
        corners.push_back({kWidth - kNotchDepth, low, 0});
        corners.push_back({kWidth - kNotchDepth, low + kNotchWidth, 0});
        corners.push_back({kWidth, low + kNotchWidth, 0});
    }
    corners.push_back({kWidth, kLength, 0});
    corners.push_back({0, kLength, 0});
    for (double high = kLength - kToothPitch; high - kNotchWidth > kToothPitch; high -= kToothPitch) {
        corners.push_back({0, high, 0});
        corners.push_back({kNotchDepth, high, 0});
        corners.push_back({kNotchDepth, high - kNotchWidth, 0});
        corners.push_back({0, high - kNotchWidth, 0});
    }
    return corners;
}

Body Comb()
{
    return Prism(CombOutline(), {0, 0, kThickness});
}

Body RoundHole(double x, double y)
{
    return RoundTool({x, y, 0}, kHoleRadius, kHoleFacets, -kOverreach, kThickness + kOverreach);
}

/// Three columns of five holes, 700 apart across and 1,000 along, clear of the teeth.
std::vector<Body> HolesOfTheComb()
{
    std::vector<Body> holes;
    for (const double x : {800.0, 1500.0, 2200.0}) {
        for (double y = 1000.0; y <= 5000.0; y += 1000.0)
            holes.push_back(RoundHole(x, y));
    }
    return holes;
}

/// The comb with its holes cut.
Body DrilledComb()
{
    Body drilled = Comb();
    for (const Body& hole : HolesOfTheComb())
        drilled -= hole;
    return drilled;
}

/// `drilled` placed by `placement`, with one more round hole cut among its holes, clear of its sides: the
/// boolean leaves the band in the record.
Body PlacedWithOneMoreHole(const Body& drilled, const Transf3d& placement)
{
    Body slab = Placed(drilled, placement);
    slab -= Placed(RoundHole(1150, 2500), placement);
    return slab;
}

/// How far apart the same point may lie in two cuts that overlay a long outline in different frames.
constexpr double kPointSlack = 1e-6;

constexpr int kHoles = 15;
const double kHoleVolume = kThickness * FacetedArea(kHoleRadius, kHoleFacets);
constexpr int kDrilledFaces = 2 + kOutlineCorners + kHoles * kHoleFacets;
const double kDrilledVolume = kCombVolume - kHoles * kHoleVolume;

/// The most contours that a face of the body has.
std::size_t MostContours(const Body& body)
{
    std::size_t most = 0;
    for (const Face* face = body.faceList(); face; face = face->next())
        most = std::max(most, face->contours().size());
    return most;
}

struct CombCase
{
    const char* name;
    char operation;
    Body tool;
    double volume;
    int faceCount;
    /// The contours of the top or the bottom, the outline among them.
    std::size_t contours;
    /// Whether the tool lies within the outline, which then runs round it.
    bool isWithinTheOutline = true;
};

/// Tools near a few holes of the drilled comb, or cutting into a tooth, each apart from the others.
std::vector<CombCase> CombCases()
{
    const double slotVolume = 40.0 * 200.0 * kThickness;
    const double blockVolume = 100.0 * 200.0 * 100.0;
    return {
        {"a hole among the others", '-', RoundHole(1150, 2500), kDrilledVolume - kHoleVolume,
         kDrilledFaces + kHoleFacets, 1 + kHoles + 1},
        // The holes at y = 1,000 lie 700 apart: the slot stands across the straight way between them.
        {"a slot across the way between two holes", '-',
         Box({1130, 900, -kOverreach}, {1170, 1100, kThickness + kOverreach}), kDrilledVolume - slotVolume,
         kDrilledFaces + 4, 1 + kHoles + 1},
        // Beside that way, so that a bridge along it runs past the tool.
        {"a square beside the way between two holes", '-',
         Box({1100, 1150, -kOverreach}, {1200, 1250, kThickness + kOverreach}),
         kDrilledVolume - 100.0 * 100.0 * kThickness, kDrilledFaces + 4, 1 + kHoles + 1},
        {"a recess from the top", '-', Box({1100, 3400, 100}, {1200, 3600, kThickness + kOverreach}),
         kDrilledVolume - blockVolume, kDrilledFaces + 5, 1 + kHoles + 1},
        {"a boss on the top", '+', Box({1100, 3400, kThickness}, {1200, 3600, kThickness + 100}),
         kDrilledVolume + blockVolume, kDrilledFaces + 5, 1 + kHoles + 1},
        // Standing free in the hole at 1,500, 3,000, with its top and bottom in those of the comb: the top
        // plane makes two faces, the comb's and the pin's.
        {"a pin standing free in a hole", '+', Box({1450, 2950, 0}, {1550, 3050, kThickness}),
         kDrilledVolume + 100.0 * 100.0 * kThickness, kDrilledFaces + 6, 1 + kHoles},
        // The tooth between the notches from 2,875 to 3,000 and from 3,125 to 3,250 on the side at x = 0:
        // its tip is cut in two, and the cut has two sides and an end.
        {"a cut into a tooth", '-', Box({-50, 3030, -kOverreach}, {150, 3090, kThickness + kOverreach}),
         kDrilledVolume - 150.0 * 60.0 * kThickness, kDrilledFaces + 4, 1 + kHoles, false},
    };
}

// Each tool changes the comb only where it reaches, however the comb lies: the holes and teeth away from
// it stay, and each face with holes is bridged with a clear view. Where the outline runs round the tool,
// the comb's sides stay out of the boolean, and taken into it they make the same faces to the bit. Where the
// tool cuts into a tooth, all of them but a stretch round it stay out; taken in whole, they make the same
// faces, but that the frame of the top's or the bottom's long outline may move a far corner by its last bits.
TEST(CombSlab, ToolsNearSomeHolesOrAToothChangeOnlyWhatTheyReach)
{
    Body drilled = DrilledComb();
    ASSERT_TRUE(IsSolid(drilled, kDrilledVolume, kDrilledFaces));
    for (const CombCase& row : CombCases()) {
        for (unsigned seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE(testing::Message() << row.name << ", seed " << seed);
            const Transf3d placement = Placement(seed);
            const Body tool = Placed(row.tool, placement);
            const Body slab = Placed(drilled, placement);
            const Body result = Combined(slab, row.operation, tool);

            EXPECT_TRUE(IsSolid(result, row.volume, row.faceCount));
            EXPECT_EQ(MostContours(result), row.contours);
            EXPECT_TRUE(HasClearBridges(result));
            Body whole = slab;
            const faults::Fallback slower =
                row.isWithinTheOutline ? faults::Fallback::standInsPlaced : faults::Fallback::stretchPlaced;
            EXPECT_TRUE(TakesFallback(slower, [&] { Combine(whole, row.operation, tool); }));
            EXPECT_TRUE(IsSolid(whole, row.volume, row.faceCount));
            if (row.isWithinTheOutline) {
                EXPECT_TRUE(HaveTheSameContours(result, whole));
            } else {
                EXPECT_TRUE(HaveTheSameContoursWithin(result, whole, kPointSlack));
            }
        }
    }
}

// Where the comb's sides can't be left out of a cut, as where the outlines that would stand for the top's
// and the bottom's, or the paths that would close a stretch of them, can't be placed or don't come back,
// the cut takes them in and makes the same faces.
TEST(CombSlab, EachFallbackOfTheSidesLeftOutComesToTheSameFaces)
{
    Body drilled = DrilledComb();
    const std::vector<CombCase> cases = CombCases();
    const struct
    {
        const CombCase& row;
        faults::Fallback fallback;
    } fallbacks[] = {
        {cases.front(), faults::Fallback::standInsPlaced},
        {cases.front(), faults::Fallback::standInsFound},
        {cases.back(), faults::Fallback::stretchPlaced},
        {cases.back(), faults::Fallback::stretchFound},
    };
    for (const auto& [row, fallback] : fallbacks) {
        SCOPED_TRACE(static_cast<int>(fallback));
        const Body quick = Combined(drilled, row.operation, row.tool);
        Body slab = drilled;
        EXPECT_TRUE(TakesFallback(fallback, [&] { Combine(slab, row.operation, row.tool); }));
        EXPECT_TRUE(IsSolid(slab, row.volume, row.faceCount));
        EXPECT_TRUE(HaveTheSameContoursWithin(slab, quick, kPointSlack));
        EXPECT_TRUE(HasClearBridges(slab));
    }
}

// The comb's sides, left out of a cut and known to the next from its record, are measured again after a
// move: a cut into a tooth of the moved comb finds them near it by their boxes, before it would place the
// rectangles that stand for the outlines, and takes them in.
TEST(CombSlab, AfterAMoveACutIntoAToothTakesTheSidesIn)
{
    Body drilled = DrilledComb();
    const CombCase tooth = CombCases().back();
    ASSERT_FALSE(tooth.isWithinTheOutline);
    for (unsigned seed = 1; seed < 3; ++seed) {
        SCOPED_TRACE(seed);
        const Transf3d placement = Placement(seed);
        Body slab = drilled;
        slab -= RoundHole(1150, 2500);
        slab.transform(placement);
        const Body tool = Placed(tooth.tool, placement);
        EXPECT_FALSE(TakesFallback(faults::Fallback::standInsPlaced, [&] {
            Combine(slab, tooth.operation, tool);
        })) << "the sides were judged by where they stood before the move";
        EXPECT_TRUE(IsSolid(slab, tooth.volume - kHoleVolume, tooth.faceCount + kHoleFacets));
    }
}

// A cut into a tooth takes a stretch of the comb's sides in, and its record lists only the sides beyond it,
// so the next boolean walks them afresh: a hole just clear of
// the notches' inner ends, which on a comb turned in space comes near some of them by their boxes in the
// world's frame though not along the outline, leaves them out, and a cut into another tooth takes them in.
TEST(CombSlab, AfterACutIntoAToothTheSidesAreWalkedAfresh)
{
    Body drilled = DrilledComb();
    const CombCase tooth = CombCases().back();
    const double toothVolume = kDrilledVolume - tooth.volume;
    const struct
    {
        const char* name;
        Body tool;
        bool areSidesLeftOut;
        double volume;
        int newFaces;
    } cases[] = {
        {"a hole clear of the sides", RoundHole(kNotchDepth + 150, 2500), true, kHoleVolume, kHoleFacets},
        {"a cut into another tooth", Box({-50, 4030, -kOverreach}, {150, 4090, kThickness + kOverreach}),
         false, toothVolume, 4},
    };
    for (const auto& c : cases) {
        for (unsigned seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
            const Transf3d placement = Placement(seed);
            Body slab = Placed(drilled, placement);
            slab -= Placed(tooth.tool, placement);
            const Body tool = Placed(c.tool, placement);
            EXPECT_EQ(TakesFallback(faults::Fallback::standInsPlaced, [&] { slab -= tool; }),
                      c.areSidesLeftOut);
            EXPECT_TRUE(IsSolid(slab, tooth.volume - c.volume, tooth.faceCount + c.newFaces));
        }
    }
}

// A comb without holes, whose top and bottom are each one long loop round the tool: the face that the
// overlay makes there takes the loop as it stands, and only the tool's contour is new. The boolean on the
// whole body, where the one on the near faces is given up, makes the same faces.
TEST(CombSlab, AToolWithinTheOutlineLeavesItToTheBit)
{
    const struct
    {
        const char* name;
        char operation;
        Body tool;
        double volume;
        int faceCount;
    } cases[] = {
        {"a hole", '-', RoundHole(1500, 3000), kCombVolume - kHoleVolume, 2 + kOutlineCorners + kHoleFacets},
        {"a boss", '+', Box({1400, 2900, kThickness}, {1600, 3100, kThickness + 50}),
         kCombVolume + 200.0 * 200.0 * 50.0, 2 + kOutlineCorners + 5},
        {"a recess from below", '-', Box({1400, 2900, -kOverreach}, {1600, 3100, 50}),
         kCombVolume - 200.0 * 200.0 * 50.0, 2 + kOutlineCorners + 5},
    };
    const Body comb = Comb();
    std::vector<ContourPoints> outlines;
    for (const std::vector<ContourPoints>& face : ContoursOfFaces(comb)) {
        if (face.front().size() == kOutlineCorners)
            outlines.push_back(face.front());
    }
    ASSERT_EQ(outlines.size(), 2U);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Body result = Combined(comb, c.operation, c.tool);
        EXPECT_TRUE(IsSolid(result, c.volume, c.faceCount));
        const std::vector<std::vector<ContourPoints>> faces = ContoursOfFaces(result);
        for (const ContourPoints& outline : outlines) {
            EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [&](const std::vector<ContourPoints>& face) {
                return std::find(face.begin(), face.end(), outline) != face.end();
            })) << "an outline of the top or the bottom is gone or changed";
        }
        Body whole = comb;
        EXPECT_TRUE(
            TakesFallback(faults::Fallback::cutSections, [&] { Combine(whole, c.operation, c.tool); }));
        EXPECT_TRUE(HaveTheSameContours(result, whole));
    }
}

/// The half-edges of the bridges of the comb's top that leave its outline, with their ends, where the way and
/// the contour it leads to lie farther than `margin` from the box of `tool`.
std::vector<std::pair<const Edge*, BridgeEnds>> BridgesFromTheOutlineAwayFrom(const Body& comb,
                                                                              const Body& tool, double margin)
{
    OrientedBox toolBox;
    for (const Vertex* vertex = tool.vertexList(); vertex; vertex = vertex->next())
        toolBox.add(vertex->point().asVector());
    const Face* top = FaceAtHeight(comb, kThickness);
    const std::vector<std::vector<Edge*>> contours = top->contours();
    std::vector<const Edge*> bridges;
    for (const Edge* edge : contours.front()) {
        for (const Edge* bridge = edge->next(); bridge->isBridge(); bridge = bridge->partner()->next())
            bridges.push_back(bridge);
    }
    std::vector<std::pair<const Edge*, BridgeEnds>> away;
    for (const Edge* bridge : bridges) {
        OrientedBox reach;
        reach.add(bridge->point().asVector());
        for (const std::vector<Edge*>& hole : std::span(contours).subspan(1)) {
            if (std::any_of(hole.begin(), hole.end(), [&](const Edge* edge) {
                    return edge->vertex() == bridge->partner()->vertex();
                })) {
                for (const Edge* edge : hole)
                    reach.add(edge->point().asVector());
            }
        }
        if (reach.gapTo(toolBox) > margin)
            away.push_back({bridge, {bridge->point(), bridge->endPoint()}});
    }
    return away;
}

// The holes at x = 800 and 2,200 lie 500 from the bottoms of the notches and 700 from the other holes, so
// each is bridged to the outline. A cut away from those bridges leaves them as they are, the very half-edges,
// whether it is a hole among the others, one bridged into a hole that hangs on the outline, or a cut after
// that one; and every cut of the series leaves the top and the bottom soundly bridged.
TEST(CombSlab, BridgesFromTheOutlineAwayFromACutStayAsTheyAre)
{
    const struct
    {
        const char* name;
        double x;
        double y;
    } cuts[] = {
        {"a hole among the middle column", 1150, 2500},
        {"a hole beside one bridged to the outline", 800, 1450},
        {"a hole beside that one", 1000, 1700},
        {"a hole far from those", 2200, 4500},
    };
    Body comb = Comb();
    for (const Body& hole : HolesOfTheComb())
        comb -= hole;
    double volume = kDrilledVolume;
    int faceCount = kDrilledFaces;
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        const Body tool = RoundHole(cut.x, cut.y);
        const std::vector<std::pair<const Edge*, BridgeEnds>> away =
            BridgesFromTheOutlineAwayFrom(comb, tool, 50.0);
        EXPECT_FALSE(away.empty());
        Body fresh = comb;
        BridgeAfresh(fresh);
        comb -= tool;
        fresh -= tool;
        volume -= kHoleVolume;
        faceCount += kHoleFacets;
        EXPECT_TRUE(IsSolid(comb, volume, faceCount));
        EXPECT_TRUE(IsSoundlyBridgedAs(comb, fresh));
        const std::vector<Edge*> edges = FaceAtHeight(comb, kThickness)->edges();
        for (const auto& [bridge, ends] : away) {
            EXPECT_TRUE(std::find(edges.begin(), edges.end(), bridge) != edges.end() && bridge->isBridge() &&
                        IsSameBridge({bridge->point(), bridge->endPoint()}, ends))
                << "the bridge from " << ends[0].x << ", " << ends[0].y << " was made again";
        }
    }
}

/// The comb cut from a plain slab whose holes were drilled before its sides were notched, so that the faces
/// of the notches come after those of the holes in its list of faces.
Body CombNotchedAfterItsHoles()
{
    Body comb = Box({0, 0, 0}, {kWidth, kLength, kThickness});
    for (const Body& hole : HolesOfTheComb())
        comb -= hole;
    for (double low = kToothPitch; low + kNotchWidth < kLength - kToothPitch; low += kToothPitch) {
        comb -= Box({kWidth - kNotchDepth, low, -kOverreach},
                    {kWidth + kOverreach, low + kNotchWidth, kThickness + kOverreach});
        comb -= Box({-kOverreach, kLength - low - kNotchWidth, -kOverreach},
                    {kNotchDepth, kLength - low, kThickness + kOverreach});
    }
    return comb;
}

/// Whether `face` of the comb, as built and not moved, is one of its sides: all its corners lie within the
/// notches' depth of a long side, where no hole and neither the top nor the bottom does.
bool IsASide(const Face& face)
{
    const std::vector<Edge*> edges = face.edges();
    return std::all_of(edges.begin(), edges.end(), [](const Edge* edge) {
        return edge->point().x <= kNotchDepth || edge->point().x >= kWidth - kNotchDepth;
    });
}

const Face& LastFace(const Body& body)
{
    const Face* last = body.faceList();
    while (last->next())
        last = last->next();
    return *last;
}

bool AreSameBoxes(std::span<const OrientedBox> boxes, std::span<const OrientedBox> others)
{
    return std::equal(boxes.begin(), boxes.end(), others.begin(), others.end(),
                      [](const OrientedBox& box, const OrientedBox& other) {
                          return isSameBits(box.low, other.low) && isSameBits(box.high, other.high);
                      });
}

/// Whether the last boolean on `body` left its band out, and the body knows it for the next.
bool KnowsItsBand(const Body& body)
{
    const std::shared_ptr<const FarGroupsRecord> record = Topology::of(body).caches().farGroupsRecord();
    return record && record->earlier->knownBand;
}

/// Whether the band that a boolean with `tool` leaves out of its work on `body`, where it does, is the one
/// that it leaves out on `fresh`, a copy that walks the body afresh: the same holders and faces, by place,
/// with the same boxes to the bit. The band that `body` knows from its last boolean is first to name
/// only faces that it has.
testing::AssertionResult IsTheBandOfAFreshWalk(const Body& body, const Body& fresh, const Body& tool)
{
    if (KnowsItsBand(body)) {
        const KnownBand& known = *Topology::of(body).caches().farGroupsRecord()->earlier->knownBand;
        for (const int place : known.faces->faces) {
            if (place >= body.faceCount())
                return testing::AssertionFailure() << "the band known names a place past the last face";
        }
    }
    const std::optional<OutlineBand> kept = farPartsFor(farGroupsOf(body), body, tool).band;
    const std::optional<OutlineBand> walked = farPartsFor(farGroupsOf(fresh), fresh, tool).band;
    if (kept.has_value() != walked.has_value())
        return testing::AssertionFailure()
               << "only one of them leaves the band out: " << (kept ? "the one known" : "the one walked");
    if (!kept)
        return testing::AssertionSuccess();
    for (std::size_t holder = 0; holder < kept->holders.size(); ++holder) {
        if (Topology::indexOf(kept->holders[holder]) != Topology::indexOf(walked->holders[holder]))
            return testing::AssertionFailure() << "the holders differ";
    }
    if (kept->faces->faces != walked->faces->faces)
        return testing::AssertionFailure() << "the band's faces differ";
    if (!AreSameBoxes(kept->faces->boxes, walked->faces->boxes) ||
        !AreSameBoxes(kept->faces->blockBoxes, walked->faces->blockBoxes))
        return testing::AssertionFailure() << "the band's boxes differ";
    return testing::AssertionSuccess();
}

// A cut into a tooth, however the comb lies, takes in only a stretch of its sides round the tool: the sides
// beyond it stay in the body as they were, the same faces with the same loops, and the record lists them
// alone, so that the next boolean walks the band afresh.
TEST(CombSlab, ACutIntoAToothLeavesTheSidesBeyondItAsTheyStand)
{
    Body drilled = DrilledComb();
    const CombCase tooth = CombCases().back();
    for (unsigned seed = 0; seed < 3; ++seed) {
        SCOPED_TRACE(seed);
        const Transf3d placement = Placement(seed);
        Body slab = PlacedWithOneMoreHole(drilled, placement);
        ASSERT_TRUE(KnowsItsBand(slab));
        // The far side along y = 0, and the end of the tooth across the comb from the cut.
        const auto sideAt = [&](const Point3d& point) -> const Face* {
            const Point3d placed = placement * point;
            for (const Face* face = slab.faceList(); face; face = face->next()) {
                if (std::abs(face->plane().signedDistanceTo(placed)) < 1e-6 && face->contains(placed))
                    return face;
            }
            return nullptr;
        };
        const std::vector<const Face*> far{sideAt({1500, 0, 100}), sideAt({kWidth, 3200, 100})};
        ASSERT_TRUE(far[0] && far[1]);
        const auto loopOf = [](const Face& face) {
            std::vector<std::array<double, 3>> loop;
            for (const Edge* edge : EdgeLoop(face))
                loop.push_back({edge->point().x, edge->point().y, edge->point().z});
            return loop;
        };
        const std::vector<std::vector<std::array<double, 3>>> loops{loopOf(*far[0]), loopOf(*far[1])};
        slab -= Placed(tooth.tool, placement);
        EXPECT_TRUE(IsSolid(slab, tooth.volume - kHoleVolume, tooth.faceCount + kHoleFacets));
        for (std::size_t number = 0; number < far.size(); ++number) {
            EXPECT_EQ(sideAt(number == 0 ? Point3d(1500, 0, 100) : Point3d(kWidth, 3200, 100)), far[number]);
            EXPECT_EQ(loopOf(*far[number]), loops[number]);
        }
        ASSERT_TRUE(KnowsItsBand(slab));
        const KnownBand& known =
            *Topology::of(std::as_const(slab)).caches().farGroupsRecord()->earlier->knownBand;
        EXPECT_TRUE(known.isWhole);
        EXPECT_EQ(known.faces->faces.size(), static_cast<std::size_t>(kOutlineCorners + 4));
        Body fresh = slab.copy();
        Topology::of(std::as_const(fresh)).caches().farGroupsChanged();
        EXPECT_TRUE(
            IsTheBandOfAFreshWalk(slab, fresh, Placed(RoundHole(kNotchDepth + 150, 2500), placement)));
    }
}

// Where the faces that a cut into a tooth made can't be told for the band's, the record lists the sides
// beyond the stretch alone: the next boolean walks the band afresh, leaves out the band that a fresh walk
// finds, and makes the same solid.
TEST(CombSlab, SidesMadeThatCantBeToldAreWalkedAfresh)
{
    Body drilled = DrilledComb();
    const CombCase tooth = CombCases().back();
    const Body hole = RoundHole(kNotchDepth + 150, 2500);
    Body quick = drilled;
    quick -= tooth.tool;
    Body slab = drilled;
    EXPECT_TRUE(TakesFallback(faults::Fallback::stretchRecorded, [&] { slab -= tooth.tool; }));
    ASSERT_TRUE(KnowsItsBand(slab));
    const KnownBand& known =
        *Topology::of(std::as_const(slab)).caches().farGroupsRecord()->earlier->knownBand;
    EXPECT_FALSE(known.isWhole);
    // The sides of the stretch round the tooth's tip, a few of them, and the four new ones are not listed.
    EXPECT_LT(known.faces->faces.size(), static_cast<std::size_t>(kOutlineCorners));
    EXPECT_GT(known.faces->faces.size(), static_cast<std::size_t>(kOutlineCorners - 16));
    Body fresh = slab.copy();
    Topology::of(std::as_const(fresh)).caches().farGroupsChanged();
    EXPECT_TRUE(IsTheBandOfAFreshWalk(slab, fresh, hole));
    slab -= hole;
    quick -= hole;
    EXPECT_TRUE(IsSolid(slab, tooth.volume - kHoleVolume, tooth.faceCount + kHoleFacets));
    EXPECT_TRUE(HaveTheSameContours(slab, quick));
}

// A union that fills a column of holes, the sides staying out of it, drops more faces than it makes, and
// where the sides stand last in the list of faces, closing the gaps moves some of them into the holes'
// places. The next boolean knows them where they then stand: it leaves out the band that a fresh walk finds,
// with the same boxes, and a hole clear of the sides or a cut into a tooth makes the same solid as on a copy
// that walks them afresh, if with its bridges elsewhere, and the same body as on the body the copy was
// taken from.
TEST(CombSlab, SidesMovedAsTheGapsCloseAreKnownWhereTheyStand)
{
    const Body notched = CombNotchedAfterItsHoles();
    ASSERT_TRUE(IsSolid(notched, kDrilledVolume, kDrilledFaces));
    ASSERT_TRUE(IsASide(LastFace(notched))) << "the last face stays in the body and moves as the gaps close";
    const Body column = Box({700, 900, 0}, {900, 5100, kThickness});
    constexpr int kColumnHoles = 5;
    constexpr int kFilledFaces = kDrilledFaces - kColumnHoles * kHoleFacets;
    const double filledVolume = kDrilledVolume + kColumnHoles * kHoleVolume;
    const struct
    {
        const char* name;
        Body tool;
        double volume;
        int newFaces;
    } next[] = {
        {"a hole clear of the sides", RoundHole(kNotchDepth + 150, 2500), kHoleVolume, kHoleFacets},
        {"a cut into a tooth", CombCases().back().tool, 150.0 * 60.0 * kThickness, 4},
    };
    for (unsigned seed = 0; seed < 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Transf3d placement = Placement(seed);
        const auto filledAnew = [&] {
            Body filled = Placed(notched, placement);
            filled += Placed(column, placement);
            return filled;
        };
        const Body filled = filledAnew();
        ASSERT_TRUE(IsSolid(filled, filledVolume, kFilledFaces));
        ASSERT_TRUE(KnowsItsBand(filled)) << "the sides went through the union";
        for (const auto& c : next) {
            SCOPED_TRACE(c.name);
            const Body tool = Placed(c.tool, placement);
            Body fresh = filled.copy();
            Topology::of(std::as_const(fresh)).caches().farGroupsChanged();
            EXPECT_TRUE(IsTheBandOfAFreshWalk(filled, fresh, tool));
            Body kept = filled;
            kept -= tool;
            fresh -= tool;
            const double volume = filledVolume - c.volume;
            EXPECT_TRUE(IsSolid(kept, volume, kFilledFaces + c.newFaces));
            EXPECT_TRUE(IsSolid(fresh, volume, kFilledFaces + c.newFaces));
            Body original = filledAnew();
            original -= tool;
            EXPECT_EQ(LoopsInOrder(kept), LoopsInOrder(original));
        }
    }
}

/// About the clearance by which a boolean tells the far parts of these bodies from what its tool reaches.
constexpr double kFarClearance = 10.0;

/// The band of `body` walked whole for `tool`, with its faces near the tool.
std::optional<ReachedBand> ReachedBy(const Body& body, const FarGroups& groups, const Body& tool)
{
    OrientedBox box;
    for (const Vertex* vertex = tool.vertexList(); vertex; vertex = vertex->next())
        box.add(vertex->point().asVector());
    return reachedBandOf(body, groups, tool, box, kFarClearance);
}

/// The indices of `faces`, sorted.
std::vector<int> IndicesOf(std::span<Face* const> faces)
{
    std::vector<int> indices;
    for (const Face* face : faces)
        indices.push_back(Topology::indexOf(face));
    std::sort(indices.begin(), indices.end());
    return indices;
}

/// Where `point`, of the comb placed by `placement`, lies in the comb as built.
Point3d BuiltPlaceOf(const Point3d& point, const Transf3d& placement)
{
    const Vector3d offset = point - placement * Point3d(0, 0, 0);
    return {offset % (placement * Vector3d(1, 0, 0)), offset % (placement * Vector3d(0, 1, 0)),
            offset % (placement * Vector3d(0, 0, 1))};
}

// The faces beyond a stretch are the band's but for the stretch's, in their order, each block's box round
// the boxes of its faces.
void ExpectFacesBeyondLeaveOutTheStretch(const BandFaces& band, const BandStretch& stretch)
{
    std::vector<int> inStretch = IndicesOf(stretch.faces);
    std::sort(inStretch.begin(), inStretch.end());
    std::vector<int> expected;
    std::vector<OrientedBox> boxes;
    for (std::size_t place = 0; place < band.faces.size(); ++place) {
        if (!std::binary_search(inStretch.begin(), inStretch.end(), band.faces[place])) {
            expected.push_back(band.faces[place]);
            boxes.push_back(band.boxes[place]);
        }
    }
    ASSERT_GT(expected.size(), 2 * kBandBlockFaces) << "blocks both before and after the stretch";
    const std::shared_ptr<const BandFaces> beyond = facesBeyond(band, stretch);
    EXPECT_EQ(beyond->faces, expected);
    ASSERT_EQ(beyond->blockBoxes.size(), (expected.size() + kBandBlockFaces - 1) / kBandBlockFaces);
    for (std::size_t place = 0; place < boxes.size(); ++place) {
        EXPECT_TRUE(isSameBits(beyond->boxes[place].low, boxes[place].low)) << place;
        EXPECT_TRUE(isSameBits(beyond->boxes[place].high, boxes[place].high)) << place;
    }
    for (std::size_t block = 0; block < beyond->blockBoxes.size(); ++block) {
        OrientedBox round;
        for (std::size_t place = block * kBandBlockFaces;
             place < std::min(boxes.size(), (block + 1) * kBandBlockFaces); ++place)
            round = joined(round, boxes[place]);
        EXPECT_TRUE(isSameBits(beyond->blockBoxes[block].low, round.low)) << block;
        EXPECT_TRUE(isSameBits(beyond->blockBoxes[block].high, round.high)) << block;
    }
}

// A cut into a tooth's tip comes near the tip's face alone: the stretch takes it in with the faces of the
// notches on either side, one clear face at each end, from the inner corner of one notch to that of the
// other, and its path closes it beyond the tooth's base, inside the top and the bottom, however the comb
// lies. Walked whole, the band finds the same faces near the tool where the last boolean knew it.
TEST(CombSlab, ACutIntoAToothTakesInAStretchOfTheSidesClosedByAPath)
{
    Body drilled = DrilledComb();
    const CombCase tooth = CombCases().back();
    for (unsigned seed = 0; seed < 3; ++seed) {
        SCOPED_TRACE(seed);
        const Transf3d placement = Placement(seed);
        Body slab = PlacedWithOneMoreHole(drilled, placement);
        ASSERT_TRUE(KnowsItsBand(slab));
        const Body tool = Placed(tooth.tool, placement);
        const std::shared_ptr<FarGroups> groups = farGroupsOf(slab);
        const std::optional<ReachedBand> reached = ReachedBy(slab, *groups, tool);
        ASSERT_TRUE(reached);
        ASSERT_EQ(reached->nearFaces.size(), 1U) << "the tip's face";

        Body fresh = slab.copy();
        Topology::of(std::as_const(fresh)).caches().farGroupsChanged();
        const std::shared_ptr<FarGroups> freshGroups = farGroupsOf(fresh);
        const std::optional<ReachedBand> walked = ReachedBy(fresh, *freshGroups, tool);
        ASSERT_TRUE(walked);
        EXPECT_EQ(IndicesOf(walked->nearFaces), IndicesOf(reached->nearFaces));

        const std::optional<BandStretch> stretch = bandStretchFor(*reached, *groups, tool, kFarClearance);
        ASSERT_TRUE(stretch);
        EXPECT_EQ(stretch->faces.size(), 3U);
        EXPECT_EQ(stretch->edgeCounts[0], 3U);
        EXPECT_EQ(stretch->edgeCounts[1], 3U);
        ExpectFacesBeyondLeaveOutTheStretch(*reached->band.faces, *stretch);
        // The top's outline runs down the side at x = 0, from the notch above the tooth to the one below.
        // The first holder's outline runs along the side at x = 0 from the notch on one side of the tooth to
        // the one on the other, which way round as it looks.
        const Point3d start = BuiltPlaceOf(stretch->firsts[0]->point(), placement);
        const Point3d end = BuiltPlaceOf(nextPastBridges(stretch->lasts[0])->point(), placement);
        EXPECT_NEAR(start.x, kNotchDepth, 1e-6);
        EXPECT_NEAR(end.x, kNotchDepth, 1e-6);
        EXPECT_NEAR(std::min(start.y, end.y), 3000.0, 1e-6);
        EXPECT_NEAR(std::max(start.y, end.y), 3125.0, 1e-6);
        EXPECT_NEAR(reached->band.holders[0]->plane().signedDistanceTo(stretch->firsts[0]->point()), 0.0,
                    1e-6);
        for (int holder = 0; holder < 2; ++holder) {
            for (const Point3d& corner : stretch->pathCorners[holder]) {
                EXPECT_TRUE(reached->band.holders[holder]->contains(corner));
                const Point3d built = BuiltPlaceOf(corner, placement);
                EXPECT_GT(built.x, kNotchDepth + kFarClearance);
                EXPECT_GT(built.y, 3000.0);
                EXPECT_LT(built.y, 3125.0);
            }
        }
    }
}

// No stretch is taken where nothing comes near the band, or where a hole just behind the tooth's base leaves
// no room for a path beyond it and clear of the hole, however far the stretch is widened.
TEST(CombSlab, NoStretchWithoutAFaceNearOrRoomForAPath)
{
    Body drilled = DrilledComb();
    Body behind = drilled;
    // Its 8 corners reach to 15 beyond the base of the tooth from y = 3,000 to 3,125.
    behind -= RoundHole(kNotchDepth + 15 + kHoleRadius, 3060);
    const struct
    {
        const char* name;
        const Body& slab;
        Body tool;
        std::size_t nearFaces;
    } cases[] = {
        {"a hole clear of the sides", drilled, RoundHole(kNotchDepth + 150, 2500), 0},
        {"a hole just behind the tooth", behind, CombCases().back().tool, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<FarGroups> groups = farGroupsOf(c.slab);
        const std::optional<ReachedBand> reached = ReachedBy(c.slab, *groups, c.tool);
        ASSERT_TRUE(reached);
        EXPECT_EQ(reached->nearFaces.size(), c.nearFaces);
        EXPECT_FALSE(bandStretchFor(*reached, *groups, c.tool, kFarClearance));
    }
}

} // namespace
} // namespace Solids
