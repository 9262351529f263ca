// The operations of the section model on long outlines and on sections of many contours.
//
// The outlines are seeded at random, so that no benchmark leans on a tidy order of its input: radii of a
// star, sizes and places of squares, the order in which contours come.

#include "KvDbRegion.h"
#include "KvGeAngles.h"
#include "ZELTCrossSection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using KvGe::kPi;

constexpr unsigned kSeed = 20261230;

struct Vertex
{
    double x;
    double y;
    double bulge = 0.0;
};

KvDbPolyline PolylineOf(const std::vector<Vertex>& vertices)
{
    KvDbPolyline polyline(static_cast<unsigned>(vertices.size()));
    for (const Vertex& vertex : vertices)
        polyline.addVertexAt(polyline.numVerts(), {vertex.x, vertex.y}, vertex.bulge);
    return polyline;
}

std::vector<Vertex> Closed(std::vector<Vertex> vertices)
{
    vertices.push_back({vertices.front().x, vertices.front().y});
    return vertices;
}

/// A closed outline that does not cross itself: a circle of radius 100 whose vertices lie a random part
/// of a step within or without it. Every fifth segment is a shallow arc.
std::vector<Vertex> Star(int segmentCount, unsigned seed = kSeed)
{
    std::mt19937 random(seed);
    const double step = 2.0 * kPi * 100.0 / segmentCount;
    std::uniform_real_distribution<double> radius(100.0 - 0.4 * step, 100.0 + 0.4 * step);
    std::vector<Vertex> vertices;
    for (int index = 0; index < segmentCount; ++index) {
        const double angle = 2.0 * kPi * index / segmentCount;
        const double distance = radius(random);
        vertices.push_back(
            {distance * std::cos(angle), distance * std::sin(angle), index % 5 == 4 ? 0.01 : 0.0});
    }
    return Closed(vertices);
}

/// An open zigzag that runs to the right and does not cross itself.
std::vector<Vertex> Zigzag(int segmentCount, unsigned seed = kSeed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> height(1.0, 10.0);
    std::vector<Vertex> vertices;
    for (int index = 0; index <= segmentCount; ++index)
        vertices.push_back({static_cast<double>(index), index % 2 == 0 ? 0.0 : height(random)});
    return vertices;
}

/// An open zigzag a thousand times longer than it is high, whose segments all lie side by side across it.
std::vector<Vertex> ThinZigzag(int segmentCount, unsigned seed = kSeed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> height(0.001, 0.01);
    std::vector<Vertex> vertices;
    for (int index = 0; index <= segmentCount; ++index)
        vertices.push_back({static_cast<double>(index), index % 2 == 0 ? 0.0 : height(random)});
    return vertices;
}

/// A band 1 wide about a path that winds outwards from the origin in square laps, each side 2 to 4 longer
/// than the one before; the outline has about `segmentCount` segments, and its long sides lie side by
/// side along both axes.
std::vector<Vertex> SquareSpiral(int segmentCount, unsigned seed = kSeed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> growth(2.0, 4.0);
    const KvGeVector2d directions[] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
    std::vector<KvGePoint2d> path{{0.0, 0.0}};
    double length = 0.0;
    for (int side = 0; side < segmentCount / 2 - 1; ++side) {
        length += growth(random);
        path.push_back(path.back() + directions[side % 4] * length);
    }

    // Each corner of the path moved half the width to one side of both its sides.
    const auto beside = [&](int corner, double towardsLeft) {
        KvGeVector2d shift;
        const int last = static_cast<int>(path.size()) - 1;
        if (corner > 0)
            shift = shift + directions[(corner - 1) % 4].perpVector();
        if (corner < last)
            shift = shift + directions[corner % 4].perpVector();
        const KvGePoint2d point = path[corner] + shift * (0.5 * towardsLeft);
        return Vertex{point.x, point.y};
    };
    std::vector<Vertex> vertices;
    for (int corner = 0; corner < static_cast<int>(path.size()); ++corner)
        vertices.push_back(beside(corner, -1.0));
    for (int corner = static_cast<int>(path.size()); corner-- > 0;)
        vertices.push_back(beside(corner, 1.0));
    return Closed(vertices);
}

/// A star of `segmentCount` straight segments, `segmentCount` even, whose corners lie by turns at random
/// radii of 900 to 1,000 and of 1 to 2: the box of each segment meets those of most others in its quarter,
/// though only neighbours meet.
std::vector<Vertex> Sunburst(int segmentCount, unsigned seed = kSeed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> outer(900.0, 1000.0);
    std::uniform_real_distribution<double> inner(1.0, 2.0);
    std::vector<Vertex> vertices;
    for (int index = 0; index < segmentCount; ++index) {
        const double angle = 2.0 * kPi * index / segmentCount;
        const double distance = index % 2 == 0 ? outer(random) : inner(random);
        vertices.push_back({distance * std::cos(angle), distance * std::sin(angle)});
    }
    return Closed(vertices);
}

