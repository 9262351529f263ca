#include "SolidChecks.h"

#include "PolykernFaults.h"
#include "support/Slabs.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Solids {
namespace {

struct WallCase
{
    const char* name;
    char operation;
    Body tool;
    double volume;
    int faceCount;
    int eulerCharacteristic;
    std::size_t lumpCount;
};

constexpr double kWallVolume = 5000.0 * 200.0 * 3000.0;

Body Wall()
{
    return Box({0, 0, 0}, {5000, 200, 3000});
}

std::vector<WallCase> WallCases()
{
    const Body diamond = Prism({{1000, 0, 0}, {1100, 100, 0}, {1000, 200, 0}, {900, 100, 0}}, {0, 0, 3000});
    // Its step lies in the plane of the wall's top and has the same area, but the wall's top lies inside it.
    const Body stepped =
        Prism({{0, 0, -1}, {10000, 0, -1}, {10000, 0, 3000}, {5000, 0, 3000}, {5000, 0, 4000}, {0, 0, 4000}},
              {0, 200, 0});
    return {
        {"window", '-', Box({1000, 0, 1000}, {2000, 200, 2000}), kWallVolume - 2e8, 10, 0, 1},
        {"door", '-', Box({1000, 0, 0}, {2000, 200, 2000}), kWallVolume - 4e8, 10, 2, 1},
        {"niche", '-', Box({1000, 0, 1000}, {2000, 100, 2000}), kWallVolume - 1e8, 11, 2, 1},
        {"cavity", '-', Box({1000, 50, 1000}, {2000, 150, 2000}), kWallVolume - 1e8, 12, 4, 1},
        {"shortened", '-', Box({4000, 0, 0}, {5000, 200, 3000}), 0.8 * kWallVolume, 6, 2, 1},
        {"cut in two", '-', Box({2000, 0, 0}, {3000, 200, 3000}), 0.8 * kWallVolume, 12, 4, 2},
        {"shaft that touches both sides", '-', diamond, kWallVolume - 6e7, 12, 0, 1},
        {"itself taken away", '-', Wall(), 0.0, 0, 0, 0},
        {"slit", '-', Box({2000, 0, 0}, {2000.0001, 200, 3000}), kWallVolume, 12, 4, 2},
        {"continued", '+', Box({5000, 0, 0}, {6000, 200, 3000}), 1.2 * kWallVolume, 6, 2, 1},
        {"corner", '+', Box({0, 0, 0}, {200, 1200, 3000}), kWallVolume + 6e8, 8, 2, 1},
        {"corbel", '+', Box({1000, 200, 1000}, {2000, 300, 2000}), kWallVolume + 1e8, 11, 2, 1},
        {"edge contact", '+', Box({5000, 200, 0}, {6000, 400, 3000}), 1.2 * kWallVolume, 12, 4, 2},
        {"apart", '+', Box({6000, 0, 0}, {7000, 200, 3000}), 1.2 * kWallVolume, 12, 4, 2},
        {"itself added", '+', Wall(), kWallVolume, 6, 2, 1},
        {"crossing", '*', Box({1000, -500, 0}, {1200, 500, 3000}), 1.2e8, 6, 2, 1},
        {"enclosed", '*', Box({-1, -1, -1}, {6000, 300, 4000}), kWallVolume, 6, 2, 1},
        {"enclosed beside an equal face", '*', stepped, kWallVolume, 6, 2, 1},
        {"face contact", '*', Box({0, 200, 0}, {5000, 400, 3000}), 0.0, 0, 0, 0},
    };
}

TEST(Booleans, FlushMembersComeOutRightInEveryPlacement)
{
    for (const WallCase& row : WallCases()) {
        for (unsigned seed = 0; seed < 9; ++seed) {
            SCOPED_TRACE(testing::Message() << row.name << ", seed " << seed);
            // The tool takes a detour, so that it is flush only within rounding.
            const Transf3d back = Transf3d::rotation({{7, 8, 9}, {1, 2, 3}}, -0.7);
            const Body tool =
                Placed(row.tool.copy().rotate({{7, 8, 9}, {1, 2, 3}}, 0.7), Placement(seed) * back);
            const Body result = Combined(Placed(Wall(), Placement(seed)), row.operation, tool);
            EXPECT_TRUE(IsSolid(result, row.volume, row.faceCount));
            EXPECT_EQ(EulerCharacteristic(result), row.eulerCharacteristic);
            EXPECT_EQ(result.lumps().size(), row.lumpCount);
        }
    }
}

TEST(Booleans, NearlyFlushToolsGiveClosedBodies)
{
    std::mt19937 random(1);
    for (const WallCase& row : WallCases()) {
        for (const double error : {1e-8, 1e-6, 1e-5, 2e-5, 5e-5, 1e-4, 1e-3, 1e-2}) {
            Body tool = row.tool;
            tool.rotate({tool.vertexList()->point(), RandomDirection(random)}, error / 5000.0);
            tool.translate(RandomDirection(random) * error);
            const Body result =
                Combined(Placed(Wall(), Placement(2)), row.operation, Placed(tool, Placement(2)));
            EXPECT_TRUE(result.isEmpty() || result.isValid()) << row.name << ' ' << error;
            EXPECT_NEAR(result.volume(), row.volume, 1e-3 * kWallVolume) << row.name << ' ' << error;
        }
    }
}

/// A body built from random boxes on a grid, and the cells that it should fill.
class VoxelModel
{
public:
    static constexpr int kCells = 4;
    static constexpr double kCellSize = 500.0;

