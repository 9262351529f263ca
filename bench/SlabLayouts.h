#pragma once

// Slabs with many openings, laid out on a grid or at random, for the benchmarks of the modeller and of
// the profile solids. Random layouts come from the raw draws of a seeded std::mt19937, whose sequence the
// standard fixes, so every platform lays them out alike.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace SlabLayouts {

struct Point
{
    double x;
    double y;
};

enum class Shape
{
    Round,
    Rectangle,
};

/// An opening about `center`: a circle of `radius`, or a rectangle of `width` by `height` along the axes.
struct Opening
{
    Shape shape;
    Point center;
    double radius = 0.0;
    double width = 0.0;
    double height = 0.0;

    /// The radius of the smallest circle about the centre that holds the opening.
    double reach() const { return shape == Shape::Round ? radius : std::hypot(width, height) / 2.0; }
};

/// A slab within the rectangle of `width` by `height` from the origin, and its openings in the order in which
/// they are cut. Its outline is that rectangle, unless `outline` lists other corners, counter-clockwise.
struct Slab
{
    double width;
    double height;
    std::vector<Opening> openings;
    std::vector<Point> outline = {};
};

inline constexpr double kGridPitch = 1000.0;
inline constexpr int kGridColumns = 10;
inline constexpr double kGridRadius = 100.0;
/// The least gap between two openings, and between an opening and the slab's edge, at random places.
inline constexpr double kClearance = 50.0;
inline constexpr std::uint32_t kSeed = 20261230;

/// 12000 by 7000, growing in height by a pitch for each row of ten openings beyond the sixth, so that
/// any opening of a random layout has as much room as one of the grid.
inline Slab SlabFor(int openingCount)
{
    const int rows = (openingCount + kGridColumns - 1) / kGridColumns;
    return {(kGridColumns + 2) * kGridPitch, std::max(7000.0, kGridPitch * (rows + 1)), {}};
}

/// Round holes of radius 100, ten to a row and a row every 1000, row by row.
inline Slab Grid(int holeCount)
{
    Slab slab = SlabFor(holeCount);
    for (int hole = 0; hole < holeCount; ++hole) {
        const int row = hole / kGridColumns;
        const Point center{kGridPitch * (1 + hole % kGridColumns), kGridPitch * (1 + row)};
        slab.openings.push_back({Shape::Round, center, kGridRadius});
    }
    return slab;
}

/// A fraction from 0 up to 1, from one raw draw.
inline double Fraction(std::mt19937& random)
{
    return static_cast<double>(random()) / 4294967296.0;
}

inline double Between(std::mt19937& random, double low, double high)
{
    return low + (high - low) * Fraction(random);
}

/// The same openings, in an order shuffled from the raw draws.
inline Slab Shuffled(Slab slab)
{
    std::mt19937 random(kSeed);
    std::vector<Opening>& openings = slab.openings;
    for (std::size_t last = openings.size(); last > 1; --last)
        std::swap(openings[last - 1], openings[random() % last]);
    return slab;
}

inline double DistanceBetween(const Point& one, const Point& other)
{
    return std::hypot(one.x - other.x, one.y - other.y);
}

inline bool IsClear(const Opening& opening, const std::vector<Opening>& others, double clearance)
{
    return std::none_of(others.begin(), others.end(), [&](const Opening& other) {
        return DistanceBetween(opening.center, other.center) < opening.reach() + other.reach() + clearance;
    });
}

/// `count` openings that `shapeAt` shapes, each put where `placeAt` puts it, and kept where it keeps
/// `clearance` clear of the openings before it. `placeAt` draws a centre for the opening, or nothing where
/// the opening would not fit the slab there.
template <class ShapeAt, class PlaceAt>
Slab Scattered(Slab slab, int count, double clearance, ShapeAt shapeAt, PlaceAt placeAt)
{
    std::mt19937 random(kSeed);
    while (std::ssize(slab.openings) < count) {
        Opening opening = shapeAt(random);
        const std::optional<Point> center = placeAt(random, opening);
        if (!center)
            continue;
        opening.center = *center;
        if (IsClear(opening, slab.openings, clearance))
            slab.openings.push_back(opening);
    }
    return slab;
}

/// A place drawn at random in the rectangle from `low` to `high`, `margin` clear of its sides.
inline Point Within(std::mt19937& random, const Point& low, const Point& high, double margin)
{
    const double x = Between(random, low.x + margin, high.x - margin);
    return {x, Between(random, low.y + margin, high.y - margin)};
}

