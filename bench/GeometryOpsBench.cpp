// Contour clean-up and growth, polygon tests, extended edges, list attributes, and the host's regions
// and polylines, each at two sizes ten times apart. Random inputs are seeded, so that every run
// measures the same work.

#include "KvDbRegion.h"
#include "ZELTSection.h"
#include "ZelxExtEdge.h"
#include "ZelxGeFunctions.h"
#include "ZelxGePolygonAnalyzer.h"
#include "ZelxProfileCtrl.h"
#include "ZelxProfileNumbers.h"
#include "support/ContourShapes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace {

using ContourShapes::Points2d;

constexpr unsigned kSeed = 20261230;

int SizeOf(const benchmark::State& state)
{
    return static_cast<int>(state.range());
}

/// `count` corners of a circle of `radius`, counter-clockwise from the positive x axis.
Points2d RegularPolygon(int count, double radius, double x = 0.0, double y = 0.0)
{
    Points2d corners;
    for (int index = 0; index < count; ++index) {
        const double angle = 2.0 * std::numbers::pi * index / count;
        corners.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
    }
    return corners;
}

/// A star-shaped outline whose corners lie at random distances from the origin.
Points2d RandomStar(int count, double radius, std::mt19937& random)
{
    std::uniform_real_distribution<double> reach(0.5 * radius, radius);
    Points2d corners = RegularPolygon(count, 1.0);
    for (KvGePoint2d& corner : corners) {
        const double scale = reach(random);
        corner = {corner.x * scale, corner.y * scale};
    }
    return corners;
}

// Cleaning up a chain.

/// Every corner of a polygon given twice, so that half of the edges have no length.
void ValidateDoubledCorners(benchmark::State& state)
{
    Points2d corners;
    for (const KvGePoint2d& corner : RegularPolygon(SizeOf(state) / 2, 1000.0)) {
        corners.push_back(corner);
        corners.push_back(corner);
    }
    const ZelxContour contour = ContourShapes::Polygon(corners);
    for (auto _ : state) {
        ZelxContour cleaned = contour;
        cleaned.Validate();
        benchmark::DoNotOptimize(cleaned.data());
    }
}

/// Runs of repeated corners of random lengths.
void ValidateRandomRepeats(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> repeats(1, 6);
    Points2d corners;
    for (const KvGePoint2d& corner : RandomStar(SizeOf(state) / 3, 1000.0, random))
        corners.insert(corners.end(), repeats(random), corner);
    corners.resize(SizeOf(state), corners.back());
    const ZelxContour contour = ContourShapes::Polygon(corners);
    for (auto _ : state) {
        ZelxContour cleaned = contour;
        cleaned.Validate();
        benchmark::DoNotOptimize(cleaned.data());
    }
}

// Growing a contour towards a point.

/// A comb of `teeth` teeth, 10 wide and 100 high on a back 20 high, the teeth pointing up.
ZelxContour Comb(int teeth)
{
    Points2d corners{{0.0, 0.0}, {20.0 * teeth, 0.0}};
    for (int tooth = teeth; tooth-- > 0;) {
        const double right = 20.0 * tooth + 15.0;
        corners.push_back({right, 20.0});
        corners.push_back({right, 120.0});
        corners.push_back({right - 10.0, 120.0});
        corners.push_back({right - 10.0, 20.0});
    }
    return ContourShapes::Polygon(corners);
}

void ExtendComb(benchmark::State& state, const KvGePoint2d& target)
{
    const ZelxContour comb = Comb(SizeOf(state) / 4);
    for (auto _ : state) {
        ZelxContour grown = comb;
        if (!grown.Extend(target, false))
            state.SkipWithError("the comb did not grow");
    }
}

/// Above the teeth, where a flank leads.
void ExtendCombUpwards(benchmark::State& state)
{
    ExtendComb(state, {10.0 * SizeOf(state) / 4 + 3.0, 500.0});
}

/// Beyond its end, where no flank leads.
void ExtendCombSideways(benchmark::State& state)
{
    ExtendComb(state, {20.0 * SizeOf(state) / 4 + 500.0, 60.0});
}

// Cleaning up a profile's outline.

void CleanUpOutline(benchmark::State& state, const Points2d& corners)
{
    const ZelxContour polygon = ContourShapes::Polygon(corners);
    const std::vector<ZelxASegment2d> outline(polygon.begin(), polygon.end());
    for (auto _ : state) {
        ZelxProfileCtrl control(0);
        control.SetProfile(outline, 1.0);
        benchmark::DoNotOptimize(&control);
    }
}