    VoxelModel(unsigned seed, double error) : m_random(seed), m_placement(Placement(seed)), m_error(error) {}

    void combineWithRandomBox(char operation)
    {
        const Point3d low{Pick(0, kCells - 1), Pick(0, kCells - 1), Pick(0, kCells - 1)};
        const Point3d high{Pick(low.x + 1, kCells), Pick(low.y + 1, kCells), Pick(low.z + 1, kCells)};
        const Body box = Box(low, high);
        for (std::size_t cell = 0; cell < m_isFilled.size(); ++cell) {
            if (box.contains(CenterOf(cell)))
                m_isFilled[cell] = operation == '+';
        }
        Body tool = Placed(box, ToWorld());
        tool.rotate({tool.vertexList()->point(), RandomDirection(m_random)}, m_error / kCellSize);
        m_body = Combined(m_body, operation, tool);
    }

    void expectBodyToFillItsCells() const
    {
        ASSERT_TRUE(m_body.isEmpty() || m_body.isValid());
        double volume = 0.0;
        for (std::size_t cell = 0; cell < m_isFilled.size(); ++cell) {
            ASSERT_EQ(m_body.contains(ToWorld() * CenterOf(cell)), m_isFilled[cell]) << "cell " << cell;
            volume += m_isFilled[cell] ? std::pow(kCellSize, 3) : 0.0;
        }
        EXPECT_NEAR(m_body.volume(), volume, 1.0 + 200.0 * m_error * kCellSize * kCellSize);
    }

private:
    double Pick(double least, int most)
    {
        return std::uniform_int_distribution<int>(static_cast<int>(least), most)(m_random);
    }
    static Point3d CenterOf(std::size_t cell)
    {
        const std::div_t column = std::div(static_cast<int>(cell), kCells);
        const std::div_t row = std::div(column.quot, kCells);
        return {column.rem + 0.5, row.rem + 0.5, row.quot + 0.5};
    }
    Transf3d ToWorld() const
    {
        return m_placement * Transf3d({}, {kCellSize, 0, 0}, {0, kCellSize, 0}, {0, 0, kCellSize});
    }

    std::mt19937 m_random;
    Transf3d m_placement;
    double m_error;
    Body m_body;
    std::array<bool, kCells * kCells * kCells> m_isFilled{};
};

TEST(Booleans, RandomBoxesAgreeWithAVoxelGrid)
{
    for (const double error : {0.0, 1e-5, 1e-3}) {
        for (unsigned seed = 0; seed < 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "error " << error << ", seed " << seed);
            VoxelModel model(seed, error);
            for (const char operation : std::string_view("+++-+-++--+-"))
                model.combineWithRandomBox(operation);
            model.expectBodyToFillItsCells();
        }
    }
}