/// `count` openings that `shapeAt` shapes, each put at a random place clear of the slab's edge and of
/// the openings before it.
template <class ShapeAt>
Slab AtRandomPlaces(int count, ShapeAt shapeAt)
{
    const Slab room = SlabFor(count);
    return Scattered(room, count, kClearance, shapeAt, [&](std::mt19937& random, const Opening& opening) {
        return std::optional(
            Within(random, {0.0, 0.0}, {room.width, room.height}, opening.reach() + kClearance));
    });
}

/// Round holes of radius 50 to 150.
inline Slab RandomRoundHoles(int count)
{
    return AtRandomPlaces(count, [](std::mt19937& random) {
        return Opening{Shape::Round, {}, Between(random, 50.0, 150.0)};
    });
}

/// Rectangular openings whose sides are 100 to 400.
inline Slab RandomRectangles(int count)
{
    return AtRandomPlaces(count, [](std::mt19937& random) {
        const double width = Between(random, 100.0, 400.0);
        return Opening{Shape::Rectangle, {}, 0.0, width, Between(random, 100.0, 400.0)};
    });
}

/// Round holes of radius 50 to 100.
inline Opening SmallRoundHole(std::mt19937& random)
{
    return Opening{Shape::Round, {}, Between(random, 50.0, 100.0)};
}

/// How much room a hole of a crowd has on average, and how close it comes to the others.
inline constexpr double kCrowdRoomPerHole = 320.0 * 320.0;
inline constexpr double kCrowdClearance = 20.0;
/// The slab of the layouts with a fixed room: that of the largest random layouts.
inline constexpr int kLargeSlabOpenings = 500;

/// Round holes of radius 50 to 100, crowded at random into a square at the low corner of the large slab,
/// each 20 clear of the others.
inline Slab CrowdedCorner(int count)
{
    const double side = std::sqrt(count * kCrowdRoomPerHole);
    return Scattered(
        SlabFor(kLargeSlabOpenings), count, kCrowdClearance, SmallRoundHole,
        [&](std::mt19937& random, const Opening& opening) {
            return std::optional(Within(random, {kClearance, kClearance}, {side, side}, opening.reach()));
        });
}

/// How much room of the slab an overlapping hole has on average: about 42 % of it lies in some hole.
inline constexpr double kOverlapRoomPerHole = 250.0 * 250.0;
/// How far in from the slab's low corner the square of the overlapping holes begins.
inline constexpr double kOverlapInset = 500.0;

/// Round holes of radius 50 to 150 at random places in a square that begins 500 in from the low corner,
/// free to overlap: they merge into holes of many arcs, each a long loop of the top and the bottom.
inline Slab OverlappingRoundHoles(int count)
{
    Slab slab = SlabFor(count);
    const double side = std::sqrt(count * kOverlapRoomPerHole);
    const Point low{kOverlapInset, kOverlapInset};
    const Point high{kOverlapInset + side, kOverlapInset + side};
    std::mt19937 random(kSeed + 6);
    for (int hole = 0; hole < count; ++hole) {
        const double radius = Between(random, 50.0, 150.0);
        slab.openings.push_back({Shape::Round, Within(random, low, high, 0.0), radius});
    }
    return slab;
}

/// The point at `along` on the outline of the rectangular `slab` with each side cut short by `margin` at
/// either end, counter-clockwise from the origin, and the unit vector into the slab there.
inline std::pair<Point, Point> OnOutline(const Slab& slab, double along, double margin)
{
    const double sides[] = {slab.width, slab.height, slab.width, slab.height};
    int side = 0;
    while (side < 3 && along > sides[side] - 2.0 * margin) {
        along -= sides[side] - 2.0 * margin;
        ++side;
    }
    along = std::min(along + margin, sides[side] - margin);
    switch (side) {
    case 0:
        return {{along, 0.0}, {0.0, 1.0}};
    case 1:
        return {{slab.width, along}, {-1.0, 0.0}};
    case 2:
        return {{slab.width - along, slab.height}, {0.0, -1.0}};
    default:
        return {{0.0, slab.height - along}, {1.0, 0.0}};
    }
}

/// The length of the outline of the rectangular `slab` with each side cut short by `margin` at either end.
inline double PerimeterOf(const Slab& slab, double margin)
{
    return 2.0 * (slab.width + slab.height) - 8.0 * margin;
}