/// A polygon on a circle of radius 1,000 with every corner drawn twice, 0.01 apart: every other edge is
/// short enough to go.
void CleanUpShortEdges(benchmark::State& state)
{
    Points2d corners;
    for (const KvGePoint2d& corner : RegularPolygon(SizeOf(state) / 2, 1000.0)) {
        corners.push_back(corner);
        corners.push_back({corner.x + 0.01, corner.y});
    }
    CleanUpOutline(state, corners);
}

/// A polygon on a circle of radius 100 with a needle out to radius 1,000 after every corner.
void CleanUpNeedles(benchmark::State& state)
{
    constexpr double kTipTurn = 0.0001;
    const Points2d bases = RegularPolygon(SizeOf(state) / 2, 100.0);
    Points2d corners;
    for (const KvGePoint2d& base : bases) {
        const double angle = std::atan2(base.y, base.x) + kTipTurn;
        corners.push_back(base);
        corners.push_back({1000.0 * std::cos(angle), 1000.0 * std::sin(angle)});
    }
    CleanUpOutline(state, corners);
}

// Polygon tests.

void ContourInsidePolygon(benchmark::State& state, const Points2d& polygon, const ZelxContour& contour)
{
    ZeltGe::Polyline polyline;
    polyline.Points() = polygon;
    const ZelxGe::PolygonAnalyzer analyzer(polyline);
    for (auto _ : state) {
        if (!analyzer.IsInside(contour, true, true))
            state.SkipWithError("the contour was found outside");
    }
}

/// A regular polygon in a slightly larger one.
void InsideRegularPolygon(benchmark::State& state)
{
    const int count = SizeOf(state);
    ContourInsidePolygon(state, RegularPolygon(count, 1000.0),
                         ContourShapes::Polygon(RegularPolygon(count, 999.0)));
}

/// A random star in a circle of many corners.
void InsideRandomStar(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    const int count = SizeOf(state);
    ContourInsidePolygon(state, RegularPolygon(count, 1000.0),
                         ContourShapes::Polygon(RandomStar(count, 990.0, random)));
}

void ConvexArea(benchmark::State& state, const Points2d& one, const Points2d& other)
{
    for (auto _ : state) {
        if (ZelxGe::CalcConvexPolygonsIntersectionArea(one, other, 1e-6) <= 0.0)
            state.SkipWithError("the polygons were found apart");
    }
}

/// Two regular polygons, the second moved by half a radius.
void ConvexAreaOfShiftedPolygons(benchmark::State& state)
{
    const int count = SizeOf(state);
    ConvexArea(state, RegularPolygon(count, 1000.0), RegularPolygon(count, 1000.0, 500.0, 100.0));
}

/// A regular polygon and a turned copy on the same centre, whose edges all cross.
void ConvexAreaOfTurnedPolygons(benchmark::State& state)
{
    const int count = SizeOf(state);
    Points2d turned = RegularPolygon(count, 1000.0);
    const double turn = std::numbers::pi / count;
    for (KvGePoint2d& corner : turned)
        corner = {corner.x * std::cos(turn) - corner.y * std::sin(turn),
                  corner.x * std::sin(turn) + corner.y * std::cos(turn)};
    ConvexArea(state, RegularPolygon(count, 1000.0), turned);
}

// Extended edges.

void ExtendEdgeInOrder(benchmark::State& state, const std::vector<int>& order)
{
    for (auto _ : state) {
        ZelxExtEdge edge(KvGeVector2d::kXAxis);
        for (const int piece : order)
            edge.ExtendEdge({10.0 * piece, 0.0}, {10.0 * piece + 5.0, 0.0}, true, KvGeVector2d::kXAxis);
        if (edge.EdgesCount() != std::ssize(order))
            state.SkipWithError("pieces were merged");
    }
}

/// Apart pieces, from left to right.
void ExtendEdgeRising(benchmark::State& state)
{
    std::vector<int> order(SizeOf(state));
    std::iota(order.begin(), order.end(), 0);
    ExtendEdgeInOrder(state, order);
}

/// Apart pieces, in random order.
void ExtendEdgeShuffled(benchmark::State& state)
{
    std::vector<int> order(SizeOf(state));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(kSeed));
    ExtendEdgeInOrder(state, order);
}

// List attributes.

/// Grows a contour of one segment, one `InsertAttr` at a time, to the benchmark's size. `place` gives the
/// index before which a segment goes into a contour of `count` segments.
template <class Place>
void InsertSegments(benchmark::State& state, Place place)
{
    for (auto _ : state) {
        ZelxContour contour = ContourShapes::Polygon({{0.0, 0.0}});
        for (int count = 1; count < SizeOf(state); ++count) {
            if (!contour.InsertAttr(ZelxAtt::kSegments, place(count), 1))
                state.SkipWithError("a segment was not inserted");
        }
    }
}