// Of the perforated bar's holes, the row of 52 is met by no plane below, one lies at the middle, two near it
// reach just into and just short of the tools, the 16 far away reach past both of its long sides, and the
// pocket lies beside it, within the bar, between the far ones.
constexpr double kPerforatedBarVolume = 4e9 - (55 * 50 * 50 + 16 * 50 * 180) * 200.0 - 50 * 50 * 100;

struct BarCase
{
    const char* name;
    char operation;
    Body tool;
    double volume;
};

/// The tools lie flush with a long side of the middle hole or of the pocket. The faces of the bar meet
/// their plane in long lines, on which the nearest crossing lies 1 beyond a tool's end, 10 within it, or
/// some 2000 away; round the pocket the section of the bar is a loop far from the tool.
std::vector<BarCase> BarCases()
{
    return {
        {"added below the hole, near holes at both ends", '+', Box({9900, 440, -100}, {10100, 475, 300}),
         kPerforatedBarVolume + 200 * 35 * 200 + 10 * 30 * 200},
        {"added above the hole, the next far away", '+', Box({9900, 525, -100}, {10100, 560, 300}),
         kPerforatedBarVolume + 200 * 35 * 200},
        {"taken away below the hole", '-', Box({9900, 440, 50}, {10100, 475, 150}),
         kPerforatedBarVolume - 200 * 35 * 100 + 10 * 30 * 100},
        {"taken away beside the pocket", '-', Box({9900, 540, 60}, {10100, 575, 140}),
         kPerforatedBarVolume - 200 * 35 * 80},
    };
}

TEST(Booleans, ToolsFlushInLongSectionsMeetEveryCrossing)
{
    const Body bar = PerforatedBar();
    ASSERT_NEAR(bar.volume(), kPerforatedBarVolume, 1e-6 * kPerforatedBarVolume);
    for (const BarCase& row : BarCases()) {
        for (unsigned seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE(testing::Message() << row.name << ", seed " << seed);
            const Body result = Combined(Placed(bar.copy(), Placement(seed)), row.operation,
                                         Placed(row.tool.copy(), Placement(seed)));
            EXPECT_TRUE(result.isValid());
            EXPECT_NEAR(result.volume(), row.volume, 1e-6 * row.volume);
        }
    }
}

/// The body's top has a level part far out and, at the other end, a part tilted by less than the product
/// of two unit normals can tell. The tool's top, the largest face, lies flush with the level part, so that
/// both are worked out as one plane, before the floor of the pocket the tool leaves.
TEST(Booleans, AFlushFaceFarFromABarelyTiltedOneIsStillInItsPlane)
{
    constexpr double kTilt = 7e-9;
    const std::vector<Point3d> profile = {{0, 0, kTilt * 1e4}, {0, 0, -1},     {1.2e5, 0, -1}, {1.2e5, 0, 0},
                                          {1e5, 0, 0},         {1e5, 0, -0.5}, {1e4, 0, -0.5}, {1e4, 0, 0}};
    const std::vector<Point3d> bar = {{9e3, 0, -0.3}, {9e3, 0, 0}, {1.1e5, 0, 0}, {1.1e5, 0, -0.3}};
    Body body =
        Body::extrusion(profile.data(), nullptr, static_cast<int>(profile.size()), {0, -1, 0}, {0, 10, 0});
    body -= Body::extrusion(bar.data(), nullptr, static_cast<int>(bar.size()), {0, -1, 0}, {0, 10, 0});
    ASSERT_TRUE(body.isValid());

    int levelTop = -1;
    int firstFloor = -1;
    int index = 0;
    for (const Face* face = body.faceList(); face; face = face->next(), ++index) {
        const double height = face->edgeLoop()->point().z;
        if (face->plane().normal.z < 0.5)
            continue;
        if (std::abs(height) < 1e-9 && levelTop < 0)
            levelTop = index;
        if (std::abs(height + 0.3) < 1e-9 && firstFloor < 0)
            firstFloor = index;
    }
    ASSERT_GE(levelTop, 0);
    ASSERT_GE(firstFloor, 0);
    EXPECT_LT(levelTop, firstFloor);
}

TEST(Booleans, CrossingCylindersShareASteinmetzSolid)
{
    const Body first = Body::cylinder({{-500, 0, 0}, {1000, 0, 0}}, 100, 32);
    const Body second = Body::cylinder({{0, -500, 0}, {0, 1000, 0}}, 100, 32);
    const double common = Combined(first, '*', second).volume();
    EXPECT_NEAR(common, 16e6 / 3.0, 0.01 * common);
    EXPECT_NEAR(Combined(first, '+', second).volume(), 2000.0 * FacetedArea(100, 32) - common, 1e-3);
}