/// Round holes of radius 30 to 80 at random places along the outline, each 5 to 50 inside it.
inline Slab AlongOutline(int count)
{
    const Slab room = SlabFor(count);
    const auto shapeAt = [](std::mt19937& random) {
        return Opening{Shape::Round, {}, Between(random, 30.0, 80.0)};
    };
    return Scattered(room, count, kClearance, shapeAt, [&](std::mt19937& random, const Opening& opening) {
        const double inset = opening.reach() + Between(random, 5.0, 50.0);
        const double along = Between(random, 0.0, PerimeterOf(room, inset));
        const auto [edge, inwards] = OnOutline(room, along, inset);
        return std::optional(Point{edge.x + inset * inwards.x, edge.y + inset * inwards.y});
    });
}

/// How much room a hole of the diagonal band has on average, and how wide the band is at least.
inline constexpr double kBandRoomPerHole = 400.0 * 400.0;
inline constexpr double kLeastBand = 1000.0;

/// Round holes of radius 50 to 150 at random places in a band along the slab's diagonal from the origin,
/// as wide as gives each its room.
inline Slab DiagonalBand(int count)
{
    const Slab room = SlabFor(count);
    const double length = std::hypot(room.width, room.height);
    const double band = std::max(kLeastBand, count * kBandRoomPerHole / length);
    const auto shapeAt = [](std::mt19937& random) {
        return Opening{Shape::Round, {}, Between(random, 50.0, 150.0)};
    };
    return Scattered(room, count, kClearance, shapeAt,
                     [&](std::mt19937& random, const Opening& opening) -> std::optional<Point> {
                         const double along = Between(random, 0.0, length);
                         const double across = Between(random, -band / 2.0, band / 2.0);
                         const Point center{(along * room.width - across * room.height) / length,
                                            (along * room.height + across * room.width) / length};
                         const double margin = opening.reach() + kClearance;
                         if (std::min(center.x, center.y) < margin || center.x > room.width - margin ||
                             center.y > room.height - margin)
                             return std::nullopt;
                         return center;
                     });
}

/// The side of the nearly touching squares, and the gap between neighbours.
inline constexpr double kNearSide = 200.0;
inline constexpr double kNearGap = 1.0;

/// Squares of side 200 in a block from (1000, 1000), ten to a row, each 1 from its neighbours in the row and
/// in the next, in an order shuffled at random.
inline Slab NearlyTouching(int count)
{
    Slab slab = SlabFor(count);
    const double pitch = kNearSide + kNearGap;
    for (int square = 0; square < count; ++square) {
        const Point center{kGridPitch + pitch * (square % kGridColumns),
                           kGridPitch + pitch * (square / kGridColumns)};
        slab.openings.push_back({Shape::Rectangle, center, 0.0, kNearSide, kNearSide});
    }
    return Shuffled(std::move(slab));
}

/// Squares of side 200 on the black fields of a checkerboard twenty fields wide from (1000, 1000), ten to a
/// row, so that each meets those of the rows beside it at its corners, in an order shuffled at random.
inline Slab SquaresMeetingAtCorners(int count)
{
    Slab slab = SlabFor(count);
    for (int square = 0; square < count; ++square) {
        const int row = square / kGridColumns;
        const int field = 2 * (square % kGridColumns) + row % 2;
        const Point center{kGridPitch + kNearSide * field, kGridPitch + kNearSide * row};
        slab.openings.push_back({Shape::Rectangle, center, 0.0, kNearSide, kNearSide});
    }
    return Shuffled(std::move(slab));
}

/// The square of the second row's first black field, which meets two squares of the first row at its
/// corners, and two of the third where it has them.
inline constexpr Point kSquareMeetingOthers{kGridPitch + kNearSide, kGridPitch + kNearSide};

/// The same openings with the one about `center` cut last.
inline Slab EndingWith(Slab slab, const Point& center)
{
    std::vector<Opening>& openings = slab.openings;
    const auto last = std::find_if(openings.begin(), openings.end(), [&](const Opening& opening) {
        return opening.center.x == center.x && opening.center.y == center.y;
    });
    if (last != openings.end())
        std::rotate(last, last + 1, openings.end());
    return slab;
}

inline constexpr double kToothPitch = 250.0;
inline constexpr double kToothWidth = 125.0;
inline constexpr double kToothDepth = 300.0;

/// The corners of the rectangle of `width` by `height`, its two sides along y cut into a comb: a notch
/// 300 deep and 125 wide every 250.
inline std::vector<Point> CombOutline(double width, double height)
{
    std::vector<Point> corners{{0.0, 0.0}, {width, 0.0}};
    for (double low = kToothPitch; low + kToothWidth < height - kToothPitch; low += kToothPitch) {
        corners.push_back({width, low});
        corners.push_back({width - kToothDepth, low});
        corners.push_back({width - kToothDepth, low + kToothWidth});
        corners.push_back({width, low + kToothWidth});
    }
    corners.push_back({width, height});
    corners.push_back({0.0, height});
    for (double high = height - kToothPitch; high - kToothWidth > kToothPitch; high -= kToothPitch) {
        corners.push_back({0.0, high});
        corners.push_back({kToothDepth, high});
        corners.push_back({kToothDepth, high - kToothWidth});
        corners.push_back({0.0, high - kToothWidth});
    }
    return corners;
}