/// Before the last segment, as nothing can be inserted after it.
void InsertSegmentsAtEnd(benchmark::State& state)
{
    InsertSegments(state, [](int count) { return count - 1; });
}

void InsertSegmentsAtFront(benchmark::State& state)
{
    InsertSegments(state, [](int /*count*/) { return 0; });
}

void InsertSegmentsInMiddle(benchmark::State& state)
{
    InsertSegments(state, [](int count) { return count / 2; });
}

// The host's regions and polylines.

KvDbPolyline Polyline(const Points2d& points, bool closed)
{
    KvDbPolyline polyline(static_cast<unsigned int>(points.size()));
    for (const KvGePoint2d& point : points)
        polyline.addVertexAt(polyline.numVerts(), point);
    polyline.setClosed(closed);
    return polyline;
}

ZELTContour ContourOf(const Points2d& corners, bool isHole)
{
    const KvDbPolyline polyline = Polyline(corners, true);
    ZELTContour contour;
    contour.setPolyline(&polyline);
    contour.setIsHole(isHole);
    return contour;
}

Points2d Square(double left, double bottom, double side)
{
    return {{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}};
}

void MeasureRegion(benchmark::State& state, const ZELTSection& section)
{
    for (auto _ : state) {
        const std::unique_ptr<KvDbRegion> region(section.createRegion());
        if (!region)
            state.SkipWithError("the section has no region");
    }
}

/// Squares on a grid, each apart from the others.
void RegionOfSquares(benchmark::State& state)
{
    const int count = SizeOf(state);
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    ZELTSection section;
    for (int index = 0; index < count; ++index)
        section.addContour(
            ContourOf(Square(20.0 * (index % columns), 20.0 * (index / columns), 10.0), false));
    MeasureRegion(state, section);
}

/// Squares at random places, some of which overlap.
void RegionOfScatteredSquares(benchmark::State& state)
{
    const int count = SizeOf(state);
    const double field = 30.0 * std::sqrt(count);
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> place(0.0, field);
    ZELTSection section;
    for (int index = 0; index < count; ++index)
        section.addContour(ContourOf(Square(place(random), place(random), 10.0), false));
    MeasureRegion(state, section);
}

/// One square outline with square holes on a grid.
void RegionOfPerforatedSquare(benchmark::State& state)
{
    const int holes = SizeOf(state) - 1;
    const int columns = static_cast<int>(std::ceil(std::sqrt(holes)));
    ZELTSection section;
    section.addContour(ContourOf(Square(0.0, 0.0, 20.0 * columns + 10.0), false));
    for (int index = 0; index < holes; ++index)
        section.addContour(
            ContourOf(Square(20.0 * (index % columns) + 10.0, 20.0 * (index / columns) + 10.0, 5.0), true));
    MeasureRegion(state, section);
}

/// A long base with `count - 1` teeth that overlap its upper edge, so that the outline grows with each.
void RegionOfComb(benchmark::State& state)
{
    const int teeth = SizeOf(state) - 1;
    ZELTSection section;
    section.addContour(
        ContourOf({{0.0, 0.0}, {4.0 * teeth + 2.0, 0.0}, {4.0 * teeth + 2.0, 10.0}, {0.0, 10.0}}, false));
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double left = 4.0 * tooth + 1.0;
        section.addContour(
            ContourOf({{left, 5.0}, {left + 2.0, 5.0}, {left + 2.0, 20.0}, {left, 20.0}}, false));
    }
    MeasureRegion(state, section);
}

ZELTContour ContourOf(const std::vector<KvDbVertex>& corners)
{
    KvDbPolyline polyline(static_cast<unsigned int>(corners.size()));
    for (const KvDbVertex& corner : corners)
        polyline.addVertexAt(polyline.numVerts(), corner.point, corner.bulge);
    polyline.setClosed(true);
    ZELTContour contour;
    contour.setPolyline(&polyline);
    return contour;
}

