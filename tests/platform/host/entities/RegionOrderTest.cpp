// A region overlays another only with its loops that come near it. These tests hold that what it gives
// is what overlaying all of it gives: the same faces and holes, in the same order, each loop from the
// same corner and every coordinate to the bit.

#include "detail/RegionOverlay.h"
#include "support/Outlines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <span>

using namespace Outlines;
using KvDb::kBoolIntersect;
using KvDb::kBoolSubtract;
using KvDb::kBoolUnite;

namespace {

using Faces = std::vector<KvDbRegion::Face>;

bool IsSameBits(double one, double other)
{
    return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
}

/// Where two lists of faces first differ, or nothing.
std::string DifferenceOf(const Faces& actual, const Faces& expected)
{
    const auto loopDifference = [](const KvDbRegion::Loop& one,
                                   const KvDbRegion::Loop& other) -> std::string {
        if (one.size() != other.size())
            return "sizes " + std::to_string(one.size()) + " and " + std::to_string(other.size());
        for (std::size_t vertex = 0; vertex < one.size(); ++vertex) {
            if (!IsSameBits(one[vertex].point.x, other[vertex].point.x) ||
                !IsSameBits(one[vertex].point.y, other[vertex].point.y) ||
                !IsSameBits(one[vertex].bulge, other[vertex].bulge))
                return "vertex " + std::to_string(vertex);
        }
        return {};
    };
    if (actual.size() != expected.size())
        return "face counts " + std::to_string(actual.size()) + " and " + std::to_string(expected.size());
    for (std::size_t face = 0; face < actual.size(); ++face) {
        const std::string where = "face " + std::to_string(face) + ": ";
        if (const std::string outline = loopDifference(actual[face].outline, expected[face].outline);
            !outline.empty())
            return where + "outline, " + outline;
        if (actual[face].holes.size() != expected[face].holes.size())
            return where + "hole counts";
        for (std::size_t hole = 0; hole < actual[face].holes.size(); ++hole) {
            if (const std::string loop = loopDifference(actual[face].holes[hole], expected[face].holes[hole]);
                !loop.empty())
                return where + "hole " + std::to_string(hole) + ", " + loop;
        }
    }
    return {};
}

/// Combines the tool into the region and expects what overlaying all of the region gives.
void ExpectAsWholeOverlay(KvDbRegion& region, KvDb::BoolOperType operation, const KvDbRegion& tool)
{
    std::optional<Faces> expected;
    if (region.isNull())
        expected = operation == kBoolUnite ? tool.faces() : Faces();
    else
        expected = Combined(region.faces(), operation, tool.faces());
    const Faces before = region.faces();
    const Kvad::ErrorStatus status = region.booleanOper(operation, &tool);
    if (!expected) {
        EXPECT_NE(status, Kvad::eOk);
        EXPECT_EQ(DifferenceOf(region.faces(), before), "");
        return;
    }
    ASSERT_EQ(status, Kvad::eOk);
    ASSERT_EQ(DifferenceOf(region.faces(), *expected), "");
}

/// Combines the tool into the region, and into `overlaid`, the faces that overlaying all that the region
/// took in gives, without reading the region. Into an empty `overlaid`, the tool goes as it is.
void CombineBeside(KvDbRegion& region, Faces& overlaid, KvDb::BoolOperType operation, const KvDbRegion& tool)
{
    const std::optional<Faces> expected =
        overlaid.empty() ? std::optional<Faces>(tool.faces()) : Combined(overlaid, operation, tool.faces());
    ASSERT_TRUE(expected);
    overlaid = *expected;
    ASSERT_EQ(region.booleanOper(operation, &tool), Kvad::eOk);
}

Corners SizedBox(double left, double bottom, double width, double height)
{
    return Box(left, bottom, left + width, bottom + height);
}

/// The 32 dark cells, 10 wide, of a checkerboard of 8 by 8 from the origin, shuffled by `seed`.
std::vector<Corners> ShuffledDarkCells(unsigned seed)
{
    std::vector<Corners> cells;
    for (int row = 0; row < 8; ++row) {
        for (int column = row % 2; column < 8; column += 2)
            cells.push_back(SizedBox(10 * column, 10 * row, 10, 10));
    }
    std::mt19937 random(seed);
    std::ranges::shuffle(cells, random);
    return cells;
}

/// A box with rounded corners; a plain box where the radius is 0.
Corners RoundedBox(double left, double bottom, double width, double height, double radius)
{
    if (radius <= 0.0)
        return SizedBox(left, bottom, width, height);
    const double right = left + width;
    const double top = bottom + height;
    return {{left + radius, bottom},  {right - radius, bottom, kQuarter},
            {right, bottom + radius}, {right, top - radius, kQuarter},
            {right - radius, top},    {left + radius, top, kQuarter},
            {left, top - radius},     {left, bottom + radius, kQuarter},
            {left + radius, bottom}};
}

/// The layouts that the tools of a sequence follow.
enum class Layout
{
    kGrid,      ///< Boxes of whole sizes at whole places, that touch, share edges and cover each other.
    kScattered, ///< Boxes at any places.
    kNearMiss,  ///< Boxes on a grid, apart by nothing, by the tolerance or by around the overlay's reach.
    kPlate,     ///< Holes in a plate, some touching each other or its edge, and islands in them.
    kRounded,   ///< Boxes with rounded corners on a grid.
    kTurned,    ///< Circles and turned squares at any places.
    kNested,    ///< Holes in a plate with islands in them and holes in those, round or square; cut away
                ///< whole, kept in part by an intersection, or left as they are by an empty operand.
    kComb,      ///< Teeth on a long base, overlapping its edge, flush with it or with each other, touching
                ///< in corners, bars across teeth far apart, and notches cut out.
    kSnake,     ///< A snake grown piece by piece, winding inwards round itself.
    kCorners,   ///< Squares on the dark cells of a checkerboard, at random, that touch in corners; some
                ///< small, some on light cells beside them, some holes cut.
    kArches,    ///< Teeth on a long base whose tips are arches of two arcs, shallow, round or straight, some
                ///< wider than the gaps between them; bars across their tips and notches.
    kRing,      ///< Squares round a circle, turned to face its centre or not, across its edge or inside it.
};

/// Bulges of a tip's arcs: shallow ones, one that turns back in x or y on its way, half circles, none.
constexpr double kTipBulges[] = {0.0875, 0.05, 0.02, 0.3, 1.0, 0.0};

/// A tooth from `bottom` up to 20, its tip an arch of two arcs of bulge `bulge` to a peak `rise` higher.
Corners ArchedTooth(double left, double width, double bottom, double rise, double bulge)
{
    return {{left, bottom},
            {left + width, bottom},
            {left + width, 20, bulge},
            {left + width / 2, 20 + rise, bulge},
            {left, 20},
            {left, bottom}};
}

/// A square whose corners lie `reach` from a centre, the first turned by `angle` from the x axis.
Corners TurnedSquareAt(double centreX, double centreY, double reach, double angle)
{
    Corners corners;
    for (int corner = 0; corner <= 4; ++corner) {
        const double turn = angle + corner % 4 * std::numbers::pi / 2;
        corners.push_back({centreX + reach * std::cos(turn), centreY + reach * std::sin(turn)});
    }
    return corners;
}

class Tools
{
public:
    Tools(unsigned int seed, Layout layout) : m_random(seed), m_layout(layout) {}

    /// The next tool, and how it goes in.
    std::pair<Corners, KvDb::BoolOperType> next(int step)
    {
        switch (m_layout) {
        case Layout::kGrid:
            return {SizedBox(whole(12), whole(12), 1 + whole(3), 1 + whole(3)), operation(30, 5)};
        case Layout::kScattered:
            return {scatteredBox(), operation(25, 3)};
        case Layout::kNearMiss: {
            static constexpr double kGaps[] = {0.0, 1e-6, 1e-5, 2e-5, 1e-4, 9.9e-4, 1e-3, 1.1e-3, 3e-3};
            const double gap = kGaps[whole(std::size(kGaps) - 1)];
            const double left = 2.0 * whole(8) + (coin() ? gap : -gap);
            const double bottom = 2.0 * whole(8) + (coin() ? gap : 0.0);
            return {SizedBox(left, bottom, 2.0, 2.0), operation(20, 0)};
        }
        case Layout::kPlate:
            if (step == 0)
                return {SizedBox(0, 0, 40, 40), kBoolUnite};
            return {RoundedBox(1 + 3 * whole(12) + fraction(), 1 + 3 * whole(12) + fraction(), 1 + whole(2),
                               1 + whole(2), coin() ? 0.0 : 0.4),
                    whole(9) == 0 ? kBoolUnite : kBoolSubtract};
        case Layout::kRounded:
            return {RoundedBox(2.0 * whole(8), 2.0 * whole(8), 1 + whole(3), 1 + whole(3), 0.2 * whole(2)),
                    operation(30, 3)};
        case Layout::kTurned:
            return {coin() ? Circle(20.0 * fraction(), 20.0 * fraction(), 0.3 + 2.0 * fraction(),
                                    7.0 * fraction())
                           : TurnedSquare(),
                    operation(30, 3)};
        case Layout::kNested:
            return nested(step);
        case Layout::kComb:
            return tooth(step);
        case Layout::kSnake:
            return piece();
        case Layout::kCorners:
            return darkCell();
        case Layout::kArches:
            return archedTooth(step);
        case Layout::kRing:
            return onRing(step);
        }
        return {};
    }

private:
    /// A loop round the middle of a cell of a 4 by 4 grid over the plate, `inset` in from its sides: a
    /// circle that starts anywhere or a box, rounded or not.
    Corners inCell(unsigned int cell, double inset)
    {
        const double left = 10.0 * (cell % 4) + inset;
        const double bottom = 10.0 * (cell / 4) + inset;
        const double side = 10.0 - 2.0 * inset;
        if (coin())
            return Circle(left + side / 2, bottom + side / 2, side / 2, 7.0 * fraction());
        return RoundedBox(left, bottom, side, side, coin() ? 0.0 : side / 4);
    }

    std::pair<Corners, KvDb::BoolOperType> nested(int step)
    {
        if (step == 0)
            return {SizedBox(0, 0, 40, 40), kBoolUnite};
        const unsigned int cell = whole(15);
        switch (whole(9)) {
        case 0:
            return {{}, static_cast<KvDb::BoolOperType>(whole(2))};
        case 1:
            return {SizedBox(-1, -1, 42 - 10 * whole(2), 42 - 10 * whole(2)), kBoolIntersect};
        case 2:
            return {inCell(cell, 2.0), kBoolSubtract}; // takes away an island whole
        case 3:
            return {SizedBox(40 + whole(1), 10.0 * whole(3) + 2, 2, 3), kBoolUnite};
        case 4:
        case 5:
            return {inCell(cell, 3.0), kBoolUnite};
        case 6:
            return {inCell(cell, 4.5), kBoolSubtract};
        default:
            return {inCell(cell, 1.0), kBoolSubtract};
        }
    }