/// The room of a random layout of `count` openings widened by the teeth, its sides along y notched every
/// 250, so that its outline has some three corners for each opening.
inline Slab CombFor(int count)
{
    Slab room = SlabFor(count);
    room.width += 2.0 * kToothDepth;
    room.outline = CombOutline(room.width, room.height);
    return room;
}

/// Round holes of radius 50 to 150 at random places between the teeth of `comb`, clear of its openings,
/// until it has `count`.
inline Slab WithHolesInComb(const Slab& comb, int count)
{
    const auto shapeAt = [](std::mt19937& random) {
        return Opening{Shape::Round, {}, Between(random, 50.0, 150.0)};
    };
    return Scattered(comb, count, kClearance, shapeAt, [&](std::mt19937& random, const Opening& opening) {
        const double teeth = kToothDepth + kClearance;
        return std::optional(
            Within(random, {teeth, 0.0}, {comb.width - teeth, comb.height}, opening.reach() + kClearance));
    });
}

/// Round holes of radius 50 to 150 at random places in a comb.
inline Slab CombWithHoles(int count)
{
    return WithHolesInComb(CombFor(count), count);
}

/// How far a notch reaches out of the slab, and how near a corner of the slab's rectangle an opening
/// through its outline comes at most.
inline constexpr double kNotchOutside = 100.0;
inline constexpr double kCornerRoom = 500.0;

/// Adds to `slab` `count` rectangles that cut through the outline of its rectangle, one at each of `count`
/// places evenly along it: 40 to 120 wide along the side, reaching 100 out of the slab and 100 to 300 into
/// it, and none within 500 of a corner.
inline void AddNotches(Slab& slab, int count, std::mt19937& random)
{
    const double spacing = PerimeterOf(slab, kCornerRoom) / count;
    for (int notch = 0; notch < count; ++notch) {
        const double width = Between(random, 40.0, 120.0);
        const double depth = kNotchOutside + Between(random, 100.0, 300.0);
        const auto [edge, inwards] = OnOutline(slab, spacing * (notch + 0.5), kCornerRoom);
        const double inset = depth / 2.0 - kNotchOutside;
        const Point center{edge.x + inset * inwards.x, edge.y + inset * inwards.y};
        const bool isAcrossX = inwards.y != 0.0;
        slab.openings.push_back(
            {Shape::Rectangle, center, 0.0, isAcrossX ? width : depth, isAcrossX ? depth : width});
    }
}

/// Adds to `slab` `count` round bites of radius 50 to 150 centred on the outline of its rectangle, one at
/// each of `count` places evenly along it, none within 500 of a corner.
inline void AddRoundBites(Slab& slab, int count, std::mt19937& random)
{
    const double spacing = PerimeterOf(slab, kCornerRoom) / count;
    for (int bite = 0; bite < count; ++bite) {
        const double radius = Between(random, 50.0, 150.0);
        const auto [edge, inwards] = OnOutline(slab, spacing * (bite + 0.5), kCornerRoom);
        slab.openings.push_back({Shape::Round, edge, radius});
    }
}

/// Rectangles that cut through the outline, one at each of `count` places evenly along it, in an order
/// shuffled at random: 40 to 120 wide along the side, reaching 100 out of the slab and 100 to 300 into it,
/// and none within 500 of a corner.
inline Slab Notches(int count)
{
    Slab slab = SlabFor(count);
    std::mt19937 random(kSeed);
    AddNotches(slab, count, random);
    return Shuffled(std::move(slab));
}

/// A direction in space, not necessarily of unit length.
struct Direction
{
    double x;
    double y;
    double z;
};

/// How a slab turned in space, as a sloped slab is, lies: turned by 0.4 rad about an axis through the origin
/// that lies along none of x, y and z, so that neither its top nor its sides lie in a plane of two axes.
inline constexpr Direction kTiltAxis{1.0, 2.0, 3.0};
inline constexpr double kTilt = 0.4;