/// A long base with `count - 1` teeth of random widths that overlap its upper edge, each tip a pointed
/// arch of two shallow arcs of random rise, so that the outline holds two arcs for each tooth.
void RegionOfArchedComb(benchmark::State& state)
{
    // A quarter of the sweep of each arc of a tip: 20 degrees.
    const double tipBulge = std::tan(std::numbers::pi / 36.0);
    const int teeth = SizeOf(state) - 1;
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> width(1.0, 2.5);
    std::uniform_real_distribution<double> rise(0.3, 0.5);
    ZELTSection section;
    section.addContour(
        ContourOf({{0.0, 0.0}, {4.0 * teeth + 2.0, 0.0}, {4.0 * teeth + 2.0, 10.0}, {0.0, 10.0}}, false));
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double left = 4.0 * tooth + 1.0;
        const double right = left + width(random);
        const double peak = 20.0 + rise(random) * (right - left);
        section.addContour(ContourOf({{{left, 5.0}, 0.0},
                                      {{right, 5.0}, 0.0},
                                      {{right, 20.0}, tipBulge},
                                      {{(left + right) / 2.0, peak}, tipBulge},
                                      {{left, 20.0}, 0.0}}));
    }
    MeasureRegion(state, section);
}

/// A circle with `count - 1` squares of random sizes round it, turned to face its centre and each
/// overlapping its edge by a random depth, so that the outline holds an arc between each two squares.
void RegionOfSquaresRoundCircle(benchmark::State& state)
{
    const int squares = SizeOf(state) - 1;
    const double radius = 4.0 * squares / (2.0 * std::numbers::pi);
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> side(1.0, 2.0);
    std::uniform_real_distribution<double> depth(-0.3, 0.3);
    ZELTSection section;
    section.addContour(ContourOf({{{radius, 0.0}, 1.0}, {{-radius, 0.0}, 1.0}}));
    for (int square = 0; square < squares; ++square) {
        const double angle = 2.0 * std::numbers::pi * (square + 0.5) / squares;
        const double half = side(random) / 2.0;
        const KvGeVector2d outwards(std::cos(angle), std::sin(angle));
        const KvGeVector2d along(-outwards.y, outwards.x);
        const KvGePoint2d centre = KvGePoint2d::kOrigin + outwards * (radius + depth(random) * half);
        Points2d corners;
        for (const auto& [out, across] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
            corners.push_back(centre + outwards * (out * half) + along * (across * half));
        section.addContour(ContourOf(corners, false));
    }
    MeasureRegion(state, section);
}

/// The dark squares of a checkerboard, which touch only at their corners.
void RegionOfCheckerboard(benchmark::State& state)
{
    const int count = SizeOf(state);
    const int perRow = static_cast<int>(std::ceil(std::sqrt(count / 2.0)));
    ZELTSection section;
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        const int column = 2 * (index % perRow) + row % 2;
        section.addContour(ContourOf(Square(10.0 * column, 10.0 * row, 10.0), false));
    }
    MeasureRegion(state, section);
}

/// `count` dark squares of a checkerboard with a third of its dark cells left empty at random, in rows
/// or in random order.
ZELTSection GappedCheckerboard(int count, bool isShuffled)
{
    const int perRow = static_cast<int>(std::ceil(std::sqrt(count)));
    std::mt19937 random(kSeed);
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; static_cast<int>(cells.size()) < count; ++row) {
        for (int column = row % 2; column < 2 * perRow && static_cast<int>(cells.size()) < count;
             column += 2) {
            if (random() % 3 != 0)
                cells.emplace_back(column, row);
        }
    }
    if (isShuffled)
        std::shuffle(cells.begin(), cells.end(), random);
    ZELTSection section;
    for (const auto& [column, row] : cells)
        section.addContour(ContourOf(Square(10.0 * column, 10.0 * row, 10.0), false));
    return section;
}

/// The dark squares of a checkerboard with random gaps, row by row.
void RegionOfGappedCheckerboard(benchmark::State& state)
{
    MeasureRegion(state, GappedCheckerboard(SizeOf(state), false));
}

/// The same in random order, so that squares that touch in corners come far apart.
void RegionOfShuffledCheckerboard(benchmark::State& state)
{
    MeasureRegion(state, GappedCheckerboard(SizeOf(state), true));
}

/// The cells of a grid whose columns and rows are 10 wide, or 5 to 15 at random where `isMixed`: the left
/// and lower edge of the cell in `column` and `row`, and its size.
class CellGrid
{
public:
    CellGrid(int count, bool isMixed, std::mt19937& random)
    {
        std::uniform_real_distribution<double> size(5.0, 15.0);
        for (int line = 0; line <= count; ++line) {
            m_lefts.push_back(line == 0 ? 0.0 : m_lefts.back() + (isMixed ? size(random) : 10.0));
            m_bottoms.push_back(line == 0 ? 0.0 : m_bottoms.back() + (isMixed ? size(random) : 10.0));
        }
    }

