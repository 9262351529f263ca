#pragma once

#include "support/Solids.h"

#include <vector>

/// Slabs and bars of the modeller's tests: drilled, recessed, notched or toothed, so that their big faces
/// carry many holes or their loops many half-edges.
namespace Solids {

/// A hole through a slab about the vertical through `center`: a square, or a prism round a circle.
struct ThroughHole
{
    Point3d center;
    /// The side of a square hole, the radius of a round one.
    double size = 0.0;
    /// The sides of the prism of a round hole; none for a square one.
    int facets = 0;

    static ThroughHole square(const Point3d& center, double side) { return {center, side, 0}; }
    static ThroughHole round(const Point3d& center, double radius, int facets)
    {
        return {center, radius, facets};
    }

    bool isSquare() const { return facets == 0; }
};

/// The area of the section of `hole`; a round one has the area of its prism.
inline double AreaOf(const ThroughHole& hole)
{
    return hole.isSquare() ? hole.size * hole.size : FacetedArea(hole.size, hole.facets);
}

/// The prism that cuts `hole`, from `bottom` up to `top`.
inline Body HoleTool(const ThroughHole& hole, double bottom, double top)
{
    if (hole.isSquare())
        return SquareTool(hole.center, hole.size, bottom, top);
    return RoundTool(hole.center, hole.size, hole.facets, bottom, top);
}

/// A slab from the origin, `length` along x, `width` along y and `thickness` up, and the holes to drill
/// through it, in the order they are drilled. The tools of the holes reach `overreach` past both big faces;
/// with none they are flush with them.
struct SlabLayout
{
    double length = 0.0;
    double width = 0.0;
    double thickness = 0.0;
    std::vector<ThroughHole> holes;
    double overreach = 0.0;
};

/// The tools of the holes of `layout`, in their order.
inline std::vector<Body> HoleTools(const SlabLayout& layout)
{
    // Written so that flush tools start at +0, not -0.
    const double bottom = 0.0 - layout.overreach;
    const double top = layout.thickness + layout.overreach;
    std::vector<Body> tools;
    tools.reserve(layout.holes.size());
    for (const ThroughHole& hole : layout.holes)
        tools.push_back(HoleTool(hole, bottom, top));
    return tools;
}

/// The slab of `layout` less the tool of each of its holes in turn.
inline Body Drilled(const SlabLayout& layout)
{
    return Drilled(Slab(layout.length, layout.width, layout.thickness), HoleTools(layout));
}

/// The same with the slab and each tool placed first, so that the holes are drilled where they lie. Even
/// placed where it stands, the slab has its planes worked out afresh, which may change their last bits.
inline Body Drilled(const SlabLayout& layout, const Transf3d& placement)
{
    return Drilled(Slab(layout.length, layout.width, layout.thickness), HoleTools(layout), placement);
}

/// The slab of `layout` with, at its holes in turn, a recess `depth` deep cut into its top where a hole is
/// square, and a boss `height` high united on its top where a hole is round. The tool of a recess reaches
/// the layout's overreach above the top.
inline Body Recessed(const SlabLayout& layout, double depth, double height)
{
    const double top = layout.thickness;
    Body slab = Slab(layout.length, layout.width, top);
    for (const ThroughHole& hole : layout.holes) {
        if (hole.isSquare())
            slab -= HoleTool(hole, top - depth, top + layout.overreach);
        else
            slab += HoleTool(hole, top, top + height);
    }
    return slab;
}

/// The points of a grid in the plane of `first`, `columns` along x by `rows` along y at `pitch`, from
/// `first` on, row after row.
inline std::vector<Point3d> GridPoints(const Point3d& first, double pitch, int columns, int rows)
{
    std::vector<Point3d> points;
    points.reserve(static_cast<std::size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            points.push_back(first + Vector3d(pitch * column, pitch * row, 0));
    }
    return points;
}

/// A square hole of `side` about each of `centers`, in their order.
inline std::vector<ThroughHole> SquareHoles(const std::vector<Point3d>& centers, double side)
{
    std::vector<ThroughHole> holes;
    holes.reserve(centers.size());
    for (const Point3d& center : centers)
        holes.push_back(ThroughHole::square(center, side));
    return holes;
}

/// A round hole of `radius` and `facets` about each of `centers`, in their order.
inline std::vector<ThroughHole> RoundHoles(const std::vector<Point3d>& centers, double radius, int facets)
{
    std::vector<ThroughHole> holes;
    holes.reserve(centers.size());
    for (const Point3d& center : centers)
        holes.push_back(ThroughHole::round(center, radius, facets));
    return holes;
}

/// A bar of 20000 by 1000 by 200 from the origin with 71 through holes and a pocket, each drilled by a
/// box 50 wide along x that reaches 10 past the big faces: a row of 52 holes from y = 125 to 175, every
/// 300 from x = 300; one from y = 475 to 525 at x = 10000; two from y = 445 to 495 at x = 10115 and 9874;
/// 16 from y = 460 to 640 every 1000, eight from x = 1000 and eight from x = 12000, taken from each run in
/// turn; and last the pocket, 50 square from y = 575 and 100 deep from z = 50, at x = 10000.
inline Body PerforatedBar()
{
    Body bar = Box({0, 0, 0}, {20000, 1000, 200});
    const auto drill = [&](double x, double lowY, double highY) {
        bar -= Box({x - 25, lowY, -10}, {x + 25, highY, 210});
    };
    for (int hole = 0; hole < 52; ++hole)
        drill(300.0 + 300.0 * hole, 125, 175);
    drill(10000, 475, 525);
    drill(10115, 445, 495);
    drill(9874, 445, 495);
    for (int hole = 0; hole < 8; ++hole) {
        drill(1000.0 + 1000.0 * hole, 460, 640);
        drill(12000.0 + 1000.0 * hole, 460, 640);
    }
    bar -= Box({9975, 575, 50}, {10025, 625, 150});
    return bar;
}

/// A prism 100 high on a base 2000 long along x and 200 wide from the origin, its side at y = 200
/// notched 40 times, 20 wide and 20 deep, every 50 from x = 15 on: its top and bottom are each one loop of
/// 164 half-edges, and it has 166 faces (41 of its notched side between the notches, 3 for each notch).
/// Its base starts at the origin and runs counter-clockwise, taking the notches from the far end back.
inline Body NotchedBar()
{
    constexpr double kNotchSize = 20.0;
    constexpr double kNotchPitch = 50.0;
    std::vector<Point3d> base{{0, 0, 0}, {2000, 0, 0}, {2000, 200, 0}};
    for (int notch = 39; notch >= 0; --notch) {
        const double right = notch * kNotchPitch + 15 + kNotchSize;
        base.insert(
            base.end(),
            {{right, 200, 0}, {right, 180, 0}, {right - kNotchSize, 180, 0}, {right - kNotchSize, 200, 0}});
    }
    base.push_back({0, 200, 0});
    return Prism(base, {0, 0, 100});
}

/// The tooth `tooth` places along a `Comb`: a box 50 wide along x, from 25 past the start of its length
/// of 100, standing from the comb's top at z = 100 to 150, across the comb's width.
inline Body CombTooth(int tooth)
{
    constexpr double kPitch = 100.0;
    return Box({tooth * kPitch + 25, 0, kPitch}, {tooth * kPitch + 75, kPitch, 150});
}

/// A bar along x from the origin, 1600 long and 100 square, with its 16 teeth (`CombTooth`) united in
/// turn: once the comb has many faces, each tooth is united on the faces near it.
inline Body Comb()
{
    constexpr int kTeeth = 16;
    Body comb = Box({0, 0, 0}, {1600, 100, 100});
    for (int tooth = 0; tooth < kTeeth; ++tooth)
        comb += CombTooth(tooth);
    return comb;
}

} // namespace Solids