    std::pair<Corners, KvDb::BoolOperType> tooth(int step)
    {
        if (step == 0)
            return {SizedBox(0, 0, 162, 10), kBoolUnite};
        const double left = 4.0 * whole(39) + 1;
        switch (whole(7)) {
        case 0:
            return {SizedBox(left, 10, 2, 10), kBoolUnite}; // flush with the edge
        case 1:
            return {SizedBox(left - 2, 5, 2, 15), kBoolUnite}; // flush with a neighbour's side
        case 2:
            return {SizedBox(left + 2, 20, 2, 2), kBoolUnite}; // a corner on a tooth's corner
        case 3:
            return barFrom(left, 15, 16);
        case 4:
            return notchAt(left);
        default:
            return {SizedBox(left, 5, 2, 15), operation(10, 0)};
        }
    }

    /// A bar from `bottom` to `top` across the teeth from the one at `left` to another at random.
    std::pair<Corners, KvDb::BoolOperType> barFrom(double left, double bottom, double top)
    {
        const double right = 4.0 * whole(39) + 2.5;
        return {Box(std::min(left, right), bottom, std::max(left, right) + 0.5, top), operation(30, 0)};
    }

    /// A notch from the base's edge.
    std::pair<Corners, KvDb::BoolOperType> notchAt(double left)
    {
        return {SizedBox(left, 8, 1 + whole(2), 2), kBoolSubtract};
    }

    std::pair<Corners, KvDb::BoolOperType> archedTooth(int step)
    {
        if (step == 0)
            return {SizedBox(0, 0, 162, 10), kBoolUnite};
        const double left = 4.0 * whole(39) + 1;
        const double width = coin() ? 2.0 : 1.0 + 4.0 * fraction();
        switch (whole(7)) {
        case 0:
            return barFrom(left, 20.2, 20.4);
        case 1:
            return notchAt(left);
        default:
            return {ArchedTooth(left, width, coin() ? 10 : 5, (0.3 + 0.2 * fraction()) * width,
                                kTipBulges[whole(std::size(kTipBulges) - 1)]),
                    operation(10, 0)};
        }
    }

    std::pair<Corners, KvDb::BoolOperType> onRing(int step)
    {
        constexpr double kRadius = 20.0;
        if (step == 0)
            return {Circle(0, 0, kRadius, 7.0 * fraction()), kBoolUnite};
        const double angle = 2.0 * std::numbers::pi * fraction();
        const double half = 0.3 + 0.7 * fraction();
        const double distance = kRadius + (2.0 * fraction() - 1.0) * (coin() ? half : 3.0 * half);
        // Facing the centre, the square's corners lie an eighth of a turn off the way out.
        const double turn = coin() ? angle + std::numbers::pi / 4 : 2.0 * fraction();
        return {TurnedSquareAt(distance * std::cos(angle), distance * std::sin(angle),
                               half * std::numbers::sqrt2, turn),
                operation(15, 0)};
    }

    std::pair<Corners, KvDb::BoolOperType> piece()
    {
        if (m_snake.reach < 3.0)
            m_snake = {};
        const double along = m_snake.reach / (2 + whole(2));
        const double turn = m_snake.heading * std::numbers::pi / 2;
        const KvGePoint2d start = m_snake.head;
        m_snake.head = {start.x + along * std::cos(turn), start.y + along * std::sin(turn)};
        m_snake.walked += along;
        if (m_snake.walked >= m_snake.reach - 1e-9) {
            m_snake.heading = (m_snake.heading + 1) % 4;
            m_snake.reach -= 2.5;
            m_snake.walked = 0.0;
        }
        return {Box(std::min(start.x, m_snake.head.x) - 1, std::min(start.y, m_snake.head.y) - 1,
                    std::max(start.x, m_snake.head.x) + 1, std::max(start.y, m_snake.head.y) + 1),
                kBoolUnite};
    }

    std::pair<Corners, KvDb::BoolOperType> darkCell()
    {
        const unsigned int row = whole(5);
        const double left = 10.0 * (2 * whole(3) + row % 2);
        const double bottom = 10.0 * row;
        switch (whole(11)) {
        case 0:
            return {SizedBox(left + 10, bottom, 10, 10), kBoolUnite}; // a light cell, sharing sides
        case 1:
            return {SizedBox(left + 3, bottom + 3, 4, 4), kBoolSubtract};
        case 2:
            return {SizedBox(left, bottom, 5, 5), kBoolUnite};
        default:
            return {SizedBox(left, bottom, 10, 10), kBoolUnite};
        }
    }

    Corners scatteredBox()
    {
        const double side = 0.5 + 3.0 * fraction();
        const double left = 30.0 * fraction();
        return SizedBox(left, 30.0 * fraction(), side, side);
    }

    Corners TurnedSquare()
    {
        const double centreX = 20.0 * fraction();
        const double centreY = 20.0 * fraction();
        const double half = 0.3 + 2.0 * fraction();
        const double angle = 2.0 * fraction();
        return TurnedSquareAt(centreX, centreY, half, angle);
    }

    /// Unite mostly; subtract and intersect in these percentages.
    KvDb::BoolOperType operation(unsigned int subtracting, unsigned int intersecting)
    {
        const unsigned int draw = whole(99);
        if (draw < intersecting)
            return kBoolIntersect;
        return draw < intersecting + subtracting ? kBoolSubtract : kBoolUnite;
    }

    unsigned int whole(unsigned int highest) { return m_random() % (highest + 1); }
    double fraction() { return static_cast<double>(m_random()) / std::mt19937::max(); }
    bool coin() { return m_random() % 2 == 0; }

    /// Where the snake's head is, which way it heads and how far it goes before it turns.
    struct Snake
    {
        KvGePoint2d head{0.0, 0.0};
        int heading = 0;
        double reach = 30.0;
        double walked = 0.0;
    };

    std::mt19937 m_random;
    Layout m_layout;
    Snake m_snake;
};

} // namespace

TEST(RegionOrder, ANewFaceTakesThePlaceOfTheFaceWhoseCornerItKeeps)
{
    const auto lowestXs = [](const KvDbRegion& region) {
        std::vector<double> xs;
        for (const KvDbRegion::Face& face : region.faces())
            xs.push_back(std::ranges::min(face.outline, {}, [](const KvDbVertex& vertex) {
                             return vertex.point.x;
                         }).point.x);
        return xs;
    };
    KvDbRegion region;
    for (const double left : {0.0, 10.0, 20.0})
        ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(left, 0, left + 2, 2)));

    // Grown on the right, the middle box stays in the middle; swallowed, the first goes last.
    ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(11, 1, 14, 3)));
    EXPECT_EQ(lowestXs(region), (std::vector{0.0, 10.0, 20.0}));
    ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(-1, -1, 3, 3)));
    EXPECT_EQ(lowestXs(region), (std::vector{10.0, 20.0, -1.0}));
}

TEST(RegionOrder, FacesInAHoleKeepTheirPlaceWhileTheFaceRoundThemChanges)
{
    // Two islands that meet in a corner, in a hole of a plate; then a tab on the plate, far from the hole.
    KvDbRegion region;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(0, 0, 20, 20)));
    ExpectAsWholeOverlay(region, kBoolSubtract, Region(Box(5, 5, 15, 15)));
    ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(6, 6, 8, 8)));
    ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(8, 8, 10, 10)));
    ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(19, 1, 25, 3)));
    ASSERT_EQ(region.faces().size(), 3u);
    EXPECT_EQ(region.faces().front().holes.size(), 1u);
    EXPECT_NEAR(AreaOf(region), 400 - 100 + 4 + 4 + 10, 1e-9);
}

/// The lowest left corner of each face's outline, and the corner it starts at, in their order.
std::vector<std::pair<KvGePoint2d, KvGePoint2d>> PlacesAndStarts(const KvDbRegion& region)
{
    std::vector<std::pair<KvGePoint2d, KvGePoint2d>> places;
    for (const KvDbRegion::Face& face : region.faces()) {
        const KvDbVertex& lowest = std::ranges::min(face.outline, {}, [](const KvDbVertex& vertex) {
            return std::pair(vertex.point.y, vertex.point.x);
        });
        places.emplace_back(lowest.point, face.outline.front().point);
    }
    return places;
}

TEST(RegionOrder, ASquareThatTouchesEarlierOnesInCornersStartsAtTheCornerThatCameFirst)
{
    // Squares of 10 that touch only in corners. The third touches the first at (10, 10) and the second at
    // (20, 10); the first came first, so the third starts at (10, 10) and is filed after it.
    KvDbRegion region;
    for (const Corners& square : {Box(0, 0, 10, 10), Box(20, 0, 30, 10), Box(10, 10, 20, 20)})
        ExpectAsWholeOverlay(region, kBoolUnite, Region(square));
    using Places = std::vector<std::pair<KvGePoint2d, KvGePoint2d>>;
    EXPECT_EQ(PlacesAndStarts(region), (Places{{{0, 0}, {0, 0}}, {{10, 10}, {10, 10}}, {{20, 0}, {20, 0}}}));

    // One that joins this cluster to another far away, through the squares at their ends.
    for (const Corners& square : {Box(60, 0, 70, 10), Box(50, 10, 60, 20), Box(40, 20, 50, 30)})
        ExpectAsWholeOverlay(region, kBoolUnite, Region(square));
    ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(30, 10, 40, 20)));
    EXPECT_EQ(region.faces().size(), 7u);
    EXPECT_NEAR(AreaOf(region), 700, 1e-9);
}