    /// The corners of the cell, counter-clockwise from its lower left one.
    Points2d cell(int column, int row) const
    {
        const double left = m_lefts[column];
        const double bottom = m_bottoms[row];
        const double right = m_lefts[column + 1];
        const double top = m_bottoms[row + 1];
        return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    }

private:
    std::vector<double> m_lefts;
    std::vector<double> m_bottoms;
};

/// `count` dark cells of a grid as wide as it is high, in random order, as columns and rows.
std::vector<std::pair<int, int>> ShuffledDarkCells(int count, std::mt19937& random)
{
    const int perRow = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<std::pair<int, int>> cells;
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        cells.emplace_back(2 * (index % perRow) + row % 2, row);
    }
    std::shuffle(cells.begin(), cells.end(), random);
    return cells;
}

/// The dark cells of a checkerboard whose columns and rows have random widths: rectangles of mixed sizes,
/// which a section puts in the order of their areas.
void RegionOfMixedCheckerboard(benchmark::State& state)
{
    const int count = SizeOf(state);
    std::mt19937 random(kSeed);
    const CellGrid grid(2 * static_cast<int>(std::ceil(std::sqrt(count))) + 1, true, random);
    ZELTSection section;
    for (const auto& [column, row] : ShuffledDarkCells(count, random))
        section.addContour(ContourOf(grid.cell(column, row), false));
    MeasureRegion(state, section);
}

/// Squares that grow from one at random, each at a free corner of one before it, in random order.
void RegionOfSquaresAtRandomCorners(benchmark::State& state)
{
    const int count = SizeOf(state);
    std::mt19937 random(kSeed);
    std::vector<std::pair<int, int>> cells{{0, 0}};
    while (static_cast<int>(cells.size()) < count) {
        const auto [column, row] = cells[random() % cells.size()];
        const int right = random() % 2 == 0 ? 1 : -1;
        const int up = random() % 2 == 0 ? 1 : -1;
        const std::pair<int, int> next{column + right, row + up};
        if (std::ranges::find(cells, next) == cells.end())
            cells.push_back(next);
    }
    std::shuffle(cells.begin(), cells.end(), random);
    ZELTSection section;
    for (const auto& [column, row] : cells)
        section.addContour(ContourOf(Square(10.0 * column, 10.0 * row, 10.0), false));
    MeasureRegion(state, section);
}

/// Squares along a diagonal, each touching the next at a corner, in random order.
void RegionOfStaircase(benchmark::State& state)
{
    std::vector<int> steps(SizeOf(state));
    std::iota(steps.begin(), steps.end(), 0);
    std::mt19937 random(kSeed);
    std::shuffle(steps.begin(), steps.end(), random);
    ZELTSection section;
    for (const int step : steps)
        section.addContour(ContourOf(Square(10.0 * step, 10.0 * step, 10.0), false));
    MeasureRegion(state, section);
}

/// A square of side 10 with its upper right quarter cut away.
Points2d LTile(double left, double bottom)
{
    return {{left, bottom},
            {left + 10.0, bottom},
            {left + 10.0, bottom + 5.0},
            {left + 5.0, bottom + 5.0},
            {left + 5.0, bottom + 10.0},
            {left, bottom + 10.0}};
}

/// The region of `count` dark cells of 10 of a checkerboard in random order, each of which `addTile` puts in
/// a section, given the cell's lower left corner and its rank in the order.
template <class AddTile>
void MeasureShuffledTiles(benchmark::State& state, AddTile addTile)
{
    std::mt19937 random(kSeed);
    const std::vector<std::pair<int, int>> cells = ShuffledDarkCells(SizeOf(state), random);
    ZELTSection section;
    for (std::size_t index = 0; index < cells.size(); ++index)
        addTile(section, 10.0 * cells[index].first, 10.0 * cells[index].second, index);
    MeasureRegion(state, section);
}

/// The dark squares of a checkerboard in random order, every tenth an L, whose box meets that of the
/// square beyond its cut corner, which it does not touch. A section puts the Ls last, as they are smaller.
void RegionOfCheckerboardWithLs(benchmark::State& state)
{
    MeasureShuffledTiles(state, [](ZELTSection& section, double left, double bottom, std::size_t index) {
        const bool isL = index % 10 == 9;
        section.addContour(ContourOf(isL ? LTile(left, bottom) : Square(left, bottom, 10.0), false));
    });
}

/// The dark squares of a checkerboard in random order, one of them, in the middle of the order, holding a
/// square hole.
void RegionOfCheckerboardWithHole(benchmark::State& state)
{
    const std::size_t holed = static_cast<std::size_t>(SizeOf(state)) / 2;
    MeasureShuffledTiles(state, [&](ZELTSection& section, double left, double bottom, std::size_t index) {
        section.addContour(ContourOf(Square(left, bottom, 10.0), false));
        if (index == holed)
            section.addContour(ContourOf(Square(left + 3.0, bottom + 3.0, 4.0), true));
    });
}