/// The sunburst of `cornerCount` corners with the tip of each spike rounded by an arc of radius 0.0001
/// that touches both its sides: the box of each side meets those of most others in its quarter, though
/// only neighbours meet.
std::vector<Vertex> RoundTippedSunburst(int cornerCount, unsigned seed = kSeed)
{
    constexpr double kTipRadius = 0.0001;
    const std::vector<Vertex> sunburst = Sunburst(cornerCount, seed);
    const auto pointOf = [&](int index) {
        const Vertex& vertex = sunburst[(index + cornerCount) % cornerCount];
        return KvGePoint2d(vertex.x, vertex.y);
    };
    std::vector<Vertex> vertices;
    for (int index = 0; index < cornerCount; ++index) {
        const KvGePoint2d tip = pointOf(index);
        if (index % 2 == 1) {
            vertices.push_back({tip.x, tip.y});
            continue;
        }
        const KvGeVector2d back = (pointOf(index - 1) - tip).normal();
        const KvGeVector2d ahead = (pointOf(index + 1) - tip).normal();
        const double halfAngle = back.angleTo(ahead) / 2.0;
        const double toTouch = kTipRadius / std::tan(halfAngle);
        const KvGePoint2d arcStart = tip + back * toTouch;
        const KvGePoint2d arcEnd = tip + ahead * toTouch;
        vertices.push_back({arcStart.x, arcStart.y, std::tan((kPi - 2.0 * halfAngle) / 4.0)});
        vertices.push_back({arcEnd.x, arcEnd.y});
    }
    return Closed(vertices);
}

/// A sunburst of `segmentCount` straight segments, `segmentCount` a multiple of four, whose corners lie at
/// even turns by turns at radii of 1,000 and 1: mirrored corners share an x or a y, and the segments at
/// the quarter turns stand upright or lie flat.
std::vector<Vertex> RegularSunburst(int segmentCount)
{
    std::vector<Vertex> vertices;
    for (int index = 0; index < segmentCount; ++index) {
        const double angle = 2.0 * kPi * index / segmentCount;
        const double distance = index % 2 == 0 ? 1000.0 : 1.0;
        vertices.push_back({distance * std::cos(angle), distance * std::sin(angle)});
    }
    return Closed(vertices);
}

/// A star whose corners lie at random radii of 95 to 105, crowding as they grow, and whose segments cross
/// once near its end, where two corners on the circle of radius 100 change places.
std::vector<Vertex> CrowdedStarCrossingLate(int segmentCount, unsigned seed = kSeed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> radius(95.0, 105.0);
    const int swapped = segmentCount - 5;
    std::vector<Vertex> vertices;
    for (int index = 0; index < segmentCount; ++index) {
        const bool nearSwap = index >= swapped - 1 && index <= swapped + 2;
        const double distance = nearSwap ? 100.0 : radius(random);
        const int place = index == swapped ? swapped + 1 : index == swapped + 1 ? swapped : index;
        const double angle = 2.0 * kPi * place / segmentCount;
        vertices.push_back({distance * std::cos(angle), distance * std::sin(angle)});
    }
    return Closed(vertices);
}

/// A polygon of `cornerCount` corners, each rounded by an arc between two straight pieces.
std::vector<Vertex> RoundedPolygon(int cornerCount)
{
    const double turn = 2.0 * kPi / cornerCount;
    const double bulge = std::tan(turn / 4.0);
    std::vector<Vertex> vertices;
    for (int corner = 0; corner < cornerCount; ++corner) {
        const KvGePoint2d apex(100.0 * std::cos(corner * turn), 100.0 * std::sin(corner * turn));
        const KvGePoint2d before(100.0 * std::cos((corner - 0.2) * turn),
                                 100.0 * std::sin((corner - 0.2) * turn));
        const KvGePoint2d after(100.0 * std::cos((corner + 0.2) * turn),
                                100.0 * std::sin((corner + 0.2) * turn));
        const KvGePoint2d arcStart = apex + (before - apex) * 0.1;
        const KvGePoint2d arcEnd = apex + (after - apex) * 0.1;
        vertices.push_back({arcStart.x, arcStart.y, bulge});
        vertices.push_back({arcEnd.x, arcEnd.y});
    }
    return Closed(vertices);
}

