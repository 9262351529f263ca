// The modeller's booleans on building members, turned and far from the origin.

#include "SlabLayouts.h"
#include "support/Solids.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace {

using namespace Solids;

constexpr int kFacets = 32;

/// How many copies of a body are made at a time while timing is paused.
constexpr int kCopiesAtATime = 8;

/// Copies of a body for the passes to come, made and dropped while timing is paused, so that what a pass
/// measures is the operation alone.
class Copies
{
public:
    Copies(benchmark::State& state, const Body& body) : m_state(state), m_body(body) { refill(); }

    /// The next fresh copy; it stays valid until the next call.
    Body& next()
    {
        if (m_next == std::ssize(m_copies)) {
            m_state.PauseTiming();
            refill();
            m_state.ResumeTiming();
        }
        return m_copies[m_next++];
    }

private:
    void refill()
    {
        m_copies.assign(kCopiesAtATime, m_body);
        m_next = 0;
    }

    benchmark::State& m_state;
    const Body& m_body;
    std::vector<Body> m_copies;
    std::ptrdiff_t m_next = 0;
};

/// Where the members of the benchmarks lie: turned and far from the origin.
Transf3d MembersPlacement()
{
    return Placement(2);
}

/// Applies `operation` to a copy of `body` with each of the tools in turn, where they lie.
void MeasureInPlace(benchmark::State& state, const Body& body, Body& (Body::*operation)(const Body&),
                    const std::vector<Body>& tools)
{
    Copies copies(state, body);
    for (auto _ : state) {
        Body& result = copies.next();
        for (const Body& tool : tools)
            (result.*operation)(tool);
        benchmark::DoNotOptimize(result);
    }
}

/// Applies `operation` to a copy of `body` with each of the tools in turn, all of them placed first.
void Measure(benchmark::State& state, Body body, Body& (Body::*operation)(const Body&),
             std::vector<Body> tools, const Transf3d& placement = MembersPlacement())
{
    body.transform(placement);
    for (Body& tool : tools)
        tool.transform(placement);
    MeasureInPlace(state, body, operation, tools);
}

void WallMinusOpening(benchmark::State& state)
{
    Measure(state, Box({0, 0, 0}, {5000, 240, 2800}), &Body::operator-=,
            {Box({1000, 0, 900}, {2200, 240, 2300})});
}

void CrossingCylinders(benchmark::State& state)
{
    Measure(state, Body::cylinder({{-1000, 0, 0}, {2000, 0, 0}}, 200, kFacets), &Body::operator+=,
            {Body::cylinder({{0, -1000, 0}, {0, 2000, 0}}, 150, kFacets)});
}

/// Round holes ten to a row, a row every 1000, in the order in which they are made.
std::vector<Body> Holes(int count)
{
    std::vector<Body> holes;
    for (int hole = 0; hole < count; ++hole) {
        const Point3d center(500.0 + 1000.0 * (hole % 10), 500.0 + 1000.0 * (hole / 10), 0.0);
        holes.push_back(RoundTool(center, 100, kFacets, 0, 200));
    }
    return holes;
}

/// A slab with room for `holeCount` holes.
Body Slab(int holeCount)
{
    const int rows = (holeCount + 9) / 10;
    return Box({0, 0, 0}, {10000, 1000.0 * rows, 200});
}

void SlabMinusFiftyHoles(benchmark::State& state)
{
    Measure(state, Slab(50), &Body::operator-=, Holes(50));
}

/// Subtracts one more hole from a slab that has `state.range()` holes already, made where it lies, as a
/// model is built.
void SlabMinusOneMoreHole(benchmark::State& state)
{
    const int made = static_cast<int>(state.range());
    const Transf3d placement = MembersPlacement();
    std::vector<Body> holes = Holes(made + 1);
    for (Body& hole : holes)
        hole.transform(placement);
    Body slab = Slab(made + 1);
    slab.transform(placement);
    for (int hole = 0; hole < made; ++hole)
        slab -= holes[hole];
    MeasureInPlace(state, slab, &Body::operator-=, {holes.back()});
}

/// The same for a slab that was moved after its holes were made: the move takes along what the body keeps
/// for the next boolean.
void MovedSlabMinusOneMoreHole(benchmark::State& state)
{
    const int made = static_cast<int>(state.range());
    std::vector<Body> holes = Holes(made + 1);
    Body slab = Slab(made + 1);
    for (int hole = 0; hole < made; ++hole)
        slab -= holes[hole];
    Measure(state, std::move(slab), &Body::operator-=, {holes.back()});
}