TEST(RegionOrder, AFaceMayTurnAtTheUnionAfterOneThatSharesItsCornerMovedBeforeIt)
{
    // The third square touches the first two in corners and is filed between them, from the first's corner
    // (20, 10). The fourth touches only the third, at (10, 20); yet the second now meets the third before
    // its own corners, so it starts at the corner they share, (10, 10), and the fourth goes before it.
    KvDbRegion region;
    for (const Corners& square : {Box(20, 0, 30, 10), Box(0, 0, 10, 10), Box(10, 10, 20, 20)})
        ExpectAsWholeOverlay(region, kBoolUnite, Region(square));
    using Places = std::vector<std::pair<KvGePoint2d, KvGePoint2d>>;
    EXPECT_EQ(PlacesAndStarts(region), (Places{{{20, 0}, {20, 0}}, {{10, 10}, {20, 10}}, {{0, 0}, {0, 0}}}));

    ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(0, 20, 10, 30)));
    EXPECT_EQ(PlacesAndStarts(region),
              (Places{{{20, 0}, {20, 0}}, {{10, 10}, {20, 10}}, {{0, 20}, {10, 20}}, {{0, 0}, {10, 10}}}));
    EXPECT_NEAR(AreaOf(region), 400, 1e-9);
}

TEST(RegionOrder, FacesOfAnySizeOrFarOutAreFoundWhereANewOneMeetsThem)
{
    // The first square is small, so the faces are sought by small cells; the large square that touches its
    // corner, and the squares far out, are sought otherwise, yet each is met where a new square touches it,
    // shares a side with it or falls inside it.
    KvDbRegion region;
    for (const Corners& square :
         {Box(0, 0, 1, 1), Box(1, 1, 101, 101), Box(101, 101, 102, 102), Box(100.5, 0, 101.5, 1),
          Box(1e12, 1e12, 1e12 + 1, 1e12 + 1), Box(1e12 + 1, 1e12 + 1, 1e12 + 2, 1e12 + 2), Box(0, 1, 1, 2),
          Box(101, 0, 102, 1), Box(50, 50, 51, 51)})
        ExpectAsWholeOverlay(region, kBoolUnite, Region(square));
    // The squares round the large one join it by their sides; the three beside it and far out stay apart.
    EXPECT_EQ(region.faces().size(), 4u);
    EXPECT_NEAR(AreaOf(region), 10000 + 6.5, 1e-3);
}

/// A square of 10 from the corner, with its upper right quarter cut away.
Corners LTile(double left, double bottom)
{
    return {{left, bottom},          {left + 10, bottom}, {left + 10, bottom + 5}, {left + 5, bottom + 5},
            {left + 5, bottom + 10}, {left, bottom + 10}, {left, bottom}};
}

TEST(RegionOrder, AFaceWhoseBoxMeetsAnotherThatItDoesNotTouchIsToldApartFromOneThatHoldsIt)
{
    // An L and squares whose boxes meet its box: one beyond the cut corner, touching nothing; one in the
    // notch, apart; one within the L; one that touches the L at a corner; and one in the notch round the one
    // there, which it swallows.
    const struct
    {
        Corners square;
        std::size_t faces;
        double area;
    } steps[] = {
        {Box(10, 10, 20, 20), 2, 75 + 100},
        {Box(6, 6, 9, 9), 3, 175 + 9},
        {Box(1, 1, 4, 4), 3, 184},
        {Box(-10, 10, 0, 20), 4, 284},
        {Box(5.5, 5.5, 9.5, 9.5), 4, 284 - 9 + 16},
    };
    KvDbRegion region;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(LTile(0, 0)));
    for (const auto& step : steps) {
        ExpectAsWholeOverlay(region, kBoolUnite, Region(step.square));
        EXPECT_EQ(region.faces().size(), step.faces);
        EXPECT_NEAR(AreaOf(region), step.area, 1e-9);
    }
}

TEST(RegionOrder, FacesWhoseBoxesHoldTheOperandButWhoseEdgesKeepClearOfItStayAsTheyAre)
{
    // Islands nested in holes, a square that comes within the overlay's reach of a hole's edge without
    // touching it, a square within the box of an L, one round a face that it swallows and one round that
    // which takes it away, and last an intersection with a square inside a hole of an island that holds a
    // smaller island.
    const struct
    {
        KvDb::BoolOperType operation;
        Corners square;
        std::size_t faces;
        double area;
    } steps[] = {
        {kBoolUnite, Box(0, 0, 30, 30), 1, 900},
        {kBoolSubtract, Box(5, 5, 25, 25), 1, 500},
        {kBoolUnite, Box(10, 10, 20, 20), 2, 600},
        {kBoolSubtract, Box(12, 12, 18, 18), 2, 564},
        {kBoolUnite, Box(14, 14, 16, 16), 3, 568},
        {kBoolUnite, Box(20.5, 10, 24.9995, 20), 4, 568 + 44.995},
        {kBoolUnite, Box(100, 0, 110, 10), 5, 712.995},
        {kBoolUnite, Corners{{40, 0}, {60, 0}, {60, 2}, {42, 2}, {42, 20}, {40, 20}, {40, 0}}, 6, 788.995},
        {kBoolUnite, Box(45, 5, 50, 10), 7, 813.995},
        {kBoolUnite, Box(95, -5, 115, 15), 7, 813.995 - 100 + 400},
        {kBoolSubtract, Box(94, -6, 116, 16), 6, 713.995},
        {kBoolIntersect, Box(13, 13, 17, 17), 1, 4},
    };
    KvDbRegion region;
    for (const auto& step : steps) {
        ExpectAsWholeOverlay(region, step.operation, Region(step.square));
        EXPECT_EQ(region.faces().size(), step.faces);
        EXPECT_NEAR(AreaOf(region), step.area, 1e-9);
    }
}

TEST(RegionOrder, ASquareInTheNotchOfAFaceOrOfAHoleIsToldInsideOrOutsideIt)
{
    // A U whose notch, a box that none of its edges comes near, lies outside it: a square in the notch
    // stays a face of its own, one within reach of the notch's side goes through the overlay with the U,
    // and one in an arm is swallowed. Then a plate with a U for a hole, whose notch is the plate's: a
    // square there is swallowed, and one in an arm of the hole is an island.
    const Corners u = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 0}};
    Corners plateHole = u;
    for (Corner& corner : plateHole) {
        corner.x -= 90;
        corner.y -= 90;
    }
    const struct
    {
        KvDb::BoolOperType operation;
        Corners shape;
        std::size_t faces;
        double area;
    } steps[] = {
        {kBoolUnite, u, 1, 700},
        {kBoolUnite, Box(13, 15, 17, 25), 2, 740},
        {kBoolUnite, Box(10.0005, 12, 12, 14), 3, 740 + 1.9995 * 2},
        {kBoolUnite, Box(2, 12, 8, 28), 3, 740 + 1.9995 * 2},
        {kBoolUnite, Box(-100, -100, -50, -50), 4, 3240 + 1.9995 * 2},
        {kBoolSubtract, plateHole, 4, 2540 + 1.9995 * 2},
        {kBoolUnite, Box(-77, -75, -73, -65), 4, 2540 + 1.9995 * 2},
        {kBoolUnite, Box(-88, -85, -82, -65), 5, 2660 + 1.9995 * 2},
    };
    KvDbRegion region;
    for (const auto& step : steps) {
        ExpectAsWholeOverlay(region, step.operation, Region(step.shape));
        EXPECT_EQ(region.faces().size(), step.faces);
        EXPECT_NEAR(AreaOf(region), step.area, 1e-9);
    }
}

TEST(RegionOrder, AHoleThatComesToTouchTheOutlineAtAPointComesBeforeTheHolesThatStayed)
{
    // A plate with a hole far to the right and one on the left, and then a notch cut in its corner that
    // touches the left hole at its corner: the outline runs through that point twice, and the left hole is
    // cut off it again.
    KvDbRegion plate;
    ExpectAsWholeOverlay(plate, kBoolUnite, Region(Box(0, 0, 100, 30)));
    for (const Corners& cut : {Box(80, 10, 90, 20), Box(10, 10, 20, 20), Box(0, 20, 10, 30)})
        ExpectAsWholeOverlay(plate, kBoolSubtract, Region(cut));
    ASSERT_EQ(plate.faces().size(), 1u);
    ASSERT_EQ(plate.faces().front().holes.size(), 2u);
    EXPECT_NEAR(AreaOf(plate), 3000 - 300, 1e-9);

    // A ring of cells round an empty one, closed last at the corner that two of them share, in each order.
    const Corners cells[] = {Box(0, 0, 10, 10),   Box(10, 0, 20, 10),  Box(20, 0, 30, 10),
                             Box(20, 10, 30, 20), Box(20, 20, 30, 30), Box(10, 20, 20, 30),
                             Box(0, 10, 10, 20)};
    for (std::size_t last = 0; last < std::size(cells); ++last) {
        KvDbRegion ring;
        for (std::size_t cell = 0; cell < std::size(cells); ++cell) {
            if (cell != last)
                ExpectAsWholeOverlay(ring, kBoolUnite, Region(cells[cell]));
        }
        ExpectAsWholeOverlay(ring, kBoolUnite, Region(cells[last]));
        ASSERT_EQ(ring.faces().size(), 1u) << last;
        EXPECT_EQ(ring.faces().front().holes.size(), 1u) << last;
        EXPECT_NEAR(AreaOf(ring), 700, 1e-9) << last;
    }
}

TEST(RegionOrder, SquaresAtTheCornersOfAFaceWithAHoleLeaveItAsItIs)
{
    // A square of 10 with a hole of 4, squares that touch its corners and each other's, and islands in the
    // hole: a square apart, and a triangle that touches the hole's corner from within.
    KvDbRegion region;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(0, 0, 10, 10)));
    ExpectAsWholeOverlay(region, kBoolSubtract, Region(Box(3, 3, 7, 7)));
    for (const Corners& square :
         {Box(10, 10, 20, 20), Box(-10, -10, 0, 0), Box(20, 0, 30, 10), Box(-10, 10, 0, 20),
          Box(10, -10, 20, 0), Box(4, 4, 5, 5), Corners{{3, 3}, {4, 3.5}, {3.5, 4}, {3, 3}}})
        ExpectAsWholeOverlay(region, kBoolUnite, Region(square));
    ASSERT_EQ(region.faces().size(), 8u);
    EXPECT_NEAR(AreaOf(region), 100 - 16 + 5 * 100 + 1 + 0.375, 1e-9);
    const auto holed =
        std::ranges::find_if(region.faces(), [](const auto& face) { return !face.holes.empty(); });
    ASSERT_NE(holed, region.faces().end());
    EXPECT_EQ(holed->holes.size(), 1u);
}