/// A closed outline of `segmentCount` arcs whose corners lie on a circle of radius 1,000 at gaps that
/// differ by turns over four orders of magnitude, each arc bowing outwards by a random share of the
/// circle's own bow over that gap, from a millionth to nine tenths: the arcs keep within the circle and
/// clear of each other, though their lengths and radii differ widely. The first of every
/// `segmentCount / hugeCount` gaps is made as wide as a quarter of all the others together, its arc bowing
/// by nine tenths of the circle's bow, so that a few huge round arcs lie among many small ones.
std::vector<Vertex> ArcsOfManySizes(int segmentCount, int hugeCount = 0, unsigned seed = kSeed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> magnitude(0.0, 4.0);
    std::uniform_real_distribution<double> flatness(0.0, 6.0);
    std::vector<double> gaps;
    double total = 0.0;
    for (int index = 0; index < segmentCount; ++index) {
        gaps.push_back(std::pow(10.0, magnitude(random)));
        total += gaps.back();
    }
    const double hugeGap = total / 4.0;
    for (int index = 0; index < hugeCount; ++index) {
        double& gap = gaps[index * segmentCount / hugeCount];
        total += hugeGap - gap;
        gap = hugeGap;
    }
    std::vector<Vertex> vertices;
    double angle = 0.0;
    for (const double gap : gaps) {
        const double sweep = 2.0 * kPi * gap / total;
        const double flatShare = 0.9 * std::pow(10.0, -flatness(random));
        const double share = gap == hugeGap ? 0.9 : flatShare;
        vertices.push_back(
            {1000.0 * std::cos(angle), 1000.0 * std::sin(angle), share * std::tan(sweep / 4.0)});
        angle += sweep;
    }
    return Closed(vertices);
}

/// The sunburst with each of its sides bowed by turns to either side by a bulge of 0.0000001, so flat that
/// the centres of its arcs lie a billion or so away.
std::vector<Vertex> FlatArcSunburst(int segmentCount, unsigned seed = kSeed)
{
    std::vector<Vertex> vertices = Sunburst(segmentCount, seed);
    for (std::size_t index = 0; index + 1 < vertices.size(); ++index)
        vertices[index].bulge = index % 2 == 0 ? 1e-7 : -1e-7;
    return vertices;
}

/// The round-tipped sunburst with each of its straight sides bowed by a bulge of 0.0000001: the rounding of
/// the far centres of its sides is wider than the gap between the two sides at a tip.
std::vector<Vertex> FlatFlankedRoundTippedSunburst(int cornerCount, unsigned seed = kSeed)
{
    std::vector<Vertex> vertices = RoundTippedSunburst(cornerCount, seed);
    for (std::size_t index = 0; index + 1 < vertices.size(); ++index) {
        if (vertices[index].bulge == 0.0)
            vertices[index].bulge = 1e-7;
    }
    return vertices;
}

/// The star with each of its segments bowed by a bulge of 0.0000001.
std::vector<Vertex> FlatArcStar(int segmentCount, unsigned seed = kSeed)
{
    std::vector<Vertex> vertices = Star(segmentCount, seed);
    for (std::size_t index = 0; index + 1 < vertices.size(); ++index)
        vertices[index].bulge = 1e-7;
    return vertices;
}

ZELTContour ContourOf(const std::vector<Vertex>& vertices, bool isHole = false)
{
    const KvDbPolyline polyline = PolylineOf(vertices);
    ZELTContour contour;
    contour.setPolyline(&polyline);
    contour.setIsHole(isHole);
    return contour;
}

ZELTContour Square(double left, double bottom, double side, bool isHole = false)
{
    return ContourOf(
        Closed({{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}}),
        isHole);
}

int Size(const benchmark::State& state)
{
    return static_cast<int>(state.range());
}

void SetPolylineValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(Star(Size(state)));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) != ZELTContour::kPolylineTaken)
            state.SkipWithError("The outline was refused.");
    }
}

void CheckPolyline(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(Zigzag(Size(state)));
    for (auto _ : state) {
        if (!ZELTBaseContour::checkPolyline(polyline))
            state.SkipWithError("The zigzag was found to cross itself.");
    }
}

void CheckThinZigzag(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(ThinZigzag(Size(state)));
    for (auto _ : state) {
        if (!ZELTBaseContour::checkPolyline(polyline))
            state.SkipWithError("The zigzag was found to cross itself.");
    }
}

void SetSpiralValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(SquareSpiral(Size(state)));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) != ZELTContour::kPolylineTaken)
            state.SkipWithError("The spiral was refused.");
    }
}

void EnlargeStar(benchmark::State& state)
{
    const ZELTContour star = ContourOf(Star(Size(state)));
    for (auto _ : state) {
        ZELTContour contour = star;
        contour.enlargeBy(-0.5);
        benchmark::DoNotOptimize(contour.numVerts());
    }
}

/// The band of the spiral made thinner, its long sides side by side.
void ShrinkSpiral(benchmark::State& state)
{
    const ZELTContour spiral = ContourOf(SquareSpiral(Size(state)));
    for (auto _ : state) {
        ZELTContour contour = spiral;
        contour.enlargeBy(-0.2);
        if (contour.numVerts() != spiral.numVerts())
            state.SkipWithError("A corner of the spiral was lost.");
    }
}

void SetSunburstValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(Sunburst(Size(state)));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) != ZELTContour::kPolylineTaken)
            state.SkipWithError("The sunburst was refused.");
    }
}

void SetRegularSunburstValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(RegularSunburst(Size(state)));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) != ZELTContour::kPolylineTaken)
            state.SkipWithError("The sunburst was refused.");
    }
}

void SetRoundTippedSunburstValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(RoundTippedSunburst(Size(state)));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) != ZELTContour::kPolylineTaken)
            state.SkipWithError("The sunburst was refused.");
    }
}

/// The sunburst without its closing corner.
void CheckOpenSunburst(benchmark::State& state)
{
    std::vector<Vertex> vertices = Sunburst(Size(state));
    vertices.pop_back();
    const KvDbPolyline polyline = PolylineOf(vertices);
    for (auto _ : state) {
        if (!ZELTBaseContour::checkPolyline(polyline))
            state.SkipWithError("The sunburst was found to cross itself.");
    }
}

void SetArcsOfManySizesValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(ArcsOfManySizes(Size(state)));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) != ZELTContour::kPolylineTaken)
            state.SkipWithError("The outline was refused.");
    }
}

void SetHugeArcsAmongSmallValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(ArcsOfManySizes(Size(state), 4));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) != ZELTContour::kPolylineTaken)
            state.SkipWithError("The outline was refused.");
    }
}

void SetFlatFlankedRoundTippedSunburstValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(FlatFlankedRoundTippedSunburst(Size(state)));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) != ZELTContour::kPolylineTaken)
            state.SkipWithError("The sunburst was refused.");
    }
}

void SetFlatArcStarValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(FlatArcStar(Size(state)));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) != ZELTContour::kPolylineTaken)
            state.SkipWithError("The star was refused.");
    }
}

void SetFlatArcSunburstValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(FlatArcSunburst(Size(state)));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) != ZELTContour::kPolylineTaken)
            state.SkipWithError("The sunburst was refused.");
    }
}

void EnlargeSunburst(benchmark::State& state)
{
    const ZELTContour sunburst = ContourOf(Sunburst(Size(state)));
    for (auto _ : state) {
        ZELTContour contour = sunburst;
        contour.enlargeBy(0.0001);
        benchmark::DoNotOptimize(contour.numVerts());
    }
}

/// The sunburst shrunk so far that the tips of many thin spikes are drawn in past its middle, where their
/// sides cross those of others: most chords' boxes meet, while the chords that cross lie close together.
void ShrinkSunburst(benchmark::State& state)
{
    constexpr double kShrinkAtThousands = 0.0066;
    const ZELTContour sunburst = ContourOf(Sunburst(Size(state)));
    const double distance = -kShrinkAtThousands * 1000.0 / Size(state);
    for (auto _ : state) {
        ZELTContour contour = sunburst;
        contour.enlargeBy(distance);
        benchmark::DoNotOptimize(contour.numVerts());
    }
}

/// The sunburst shrunk by more than the radius of its middle, so that nothing is left: the shifted sides of
/// its spikes cross each other all over, and no stretch of them lies the distance inside.
void ShrinkSunburstAway(benchmark::State& state)
{
    constexpr double kShrinkPastItsMiddle = 2.2;
    const ZELTContour sunburst = ContourOf(Sunburst(Size(state)));
    for (auto _ : state) {
        ZELTContour contour = sunburst;
        contour.enlargeBy(-kShrinkPastItsMiddle);
        if (contour.numVerts() != 0)
            state.SkipWithError("Something of the sunburst was left.");
    }
}

void SetCrowdedStarValidated(benchmark::State& state)
{
    const KvDbPolyline polyline = PolylineOf(CrowdedStarCrossingLate(Size(state)));
    for (auto _ : state) {
        ZELTContour contour(true);
        if (contour.setPolyline(&polyline) == ZELTContour::kPolylineTaken)
            state.SkipWithError("The crossing star was taken.");
    }
}

/// A gear of `toothCount` teeth as deep as they are wide, the tip of each cut off by a short chamfer.
std::vector<Vertex> ChamferedGear(int toothCount)
{
    const double step = 2.0 * kPi * 100.0 / toothCount;
    const auto at = [](double radius, double angle) {
        return KvGePoint2d(radius * std::cos(angle), radius * std::sin(angle));
    };
    std::vector<Vertex> vertices;
    for (int tooth = 0; tooth < toothCount; ++tooth) {
        const double angle = 2.0 * kPi * tooth / toothCount;
        const KvGePoint2d tip = at(100.0, angle);
        const KvGePoint2d rootBefore = at(100.0 - step, angle - kPi / toothCount);
        const KvGePoint2d rootAfter = at(100.0 - step, angle + kPi / toothCount);
        const KvGePoint2d chamferStart = tip + (rootBefore - tip) * 0.1;
        const KvGePoint2d chamferEnd = tip + (rootAfter - tip) * 0.1;
        vertices.push_back({chamferStart.x, chamferStart.y});
        vertices.push_back({chamferEnd.x, chamferEnd.y});
        vertices.push_back({rootAfter.x, rootAfter.y});
    }
    return Closed(vertices);
}