constexpr double kSlabThickness = 200.0;

/// A slab as `MakeBody` makes it, its outline pushed up, and its openings pushed up as far, in the order
/// in which they are cut.
struct SlabOfOpenings
{
    Body slab;
    std::vector<Body> openings;
};

Body OutlineOf(const SlabLayouts::Slab& layout)
{
    if (layout.outline.empty())
        return Solids::Slab(layout.width, layout.height, kSlabThickness);
    std::vector<Point3d> corners;
    for (const SlabLayouts::Point& corner : layout.outline)
        corners.emplace_back(corner.x, corner.y, 0.0);
    return Prism(corners, {0.0, 0.0, kSlabThickness});
}

Body OpeningOf(const SlabLayouts::Opening& opening)
{
    const Point3d center(opening.center.x, opening.center.y, 0.0);
    if (opening.shape == SlabLayouts::Shape::Round)
        return RoundTool(center, opening.radius, kFacets, 0, kSlabThickness);
    const Vector3d half(opening.width / 2.0, opening.height / 2.0, 0.0);
    return Box(center - half, center + half + Vector3d(0.0, 0.0, kSlabThickness));
}

SlabOfOpenings MadeOf(const SlabLayouts::Slab& layout)
{
    SlabOfOpenings made{OutlineOf(layout), {}};
    for (const SlabLayouts::Opening& opening : layout.openings)
        made.openings.push_back(OpeningOf(opening));
    return made;
}

/// Cuts into a copy of the slab of `layout` each of its openings in turn, where `MakeBody` makes them.
void MeasureSlab(benchmark::State& state, const SlabLayouts::Slab& layout)
{
    const SlabOfOpenings made = MadeOf(layout);
    MeasureInPlace(state, made.slab, &Body::operator-=, made.openings);
}

int OpeningsOf(const benchmark::State& state)
{
    return static_cast<int>(state.range());
}

void SlabOfHolesInACorner(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::CrowdedCorner(OpeningsOf(state)));
}

void SlabOfOverlappingRoundHoles(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::OverlappingRoundHoles(OpeningsOf(state)));
}

void SlabOfHolesAlongItsEdge(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::AlongOutline(OpeningsOf(state)));
}

void SlabOfHolesAlongADiagonal(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::DiagonalBand(OpeningsOf(state)));
}

void SlabOfNearlyTouchingSquares(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::NearlyTouching(OpeningsOf(state)));
}

void SlabOfSquaresMeetingAtCorners(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::SquaresMeetingAtCorners(OpeningsOf(state)));
}

void CombSlabOfHoles(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::CombWithHoles(OpeningsOf(state)));
}

void StarSlabOfHoles(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::StarWithHoles(OpeningsOf(state)));
}

void SlabOfNotches(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::Notches(OpeningsOf(state)));
}

/// The notched slab with its outline and openings turned in space, as a sloped slab lies.
void TiltedSlabOfNotches(benchmark::State& state)
{
    SlabOfOpenings made = MadeOf(SlabLayouts::Notches(OpeningsOf(state)));
    const SlabLayouts::Direction axis = SlabLayouts::kTiltAxis;
    const Transf3d tilt =
        Transf3d::rotation({Point3d(), Vector3d(axis.x, axis.y, axis.z).normalize()}, SlabLayouts::kTilt);
    made.slab.transform(tilt);
    for (Body& opening : made.openings)
        opening.transform(tilt);
    MeasureInPlace(state, made.slab, &Body::operator-=, made.openings);
}

/// The notched slab cut flat with half of its notches, then sloped as members lie, as a slab set in place,
/// and the other half cut into it where it now lies: the whole series, the move with it.
void SlabOfNotchesSlopedHalfway(benchmark::State& state)
{
    const SlabOfOpenings made = MadeOf(SlabLayouts::Notches(OpeningsOf(state)));
    const Transf3d placement = MembersPlacement();
    const auto half = static_cast<std::ptrdiff_t>(made.openings.size() / 2);
    const std::span<const Body> cutFlat(made.openings.begin(), made.openings.begin() + half);
    std::vector<Body> cutSloped(made.openings.begin() + half, made.openings.end());
    for (Body& opening : cutSloped)
        opening.transform(placement);
    Copies copies(state, made.slab);
    for (auto _ : state) {
        Body& result = copies.next();
        for (const Body& opening : cutFlat)
            result -= opening;
        result.transform(placement);
        for (const Body& opening : cutSloped)
            result -= opening;
        benchmark::DoNotOptimize(result);
    }
}