/// A circle of two half circles about a centre, counter-clockwise, or clockwise as a hole.
ZELTContour CircleOf(const KvGePoint2d& centre, double radius, bool isHole)
{
    ZELTContour contour = ContourOf(
        std::vector<KvDbVertex>{{{centre.x + radius, centre.y}, 1.0}, {{centre.x - radius, centre.y}, 1.0}});
    contour.setIsHole(isHole);
    return contour;
}

/// Circles of random radii on a grid, each apart from the others.
void RegionOfCircles(benchmark::State& state)
{
    const int count = SizeOf(state);
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> radius(2.0, 8.0);
    ZELTSection section;
    for (int index = 0; index < count; ++index)
        section.addContour(
            CircleOf({20.0 * (index % columns), 20.0 * (index / columns)}, radius(random), false));
    MeasureRegion(state, section);
}

/// One square plate with round holes of random radii on a grid.
void RegionOfPlateWithRoundHoles(benchmark::State& state)
{
    const int holes = SizeOf(state) - 1;
    const int columns = static_cast<int>(std::ceil(std::sqrt(holes)));
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> radius(1.0, 4.0);
    ZELTSection section;
    section.addContour(ContourOf(Square(0.0, 0.0, 20.0 * columns + 10.0), false));
    for (int index = 0; index < holes; ++index)
        section.addContour(CircleOf({20.0 * (index % columns) + 15.0, 20.0 * (index / columns) + 15.0},
                                    radius(random), true));
    MeasureRegion(state, section);
}

/// Rings of random radii on a grid, apart: each an outline circle with a circular hole about the same
/// centre, two contours a ring.
void RegionOfRings(benchmark::State& state)
{
    const int rings = SizeOf(state) / 2;
    const int columns = static_cast<int>(std::ceil(std::sqrt(rings)));
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> radius(4.0, 8.0);
    std::uniform_real_distribution<double> part(0.3, 0.8);
    ZELTSection section;
    for (int index = 0; index < rings; ++index) {
        const KvGePoint2d centre(20.0 * (index % columns), 20.0 * (index / columns));
        const double outer = radius(random);
        section.addContour(CircleOf(centre, outer, false));
        section.addContour(CircleOf(centre, part(random) * outer, true));
    }
    MeasureRegion(state, section);
}

/// Rectangles of random sizes with rounded corners of random radii, on a grid, apart.
void RegionOfRoundedRectangles(benchmark::State& state)
{
    const int count = SizeOf(state);
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> side(6.0, 15.0);
    std::uniform_real_distribution<double> part(0.05, 0.45);
    // A quarter circle's bulge.
    const double quarter = std::tan(std::numbers::pi / 8.0);
    ZELTSection section;
    for (int index = 0; index < count; ++index) {
        const double left = 20.0 * (index % columns);
        const double bottom = 20.0 * (index / columns);
        const double width = side(random);
        const double height = side(random);
        const double corner = part(random) * std::min(width, height);
        const double right = left + width;
        const double top = bottom + height;
        section.addContour(ContourOf({{{left + corner, bottom}, 0.0},
                                      {{right - corner, bottom}, quarter},
                                      {{right, bottom + corner}, 0.0},
                                      {{right, top - corner}, quarter},
                                      {{right - corner, top}, 0.0},
                                      {{left + corner, top}, quarter},
                                      {{left, top - corner}, 0.0},
                                      {{left, bottom + corner}, quarter}}));
    }
    MeasureRegion(state, section);
}

/// Squares on a grid apart, beside one outline of 200 corners, a star of random radii.
void RegionOfSquaresBesideStar(benchmark::State& state)
{
    const int count = SizeOf(state) - 1;
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    std::mt19937 random(kSeed);
    Points2d star = RandomStar(200, 40.0, random);
    for (KvGePoint2d& corner : star)
        corner += KvGeVector2d(-60.0, -60.0);
    ZELTSection section;
    section.addContour(ContourOf(star, false));
    for (int index = 0; index < count; ++index)
        section.addContour(
            ContourOf(Square(20.0 * (index % columns), 20.0 * (index / columns), 10.0), false));
    MeasureRegion(state, section);
}