/// Shrunk so that every chamfer vanishes, and its loop is cut off.
void ShrinkChamferedGear(benchmark::State& state)
{
    const ZELTContour chamfered = ContourOf(ChamferedGear(Size(state)));
    const double step = 2.0 * kPi * 100.0 / Size(state);
    for (auto _ : state) {
        ZELTContour contour = chamfered;
        contour.enlargeBy(-0.2 * step);
        if (contour.numVerts() != 2 * Size(state) + 1)
            state.SkipWithError("A chamfer was left.");
    }
}

/// A comb of `toothCount` teeth 100 long, 1 wide and 1 apart, on a back 1 high.
std::vector<Vertex> ThinComb(int toothCount)
{
    std::vector<Vertex> vertices{{0.0, 0.0}, {2.0 * toothCount, 0.0}};
    for (int tooth = toothCount; tooth-- > 0;) {
        const double left = 2.0 * tooth + 0.5;
        vertices.push_back({left + 1.0, 1.0});
        vertices.push_back({left + 1.0, 100.0});
        vertices.push_back({left, 100.0});
        vertices.push_back({left, 1.0});
    }
    return Closed(vertices);
}

/// Shrunk by more than half the width of its teeth and its back, so that the back's long bottom edge
/// crosses the edges of one root after another, and the loops cut off lie over each other.
void ShrinkThinComb(benchmark::State& state)
{
    const ZELTContour comb = ContourOf(ThinComb(Size(state) / 4));
    for (auto _ : state) {
        ZELTContour contour = comb;
        contour.enlargeBy(-0.6);
        benchmark::DoNotOptimize(contour.numVerts());
    }
}

void SimplifyRoundedCorners(benchmark::State& state)
{
    const ZELTContour rounded = ContourOf(RoundedPolygon(Size(state)));
    for (auto _ : state) {
        ZELTContour contour = rounded;
        contour.simplify(false);
        if (contour.numVerts() != Size(state) + 1)
            state.SkipWithError("A corner was left rounded.");
    }
}

void TrimKeepingTheEnd(benchmark::State& state)
{
    const KvDbPolyline zigzag = PolylineOf(Zigzag(Size(state)));
    double length = 0.0;
    zigzag.getDistAtParam(zigzag.numVerts() - 1, length);
    for (auto _ : state) {
        KvDbPolyline polyline = zigzag;
        if (!ZELTBaseContour::trimPolyline(polyline, length / 2.0, length, false))
            state.SkipWithError("The zigzag was not trimmed.");
    }
}

/// The star compared with itself, started at another vertex, or run backwards.
enum class Variant
{
    kIdentical,
    kStartTurned,
    kReversed,
};

std::vector<Vertex> VariantOf(std::vector<Vertex> vertices, Variant variant)
{
    vertices.pop_back();
    if (variant == Variant::kStartTurned)
        std::rotate(vertices.begin(), vertices.begin() + vertices.size() / 3, vertices.end());
    if (variant == Variant::kReversed) {
        std::vector<Vertex> reversed;
        for (std::size_t index = vertices.size(); index-- > 0;) {
            const Vertex& leaving = vertices[(index + vertices.size() - 1) % vertices.size()];
            reversed.push_back({vertices[index].x, vertices[index].y, -leaving.bulge});
        }
        vertices = reversed;
    }
    return Closed(vertices);
}

template <Variant variant>
void CompareContours(benchmark::State& state)
{
    const ZELTContour star = ContourOf(Star(Size(state)));
    const ZELTContour other = ContourOf(VariantOf(Star(Size(state)), variant));
    for (auto _ : state) {
        if (!star.isEqualTo(other, KvGeContext::gTol))
            state.SkipWithError("The contours were found to differ.");
    }
}

/// A fan of `segmentCount / 3` triangular petals of random lengths, each starting and ending at the origin,
/// so that two thirds of the segments meet there.
std::vector<Vertex> Fan(int segmentCount, unsigned seed = kSeed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> length(50.0, 100.0);
    const int petals = segmentCount / 3;
    std::vector<Vertex> vertices;
    for (int petal = 0; petal < petals; ++petal) {
        const double angle = 2.0 * kPi * petal / petals;
        const double nextAngle = 2.0 * kPi * (petal + 0.5) / petals;
        vertices.push_back({0.0, 0.0});
        vertices.push_back({length(random) * std::cos(angle), length(random) * std::sin(angle)});
        vertices.push_back({length(random) * std::cos(nextAngle), length(random) * std::sin(nextAngle)});
    }
    return Closed(vertices);
}