TEST(Booleans, CoaxialManySidedCylindersShareTheirSides)
{
    // So many sides that the faces lying in one plane are found among many directions.
    constexpr int kSides = 100;
    const double section = FacetedArea(100, kSides);
    const Body first = Body::cylinder({{0, 0, 0}, {0, 0, 1000}}, 100, kSides);
    const Body second = Body::cylinder({{0, 0, 500}, {0, 0, 1000}}, 100, kSides);
    for (unsigned seed = 0; seed < 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Transf3d placement = Placement(seed);
        for (const auto& [operation, length] : {std::pair{'-', 500.0}, {'+', 1500.0}, {'*', 500.0}}) {
            SCOPED_TRACE(operation);
            const Body result = Combined(Placed(first, placement), operation, Placed(second, placement));
            EXPECT_TRUE(IsSolid(result, section * length, kSides + 2));
        }
    }
}

/// The corners of a regular polygon at height 0, counterclockwise.
std::vector<Point3d> RegularPolygon(const Point3d& center, double radius, int sides, double turn)
{
    std::vector<Point3d> corners;
    for (int side = 0; side < sides; ++side) {
        const double angle = turn + 2.0 * kPi * side / sides;
        corners.push_back(center + Vector3d(std::cos(angle), std::sin(angle), 0.0) * radius);
    }
    return corners;
}

double AreaOf(const std::vector<Point3d>& polygon)
{
    double area = 0.0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Point3d& from = polygon[index];
        const Point3d& to = polygon[(index + 1) % polygon.size()];
        area += (from.x * to.y - to.x * from.y) / 2.0;
    }
    return area;
}