TEST(RegionOrder, FacesUnitedWithoutBeingReadComeInTheOrderOfAnOverlayOfAll)
{
    // The dark cells of a checkerboard in random order, where each union may move and turn faces that the
    // new one does not touch: squares, one L, and one square given a hole as soon as it comes. The faces
    // are read only at the end, after a copy and a move that leaves them where they are.
    std::vector<Corners> cells = ShuffledDarkCells(7);
    cells[5] = LTile(cells[5].front().x, cells[5].front().y);
    const Corner holedCorner = cells[20].front();
    const KvDbRegion hole = Region(SizedBox(holedCorner.x + 2, holedCorner.y + 2, 6, 6));
    std::optional<Faces> expected = Faces();
    KvDbRegion region;
    for (const Corners& cell : cells) {
        const KvDbRegion tile = Region(cell);
        expected = expected->empty() ? tile.faces() : Combined(*expected, kBoolUnite, tile.faces());
        ASSERT_TRUE(expected);
        ASSERT_EQ(region.booleanOper(kBoolUnite, &tile), Kvad::eOk);
        if (cell.front() == holedCorner) {
            expected = Combined(*expected, kBoolSubtract, hole.faces());
            ASSERT_TRUE(expected);
            ASSERT_EQ(region.booleanOper(kBoolSubtract, &hole), Kvad::eOk);
        }
    }
    KvDbRegion copy;
    ASSERT_EQ(copy.copyFrom(&region), Kvad::eOk);
    ASSERT_EQ(copy.transformBy(KvGeMatrix3d::kIdentity), Kvad::eOk);
    EXPECT_EQ(DifferenceOf(copy.faces(), *expected), "");
    EXPECT_EQ(DifferenceOf(region.faces(), *expected), "");
    EXPECT_EQ(region.faces().size(), 32u);
    EXPECT_NEAR(AreaOf(region), 31 * 100 + 75 - 36, 1e-9);
}

/// Seeded series of unions, subtractions and intersections on one layout, each step against an overlay of
/// the whole region.
class CombiningGivesWhatOverlayingTheWholeRegionGives : public testing::TestWithParam<Layout>
{};

TEST_P(CombiningGivesWhatOverlayingTheWholeRegionGives, AtEveryStep)
{
    constexpr unsigned int kSeeds = 60;
    constexpr int kSteps = 40;
    const Layout layout = GetParam();
    for (unsigned int seed = 0; seed < kSeeds; ++seed) {
        Tools tools(seed, layout);
        KvDbRegion region;
        for (int step = 0; step < kSteps; ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            const auto [corners, operation] = tools.next(step);
            // Moving a region makes it measure its loops again.
            if (step % 7 == 6) {
                ASSERT_EQ(region.transformBy(KvGeMatrix3d::kIdentity), Kvad::eOk);
            }
            ExpectAsWholeOverlay(region, operation, corners.empty() ? KvDbRegion() : Region(corners));
            if (HasFatalFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RegionOrder, CombiningGivesWhatOverlayingTheWholeRegionGives,
                         testing::Values(Layout::kGrid, Layout::kScattered, Layout::kNearMiss, Layout::kPlate,
                                         Layout::kRounded, Layout::kTurned, Layout::kNested, Layout::kComb,
                                         Layout::kSnake, Layout::kCorners, Layout::kArches, Layout::kRing));

namespace {

/// A tool combined into a region, and what comes of it.
struct OutlineCase
{
    const char* what;
    Corners tool;
    KvDb::BoolOperType operation;
    std::size_t faces;
    std::size_t holes;
    std::size_t corners; ///< Of the first outline.
    double area;
};

/// Combines each tool into a region that `start` makes afresh, and expects what overlaying all of the
/// region gives, and the counts and area of the case.
template <class Start, std::size_t kCount>
void ExpectEachCase(const Start& start, const OutlineCase (&cases)[kCount])
{
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.what);
        KvDbRegion region = start();
        ExpectAsWholeOverlay(region, c.operation, c.tool.empty() ? KvDbRegion() : Region(c.tool));
        ASSERT_EQ(region.faces().size(), c.faces);
        EXPECT_EQ(region.faces().front().holes.size(), c.holes);
        EXPECT_EQ(region.faces().front().outline.size(), c.corners);
        EXPECT_NEAR(AreaOf(region), c.area, 1e-9);
    }
}

} // namespace

TEST(RegionOrder, ALongOutlineChangesOnlyNearTheOperand)
{
    // A base 162 long with 40 teeth 2 wide that overlap its upper edge: 164 corners, all on one outline.
    const auto comb = [] {
        KvDbRegion region;
        ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(0, 0, 162, 10)));
        for (int tooth = 0; tooth < 40; ++tooth)
            ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(4 * tooth + 1, 5, 2, 15)));
        return region;
    };
    const OutlineCase cases[] = {
        {"nothing more", {}, kBoolUnite, 1, 0, 164, 1620 + 800},
        {"a tooth flush with the edge", SizedBox(83.5, 10, 1, 20), kBoolUnite, 1, 0, 168, 2420 + 20},
        {"a tooth flush with another's side", SizedBox(83, 10, 1, 10), kBoolUnite, 1, 0, 164, 2420 + 10},
        {"a box on a tooth's corner", SizedBox(83, 20, 2, 2), kBoolUnite, 2, 0, 164, 2420 + 4},
        // Across all teeth from the first to the last, 5 above the edge: 39 gaps closed over.
        {"a bar that meets the outline far apart", Box(1.5, 15, 158.5, 16), kBoolUnite, 1, 39, 12 + 38 * 4,
         2420 + 157 - 79},
        {"a cut along all tops, flush with the outer teeth", Box(1, 19, 159, 21), kBoolSubtract, 1, 0, 164,
         2420 - 40 * 2},
        // Between teeth 20 and 21, through the base: it meets the upper edge and the lower, far apart
        // along the outline.
        {"a bar across the base", SizedBox(83.5, -3, 1, 30), kBoolUnite, 1, 0, 172, 2420 + 3 + 17},
        {"a slot across the base", SizedBox(83.5, -3, 1, 30), kBoolSubtract, 2, 0, 4 + 21 * 4, 2420 - 10},
    };
    ExpectEachCase(comb, cases);
}

TEST(RegionOrder, ALongOutlineOfArcsChangesOnlyNearTheOperand)
{
    // The comb above, each tooth's tip an arch of two arcs that sweep 20 degrees, to a peak 0.8 above its
    // corners: 204 corners, 80 arcs that head along no axis on their way, all on one outline.
    const double bulge = std::tan(std::numbers::pi / 36);
    const auto tipArea = [&](double width, double rise) {
        const double chord = std::hypot(width / 2, rise);
        const double sweep = 4 * std::atan(bulge);
        const double radius = chord / (2 * std::sin(sweep / 2));
        return width * rise / 2 + radius * radius * (sweep - std::sin(sweep));
    };
    const auto comb = [&] {
        KvDbRegion region;
        ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(0, 0, 162, 10)));
        for (int tooth = 0; tooth < 40; ++tooth)
            ExpectAsWholeOverlay(region, kBoolUnite, Region(ArchedTooth(4 * tooth + 1, 2, 5, 0.8, bulge)));
        return region;
    };
    const double area = 1620 + 40 * (20 + tipArea(2, 0.8));
    const OutlineCase cases[] = {
        {"nothing more", {}, kBoolUnite, 1, 0, 204, area},
        {"a tooth flush with the edge", SizedBox(83.5, 10, 1, 20), kBoolUnite, 1, 0, 208, area + 20},
        {"an arched tooth flush with the edge", ArchedTooth(83.25, 1.5, 10, 0.6, bulge), kBoolUnite, 1, 0,
         209, area + 15 + tipArea(1.5, 0.6)},
        {"a box on a tooth's peak", SizedBox(82, 20.8, 1, 1), kBoolUnite, 2, 0, 204, area + 1},
        // Across all teeth from the first to the last, 5 above the edge: 39 gaps closed over.
        {"a bar that meets the outline far apart", Box(1.5, 15, 158.5, 16), kBoolUnite, 1, 39, 4 + 40 * 5,
         area + 157 - 79},
        {"a cut through all teeth below their tips", Box(0, 17, 162, 18), kBoolSubtract, 41, 0, 4 + 40 * 4,
         area - 80},
        // Between teeth 20 and 21, through the base: it meets the upper edge and the lower, far apart
        // along the outline.
        {"a bar across the base", SizedBox(83.5, -3, 1, 30), kBoolUnite, 1, 0, 212, area + 3 + 17},
        {"a slot across the base", SizedBox(83.5, -3, 1, 30), kBoolSubtract, 2, 0, 4 + 21 * 5, area - 10},
    };
    ExpectEachCase(comb, cases);
}

TEST(RegionOrder, ALongOutlineOfRoundTipsChangesOnlyNearTheOperand)
{
    // The comb above, the teeth of three widths at places that are not whole, each tipped with a half
    // circle: 164 corners, 40 arcs that an overlay cuts where they turn back in y and joins again, their
    // bulges changing in the last bits, and that stay out of the overlay with the stretches round them.
    const auto widthOf = [](int tooth) { return 1.5 + 0.25 * (tooth % 3); };
    const auto leftOf = [](int tooth) { return 4 * tooth + 1.1234567; };
    const auto toothArea = [](double width) { return 10 * width + std::numbers::pi * width * width / 8; };
    const auto roundTooth = [](double left, double width) -> Corners {
        return {{left, 5}, {left + width, 5}, {left + width, 20, 1.0}, {left, 20}};
    };
    const auto comb = [&] {
        KvDbRegion region;
        ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(0, 0, 162, 10)));
        for (int tooth = 0; tooth < 40; ++tooth)
            ExpectAsWholeOverlay(region, kBoolUnite, Region(roundTooth(leftOf(tooth), widthOf(tooth))));
        return region;
    };
    double area = 1620;
    for (int tooth = 0; tooth < 40; ++tooth)
        area += toothArea(widthOf(tooth));
    // Teeth 20 and 21 leave a gap from 83.12 to 85.12.
    const OutlineCase cases[] = {
        {"nothing more", {}, kBoolUnite, 1, 0, 164, area},
        {"a round tooth in a gap", roundTooth(84, 0.8), kBoolUnite, 1, 0, 168, area + toothArea(0.8)},
        {"a bar across the base", SizedBox(84, -3, 0.5, 33), kBoolUnite, 1, 0, 172, area + 0.5 * 23},
        {"a slot across the base", SizedBox(84, -3, 0.5, 33), kBoolSubtract, 2, 0, 4 + 21 * 4, area - 5},
    };
    ExpectEachCase(comb, cases);
}