template <Variant variant>
void CompareFans(benchmark::State& state)
{
    const ZELTContour fan = ContourOf(Fan(Size(state)));
    const ZELTContour other = ContourOf(VariantOf(Fan(Size(state)), variant));
    for (auto _ : state) {
        if (!fan.isEqualTo(other, KvGeContext::gTol))
            state.SkipWithError("The fans were found to differ.");
    }
}

/// Squares on a grid with random sides, as outer contours or as holes in a large outline.
std::vector<ZELTContour> GridOfSquares(int count, bool areHoles, unsigned seed = kSeed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> side(1.0, 9.0);
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<ZELTContour> squares;
    for (int index = 0; index < count; ++index)
        squares.push_back(Square(10.0 * (index % columns), 10.0 * (index / columns), side(random), areHoles));
    std::shuffle(squares.begin(), squares.end(), random);
    return squares;
}

ZELTSection SectionOf(const std::vector<ZELTContour>& contours)
{
    ZELTSection section;
    for (const ZELTContour& contour : contours)
        section.addContour(contour);
    return section;
}

void CompareSectionsInOtherOrder(benchmark::State& state)
{
    // Of the same size, so that sorting keeps the order in which they come.
    std::vector<ZELTContour> sameSize;
    const int columns = static_cast<int>(std::ceil(std::sqrt(Size(state))));
    for (int index = 0; index < Size(state); ++index)
        sameSize.push_back(Square(10.0 * (index % columns), 10.0 * (index / columns), 5.0));
    const ZELTSection forwards = SectionOf(sameSize);
    std::reverse(sameSize.begin(), sameSize.end());
    const ZELTSection backwards = SectionOf(sameSize);
    for (auto _ : state) {
        if (!forwards.isEqualTo(backwards, KvGeContext::gTol))
            state.SkipWithError("The sections were found to differ.");
    }
}

/// Rectangles of one area from one corner, of widths that grow by a hundredth, compared with the same in
/// random order: the contours keep the order in which they come, and their lowest corners are one.
void CompareSectionsOfOneCorner(benchmark::State& state)
{
    std::vector<ZELTContour> rectangles;
    for (int index = 0; index < Size(state); ++index) {
        const double width = 1.0 + 0.01 * index;
        const double height = 100.0 / width;
        rectangles.push_back(ContourOf(Closed({{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}})));
    }
    const ZELTSection inOrder = SectionOf(rectangles);
    std::shuffle(rectangles.begin(), rectangles.end(), std::mt19937(kSeed));
    const ZELTSection shuffled = SectionOf(rectangles);
    for (auto _ : state) {
        if (!inOrder.isEqualTo(shuffled, KvGeContext::gTol))
            state.SkipWithError("The sections were found to differ.");
    }
}

/// Cross sections of one square section each, at random places, the second in random order.
void CompareCrossSectionsInOtherOrder(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> place(-1000.0, 1000.0);
    std::vector<ZELTSection> sections;
    for (int index = 0; index < Size(state); ++index)
        sections.push_back(SectionOf({Square(place(random), place(random), 5.0)}));
    ZELTCrossSection inOrder;
    for (const ZELTSection& section : sections)
        inOrder.addSection(section);
    std::shuffle(sections.begin(), sections.end(), random);
    ZELTCrossSection shuffled;
    for (const ZELTSection& section : sections)
        shuffled.addSection(section);
    for (auto _ : state) {
        if (!inOrder.isEqualTo(shuffled, 0.0, KvGeContext::gTol))
            state.SkipWithError("The cross sections were found to differ.");
    }
}

void AddContours(benchmark::State& state, const std::vector<ZELTContour>& contours, bool validation)
{
    for (auto _ : state) {
        ZELTSection section(validation);
        for (const ZELTContour& contour : contours) {
            if (section.addContour(contour) != ZELTSection::kDone)
                state.SkipWithError("A contour was refused.");
        }
    }
}

void AddSquares(benchmark::State& state)
{
    AddContours(state, GridOfSquares(Size(state), false), false);
}

void AddSquaresValidated(benchmark::State& state)
{
    AddContours(state, GridOfSquares(Size(state), false), true);
}

/// One large outline first, then the holes in it.
void AddHolesToOneOutline(benchmark::State& state)
{
    std::vector<ZELTContour> contours{Square(-10.0, -10.0, 20.0 * std::sqrt(Size(state)) + 20.0)};
    const std::vector<ZELTContour> holes = GridOfSquares(Size(state), true);
    contours.insert(contours.end(), holes.begin(), holes.end());
    AddContours(state, contours, false);
}