void CombSlabOfNotchesAndHoles(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::CombWithNotchesAndHoles(OpeningsOf(state)));
}

void CombSlabOfBitesAndHoles(benchmark::State& state)
{
    MeasureSlab(state, SlabLayouts::CombWithBitesAndHoles(OpeningsOf(state)));
}

/// Subtracts the last of the openings of `layout` from its slab, which has all the others already. The
/// slab and its openings are placed as the members first, or with `moveAfter`, the slab is moved by it
/// after its openings were made, and the last opening with it.
void MeasureOneMoreHole(benchmark::State& state, const SlabLayouts::Slab& layout,
                        const std::optional<Transf3d>& moveAfter = std::nullopt)
{
    SlabOfOpenings made = MadeOf(layout);
    if (!moveAfter) {
        const Transf3d placement = MembersPlacement();
        made.slab.transform(placement);
        for (Body& opening : made.openings)
            opening.transform(placement);
    }
    const Body last = std::move(made.openings.back());
    made.openings.pop_back();
    for (const Body& opening : made.openings)
        made.slab -= opening;
    if (moveAfter)
        Measure(state, std::move(made.slab), &Body::operator-=, {last}, *moveAfter);
    else
        MeasureInPlace(state, made.slab, &Body::operator-=, {last});
}

/// The random layout of round holes, with one more than the benchmark's number.
SlabLayouts::Slab RandomSlabFor(const benchmark::State& state)
{
    return SlabLayouts::RandomRoundHoles(OpeningsOf(state) + 1);
}

/// One more round hole at a random place, in a slab with `state.range()` holes at random places.
void RandomSlabMinusOneMoreHole(benchmark::State& state)
{
    MeasureOneMoreHole(state, RandomSlabFor(state));
}

void MovedRandomSlabMinusOneMoreHole(benchmark::State& state)
{
    MeasureOneMoreHole(state, RandomSlabFor(state), MembersPlacement());
}

/// The same after the slab was mirrored in the plane halfway along its length: a move, but not a rigid one.
void MirroredRandomSlabMinusOneMoreHole(benchmark::State& state)
{
    const SlabLayouts::Slab layout = RandomSlabFor(state);
    const Transf3d mirror({layout.width, 0.0, 0.0}, {-1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0});
    MeasureOneMoreHole(state, layout, mirror);
}

/// One more round hole near the outline, in a slab with `state.range()` holes along it.
void SlabMinusOneMoreHoleNearItsEdge(benchmark::State& state)
{
    MeasureOneMoreHole(state, SlabLayouts::AlongOutline(OpeningsOf(state) + 1));
}

/// One more round hole in a crowd of `state.range()` holes in the corner of a large slab.
void SlabMinusOneMoreHoleInACrowd(benchmark::State& state)
{
    MeasureOneMoreHole(state, SlabLayouts::CrowdedCorner(OpeningsOf(state) + 1));
}

/// One more square, meeting two to four others at its corners, among `state.range()` squares that meet at
/// their corners.
void SlabMinusOneMoreSquareAtCorners(benchmark::State& state)
{
    const SlabLayouts::Slab layout = SlabLayouts::SquaresMeetingAtCorners(OpeningsOf(state) + 1);
    MeasureOneMoreHole(state, SlabLayouts::EndingWith(layout, SlabLayouts::kSquareMeetingOthers));
}

/// One more round hole among `state.range()` round holes that overlap and merge.
void SlabMinusOneMoreOverlappingHole(benchmark::State& state)
{
    MeasureOneMoreHole(state, SlabLayouts::OverlappingRoundHoles(OpeningsOf(state) + 1));
}

/// How high a boss stands on its slab, and how wide it is.
constexpr double kBossHeight = 100.0;
constexpr double kBossSide = 200.0;