TEST(RegionOrder, ACombOfManyRoundTipsInAnyOrderGivesWhatAnOverlayOfAllGives)
{
    // 90 teeth of random widths with half-circle tips, in random order, then bites out of a tip and a bar
    // across many: 364 corners in runs of edges that hold many tips each, whose bulges step at each union
    // and are looked up where an earlier union found them.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> widthOf(1.0, 2.5);
    constexpr int kTeeth = 90;
    std::vector<int> order(kTeeth);
    for (int tooth = 0; tooth < kTeeth; ++tooth)
        order[static_cast<std::size_t>(tooth)] = tooth;
    std::ranges::shuffle(order, random);
    std::vector<double> widths(kTeeth);
    KvDbRegion region;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(0, 0, 4 * kTeeth + 2, 10)));
    double area = 10 * (4 * kTeeth + 2);
    for (const int tooth : order) {
        SCOPED_TRACE(testing::Message() << "tooth " << tooth);
        const double left = 4 * tooth + 1;
        const double width = widths[static_cast<std::size_t>(tooth)] = widthOf(random);
        ExpectAsWholeOverlay(
            region, kBoolUnite,
            Region(Corners{{left, 5}, {left + width, 5}, {left + width, 20, 1.0}, {left, 20}}));
        if (HasFatalFailure())
            return;
        area += 10 * width + std::numbers::pi * width * width / 8;
    }
    ASSERT_EQ(region.faces().size(), 1u);
    EXPECT_EQ(region.faces().front().outline.size(), 4u + 4 * kTeeth);
    EXPECT_NEAR(AreaOf(region), area, 1e-9 * area);

    // A square bite out of the middle of the base, below the teeth, leaves a hole.
    ExpectAsWholeOverlay(region, kBoolSubtract, Region(SizedBox(100, 2, 1, 1)));
    // A bar 1 high across the teeth from the 11th, at 41 to at least 42, to the 30th, at 117 on, 5 above
    // the base, closes the 19 gaps between them.
    ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(41.5, 15, 117.5, 16)));
    double covered = (41 + widths[10] - 41.5) + 0.5;
    for (std::size_t tooth = 11; tooth < 29; ++tooth)
        covered += widths[tooth];
    ASSERT_EQ(region.faces().size(), 1u);
    EXPECT_EQ(region.faces().front().holes.size(), 20u);
    EXPECT_NEAR(AreaOf(region), area - 1 + (117.5 - 41.5 - covered), 1e-9 * area);
}

TEST(RegionOrder, RoundTipsAddedFromEitherEndGiveWhatAnOverlayOfAllGives)
{
    // 48 round-tipped teeth on a base, 196 corners in runs of edges that hold many tips each. Where a new
    // tooth comes near the outline's first corner, the stretch left out runs round the outline's end and
    // its runs come back in two rising parts; where it comes near the last, or in the middle, otherwise.
    constexpr int kTeeth = 48;
    const auto widthOf = [](int tooth) { return 1.25 + 0.25 * (tooth % 4); };
    const auto toothArea = [](double width) { return 10 * width + std::numbers::pi * width * width / 8; };
    std::vector<int> rising(kTeeth);
    for (int tooth = 0; tooth < kTeeth; ++tooth)
        rising[static_cast<std::size_t>(tooth)] = tooth;
    std::vector<int> falling(rising.rbegin(), rising.rend());
    std::vector<int> outwards;
    for (int step = 0; step < kTeeth; ++step)
        outwards.push_back(kTeeth / 2 + (step % 2 == 0 ? step / 2 : -(step + 1) / 2));
    const struct
    {
        const char* name;
        const std::vector<int>& order;
    } cases[] = {{"rising", rising}, {"falling", falling}, {"from the middle outwards", outwards}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KvDbRegion region;
        ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(0, 0, 4 * kTeeth + 2, 10)));
        double area = 10 * (4 * kTeeth + 2);
        for (const int tooth : c.order) {
            const double left = 4 * tooth + 1;
            const double width = widthOf(tooth);
            ExpectAsWholeOverlay(
                region, kBoolUnite,
                Region(Corners{{left, 5}, {left + width, 5}, {left + width, 20, 1.0}, {left, 20}}));
            if (HasFatalFailure())
                return;
            area += toothArea(width);
        }
        ASSERT_EQ(region.faces().size(), 1u);
        EXPECT_EQ(region.faces().front().outline.size(), 4u + 4 * kTeeth);
        EXPECT_NEAR(AreaOf(region), area, 1e-9 * area);
        // A bar 1 high, 5 above the base, from the middle of the 6th tooth to that of the 42nd meets the
        // outline at many places apart, and closes the 36 gaps between them.
        ExpectAsWholeOverlay(region, kBoolUnite, Region(Box(4 * 5 + 1.5, 15, 4 * 41 + 1.5, 16)));
        double covered = (widthOf(5) - 0.5) + 0.5;
        for (int tooth = 6; tooth < 41; ++tooth)
            covered += widthOf(tooth);
        ASSERT_EQ(region.faces().size(), 1u);
        EXPECT_EQ(region.faces().front().holes.size(), 36u);
        EXPECT_NEAR(AreaOf(region), area + (4 * 36 - covered), 1e-9 * area);
    }
}

TEST(RegionOrder, AWiderTipFromTheSameCornerStepsAsItsOwnArc)
{
    // A comb of round tips, each of whose bulges has stepped at many unions; then each of a few tips is
    // covered by a wider half circle from the same corner, of the same bulge but another end, which an
    // overlay may step on to other bulges than the tip it covers. Boxes far below the teeth step both on.
    constexpr int kTeeth = 40;
    KvDbRegion region;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(0, 0, 4 * kTeeth + 2, 10)));
    const auto roundTooth = [](double left, double right, double bottom) -> Corners {
        return {{left, bottom}, {right, bottom}, {right, 20, 1.0}, {left, 20}};
    };
    for (int tooth = 0; tooth < kTeeth; ++tooth)
        ExpectAsWholeOverlay(region, kBoolUnite, Region(roundTooth(4 * tooth + 1, 4 * tooth + 3, 5)));
    for (int widened = 0; widened < 8; ++widened) {
        SCOPED_TRACE(testing::Message() << "widened " << widened);
        const double right = 4 * (5 * widened % kTeeth) + 3;
        const double radius = 1.0 + 0.125 * (widened + 1);
        ExpectAsWholeOverlay(region, kBoolUnite, Region(roundTooth(right - 2 * radius, right, 19)));
        for (int far = 0; far < 4; ++far)
            ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(40 * far + 3, -2, 1, 3)));
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(region.faces().size(), 1u);
}

TEST(RegionOrder, RunsOfRoundTipsStepAlongTheirOrbitsAsAnOverlayOfAllStepsThem)
{
    // 120 teeth of three widths with half-circle tips: 484 corners, in runs of edges that hold 16 tips each.
    // Bumps on the base's lower edge, far from the teeth, bring the outline into the overlay again and
    // again, so that the tips step on at each union until the states of their runs come round, and then
    // step along those states. A copy taken half-way goes on beside the region; a box on a tip and a tooth
    // in a gap, both among runs that step along their states, take those runs through the overlay again.
    constexpr int kTeeth = 120;
    constexpr int kBumps = 40;
    const auto widthOf = [](int tooth) { return 1.5 + 0.25 * (tooth % 3); };
    const auto leftOf = [](int tooth) { return 4 * tooth + 1.1234567; };
    const auto roundTooth = [](double left, double width) -> Corners {
        return {{left, 5}, {left + width, 5}, {left + width, 20, 1.0}, {left, 20}};
    };
    const auto toothArea = [](double width) { return 10 * width + std::numbers::pi * width * width / 8; };
    // Each 1 wide, from 1 below the base to 0.5 into it, at places that a step of 37 teeth spreads apart.
    const auto bump = [](int index) {
        return Region(SizedBox(4.0 * (37 * index % (kTeeth - 1)) + 2.5, -1, 1, 1.5));
    };

    KvDbRegion region;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(0, 0, 4 * kTeeth + 2, 10)));
    double area = 10.0 * (4 * kTeeth + 2);
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        ExpectAsWholeOverlay(region, kBoolUnite, Region(roundTooth(leftOf(tooth), widthOf(tooth))));
        area += toothArea(widthOf(tooth));
    }
    std::optional<KvDbRegion> copy;
    for (int index = 0; index < kBumps; ++index) {
        SCOPED_TRACE(testing::Message() << "bump " << index);
        ExpectAsWholeOverlay(region, kBoolUnite, bump(index));
        if (copy)
            ExpectAsWholeOverlay(*copy, kBoolUnite, bump(index));
        if (index == kBumps / 2)
            copy = region;
        if (HasFatalFailure())
            return;
    }
    area += kBumps;
    ASSERT_EQ(region.faces().size(), 1u);
    EXPECT_EQ(region.faces().front().outline.size(), 4u + 4 * kTeeth + 4 * kBumps);
    EXPECT_NEAR(AreaOf(region), area, 1e-9 * area);
    EXPECT_EQ(DifferenceOf(copy->faces(), region.faces()), "");

    // Boxes on the tips of teeth 17 apart, where runs cross from one tooth to the next at other edges, each
    // with bumps after it that step the runs it took through the overlay on until they come round again; and
    // a tooth in the gap between teeth 90 and 91, from 362.62 to 365.12.
    int bumps = kBumps;
    for (int tooth = 5; tooth < kTeeth; tooth += 17) {
        SCOPED_TRACE(testing::Message() << "box on tooth " << tooth);
        ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(leftOf(tooth) + 0.5, 20.5, 0.5, 0.5)));
        for (const int last = bumps + 6; bumps < last; ++bumps)
            ExpectAsWholeOverlay(region, kBoolUnite, bump(bumps));
        if (HasFatalFailure())
            return;
    }
    ExpectAsWholeOverlay(region, kBoolUnite, Region(roundTooth(363.5, 1)));
    EXPECT_EQ(region.faces().size(), 1u);
}