/// A comb for `count` openings, half of them made by `addThroughOutline` through the outline of its
/// rectangle, the teeth on its sides along y among them, and the rest round holes between the teeth, all in
/// an order shuffled at random.
template <class AddThroughOutline>
Slab CombCutThroughItsOutline(int count, AddThroughOutline addThroughOutline)
{
    Slab comb = CombFor(count);
    std::mt19937 random(kSeed);
    addThroughOutline(comb, count / 2, random);
    return Shuffled(WithHolesInComb(comb, count));
}

/// A comb with holes, half of its openings notches through its outline.
inline Slab CombWithNotchesAndHoles(int count)
{
    return CombCutThroughItsOutline(count, AddNotches);
}

/// A comb with holes, half of its openings round bites through its outline.
inline Slab CombWithBitesAndHoles(int count)
{
    return CombCutThroughItsOutline(count, AddRoundBites);
}

/// `count` rectangular bosses, whose sides are 250 to 400, at random places, and after them a round hole of
/// radius 50 to 100 about the middle of each, in an order shuffled at random: the bosses are united onto the
/// slab first, then the holes cut through them.
inline Slab BossesWithHoles(int count)
{
    Slab slab = AtRandomPlaces(count, [](std::mt19937& random) {
        const double width = Between(random, 250.0, 400.0);
        return Opening{Shape::Rectangle, {}, 0.0, width, Between(random, 250.0, 400.0)};
    });
    std::mt19937 random(kSeed + 10);
    Slab holes{slab.width, slab.height, {}};
    for (const Opening& boss : slab.openings)
        holes.openings.push_back({Shape::Round, boss.center, Between(random, 50.0, 100.0)});
    holes = Shuffled(std::move(holes));
    slab.openings.insert(slab.openings.end(), holes.openings.begin(), holes.openings.end());
    return slab;
}

inline constexpr int kStarTips = 100;
/// How far from the centre the valleys between the tips of a star lie, as a share of the tips' distance.
inline constexpr double kStarValley = 0.75;

/// A star of `kStarTips` tips as large as the room of a random layout of `count` openings, counter-clockwise
/// about its centre, which lies as far from the origin along x and y as its tips reach.
inline Slab StarFor(int count)
{
    const Slab room = SlabFor(count);
    const double tipAngle = std::acos(-1.0) / kStarTips;
    const double reach = std::sqrt(room.width * room.height / (kStarTips * kStarValley * std::sin(tipAngle)));
    Slab star{2.0 * reach, 2.0 * reach, {}};
    for (int corner = 0; corner < 2 * kStarTips; ++corner) {
        const double radius = corner % 2 == 0 ? reach : kStarValley * reach;
        star.outline.push_back(
            {reach + radius * std::cos(tipAngle * corner), reach + radius * std::sin(tipAngle * corner)});
    }
    return star;
}

/// The distance from `point` to the segment from `start` to `end`.
inline double DistanceToSegment(const Point& point, const Point& start, const Point& end)
{
    const double alongX = end.x - start.x;
    const double alongY = end.y - start.y;
    const double share =
        ((point.x - start.x) * alongX + (point.y - start.y) * alongY) / (alongX * alongX + alongY * alongY);
    const double clamped = std::clamp(share, 0.0, 1.0);
    return DistanceBetween(point, {start.x + clamped * alongX, start.y + clamped * alongY});
}

/// Whether `point` lies inside the polygon `outline` and `margin` clear of each of its sides.
inline bool IsInsideWithMargin(const std::vector<Point>& outline, const Point& point, double margin)
{
    bool isInside = false;
    for (std::size_t corner = 0, previous = outline.size() - 1; corner < outline.size();
         previous = corner++) {
        const Point& start = outline[previous];
        const Point& end = outline[corner];
        if (DistanceToSegment(point, start, end) < margin)
            return false;
        if ((start.y > point.y) != (end.y > point.y) &&
            point.x < start.x + (point.y - start.y) * (end.x - start.x) / (end.y - start.y))
            isInside = !isInside;
    }
    return isInside;
}

/// Round holes of radius 50 to 150 at random places in a star, clear of its outline and of one another:
/// many of them lie near its long outline, in its tips and along its valleys.
inline Slab StarWithHoles(int count)
{
    const Slab star = StarFor(count);
    const auto shapeAt = [](std::mt19937& random) {
        return Opening{Shape::Round, {}, Between(random, 50.0, 150.0)};
    };
    return Scattered(star, count, kClearance, shapeAt, [&](std::mt19937& random, const Opening& opening) {
        const double margin = opening.reach() + kClearance;
        const Point center = Within(random, {0.0, 0.0}, {star.width, star.height}, margin);
        return IsInsideWithMargin(star.outline, center, margin) ? std::optional(center) : std::nullopt;
    });
}

} // namespace SlabLayouts