/// Openings cut one by one, round or rectangular, each at a random place or over an earlier opening, which
/// it then swallows or joins: a cut that leaves fewer faces than it took.
std::vector<Body> OverlappingOpenings(int count)
{
    std::mt19937 random(SlabLayouts::kSeed);
    const SlabLayouts::Slab room = SlabLayouts::SlabFor(count);
    std::vector<Point3d> centers;
    std::vector<Body> openings;
    for (int opening = 0; opening < count; ++opening) {
        const bool isOverEarlier = !centers.empty() && SlabLayouts::Fraction(random) < 0.5;
        const double reach = SlabLayouts::Between(random, 50.0, 150.0);
        Point3d center(SlabLayouts::Between(random, 500.0, room.width - 500.0),
                       SlabLayouts::Between(random, 500.0, room.height - 500.0), 0.0);
        if (isOverEarlier) {
            const Point3d& earlier = centers[random() % centers.size()];
            center = earlier + Vector3d(SlabLayouts::Between(random, -reach, reach),
                                        SlabLayouts::Between(random, -reach, reach), 0.0);
        }
        centers.push_back(center);
        if (SlabLayouts::Fraction(random) < 0.5)
            openings.push_back(RoundTool(center, reach, kFacets, 0, kSlabThickness));
        else
            openings.push_back(SquareTool(center, 2.0 * reach, 0, kSlabThickness));
    }
    return openings;
}

/// `MakeBody`'s way of making a slab, cut by openings that overlap others.
void SlabOfOverlappingOpenings(benchmark::State& state)
{
    const int count = static_cast<int>(state.range());
    const SlabLayouts::Slab room = SlabLayouts::SlabFor(count);
    Measure(state, Solids::Slab(room.width, room.height, kSlabThickness), &Body::operator-=,
            OverlappingOpenings(count));
}

/// The centres of `count` bosses, ten to a row and a row every 1000, in an order shuffled at random.
std::vector<Point3d> ShuffledBossCenters(int count)
{
    const SlabLayouts::Slab grid = SlabLayouts::Shuffled(SlabLayouts::Grid(count));
    std::vector<Point3d> centers;
    for (const SlabLayouts::Opening& place : grid.openings)
        centers.emplace_back(place.center.x, place.center.y, 0.0);
    return centers;
}

/// A slab with a square boss at each of `centers`, placed as the members of the benchmarks.
Body SlabWithBosses(const std::vector<Point3d>& centers)
{
    const SlabLayouts::Slab room = SlabLayouts::SlabFor(static_cast<int>(centers.size()));
    Body slab = Placed(Solids::Slab(room.width, room.height, kSlabThickness), MembersPlacement());
    for (const Point3d& center : centers)
        slab += Placed(SquareTool(center, kBossSide, kSlabThickness, kSlabThickness + kBossHeight),
                       MembersPlacement());
    return slab;
}

/// A slab with bosses to unite onto it, and round holes to cut through them and the slab.
struct SlabOfBossesAndHoles
{
    Body slab;
    std::vector<Body> bosses;
    std::vector<Body> holes;
};

/// The slab of `layout`, its first half of openings bosses on its top and the others holes through them.
SlabOfBossesAndHoles BossesAndHolesOf(const SlabLayouts::Slab& layout)
{
    SlabOfBossesAndHoles made{OutlineOf(layout), {}, {}};
    const std::size_t bossCount = layout.openings.size() / 2;
    for (const SlabLayouts::Opening& opening : layout.openings) {
        const Point3d center(opening.center.x, opening.center.y, kSlabThickness);
        const Vector3d half(opening.width / 2.0, opening.height / 2.0, 0.0);
        const Vector3d up(0.0, 0.0, kBossHeight);
        if (made.bosses.size() < bossCount)
            made.bosses.push_back(Box(center - half, center + half + up));
        else
            made.holes.push_back(RoundTool(center, opening.radius, kFacets, 0, kSlabThickness + kBossHeight));
    }
    return made;
}

/// Unites `state.range()` bosses at random places onto a copy of a slab, then cuts a round hole through each.
void SlabOfHolesThroughBosses(benchmark::State& state)
{
    const SlabOfBossesAndHoles made = BossesAndHolesOf(SlabLayouts::BossesWithHoles(OpeningsOf(state)));
    Copies copies(state, made.slab);
    for (auto _ : state) {
        Body& result = copies.next();
        for (const Body& boss : made.bosses)
            result += boss;
        for (const Body& hole : made.holes)
            result -= hole;
        benchmark::DoNotOptimize(result);
    }
}

/// One more round hole through a boss, in a slab whose `state.range()` other bosses have theirs, all placed
/// as the members.
void SlabMinusOneMoreHoleThroughABoss(benchmark::State& state)
{
    SlabOfBossesAndHoles made = BossesAndHolesOf(SlabLayouts::BossesWithHoles(OpeningsOf(state) + 1));
    const Transf3d placement = MembersPlacement();
    made.slab.transform(placement);
    for (const Body& boss : made.bosses)
        made.slab += Placed(boss, placement);
    const Body last = Placed(made.holes.back(), placement);
    made.holes.pop_back();
    for (const Body& hole : made.holes)
        made.slab -= Placed(hole, placement);
    MeasureInPlace(state, made.slab, &Body::operator-=, {last});
}