/// What of a convex polygon lies to the left of each edge of another, counterclockwise one.
std::vector<Point3d> ClippedBy(std::vector<Point3d> polygon, const std::vector<Point3d>& clip)
{
    for (std::size_t index = 0; index < clip.size() && !polygon.empty(); ++index) {
        const Point3d& start = clip[index];
        const Vector3d along = clip[(index + 1) % clip.size()] - start;
        const auto sideOf = [&](const Point3d& point) {
            const Vector3d offset = point - start;
            return along.x * offset.y - along.y * offset.x;
        };
        std::vector<Point3d> kept;
        for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
            const Point3d& from = polygon[corner];
            const Point3d& to = polygon[(corner + 1) % polygon.size()];
            if (sideOf(from) >= 0.0)
                kept.push_back(from);
            if ((sideOf(from) < 0.0) != (sideOf(to) < 0.0))
                kept.push_back(from + (to - from) * (sideOf(from) / (sideOf(from) - sideOf(to))));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

// A slab with a many-sided hole, less a prism of twelve sides, so that the sides of each cut the other's
// loops at many angles and offsets, through corners, near them and only just touching them.
TEST(Booleans, ManySidedHolesCutAtManyAnglesKeepTheirArea)
{
    const Point3d center(500, 500, 0);
    const std::vector<Point3d> hole = RegularPolygon(center, 100, 40, 0.0);
    const double toolRadius = 60.0;
    const double apothem = toolRadius * std::cos(kPi / 12.0);
    const struct
    {
        Point3d center;
        double turn;
    } placements[] = {
        {center, 0.0},
        {center + Vector3d(100 + toolRadius, 0, 0), kPi},            // a corner on a corner of the hole
        {center + Vector3d(100 + apothem, 0, 0), kPi / 12.0},        // a side just touching a corner
        {center + Vector3d(100 + apothem - 1e-3, 0, 0), kPi / 12.0}, // a side near a corner
        {center + Vector3d(100 * std::cos(kPi / 20.0) + apothem, 0, 0), kPi / 12.0}, // through two corners
    };
    const auto expectArea = [&](const Point3d& toolCenter, double turn) {
        const std::vector<Point3d> tool = RegularPolygon(toolCenter, toolRadius, 12, turn);
        Body slab = Slab(1000, 1000, 200);
        slab -= Prism(RegularPolygon(center + Vector3d(0, 0, -10), 100, 40, 0.0), {0, 0, 220});
        Body toolBody =
            Prism(RegularPolygon(toolCenter + Vector3d(0, 0, -50), toolRadius, 12, turn), {0, 0, 300});
        slab -= toolBody;
        const double area = 1e6 - AreaOf(hole) - AreaOf(tool) + AreaOf(ClippedBy(hole, tool));
        EXPECT_TRUE(slab.isValid()) << toolCenter.x << ", " << toolCenter.y << " turned " << turn;
        EXPECT_NEAR(slab.volume(), 200.0 * area, 1e-3)
            << toolCenter.x << ", " << toolCenter.y << " turned " << turn;
    };
    for (const auto& placement : placements)
        expectArea(placement.center, placement.turn);
    for (int step = 0; step < 24; ++step) {
        const double angle = 2.0 * kPi * step / 24.0;
        const Point3d toolCenter =
            center + Vector3d(std::cos(angle), std::sin(angle), 0.0) * (30.0 + 5.0 * step);
        expectArea(toolCenter, 0.07 * step);
    }
}

/// `count` corners at height 0, counterclockwise from the positive x axis, 100 and 60 from the origin by
/// turns.
std::vector<Point3d> RegularStar(int count)
{
    std::vector<Point3d> corners;
    for (int corner = 0; corner < count; ++corner) {
        const double angle = 2.0 * kPi * corner / count;
        const double radius = corner % 2 == 0 ? 100.0 : 60.0;
        corners.push_back(Point3d() + Vector3d(std::cos(angle), std::sin(angle), 0.0) * radius);
    }
    return corners;
}

/// The rectangle of `width` on the left of the line from `start` to `end`, reaching half as far again
/// beyond each.
std::vector<Point3d> LeftOf(const Point3d& start, const Point3d& end, double width)
{
    const Vector3d along = (end - start) * 0.5;
    const Vector3d left = Vector3d(-along.y, along.x, 0.0).normalize() * width;
    return {start - along, end + along, end + along + left, start - along + left};
}

// The caps of a prism on a star have so many corners that a plane looks only at those of their edges that
// come near it. Each tool's sides run through corners of the caps, along an edge of them, or touch a tip
// alone, so that an edge ends in the plane or lies in it, and a crossing falls and rises at one point.
// What lies in the tool and what is left follow from the star's triangles about its centre, each of area
// 100 * 60 * sin(2 pi / 96) / 2; a line through the centre halves the star, which its half turn leaves as
// it is; and the cut along an edge is measured by clipping.
TEST(Booleans, CapsOfManyCornersAreCutThroughCornersAlongEdgesAndAtATip)
{
    constexpr int kCorners = 96;
    constexpr double kHeight = 50.0;
    // Less than the tolerance, within which a corner lies in a plane.
    constexpr double kNearTip = 3e-6;
    const std::vector<Point3d> star = RegularStar(kCorners);
    const double triangle = 100.0 * 60.0 * std::sin(2.0 * kPi / kCorners) / 2.0;
    const double starArea = kCorners * triangle;
    const Point3d centre;
    const auto away = [&](int corner, double scale) { return centre + (star[corner] - centre) * scale; };
    const Point3d notchPoint = away(1, 1.0) + (away(2, 1.0) - away(1, 1.0)) * 0.5;
    const struct
    {
        const char* name;
        std::vector<Point3d> tool;
        double area;        ///< Of the star in the tool.
        int commonFaces;    ///< Of the intersection; 0 for an empty one.
        int remainingFaces; ///< Of the subtraction, or -1 where the count is not told.
    } cases[] = {
        {"a wedge from the centre through outer corners 0 and 8",
         {centre, away(0, 2.0), away(8, 2.0)},
         8 * triangle,
         12,
         kCorners - 8 + 4},
        {"a half through opposite outer corners", LeftOf(star[0], star[kCorners / 2], 200.0), starArea / 2,
         kCorners / 2 + 3, kCorners / 2 + 3},
        {"a half through opposite inner corners", LeftOf(star[1], star[kCorners / 2 + 1], 200.0),
         starArea / 2, kCorners / 2 + 3, kCorners / 2 + 3},
        {"a half through the middles of two edges", LeftOf(notchPoint, centre + (centre - notchPoint), 200.0),
         starArea / 2, kCorners / 2 + 4, kCorners / 2 + 4},
        {"a side along an edge, reaching inside", LeftOf(star[0], star[1], 30.0),
         AreaOf(ClippedBy(star, LeftOf(star[0], star[1], 30.0))), -1, -1},
        {"a side touching outer corner 0 alone", LeftOf({100, -300, 0}, {100, 300, 0}, -300.0), 0.0, 0,
         kCorners + 2},
        {"a side just beyond outer corner 0, within the tolerance",
         LeftOf({100 + kNearTip, -300, 0}, {100 + kNearTip, 300, 0}, -300.0), 0.0, 0, kCorners + 2},
        {"a half a little beside opposite outer corners, within the tolerance",
         LeftOf(star[0] + Vector3d(0, kNearTip, 0), star[kCorners / 2] + Vector3d(0, kNearTip, 0), 200.0),
         starArea / 2, kCorners / 2 + 3, kCorners / 2 + 3},
    };
    for (const auto& row : cases) {
        for (unsigned seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE(testing::Message() << row.name << ", seed " << seed);
            const Transf3d placement = Placement(seed);
            std::vector<Point3d> tool = row.tool;
            if (AreaOf(tool) < 0.0)
                std::reverse(tool.begin(), tool.end());
            for (Point3d& corner : tool)
                corner.z = -10.0;
            const Body prism = Placed(Prism(star, {0, 0, kHeight}), placement);
            const Body cutter = Placed(Prism(tool, {0, 0, kHeight + 20.0}), placement);
            const Body common = Combined(prism, '*', cutter);
            const Body remaining = Combined(prism, '-', cutter);
            if (row.commonFaces >= 0)
                EXPECT_TRUE(IsSolid(common, kHeight * row.area, row.commonFaces));
            else
                EXPECT_NEAR(common.volume(), kHeight * row.area, 1e-6 * kHeight * row.area);
            if (row.remainingFaces >= 0)
                EXPECT_TRUE(IsSolid(remaining, kHeight * (starArea - row.area), row.remainingFaces));
            else
                EXPECT_NEAR(remaining.volume(), kHeight * (starArea - row.area), 1e-6 * kHeight * starArea);
        }
    }
}

TEST(Booleans, AToolThatTakesNothingLeavesTheVeryBody)
{
    Body wall = Wall();
    wall -= Box({1000, 0, 1000}, {2000, 200, 2000});
    const Face* firstFace = wall.faceList();
    wall += Body();
    wall -= Body();
    wall -= Box({9000, 0, 0}, {9100, 100, 100});
    wall -= Box({1000, 0, 1000}, {1500, 200, 1500});
    EXPECT_EQ(wall.faceList(), firstFace);
    EXPECT_TRUE((wall *= Body()).isEmpty());
    EXPECT_TRUE(IsSolid(wall += Wall(), kWallVolume, 6));
}

TEST(Booleans, AProfileIsNoOperand)
{
    Body profile;
    profile.addFace(Circle3d({{}, Vector3d::kZDir}, 100), 8);
    Body wall = Wall();
    EXPECT_THROW(wall -= profile, ErrorCode);
    EXPECT_TRUE(IsSolid(wall, kWallVolume, 6));
}

/// A cube of 10 whose top corners are moved by `move`.
Body CubeWithTopMoved(const Point3d& low, const std::function<Point3d(const Point3d&)>& move)
{
    Body cube = Box(low, low + Vector3d(10, 10, 10));
    std::vector<Vertex*> vertices;
    std::vector<Point3d> moved;
    for (const Edge* edge : FaceAtHeight(cube, low.z + 10)->edges()) {
        vertices.push_back(edge->vertex());
        moved.push_back(move(edge->point()));
    }
    cube.moveVertices(vertices, moved);
    return cube;
}

/// A cube whose top face is moved 20 down, through the bottom one: closed, but inside out.
Body InsideOutCube(const Point3d& low)
{
    return CubeWithTopMoved(low, [](const Point3d& corner) { return corner - Vector3d(0, 0, 20); });
}

TEST(Booleans, AFaceWithoutAPlaneIsSearchedWithEveryOther)
{
    // A cube of 10 whose side at x = 10 is drawn onto the line x = 12, y = 0: a wedge of 600 on a triangle
    // of 12 by 10, whose collapsed side has no normal. Across that side a bar of 7 by 2 by 1 meets 5.4 of it.
    Body wedge = Box({0, 0, 0}, {10, 10, 10});
    std::vector<Vertex*> vertices;
    std::vector<Point3d> onTheLine;
    for (Vertex* vertex = wedge.vertexList(); vertex; vertex = vertex->next()) {
        if (vertex->point().x < 5)
            continue;
        vertices.push_back(vertex);
        onTheLine.emplace_back(12, 0, vertex->point().z);
    }
    wedge.moveVertices(vertices, onTheLine);
    int facesWithoutPlane = 0;
    for (const Face* face = wedge.faceList(); face; face = face->next())
        facesWithoutPlane += face->plane().isValid() ? 0 : 1;
    ASSERT_EQ(facesWithoutPlane, 1);
    const Body bar = Box({6, -1, 1}, {13, 1, 2});
    const struct
    {
        char operation;
        double volume;
        int faceCount;
    } cases[] = {{'-', 600 - 5.4, 9}, {'+', 600 + 14 - 5.4, 11}, {'*', 5.4, 6}};
    for (const auto& row : cases) {
        Body body = wedge;
        Combine(body, row.operation, bar);
        EXPECT_TRUE(IsSolid(body, row.volume, row.faceCount)) << row.operation;
    }
}

TEST(Booleans, RefusedOperandsLeaveTheBodyAsItWas)
{
    // An inside-out operand is refused, and so is a cube whose top face is turned over, which meets itself
    // and has no volume: with a slot taken away it would be a solid of 20. Inside the wall an inside-out
    // cube would be a second lump.
    Body drilledWall = Wall();
    drilledWall -= Box({1000, 0, 1000}, {2000, 200, 2000});
    const Body twistedCube = CubeWithTopMoved(
        {0, 0, 0}, [](const Point3d& corner) { return Point3d(10 - corner.x, corner.y, 10); });
    const struct
    {
        const char* name;
        Body body;
        Body tool;
        std::string_view operations;
    } cases[] = {
        {"inside-out tool across a face", drilledWall, InsideOutCube({1500, -5, 500}), "-+*"},
        {"inside-out body", InsideOutCube({0, 0, 0}), Box({5, -1, -15}, {6, 11, 15}), "-+*"},
        {"twisted body", twistedCube, Box({2, -1, -5}, {3, 11, 15}), "-"},
        {"inside-out tool inside the body", Wall(), InsideOutCube({1500, 95, 500}), "-"},
    };
    for (const auto& row : cases) {
        for (const char operation : row.operations) {
            Body body = row.body;
            const LoopsOfFaces before = LoopsOf(body);
            EXPECT_THROW(Combine(body, operation, row.tool), ErrorCode) << row.name << " " << operation;
            EXPECT_EQ(LoopsOf(body), before) << row.name << " " << operation;
        }
    }
    // A cut is a subtraction too.
    Body cube = InsideOutCube({0, 0, 0});
    const LoopsOfFaces before = LoopsOf(cube);
    EXPECT_THROW(cube -= Plane({0, 0, -5}, Vector3d::kZDir), ErrorCode);
    EXPECT_EQ(LoopsOf(cube), before) << "cut";
}

TEST(Booleans, ColoursSurviveTheBodysBeforeTheTools)
{
    Body wall = Wall();
    wall.setColor(1);
    Edge* topEdge = FaceAtHeight(wall, 3000)->edgeLoop();
    wall.splitEdge(topEdge, topEdge->point() + topEdge->vector() / 4.0);
    topEdge->setColor(7);
    const double colouredLength = topEdge->vector().length();

    Body door = Box({1000, 0, 0}, {2000, 200, 2000});
    door.setColor(2);
    wall -= door;
    EXPECT_EQ(FaceAtHeight(wall, 2000)->color(), 2U);
    EXPECT_EQ(FaceAtHeight(wall, 0)->color(), 1U);
    wall += door;
    EXPECT_EQ(FaceAtHeight(wall, 0)->color(), 1U);

    const std::vector<Edge*> coloured = EdgesWhere(wall, [](const Edge* edge) { return edge->color() == 7; });
    ASSERT_EQ(coloured.size(), 1U);
    EXPECT_EQ(coloured[0]->face(), FaceAtHeight(wall, 3000));
    EXPECT_NEAR(coloured[0]->vector().length(), colouredLength, 1e-9);
}

TEST(Booleans, AResultThatItsChecksRefuseOrLoopsSortedByFaceComeOutAsGeometrySays)
{
    // A result turned inside out gives way to the next tolerance; loops sorted by face where they need not
    // be give the very loops of the body made without.
    const struct
    {
        char operation;
        Body tool;
        double volume;
        int faceCount;
    } cases[] = {
        {'*', Box({1000, -500, 0}, {1200, 500, 3000}), 1.2e8, 6},
        {'-', Box({1000, 0, 1000}, {2000, 200, 2000}), kWallVolume - 2e8, 10},
        {'+', Box({1000, 200, 1000}, {2000, 300, 2000}), kWallVolume + 1e8, 11},
    };
    for (const faults::Fallback fallback :
         {faults::Fallback::unsoundAttempt, faults::Fallback::loopsByFace}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(std::string(1, row.operation) +
                         (fallback == faults::Fallback::loopsByFace ? " sorted" : ""));
            Body wall = Wall();
            EXPECT_TRUE(TakesFallback(fallback, [&] { Combine(wall, row.operation, row.tool); }));
            EXPECT_TRUE(IsSolid(wall, row.volume, row.faceCount));
            if (fallback == faults::Fallback::loopsByFace) {
                Body unsorted = Wall();
                Combine(unsorted, row.operation, row.tool);
                EXPECT_EQ(LoopsInOrder(wall), LoopsInOrder(unsorted));
            }
        }
    }
}

TEST(Booleans, ADrilledHoleHasSeamsAndRims)
{
    for (const double overhang : {0.0, 50.0}) {
        const Body slab =
            Drilled(Slab(1000, 1000, 200), {RoundTool({300, 400, 0}, 50, 12, -overhang, 200 + overhang)},
                    Placement(2));
        EXPECT_TRUE(IsSolid(slab, 200.0 * (1e6 - FacetedArea(50, 12)), 18));
        ExpectCurvedEdges(slab, 12, 24);
    }
}

TEST(Section, KeepsTheSideBehindThePlane)
{
    const struct
    {
        Plane plane;
        double volume;
        int faceCount;
    } cases[] = {
        {{{0, 0, 4}, {0, 0, 1}}, 400, 6},  {{{0, 0, 4}, {0, 0, -1}}, 600, 6},
        {{{10, 0, 0}, {1, 1, 0}}, 500, 5}, {{{10, 0, 0}, {1, 1, 1}}, 1000.0 / 6.0, 4},
        {{{5, 5, 5}, {1, 1, 1}}, 500, 7},  {{{0, 0, 10}, {0, 0, 1}}, 1000, 6},
        {{{0, 0, 0}, {0, 0, 1}}, 0, 0},
    };
    for (const auto& row : cases) {
        Body cube = Box({0, 0, 0}, {10, 10, 10});
        EXPECT_TRUE(IsSolid(cube -= row.plane, row.volume, row.faceCount));
    }
    Body wall = Wall();
    EXPECT_THROW(wall -= Plane({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), ErrorCode);
    Body nothing;
    EXPECT_TRUE((nothing -= Plane({0, 0, 0}, Vector3d::kZDir)).isEmpty());
}

TEST(Section, ACutThroughSeamsMakesThemSharp)
{
    Body cylinder = Body::cylinder({{}, {0, 0, 10}}, 5, 8);
    cylinder.setColor(3);
    const Plane diameter({0, 0, 0}, Vector3d::kXDir);
    cylinder -= diameter;
    EXPECT_TRUE(IsSolid(cylinder, 5.0 * FacetedArea(5, 8), 7));
    ExpectCurvedEdges(cylinder, 3, 8);
    EXPECT_EQ(findFace(cylinder, diameter).at(0)->color(), gDefaultColor);
    EXPECT_EQ(FaceAtHeight(cylinder, 10)->color(), 3U);
}

} // namespace
} // namespace Solids