TEST(RegionOrder, RoundTipsPutAmongRunsOfOldOnesStepAsAnOverlayOfAllStepsThem)
{
    // 150 teeth with half-circle tips, each put in a gap far from the one before it, so that most land in
    // the middle of a full run of the long outline and the edges round them are made into runs anew while
    // the old tips beside them go on stepping along the states of their own runs. Bumps on the base's lower
    // edge then step every tip on at each union.
    constexpr int kTeeth = 150;
    constexpr int kSpread = 47;
    constexpr int kBumps = 30;
    const auto widthOf = [](int tooth) { return 1.25 + 0.125 * (tooth % 7); };
    const auto leftOf = [](int tooth) { return 4 * tooth + 1.1234567; };
    const auto bump = [](int index) {
        return Region(SizedBox(4.0 * (31 * index % (kTeeth - 1)) + 2.5, -1, 1, 1.5));
    };

    KvDbRegion region;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(0, 0, 4 * kTeeth + 2, 10)));
    double area = 10.0 * (4 * kTeeth + 2) + kBumps;
    for (int placed = 0; placed < kTeeth; ++placed) {
        const int tooth = kSpread * placed % kTeeth;
        const double left = leftOf(tooth);
        const double width = widthOf(tooth);
        SCOPED_TRACE(testing::Message() << "tooth " << tooth);
        ExpectAsWholeOverlay(region, kBoolUnite,
                             Region({{left, 5}, {left + width, 5}, {left + width, 20, 1.0}, {left, 20}}));
        area += 10 * width + std::numbers::pi * width * width / 8;
        if (HasFatalFailure())
            return;
    }
    for (int index = 0; index < kBumps; ++index) {
        SCOPED_TRACE(testing::Message() << "bump " << index);
        ExpectAsWholeOverlay(region, kBoolUnite, bump(index));
        if (HasFatalFailure())
            return;
    }
    ASSERT_EQ(region.faces().size(), 1u);
    EXPECT_EQ(region.faces().front().outline.size(), 4u + 4 * kTeeth + 4 * kBumps);
    EXPECT_NEAR(AreaOf(region), area, 1e-9 * area);
}

TEST(RegionOrder, CirclesApartChangeAtEachUnionAsAnOverlayOfAllChangesThem)
{
    // An overlay cuts each circle where it heads along an axis and joins the pieces again, which moves its
    // bulges in the last bits at every union; circles that stay out of the overlay must change so too.
    // Their gaps lie far beyond the overlay's reach, just beyond it and within it.
    for (const double gap : {4.0, 1.5e-3, 1e-4, 0.0}) {
        SCOPED_TRACE(testing::Message() << "gap " << gap);
        KvDbRegion region;
        double area = 0.0;
        constexpr int kCircles = 30;
        for (int circle = 0; circle < kCircles; ++circle) {
            const double radius = 2.0 + circle % 4;
            const double x = (2 * 5.0 + gap) * (circle % 6);
            const double y = (2 * 5.0 + gap) * (circle / 6);
            ExpectAsWholeOverlay(region, kBoolUnite, Region(Circle(x, y, radius, circle % 3)));
            if (HasFatalFailure())
                return;
            area += std::numbers::pi * radius * radius;
        }
        EXPECT_EQ(region.faces().size(), static_cast<std::size_t>(kCircles));
        EXPECT_NEAR(AreaOf(region), area, 1e-9 * area);
    }
}

/// Circles with their radii, in `rows` rows `rowStep` apart along y of `perRow` each, each touching the next
/// in its row but where `gap` parts them after every third, largest first and otherwise in the order of the
/// rows and along them.
std::vector<std::pair<double, KvGePoint2d>> TouchingCircles(int rows, int perRow, double rowStep, double gap)
{
    std::vector<std::pair<double, KvGePoint2d>> circles;
    for (int row = 0; row < rows; ++row) {
        double x = 0.0;
        for (int circle = 0; circle < perRow; ++circle) {
            const double radius = 2.0 + (circle * 5 + row * 3) % 7 * 0.5;
            x += circle == 0 ? 0.0 : circles.back().first + radius + (circle % 3 == 0 ? gap : 0.0);
            circles.push_back({radius, {x, row * rowStep}});
        }
    }
    std::ranges::stable_sort(circles, std::ranges::greater(), &std::pair<double, KvGePoint2d>::first);
    return circles;
}

/// Unites the circles with the region one by one, each as an overlay of all gives it, and where
/// `holesEveryFourth` cuts a hole of half the radius in every fourth; stops at the first fatal failure.
void UniteByRadius(KvDbRegion& region, const std::vector<std::pair<double, KvGePoint2d>>& circles,
                   bool holesEveryFourth)
{
    for (std::size_t circle = 0; circle < circles.size(); ++circle) {
        const auto& [radius, centre] = circles[circle];
        ExpectAsWholeOverlay(region, kBoolUnite, Region(Circle(centre.x, centre.y, radius, circle % 3)));
        if (holesEveryFourth && circle % 4 == 3)
            ExpectAsWholeOverlay(region, kBoolSubtract, Region(Circle(centre.x, centre.y, radius / 2)));
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(RegionOrder, RowsOfTouchingCirclesChangeAtEachUnionAsAnOverlayOfAllChangesThem)
{
    // Rows of circles, each touching the next, come in the order of their radii, so that the faces of each
    // row lie among those of the others, and a row's faces change wherever an overlay of all changes them.
    // Every fourth circle is a ring. The rows lie far apart, just beyond the overlay's reach, within it,
    // and touching; a strip across the rows cuts them at last.
    for (const double gap : {10.0, 1.5e-3, 1e-4, 0.0}) {
        SCOPED_TRACE(testing::Message() << "gap " << gap);
        KvDbRegion region;
        UniteByRadius(region, TouchingCircles(3, 8, 2 * 5.0 + gap, 0.0), true);
        if (HasFatalFailure())
            return;
        ExpectAsWholeOverlay(region, kBoolSubtract, Region(Box(10, -10, 12, 40)));
        ExpectAsWholeOverlay(region, kBoolIntersect, Region(Box(-10, -10, 60, 12)));
    }
}

TEST(RegionOrder, StretchesOfARowOfTouchingCirclesChangeAtEachUnionAsAnOverlayOfAllChangesThem)
{
    // One row of circles, each touching the next but after every third, where a gap far or just beyond the
    // overlay's reach, within it or none parts them; they come in the order of their radii. Squares far below
    // then leave the stretches to step on alone, union after union, and a copy of the region goes on
    // otherwise than the region.
    for (const double gap : {1.0, 1.5e-3, 1e-4, 0.0}) {
        SCOPED_TRACE(testing::Message() << "gap " << gap);
        constexpr int kCircles = 24;
        KvDbRegion region;
        UniteByRadius(region, TouchingCircles(1, kCircles, 0.0, gap), false);
        if (HasFatalFailure())
            return;
        for (int square = 0; square < 12; ++square) {
            ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(10.0 * square, -40, 5, 5)));
            if (HasFatalFailure())
                return;
        }
        KvDbRegion copy = region;
        for (int square = 0; square < 6; ++square) {
            ExpectAsWholeOverlay(copy, kBoolUnite, Region(SizedBox(10.0 * square, 40, 5, 5)));
            ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(10.0 * square, -60, 5, 5)));
            if (HasFatalFailure())
                return;
        }
        ExpectAsWholeOverlay(region, kBoolSubtract, Region(Box(10, -10, 12, 10)));
        ExpectAsWholeOverlay(copy, kBoolIntersect, Region(Box(-10, -10, 60, 12)));
    }
}

TEST(RegionOrder, RoundHolesApartChangeAtEachUnionAsAnOverlayOfAllChangesThem)
{
    // A plate with round holes of many sizes, some of which a later square or circle covers again, and a
    // ring in one of them.
    KvDbRegion region;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(0, 0, 100, 100)));
    double area = 100.0 * 100.0;
    for (int hole = 0; hole < 40; ++hole) {
        SCOPED_TRACE(testing::Message() << "hole " << hole);
        const double radius = 1.0 + 0.5 * (hole % 7);
        const double x = 10.0 + 20.0 * (hole % 5);
        const double y = 10.0 + 10.0 * (hole / 5);
        ExpectAsWholeOverlay(region, kBoolSubtract, Region(Circle(x, y, radius, hole % 4)));
        if (HasFatalFailure())
            return;
        area -= std::numbers::pi * radius * radius;
        if (hole == 20) {
            ExpectAsWholeOverlay(region, kBoolUnite, Region(Circle(x, y, radius / 2)));
            area += std::numbers::pi * radius * radius / 4;
        }
    }
    EXPECT_EQ(region.faces().size(), 2u);
    EXPECT_EQ(region.faces().front().holes.size(), 40u);
    EXPECT_NEAR(AreaOf(region), area, 1e-9 * area);
}

TEST(RegionOrder, ASquareThatMeetsACircleWhereItHeadsAlongAnAxisGoesThroughTheOverlayWithIt)
{
    // A circle of radius 5 at the origin, whichever corner it starts at, and a square of 2 that reaches 0.1
    // into it at its top, bottom or sides, or touches its top: the circle's box must hold where it heads
    // along an axis, or it would stay out of the overlay.
    const double cap = 25 * std::acos(4.9 / 5) - 4.9 * std::sqrt(25 - 4.9 * 4.9);
    const struct
    {
        Corners square;
        std::size_t faces;
        double area;
    } cases[] = {
        {SizedBox(-1, 4.9, 2, 2), 1, 4 - cap}, {SizedBox(-1, -6.9, 2, 2), 1, 4 - cap},
        {SizedBox(4.9, -1, 2, 2), 1, 4 - cap}, {SizedBox(-6.9, -1, 2, 2), 1, 4 - cap},
        {SizedBox(-1, 5, 2, 2), 2, 4},
    };
    for (const double start : {0.0, 1.0, std::numbers::pi / 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "start " << start << ", square " << c.square.front());
            KvDbRegion region;
            ExpectAsWholeOverlay(region, kBoolUnite, Region(Circle(0, 0, 5, start)));
            ExpectAsWholeOverlay(region, kBoolUnite, Region(c.square));
            if (HasFatalFailure())
                return;
            EXPECT_EQ(region.faces().size(), c.faces);
            EXPECT_NEAR(AreaOf(region), 25 * std::numbers::pi + c.area, 1e-9);
        }
    }
}

TEST(RegionOrder, RoundHolesStayInAPlateWhoseOutlineShrinksOrGrows)
{
    // A plate with round holes apart, then a bite off its left edge, which its box no longer holds, and a
    // square beyond its right edge, which widens its box: every hole stays in the one face.
    KvDbRegion region;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(0, 0, 100, 40)));
    double area = 100.0 * 40.0;
    for (int hole = 0; hole < 8; ++hole) {
        const double radius = 2.0 + 0.5 * (hole % 3);
        ExpectAsWholeOverlay(region, kBoolSubtract,
                             Region(Circle(12.0 * hole + 10.0, 20.0, radius, hole % 4)));
        area -= std::numbers::pi * radius * radius;
    }
    ExpectAsWholeOverlay(region, kBoolSubtract, Region(SizedBox(-5, -5, 7, 50)));
    area -= 2.0 * 40.0;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(95, 32, 15, 6)));
    area += 10.0 * 6.0;
    ASSERT_EQ(region.faces().size(), 1u);
    EXPECT_EQ(region.faces().front().holes.size(), 8u);
    EXPECT_NEAR(AreaOf(region), area, 1e-9 * area);
}