/// Cuts away, one by one in a random order, the bosses of a slab: each cut takes the boss's faces and
/// gives the slab's top one hole less.
void CutAwayBosses(benchmark::State& state)
{
    const std::vector<Point3d> centers = ShuffledBossCenters(static_cast<int>(state.range()));
    std::vector<Body> cuts;
    for (const Point3d& center : centers) {
        const double top = kSlabThickness + 2.0 * kBossHeight;
        cuts.push_back(Placed(SquareTool(center, 2.0 * kBossSide, kSlabThickness, top), MembersPlacement()));
    }
    MeasureInPlace(state, SlabWithBosses(centers), &Body::operator-=, cuts);
}

/// Joins the bosses of a slab in pairs, in a random order, by a block as high as they are between each
/// boss and its neighbour along the row: the faces of the three merge, and those between them go.
void JoinBossesInPairs(benchmark::State& state)
{
    const std::vector<Point3d> centers = ShuffledBossCenters(2 * static_cast<int>(state.range()));
    std::vector<Body> joints;
    for (const Point3d& center : centers) {
        if (static_cast<int>(center.x / SlabLayouts::kGridPitch) % 2 == 0)
            continue;
        const Point3d low(center.x, center.y - kBossSide / 2.0, kSlabThickness);
        const Point3d high(center.x + SlabLayouts::kGridPitch, center.y + kBossSide / 2.0,
                           kSlabThickness + kBossHeight);
        joints.push_back(Placed(Box(low, high), MembersPlacement()));
    }
    MeasureInPlace(state, SlabWithBosses(centers), &Body::operator+=, joints);
}

void WithSomeAndManyParts(benchmark::internal::Benchmark* measure)
{
    measure->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
}

void WithFewAndManyHoles(benchmark::internal::Benchmark* measure)
{
    measure->ArgName("holes")->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond);
}

BENCHMARK(WallMinusOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrossingCylinders)->Unit(benchmark::kMicrosecond);
BENCHMARK(SlabMinusFiftyHoles)->Unit(benchmark::kMillisecond);
BENCHMARK(SlabMinusOneMoreHole)->Apply(WithFewAndManyHoles);
BENCHMARK(MovedSlabMinusOneMoreHole)->Apply(WithFewAndManyHoles);
BENCHMARK(RandomSlabMinusOneMoreHole)->Apply(WithFewAndManyHoles);
BENCHMARK(MovedRandomSlabMinusOneMoreHole)->Apply(WithFewAndManyHoles);
BENCHMARK(MirroredRandomSlabMinusOneMoreHole)->Apply(WithFewAndManyHoles);
BENCHMARK(SlabMinusOneMoreHoleNearItsEdge)->Apply(WithFewAndManyHoles);
BENCHMARK(SlabMinusOneMoreHoleInACrowd)->Apply(WithFewAndManyHoles);
BENCHMARK(SlabMinusOneMoreSquareAtCorners)->Apply(WithFewAndManyHoles);
BENCHMARK(SlabMinusOneMoreOverlappingHole)->Apply(WithFewAndManyHoles);
BENCHMARK(SlabOfOverlappingOpenings)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(SlabOfHolesInACorner)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(SlabOfOverlappingRoundHoles)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(SlabOfHolesAlongItsEdge)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(SlabOfHolesAlongADiagonal)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(SlabOfNearlyTouchingSquares)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(SlabOfSquaresMeetingAtCorners)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(CombSlabOfHoles)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(StarSlabOfHoles)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(SlabOfNotches)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(TiltedSlabOfNotches)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(SlabOfNotchesSlopedHalfway)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(CombSlabOfNotchesAndHoles)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(CombSlabOfBitesAndHoles)->ArgName("openings")->Apply(WithSomeAndManyParts);
BENCHMARK(CutAwayBosses)->ArgName("bosses")->Apply(WithSomeAndManyParts);
BENCHMARK(JoinBossesInPairs)->ArgName("pairs")->Apply(WithSomeAndManyParts);
BENCHMARK(SlabOfHolesThroughBosses)->ArgName("bosses")->Apply(WithSomeAndManyParts);
BENCHMARK(SlabMinusOneMoreHoleThroughABoss)->Apply(WithFewAndManyHoles);

} // namespace