/// A long base with `count - 1` teeth of random widths that overlap its upper edge, each tipped with a
/// half circle.
void RegionOfRoundTippedComb(benchmark::State& state)
{
    const int teeth = SizeOf(state) - 1;
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> width(1.0, 2.5);
    ZELTSection section;
    section.addContour(
        ContourOf({{0.0, 0.0}, {4.0 * teeth + 2.0, 0.0}, {4.0 * teeth + 2.0, 10.0}, {0.0, 10.0}}, false));
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double left = 4.0 * tooth + 1.0;
        const double right = left + width(random);
        section.addContour(
            ContourOf({{{left, 5.0}, 0.0}, {{right, 5.0}, 0.0}, {{right, 20.0}, 1.0}, {{left, 20.0}, 0.0}}));
    }
    MeasureRegion(state, section);
}

/// The dark squares of a checkerboard in random order, and one circle far from them.
void RegionOfCheckerboardBesideCircle(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    ZELTSection section;
    section.addContour(CircleOf({-200.0, -200.0}, 30.0, false));
    for (const auto& [column, row] : ShuffledDarkCells(SizeOf(state) - 1, random))
        section.addContour(ContourOf(Square(10.0 * column, 10.0 * row, 10.0), false));
    MeasureRegion(state, section);
}

/// Squares about one centre, each 4 narrower than the one before, every other one a hole.
void RegionOfNestedSquares(benchmark::State& state)
{
    const int count = SizeOf(state);
    ZELTSection section;
    for (int index = 0; index < count; ++index) {
        const double half = 2.0 * (count - index);
        section.addContour(ContourOf(Square(-half, -half, 2.0 * half), index % 2 == 1));
    }
    MeasureRegion(state, section);
}

/// Every cell of a square grid, squares that touch along their sides, in random order.
void RegionOfShuffledGrid(benchmark::State& state)
{
    const int count = SizeOf(state);
    const int perRow = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<std::pair<int, int>> cells;
    for (int index = 0; index < count; ++index)
        cells.emplace_back(index % perRow, index / perRow);
    std::mt19937 random(kSeed);
    std::shuffle(cells.begin(), cells.end(), random);
    ZELTSection section;
    for (const auto& [column, row] : cells)
        section.addContour(ContourOf(Square(10.0 * column, 10.0 * row, 10.0), false));
    MeasureRegion(state, section);
}

/// Rows of 50 circles of random radii from 2 to 8, each touching the next, the rows apart.
void RegionOfTouchingCircles(benchmark::State& state)
{
    constexpr int kPerRow = 50;
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> radius(2.0, 8.0);
    ZELTSection section;
    double x = 0.0;
    double lastRadius = 0.0;
    for (int index = 0; index < SizeOf(state); ++index) {
        const double next = radius(random);
        x = index % kPerRow == 0 ? 0.0 : x + lastRadius + next;
        section.addContour(CircleOf({x, 20.0 * (index / kPerRow)}, next, false));
        lastRadius = next;
    }
    MeasureRegion(state, section);
}

void MeasureMeetings(benchmark::State& state, const KvDbPolyline& first, const KvDbPolyline& second)
{
    for (auto _ : state) {
        KvArray<KvGePoint3d> points;
        if (ZELTBaseContour::intersectPolylines(first, second, points, KvGeContext::gTol) == 0)
            state.SkipWithError("the polylines were found apart");
    }
}

/// Two zigzags along the x axis, one flatter than the other, that cross a few times.
void MeetingsOfZigzags(benchmark::State& state)
{
    const int count = SizeOf(state);
    Points2d steep;
    Points2d flat;
    for (int index = 0; index <= count; ++index) {
        steep.push_back({10.0 * index, index % 2 == 0 ? 0.0 : 10.0});
        flat.push_back({10.0 * index + 5.0, 4.0 + std::sin(index / 10.0)});
    }
    MeasureMeetings(state, Polyline(steep, false), Polyline(flat, false));
}

/// Two random walks in one square.
void MeetingsOfRandomWalks(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    std::normal_distribution<double> step(0.0, 10.0);
    Points2d first{{0.0, 0.0}};
    Points2d second{{5.0, 5.0}};
    for (int index = 0; index < SizeOf(state); ++index) {
        first.push_back({first.back().x + std::abs(step(random)), first.back().y + step(random)});
        second.push_back({second.back().x + std::abs(step(random)), second.back().y + step(random)});
    }
    MeasureMeetings(state, Polyline(first, false), Polyline(second, false));
}