TEST(RegionOrder, LoopsLeftUnreadTakeTheStepsOfTheirOrbitsWhenNextRead)
{
    // Circles apart, and round holes in a plate, change at every union as an overlay of all changes them.
    // A region read only now and then must give what overlaying all of it gave at each union: when it is
    // read, copied or moved, and where a later tool comes near a circle or a hole, or takes a copy in.
    const auto radiusOf = [](int circle) { return 1.0 + 0.5 * (circle % 5); };
    const auto centreOf = [](int circle) {
        return KvGePoint2d(10.0 + 12.0 * (circle % 6), 10.0 + 12.0 * (circle / 6));
    };
    for (const bool isPlate : {false, true}) {
        SCOPED_TRACE(isPlate ? "holes in a plate" : "circles apart");
        const KvDb::BoolOperType cut = isPlate ? kBoolSubtract : kBoolUnite;
        KvDbRegion region = isPlate ? Region(SizedBox(0, 0, 80, 80)) : KvDbRegion();
        Faces overlaid = region.faces();
        const auto combine = [&](KvDb::BoolOperType operation, const KvDbRegion& tool) {
            CombineBeside(region, overlaid, operation, tool);
        };
        double area = isPlate ? 80.0 * 80.0 : 0.0;
        constexpr int kCircles = 36;
        for (int circle = 0; circle < kCircles; ++circle) {
            const KvGePoint2d centre = centreOf(circle);
            combine(cut, Region(Circle(centre.x, centre.y, radiusOf(circle), circle % 3)));
            area += (isPlate ? -1.0 : 1.0) * std::numbers::pi * radiusOf(circle) * radiusOf(circle);
            if (circle % 11 == 10) {
                SCOPED_TRACE(testing::Message() << "read after circle " << circle);
                ASSERT_EQ(DifferenceOf(region.faces(), overlaid), "");
            }
        }
        const KvDbRegion copy = region;
        ASSERT_EQ(DifferenceOf(copy.faces(), overlaid), "");
        EXPECT_EQ(region.faces().size(), isPlate ? 1u : static_cast<std::size_t>(kCircles));
        EXPECT_NEAR(AreaOf(region), area, 1e-9 * area);

        // A square over circle 7 and one beside circle 20, a circle in circle 26, then the copy.
        combine(cut, Region(SizedBox(centreOf(7).x, centreOf(7).y, 3, 3)));
        combine(cut, Region(SizedBox(centreOf(20).x + radiusOf(20), centreOf(20).y - 0.5, 1, 1)));
        combine(isPlate ? kBoolUnite : kBoolSubtract, Region(Circle(centreOf(26).x, centreOf(26).y, 0.5)));
        ASSERT_EQ(region.transformBy(KvGeMatrix3d::kIdentity), Kvad::eOk);
        for (int circle = 0; circle < 4; ++circle)
            combine(cut, Region(Circle(100.0 + 6.0 * circle, 100.0, 1.0 + circle)));
        combine(kBoolUnite, copy);
        ASSERT_EQ(DifferenceOf(region.faces(), overlaid), "");
    }
}

TEST(RegionOrder, ARegionOfManyFacesLooksOnlyAtThoseThatAUnionMayChange)
{
    // Enough circles apart for the region to file its faces by their places, united out of the order of
    // their places and read only now and then. Two of them are covered by one box, which moves the faces
    // after them, one is cut in two, and more follow, which the region files again; each read gives what
    // overlaying all of it gave at each union.
    constexpr int kColumns = 15;
    constexpr int kCircles = 195;
    constexpr double kSpacing = 12.0;
    const auto radiusOf = [](int circle) { return 1.5 + 0.5 * (circle % 4); };
    const auto centreOf = [&](int circle) {
        return KvGePoint2d(kSpacing * (circle % kColumns), kSpacing * (circle / kColumns));
    };
    KvDbRegion region;
    Faces overlaid;
    const auto combine = [&](KvDb::BoolOperType operation, const KvDbRegion& tool) {
        CombineBeside(region, overlaid, operation, tool);
    };
    const auto unite = [&](int circle) {
        const KvGePoint2d centre = centreOf(circle);
        combine(kBoolUnite, Region(Circle(centre.x, centre.y, radiusOf(circle), circle % 3)));
    };
    double area = 0.0;
    std::size_t faces = 0;
    constexpr int kFirstCircles = 150;
    for (int step = 0; step < kFirstCircles; ++step) {
        const int circle = step * 7 % kFirstCircles;
        unite(circle);
        area += std::numbers::pi * radiusOf(circle) * radiusOf(circle);
        ++faces;
        if (step % 37 == 36) {
            SCOPED_TRACE(testing::Message() << "read after step " << step);
            ASSERT_EQ(DifferenceOf(region.faces(), overlaid), "");
        }
    }
    // A box over circles 31 and 32, and a bar across circle 77 that cuts it in two.
    const double boxWidth = kSpacing + 2 * 3.5;
    combine(kBoolUnite, Region(SizedBox(centreOf(31).x - 3.5, centreOf(31).y - 3.5, boxWidth, 7.0)));
    area += boxWidth * 7.0 - std::numbers::pi * (radiusOf(31) * radiusOf(31) + radiusOf(32) * radiusOf(32));
    --faces;
    const double radius = radiusOf(77);
    const double halfBar = 0.25;
    combine(kBoolSubtract,
            Region(SizedBox(centreOf(77).x - 4.0, centreOf(77).y - halfBar, 8.0, 2 * halfBar)));
    area -= 2 * (halfBar * std::sqrt(radius * radius - halfBar * halfBar) +
                 radius * radius * std::asin(halfBar / radius));
    ++faces;
    for (int circle = kFirstCircles; circle < kCircles; ++circle) {
        unite(circle);
        area += std::numbers::pi * radiusOf(circle) * radiusOf(circle);
        ++faces;
    }
    const KvDbRegion copy = region;
    ASSERT_EQ(DifferenceOf(copy.faces(), overlaid), "");
    ASSERT_EQ(region.transformBy(KvGeMatrix3d::kIdentity), Kvad::eOk);
    unite(kCircles);
    area += std::numbers::pi * radiusOf(kCircles) * radiusOf(kCircles);
    ++faces;
    ASSERT_EQ(DifferenceOf(region.faces(), overlaid), "");
    EXPECT_EQ(region.faces().size(), faces);
    EXPECT_NEAR(AreaOf(region), area, 1e-9 * area);
}

TEST(RegionOrder, RoundFacesApartLeaveSquaresThatTouchAtCornersFiledByThem)
{
    // The dark cells of a checkerboard in random order, beside a circle, a ring and a rounded box far from
    // them, which change at each union as an overlay of all changes them; then a square that touches the
    // circle's box, and one inside the ring's hole. Read now and then, the region gives what overlaying all
    // of it gave at each union.
    std::vector<Corners> cells = ShuffledDarkCells(11);
    KvDbRegion region;
    Faces overlaid;
    const auto combine = [&](KvDb::BoolOperType operation, const KvDbRegion& tool) {
        CombineBeside(region, overlaid, operation, tool);
    };
    combine(kBoolUnite, Region(Circle(-40, 20, 15, 1.0)));
    double area = std::numbers::pi * 15 * 15;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        combine(kBoolUnite, Region(cells[cell]));
        area += 100;
        if (cell == 10) {
            combine(kBoolUnite, Region(Circle(40, -40, 12)));
            combine(kBoolSubtract, Region(Circle(40, -40, 5, 2.0)));
            area += std::numbers::pi * (12 * 12 - 5 * 5);
        }
        if (cell == 20) {
            combine(kBoolUnite, Region(RoundedBox(100, 0, 20, 10, 3)));
            area += 20 * 10 - (4 - std::numbers::pi) * 3 * 3;
        }
        if (cell % 9 == 8) {
            SCOPED_TRACE(testing::Message() << "read after cell " << cell);
            ASSERT_EQ(DifferenceOf(region.faces(), overlaid), "");
        }
    }
    EXPECT_EQ(region.faces().size(), cells.size() + 3);
    EXPECT_NEAR(AreaOf(region), area, 1e-9 * area);

    combine(kBoolUnite, Region(SizedBox(-40 - 17, 0, 1, 1)));
    combine(kBoolUnite, Region(SizedBox(39, -41, 2, 2)));
    combine(kBoolUnite, Region(SizedBox(-20, -20, 1, 1)));
    ASSERT_EQ(DifferenceOf(region.faces(), overlaid), "");
    EXPECT_EQ(region.faces().size(), cells.size() + 6);
    EXPECT_NEAR(AreaOf(region), area + 1 + 4 + 1, 1e-9 * area);
}

TEST(RegionOrder, RingsChangeAtEachUnionAsAnOverlayOfAllChangesThem)
{
    // Rings on a grid: circles, and now and then squares, with round holes whose gap to the outline lies far
    // beyond the overlay's reach, just beyond it, within it and down to the tolerance, the hole in the
    // middle or off it; so that a hole's box meets its outline's edges, and only their distance tells
    // whether the hole goes through the overlay with it. Holes nearer than that may join the outline.
    static constexpr double kApart[] = {3.0, 2.5e-3, 1.5e-3, 5e-4, 1e-4, 3e-5};
    static constexpr double kTouching[] = {1e-5, 1e-6, 0.0};
    for (const std::span<const double> gaps :
         {std::span<const double>(kApart), std::span<const double>(kTouching)}) {
        const bool isApart = gaps.front() > KvDbRegion::kTolerance;
        SCOPED_TRACE(isApart ? "apart" : "touching");
        KvDbRegion region;
        Faces overlaid;
        const auto combine = [&](KvDb::BoolOperType operation, const KvDbRegion& tool) {
            CombineBeside(region, overlaid, operation, tool);
        };
        double area = 0.0;
        constexpr int kRings = 24;
        for (int ring = 0; ring < kRings; ++ring) {
            SCOPED_TRACE(testing::Message() << "ring " << ring);
            const double outer = 4.0 + 0.5 * (ring % 3);
            const double gap = gaps[ring % gaps.size()];
            const bool isCentred = ring / gaps.size() % 2 == 0;
            const double inner = isCentred ? outer - gap : outer / 2;
            const double shift = isCentred ? 0.0 : outer / 2 - gap;
            const double x = 20.0 * (ring % 6);
            const double y = 20.0 * (ring / 6);
            const bool isSquare = ring % 3 == 2 && !isCentred;
            combine(kBoolUnite, Region(isSquare ? SizedBox(x - outer, y - outer, 2 * outer, 2 * outer)
                                                : Circle(x, y, outer, ring % 3)));
            combine(kBoolSubtract, Region(Circle(x + shift, y, inner, ring % 2)));
            if (HasFatalFailure())
                return;
            area += (isSquare ? 4.0 : std::numbers::pi) * outer * outer - std::numbers::pi * inner * inner;
            if (ring % 5 == 4) {
                ASSERT_EQ(DifferenceOf(region.faces(), overlaid), "");
            }
        }
        ASSERT_EQ(DifferenceOf(region.faces(), overlaid), "");
        if (!isApart)
            continue;
        EXPECT_EQ(region.faces().size(), static_cast<std::size_t>(kRings));
        for (const auto& face : region.faces())
            EXPECT_EQ(face.holes.size(), 1u);
        EXPECT_NEAR(AreaOf(region), area, 1e-6 * area);
    }
}