/// Outlines each with a hole, in random order.
void AddOutlinesWithHoles(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> side(4.0, 9.0);
    const int columns = static_cast<int>(std::ceil(std::sqrt(Size(state) / 2)));
    std::vector<ZELTContour> contours;
    for (int index = 0; index < Size(state) / 2; ++index) {
        const double left = 10.0 * (index % columns);
        const int row = index / columns;
        const double bottom = 10.0 * row;
        const double outerSide = side(random);
        contours.push_back(Square(left, bottom, outerSide));
        contours.push_back(Square(left + 1.0, bottom + 1.0, outerSide - 2.0, true));
    }
    std::shuffle(contours.begin(), contours.end(), random);
    AddContours(state, contours, false);
}

/// After `first`, outlines of one square, each with a hole of one smaller square, by turns, each pair `step`
/// to the right of the one before: each outline comes after those of equal area before it, and the holes
/// gather behind them all.
void AddOutlinesWithHolesByTurns(benchmark::State& state, double step, std::vector<ZELTContour> first = {})
{
    std::vector<ZELTContour> contours = std::move(first);
    for (int index = 0; index < Size(state) / 2; ++index) {
        const double shift = step * index;
        contours.push_back(Square(shift, 0.0, 3.0));
        contours.push_back(Square(shift + 1.0, 1.0, 1.0, true));
    }
    AddContours(state, contours, false);
}

void AddCoincidentOutlinesWithHoles(benchmark::State& state)
{
    AddOutlinesWithHolesByTurns(state, 0.0);
}

void AddNearlyCoincidentOutlinesWithHoles(benchmark::State& state)
{
    AddOutlinesWithHolesByTurns(state, 0.0001);
}

/// The same after a larger outline with a hole of its own beside the squares.
void AddCoincidentOutlinesWithHolesAfterAGroup(benchmark::State& state)
{
    AddOutlinesWithHolesByTurns(state, 0.0, {Square(-10.0, -10.0, 20.0), Square(5.0, 5.0, 2.0, true)});
}

/// Squares about the origin, each a random 0.5 to 1.5 inside the one before it on every side, largest first.
std::vector<ZELTContour> NestedSquares(int count, unsigned seed = kSeed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> inset(0.5, 1.5);
    double halfSide = 2.0 * count + 1.0;
    std::vector<ZELTContour> squares;
    for (int index = 0; index < count; ++index) {
        squares.push_back(Square(-halfSide, -halfSide, 2.0 * halfSide, index % 2 == 1));
        halfSide -= inset(random);
    }
    return squares;
}

/// Each hole lies in the outline before it, and holds the one after it.
void AddNestedSquaresAndHoles(benchmark::State& state)
{
    AddContours(state, NestedSquares(Size(state)), false);
}

/// Outlines of one size on a grid, each with nine holes, all in random order: every outline comes behind
/// those of its area that came before it.
void AddEqualOutlinesWithHoles(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    const int outlineCount = Size(state) / 10;
    const int columns = static_cast<int>(std::ceil(std::sqrt(outlineCount)));
    std::vector<ZELTContour> contours;
    for (int index = 0; index < outlineCount; ++index) {
        const double left = 10.0 * (index % columns);
        const int row = index / columns;
        const double bottom = 10.0 * row;
        contours.push_back(Square(left, bottom, 9.0));
        for (int hole = 0; hole < 9; ++hole)
            contours.push_back(
                Square(left + 0.5 + 3.0 * (hole % 3), bottom + 0.5 + 3.0 * (hole / 3), 2.0, true));
    }
    std::shuffle(contours.begin(), contours.end(), random);
    AddContours(state, contours, false);
}

/// The same nest, smallest first: every outline comes before all that came before it and holds every hole.
void AddNestedSquaresAndHolesSmallestFirst(benchmark::State& state)
{
    std::vector<ZELTContour> squares = NestedSquares(Size(state));
    std::reverse(squares.begin(), squares.end());
    AddContours(state, squares, false);
}

void AddShuffledNestedSquaresAndHoles(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    std::vector<ZELTContour> squares = NestedSquares(Size(state));
    std::shuffle(squares.begin(), squares.end(), random);
    AddContours(state, squares, false);
}

/// Nests of 1 to 64 squares on a grid, outlines and holes by turns, the largest of each an outline, all in
/// random order.
void AddNestsSideBySide(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> depth(1, 64);
    constexpr double kSpacing = 300.0;
    const int columns = static_cast<int>(std::ceil(std::sqrt(Size(state) / 32.0)));
    std::vector<ZELTContour> contours;
    for (int nest = 0; static_cast<int>(contours.size()) < Size(state); ++nest) {
        const int count = std::min(depth(random), Size(state) - static_cast<int>(contours.size()));
        for (ZELTContour& square : NestedSquares(count, kSeed + nest)) {
            square.setDx(kSpacing * (nest % columns));
            square.setDy(kSpacing * (nest / columns));
            contours.push_back(std::move(square));
        }
    }
    std::shuffle(contours.begin(), contours.end(), random);
    AddContours(state, contours, false);
}

