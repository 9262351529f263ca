#pragma once

// Slabs with many openings, laid out on a grid or at random, for the benchmarks of the modeller and of
// the profile solids. Random layouts come from the raw draws of a seeded std::mt19937, whose sequence the
// standard fixes, so every platform lays them out alike.

#include <algorithm>
#include <cmath>
#include <cstdint>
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

/// A rectangular slab from the origin, and its openings in the order in which they are cut.
struct Slab
{
    double width;
    double height;
    std::vector<Opening> openings;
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

inline bool IsClear(const Opening& opening, const std::vector<Opening>& others)
{
    return std::none_of(others.begin(), others.end(), [&](const Opening& other) {
        const double gap = std::hypot(opening.center.x - other.center.x, opening.center.y - other.center.y);
        return gap < opening.reach() + other.reach() + kClearance;
    });
}

/// `count` openings that `shapeAt` shapes, each put at a random place clear of the slab's edge and of
/// the openings before it.
template <class ShapeAt>
Slab AtRandomPlaces(int count, ShapeAt shapeAt)
{
    std::mt19937 random(kSeed);
    Slab slab = SlabFor(count);
    while (std::ssize(slab.openings) < count) {
        Opening opening = shapeAt(random);
        const double margin = opening.reach() + kClearance;
        opening.center = {Between(random, margin, slab.width - margin),
                          Between(random, margin, slab.height - margin)};
        if (IsClear(opening, slab.openings))
            slab.openings.push_back(opening);
    }
    return slab;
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

} // namespace SlabLayouts