/// A circle of three arcs about a centre, from its point on the right.
Corners CircleOfThreeArcs(double x, double y, double radius)
{
    const double bulge = std::tan(std::numbers::pi / 6.0);
    Corners corners;
    for (int arc = 0; arc < 3; ++arc) {
        const double angle = 2.0 * std::numbers::pi * arc / 3.0;
        corners.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle), bulge});
    }
    corners.push_back({x + radius, y});
    return corners;
}

TEST(RegionOrder, ASliverThatAnOverlayOfItsOwnMovesIsFiledAsAnOverlayOfAllFilesIt)
{
    // A circle less one smaller by the tolerance leaves slivers that an overlay tears apart and joins again
    // elsewhere along the circle, from points that it makes. An overlay of all files such a loop after every
    // face; unions far from it must file it there too, as their own overlay never reaches it.
    KvDbRegion region;
    ExpectAsWholeOverlay(region, kBoolUnite, Region(Circle(75, 75, 8)));
    ExpectAsWholeOverlay(region, kBoolSubtract,
                         Region(CircleOfThreeArcs(75, 75, 8 - KvDbRegion::kTolerance)));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(region.faces().empty());
    double area = 0.0;
    for (int circle = 0; circle < 6; ++circle) {
        SCOPED_TRACE(testing::Message() << "circle " << circle);
        const double radius = 2.0 + circle % 3;
        ExpectAsWholeOverlay(region, kBoolUnite, Region(Circle(20.0 * circle, 0, radius)));
        if (HasFatalFailure())
            return;
        area += std::numbers::pi * radius * radius;
    }
    // The slivers hold at most the ring between the circles.
    const double ring = std::numbers::pi * (64 - (8 - KvDbRegion::kTolerance) * (8 - KvDbRegion::kTolerance));
    EXPECT_NEAR(AreaOf(region), area, ring + 1e-9 * area);
}

TEST(RegionOrder, AGridOfTouchingSquaresWithHolesInAnyOrderGivesWhatAnOverlayOfAllGives)
{
    // Squares that touch along their sides, in random order, make a region that most unions overlay whole.
    // Each square is given a hole, square or round, as it comes: an overlay of all gives the square ones
    // back as they are, and steps the round ones on, union after union.
    constexpr int kSide = 8;
    constexpr double kCell = 10.0;
    for (const unsigned seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::vector<std::pair<int, int>> cells;
        for (int index = 0; index < kSide * kSide; ++index)
            cells.emplace_back(index % kSide, index / kSide);
        std::mt19937 random(seed);
        std::ranges::shuffle(cells, random);
        KvDbRegion region;
        double holes = 0.0;
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const double left = kCell * cells[index].first;
            const double bottom = kCell * cells[index].second;
            ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(left, bottom, kCell, kCell)));
            if (index % 3 == 0) {
                ExpectAsWholeOverlay(region, kBoolSubtract, Region(SizedBox(left + 3, bottom + 3, 4, 4)));
                holes += 16.0;
            } else if (index % 3 == 1) {
                ExpectAsWholeOverlay(region, kBoolSubtract, Region(Circle(left + 5, bottom + 5, 2)));
                holes += 4.0 * std::numbers::pi;
            }
            if (HasFatalFailure())
                return;
        }
        ASSERT_EQ(region.faces().size(), 1u);
        EXPECT_EQ(region.faces().front().holes.size(), 43u);
        EXPECT_NEAR(AreaOf(region), kCell * kCell * kSide * kSide - holes, 1e-3);
    }
}

TEST(RegionOrder, HolesClosedAtAPinchInAnyOrderGiveWhatAnOverlayOfAllGives)
{
    // Cells of 10 on a grid, some left empty, and cells beside the grid, united in random orders. Empty
    // cells that touch at a corner make one hole that passes through that corner twice, which is cut there
    // into a hole for each cell; an empty cell on the border that touches an inner one at a corner cuts
    // that one off the outline. A cell beside the grid that touches it at a corner is a face of its own.
    // Where a layout names a last cell, that one joins a face with a hole to one with a hole cut at a pinch.
    struct Layout
    {
        int columns;
        int rows;
        std::vector<std::pair<int, int>> empty;
        std::vector<std::pair<int, int>> beside;
        std::size_t faces;
        std::size_t holes;
        std::optional<std::pair<int, int>> last;
    };
    const Layout layouts[] = {
        {4, 4, {{1, 1}, {2, 2}}, {}, 1, 2, std::nullopt},
        {6, 4, {{1, 1}, {2, 2}, {4, 1}}, {}, 1, 3, std::nullopt},
        {5, 5, {{1, 1}, {2, 2}, {3, 3}}, {}, 1, 3, std::nullopt},
        {6, 4, {{4, 1}, {1, 1}, {2, 2}, {3, 1}}, {}, 1, 3, std::nullopt},
        {4, 3, {{1, 1}, {2, 0}}, {}, 1, 1, std::nullopt},
        {4, 4, {{1, 1}, {2, 2}, {3, 3}}, {}, 1, 2, std::nullopt},
        {4, 4, {{1, 1}, {2, 2}}, {{4, 4}, {-1, -1}, {5, 5}}, 4, 2, std::nullopt},
        {8, 4, {{1, 1}, {0, 3}, {1, 3}, {2, 3}, {3, 0}, {3, 2}, {3, 3}, {5, 1}, {6, 2}}, {}, 1, 3, {{3, 1}}},
    };
    for (const Layout& layout : layouts) {
        std::vector<std::pair<int, int>> cells = layout.beside;
        for (int row = 0; row < layout.rows; ++row) {
            for (int column = 0; column < layout.columns; ++column) {
                if (std::ranges::find(layout.empty, std::pair{column, row}) == layout.empty.end())
                    cells.emplace_back(column, row);
            }
        }
        for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
            SCOPED_TRACE(testing::Message() << layout.columns << " by " << layout.rows << ", seed " << seed);
            std::mt19937 random(seed);
            std::ranges::shuffle(cells, random);
            if (layout.last)
                std::ranges::partition(cells, [&](const auto& cell) { return cell != *layout.last; });
            KvDbRegion region;
            for (const auto& [column, row] : cells) {
                ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(10 * column, 10 * row, 10, 10)));
                if (HasFatalFailure())
                    return;
            }
            ASSERT_EQ(region.faces().size(), layout.faces);
            const auto holed =
                std::ranges::find_if(region.faces(), [](const auto& face) { return !face.holes.empty(); });
            ASSERT_NE(holed, region.faces().end());
            EXPECT_EQ(holed->holes.size(), layout.holes);
            EXPECT_NEAR(AreaOf(region), 100.0 * static_cast<double>(cells.size()), 1e-9);
        }
    }
}

TEST(RegionOrder, ChainsOfHolesThatTouchAtCornersInALargeGridGiveWhatAnOverlayOfAllGives)
{
    // A grid of 16 by 16 cells of 10, about one in six left empty, united in random order. Empty cells
    // that touch at corners make chains of holes, each passing through the corners that it shares with the
    // next; what lies round a chain changes as the cells beside it come, a face touching it at a corner and
    // then merging with the face round it. With seed 16, a chain of four holes comes back from one overlay
    // as it went in, while other loops lie near it, and from a later one in another order.
    constexpr int kSide = 16;
    for (const unsigned seed : {16U, 1U}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        std::vector<std::pair<int, int>> cells;
        for (int index = 0; index < kSide * kSide; ++index) {
            if (random() % 6 != 0)
                cells.emplace_back(index % kSide, index / kSide);
        }
        std::ranges::shuffle(cells, random);
        KvDbRegion region;
        for (const auto& [column, row] : cells) {
            ExpectAsWholeOverlay(region, kBoolUnite, Region(SizedBox(10 * column, 10 * row, 10, 10)));
            if (HasFatalFailure())
                return;
        }
        EXPECT_NEAR(AreaOf(region), 100.0 * static_cast<double>(cells.size()), 1e-9);
    }
}

/// Squares of 10 on a grid of `side` by `side`, a fifth of the places left empty and a tenth of the squares
/// twice as large, in random order: the empty places make large faces with many holes, some touching their
/// outlines at corners, and squares beside them that share their corners.
std::vector<Corners> GridWithGapsAndLargerSquares(unsigned seed, int side)
{
    std::mt19937 random(seed);
    random.discard(1);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::vector<Corners> squares;
    for (int index = 0; index < side * side; ++index) {
        if (share(random) < 0.2)
            continue;
        const double left = 10.0 * (index % side);
        const double bottom = 10.0 * (index / side);
        const double size = share(random) < 0.1 ? 20.0 : 10.0;
        squares.push_back(
            {{left, bottom}, {left + size, bottom}, {left + size, bottom + size}, {left, bottom + size}});
    }
    std::shuffle(squares.begin(), squares.end(), random);
    return squares;
}

TEST(RegionOrder, AnOutlineCutShortFilesTheLoopsThatBeginAtItsFirstCornerAsAnOverlayOfAllDoes)
{
    // Read after every union: a long outline cut short alone gives loops that begin at the same corner,
    // which are filed by the edges that leave it, not by chords that stood for those.
    const std::vector<Corners> squares = GridWithGapsAndLargerSquares(7259, 26);
    constexpr std::size_t kUnions = 210;
    KvDbRegion region;
    for (std::size_t index = 0; index < kUnions; ++index) {
        ExpectAsWholeOverlay(region, kBoolUnite, Region(squares[index]));
        if (HasFatalFailure())
            return;
    }
}