/// Every outline comes before all that came before it.
void AddNestedOutlinesSmallestFirst(benchmark::State& state)
{
    std::vector<ZELTContour> squares = NestedSquares(Size(state));
    for (ZELTContour& square : squares)
        square.setIsHole(false);
    std::reverse(squares.begin(), squares.end());
    AddContours(state, squares, false);
}

/// Squares on a grid in one large outline, every third a hole, from which the first contour, the outline,
/// and then nine more are removed: the holes of the outline, which the squares do not hold, go to the
/// smallest square.
void RemoveContoursFromFront(benchmark::State& state)
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(Size(state))));
    std::vector<ZELTContour> contours{Square(-10.0, -10.0, 10.0 * columns + 20.0)};
    for (int index = 0; index < Size(state); ++index)
        contours.push_back(Square(10.0 * (index % columns), 10.0 * (index / columns), 5.0, index % 3 == 0));
    const ZELTSection section = SectionOf(contours);
    for (auto _ : state) {
        ZELTSection removing = section;
        for (int removal = 0; removal < 10; ++removal) {
            if (!removing.removeContourAt(0))
                state.SkipWithError("A contour was not removed.");
        }
    }
}

void AddSections(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> place(-1000.0, 1000.0);
    std::vector<ZELTSection> sections;
    for (int index = 0; index < Size(state); ++index) {
        ZELTSection section;
        section.addContour(Square(place(random), place(random), 5.0));
        sections.push_back(section);
    }
    for (auto _ : state) {
        ZELTCrossSection crossSection;
        for (const ZELTSection& section : sections)
            crossSection.addSection(section);
    }
}

void RegionOfSection(benchmark::State& state)
{
    const ZELTSection section = SectionOf(GridOfSquares(Size(state), false));
    for (auto _ : state) {
        const std::unique_ptr<KvDbRegion> region(section.createRegion());
        if (!region)
            state.SkipWithError("No region was made.");
    }
}

/// Custom points at random places, some of them twice.
void SnapPoints(benchmark::State& state)
{
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> place(-1000, 1000);
    ZELTCrossSection crossSection;
    ZELTSection section;
    section.addContour(Square(-500.0, -500.0, 1000.0));
    crossSection.addSection(section);
    for (int index = 0; index < Size(state); ++index)
        crossSection.addCustomPoint(ZELTSectionPoint(place(random) * 0.5, place(random) * 0.5));
    for (auto _ : state) {
        ZELTPointArray points;
        crossSection.getAllSnapPoints(points);
        benchmark::DoNotOptimize(points.length());
    }
}

BENCHMARK(SetPolylineValidated)->Arg(300)->Arg(3000)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckPolyline)->Arg(300)->Arg(3000)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckThinZigzag)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetSpiralValidated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnlargeStar)->Arg(300)->Arg(3000)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShrinkSpiral)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetSunburstValidated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetRegularSunburstValidated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetRoundTippedSunburstValidated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckOpenSunburst)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetArcsOfManySizesValidated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetHugeArcsAmongSmallValidated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetFlatFlankedRoundTippedSunburstValidated)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetFlatArcStarValidated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetFlatArcSunburstValidated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnlargeSunburst)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShrinkSunburst)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShrinkSunburstAway)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetCrowdedStarValidated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShrinkChamferedGear)->Arg(300)->Arg(3000)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShrinkThinComb)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SimplifyRoundedCorners)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TrimKeepingTheEnd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareContours<Variant::kIdentical>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareContours<Variant::kStartTurned>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareContours<Variant::kReversed>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareFans<Variant::kStartTurned>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareFans<Variant::kReversed>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareSectionsOfOneCorner)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareCrossSectionsInOtherOrder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareSectionsInOtherOrder)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(AddSquares)->Arg(500)->Arg(5000)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddHolesToOneOutline)->Arg(500)->Arg(5000)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddOutlinesWithHoles)->Arg(500)->Arg(5000)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddNestedSquaresAndHoles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddEqualOutlinesWithHoles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddCoincidentOutlinesWithHoles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddNearlyCoincidentOutlinesWithHoles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddCoincidentOutlinesWithHolesAfterAGroup)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddNestedOutlinesSmallestFirst)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddNestedSquaresAndHolesSmallestFirst)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(AddShuffledNestedSquaresAndHoles)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddNestsSideBySide)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddSquaresValidated)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RemoveContoursFromFront)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddSections)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RegionOfSection)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SnapPoints)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