/// The zigzags above, each edge an arc whose bulge lies between 1e-9 and 0.4 at random, bowing either way:
/// the flatter an arc, the larger its circle.
void MeetingsOfArcsOfManyBulges(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> exponent(-9.0, -0.4);
    const auto bulge = [&](int index) {
        return (index % 3 == 0 ? -1.0 : 1.0) * std::pow(10.0, exponent(random));
    };
    KvDbPolyline steep;
    KvDbPolyline flat;
    for (int index = 0; index <= SizeOf(state); ++index) {
        const auto at = static_cast<unsigned int>(index);
        steep.addVertexAt(at, {10.0 * index, index % 2 == 0 ? 0.0 : 10.0}, bulge(index));
        flat.addVertexAt(at, {10.0 * index + 5.0, 4.0 + std::sin(index / 10.0)}, bulge(index));
    }
    MeasureMeetings(state, steep, flat);
}

void AtSizes(benchmark::internal::Benchmark* measure, std::int64_t small)
{
    measure->Arg(small)->Arg(10 * small)->Unit(benchmark::kMicrosecond);
}

void FromThousand(benchmark::internal::Benchmark* measure)
{
    AtSizes(measure, 1000);
}

void FromHundred(benchmark::internal::Benchmark* measure)
{
    AtSizes(measure, 100);
}

void FromThirty(benchmark::internal::Benchmark* measure)
{
    AtSizes(measure, 30);
}

void FromForty(benchmark::internal::Benchmark* measure)
{
    AtSizes(measure, 40);
}

BENCHMARK(ValidateDoubledCorners)->Apply(FromThousand);
BENCHMARK(ValidateRandomRepeats)->Apply(FromThousand);
BENCHMARK(ExtendCombUpwards)->Apply(FromThousand);
BENCHMARK(ExtendCombSideways)->Apply(FromThousand);
BENCHMARK(CleanUpShortEdges)->Apply(FromThousand);
BENCHMARK(CleanUpNeedles)->Apply(FromThousand);
BENCHMARK(InsideRegularPolygon)->Apply(FromThousand);
BENCHMARK(InsideRandomStar)->Apply(FromThousand);
BENCHMARK(ConvexAreaOfShiftedPolygons)->Apply(FromThousand);
BENCHMARK(ConvexAreaOfTurnedPolygons)->Apply(FromThousand);
BENCHMARK(ExtendEdgeRising)->Apply(FromThousand);
BENCHMARK(ExtendEdgeShuffled)->Apply(FromThousand);
BENCHMARK(InsertSegmentsAtEnd)->Apply(FromThousand);
BENCHMARK(InsertSegmentsAtFront)->Apply(FromThousand);
BENCHMARK(InsertSegmentsInMiddle)->Apply(FromThousand);
BENCHMARK(RegionOfSquares)->Apply(FromHundred);
BENCHMARK(RegionOfScatteredSquares)->Apply(FromHundred);
BENCHMARK(RegionOfPerforatedSquare)->Apply(FromHundred);
BENCHMARK(RegionOfComb)->Apply(FromHundred);
BENCHMARK(RegionOfArchedComb)->Apply(FromHundred);
BENCHMARK(RegionOfSquaresRoundCircle)->Apply(FromHundred);
BENCHMARK(RegionOfCheckerboard)->Apply(FromHundred);
BENCHMARK(RegionOfGappedCheckerboard)->Apply(FromHundred);
BENCHMARK(RegionOfShuffledCheckerboard)->Apply(FromHundred);
BENCHMARK(RegionOfMixedCheckerboard)->Apply(FromHundred);
BENCHMARK(RegionOfSquaresAtRandomCorners)->Apply(FromHundred);
BENCHMARK(RegionOfStaircase)->Apply(FromHundred);
BENCHMARK(RegionOfCheckerboardWithLs)->Apply(FromHundred);
BENCHMARK(RegionOfCheckerboardWithHole)->Apply(FromHundred);
BENCHMARK(RegionOfCircles)->Apply(FromHundred);
BENCHMARK(RegionOfPlateWithRoundHoles)->Apply(FromHundred);
BENCHMARK(RegionOfRings)->Apply(FromHundred);
BENCHMARK(RegionOfRoundedRectangles)->Apply(FromHundred);
BENCHMARK(RegionOfSquaresBesideStar)->Apply(FromHundred);
BENCHMARK(RegionOfRoundTippedComb)->Apply(FromHundred);
BENCHMARK(RegionOfCheckerboardBesideCircle)->Apply(FromHundred);
BENCHMARK(RegionOfNestedSquares)->Apply(FromThirty);
BENCHMARK(RegionOfShuffledGrid)->Apply(FromHundred);
BENCHMARK(RegionOfTouchingCircles)->Apply(FromForty);
BENCHMARK(MeetingsOfZigzags)->Apply(FromThousand);
BENCHMARK(MeetingsOfRandomWalks)->Apply(FromThousand);
BENCHMARK(MeetingsOfArcsOfManyBulges)->Apply(FromThousand);

} // namespace
