// Extruding slabs with many openings, taking the top view of one and comparing it with a turned copy; the top
// views of blocks in one row and in many; whether the top views of two rows of blocks meet;
// comparing a prism on a star with many corners with its turned copy and with a taller one; a section carried
// along a path of many mitred pieces, also one that winds inwards in one plane. Random inputs are seeded, so
// that every run measures the same work.

#include "SlabLayouts.h"
#include "ZELT3DPresenter.h"
#include "ZELTCrossSection.h"
#include "ZeLTBody.h"
#include "ZelxGeBodyComparator.h"
#include "ZelxGeTopViewContourAnalyzer.h"
#include "support/Members.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <numeric>
#include <random>

namespace {

using SlabLayouts::Opening;
using SlabLayouts::Shape;

constexpr double kThickness = 200.0;
/// How far the turned layout turns the whole profile, about the origin.
constexpr double kTurn = 0.3;
/// How far the turned random rectangles turn, about the origin: their sides then lie some 40 degrees off the
/// axes.
constexpr double kSteepTurn = 0.7;

ZelxContour ContourOf(const Opening& opening)
{
    const KvGePoint2d center(opening.center.x, opening.center.y);
    if (opening.shape == Shape::Round)
        return Round(opening.radius, center);
    return Oblong(opening.width, opening.height, center - KvGeVector2d(opening.width, opening.height) / 2.0);
}

ZelxComposedProfile ProfileOf(const SlabLayouts::Slab& slab)
{
    std::vector<ZelxContour> openings;
    for (const Opening& opening : slab.openings)
        openings.push_back(ContourOf(opening));
    return Section(Oblong(slab.width, slab.height), openings);
}

int OpeningsOf(const benchmark::State& state)
{
    return static_cast<int>(state.range());
}

void Extrude(benchmark::State& state, ZelxProfileCtrl& control)
{
    control.SetExtrusion(KvGeVector3d(0, 0, kThickness));
    for (auto _ : state) {
        Polykern::Body body;
        if (!control.MakeBody(body))
            state.SkipWithError("the slab was not made");
    }
}

/// Extrudes the slab that `layout` lays out for the benchmark's number of openings.
template <SlabLayouts::Slab (*layout)(int)>
void Extrude(benchmark::State& state)
{
    ZelxProfileCtrl control = ControlOf(ProfileOf(layout(OpeningsOf(state))));
    Extrude(state, control);
}

/// The grid, row by row.
void MakeSlab(benchmark::State& state)
{
    Extrude<SlabLayouts::Grid>(state);
}

SlabLayouts::Slab ShuffledGrid(int holeCount)
{
    return SlabLayouts::Shuffled(SlabLayouts::Grid(holeCount));
}

void MakeShuffledSlab(benchmark::State& state)
{
    Extrude<ShuffledGrid>(state);
}

/// The grid with the whole profile turned in its plane.
void MakeTurnedSlab(benchmark::State& state)
{
    ZelxProfileCtrl control = ControlOf(ProfileOf(SlabLayouts::Grid(OpeningsOf(state))));
    control.RotateProfile(kTurn, KvGePoint3d());
    Extrude(state, control);
}

void MakeSlabOfRandomHoles(benchmark::State& state)
{
    Extrude<SlabLayouts::RandomRoundHoles>(state);
}

void MakeSlabOfRandomRectangles(benchmark::State& state)
{
    Extrude<SlabLayouts::RandomRectangles>(state);
}

/// The random rectangles with the whole profile turned so far that no side lies near an axis.
void MakeTurnedSlabOfRandomRectangles(benchmark::State& state)
{
    ZelxProfileCtrl control = ControlOf(ProfileOf(SlabLayouts::RandomRectangles(OpeningsOf(state))));
    control.RotateProfile(kSteepTurn, KvGePoint3d());
    Extrude(state, control);
}

ZeltGe::MultiBody GridSlabOf(const benchmark::State& state)
{
    return ZeltGe::MultiBody(Prism(ProfileOf(SlabLayouts::Grid(OpeningsOf(state))), kThickness));
}

void TopViewOfSlab(benchmark::State& state)
{
    const ZeltGe::MultiBody slab = GridSlabOf(state);
    for (auto _ : state) {
        std::vector<ZeltGe::Polygon> contours;
        if (!ZelxGe::TopViewContourAnalyzer::GetBodyTopViewContour(&slab, contours, true))
            state.SkipWithError("the slab has no top view");
    }
}

/// `count` blocks of 100 by 100 in a row along `along`, 50 apart, from `start`, in a random order.
ZeltGe::MultiBody RowOfBlocks(int count, const KvGePoint3d& start, const KvGeVector3d& along,
                              std::mt19937& random)
{
    constexpr double kPitch = 150.0;
    std::vector<int> places(count);
    std::iota(places.begin(), places.end(), 0);
    std::shuffle(places.begin(), places.end(), random);
    ZeltGe::MultiBody row;
    for (const int place : places) {
        const KvGePoint3d corner = start + along * (kPitch * place);
        row.AddBody(ZeltGe::Body(Polykern::Body::box(corner, KvGeVector3d(100, 100, kThickness))));
    }
    return row;
}

/// The top view of a row along X: a ray that counts the windings along the row would pass every block.
void TopViewOfRowOfBlocks(benchmark::State& state)
{
    std::mt19937 random(SlabLayouts::kSeed);
    const ZeltGe::MultiBody row =
        RowOfBlocks(static_cast<int>(state.range()), KvGePoint3d(), KvGeVector3d::kXAxis, random);
    for (auto _ : state) {
        std::vector<ZeltGe::Polygon> contours;
        if (!ZelxGe::TopViewContourAnalyzer::GetBodyTopViewContour(&row, contours, true))
            state.SkipWithError("the row has no top view");
    }
}

/// `count` blocks of 100 by 100 in rows of `rowLength` along X, rows and blocks 50 apart, in a random order.
ZeltGe::MultiBody BlocksInRows(int count, int rowLength, std::mt19937& random)
{
    constexpr double kPitch = 150.0;
    std::vector<int> places(count);
    std::iota(places.begin(), places.end(), 0);
    std::shuffle(places.begin(), places.end(), random);
    ZeltGe::MultiBody blocks;
    for (const int place : places) {
        const KvGePoint3d corner(kPitch * (place % rowLength), kPitch * (place / rowLength), 0.0);
        blocks.AddBody(ZeltGe::Body(Polykern::Body::box(corner, KvGeVector3d(100, 100, kThickness))));
    }
    return blocks;
}

/// The top view of blocks in rows of 100: a sweep across the rows meets a block of each at once, and a ray
/// that counts the windings down a column passes a block of each.
void TopViewOfRowsOfBlocks(benchmark::State& state)
{
    constexpr int kRowLength = 100;
    std::mt19937 random(SlabLayouts::kSeed);
    const ZeltGe::MultiBody blocks = BlocksInRows(static_cast<int>(state.range()), kRowLength, random);
    for (auto _ : state) {
        std::vector<ZeltGe::Polygon> contours;
        if (!ZelxGe::TopViewContourAnalyzer::GetBodyTopViewContour(&blocks, contours, true))
            state.SkipWithError("the blocks have no top view");
    }
}

/// Two rows side by side, 50 apart: no outline of one meets an outline of the other.
void InterferenceOfRowsOfBlocks(benchmark::State& state)
{
    std::mt19937 random(SlabLayouts::kSeed);
    const int count = static_cast<int>(state.range());
    const ZeltGe::MultiBody row = RowOfBlocks(count, KvGePoint3d(), KvGeVector3d::kYAxis, random);
    const ZeltGe::MultiBody nextRow =
        RowOfBlocks(count, KvGePoint3d(150, 0, 0), KvGeVector3d::kYAxis, random);
    const ZelxGe::TopViewContourAnalyzer view(&row, false);
    const ZelxGe::TopViewContourAnalyzer nextView(&nextRow, false);
    std::vector<ZeltGe::Polygon> contours;
    if (!view.GetContours(contours) || !nextView.GetContours(contours))
        state.SkipWithError("a row has no top view");
    for (auto _ : state) {
        if (view.ContoursInterfere(nextView))
            state.SkipWithError("the rows were found to meet");
    }
}

void CompareSlabs(benchmark::State& state)
{
    const ZeltGe::MultiBody slab = GridSlabOf(state);
    const ZeltGe::MultiBody turned = Transformed(slab, KvGeMatrix3d::rotation(1.0, KvGeVector3d::kZAxis));
    for (auto _ : state) {
        if (!ZelxGe::BodyComparator(&slab, {}, &turned, {}).AreEqual())
            state.SkipWithError("the slabs were found to differ");
    }
}

/// `count` corners about the origin, counter-clockwise, outer and inner by turns, each at a random distance:
/// the outer ones from 900 to 1000, the inner ones from 500 to 600.
std::vector<KvGePoint2d> Star(int count)
{
    std::mt19937 random(SlabLayouts::kSeed);
    std::uniform_real_distribution<double> outer(900.0, 1000.0);
    std::uniform_real_distribution<double> inner(500.0, 600.0);
    std::vector<KvGePoint2d> corners;
    for (int index = 0; index < count; ++index) {
        const double angle = 2.0 * std::numbers::pi * index / count;
        const double distance = index % 2 == 0 ? outer(random) : inner(random);
        corners.emplace_back(distance * std::cos(angle), distance * std::sin(angle));
    }
    return corners;
}

/// The prism on a star of the benchmark's number of corners, and the same turned about its axis.
void CompareStarPrisms(benchmark::State& state)
{
    const ZeltGe::MultiBody prism(
        Prism(Section(ContourShapes::Polygon(Star(static_cast<int>(state.range())))), kThickness));
    const ZeltGe::MultiBody turned = Transformed(prism, KvGeMatrix3d::rotation(1.0, KvGeVector3d::kZAxis));
    for (auto _ : state) {
        if (!ZelxGe::BodyComparator(&prism, {}, &turned, {}).AreEqual())
            state.SkipWithError("the prisms were found to differ");
    }
}

/// The same prism and one 0.5 taller, which the comparison takes for equal. Unlike a copy, which covers each
/// face of the prism with one in its plane, this one has its sides cut through the prism's top.
void CompareStarPrismWithTallerOne(benchmark::State& state)
{
    const ZelxComposedProfile star = Section(ContourShapes::Polygon(Star(static_cast<int>(state.range()))));
    const ZeltGe::MultiBody prism(Prism(star, kThickness));
    const ZeltGe::MultiBody taller(Prism(star, kThickness + 0.5));
    for (auto _ : state) {
        if (!ZelxGe::BodyComparator(&prism, {}, &taller, {}).AreEqual())
            state.SkipWithError("the prisms were found to differ");
    }
}

/// A cross section of one contour through `corners`, the first of them repeated at the end.
ZELTCrossSection CrossSectionThrough(std::initializer_list<KvGePoint2d> corners)
{
    KvDbPolyline outline(static_cast<unsigned>(corners.size()));
    for (const KvGePoint2d& corner : corners)
        outline.addVertexAt(outline.numVerts(), corner);
    ZELTContour contour;
    contour.setPolyline(&outline);
    ZELTSection section;
    section.addContour(contour);
    ZELTCrossSection crossSection;
    crossSection.addSection(section);
    return crossSection;
}

/// A cross section of one rectangle, 100 by 200 about the origin.
ZELTCrossSection RectangularCrossSection()
{
    return CrossSectionThrough({{-50, -100}, {50, -100}, {50, 100}, {-50, 100}, {-50, -100}});
}

/// An I section 200 wide and 300 high, with flanges 20 and a web 12 thick, about the origin.
ZELTCrossSection ISection()
{
    return CrossSectionThrough({{-100, -150},
                                {100, -150},
                                {100, -130},
                                {6, -130},
                                {6, 130},
                                {100, 130},
                                {100, 150},
                                {-100, 150},
                                {-100, 130},
                                {-6, 130},
                                {-6, -130},
                                {-100, -130},
                                {-100, -150}});
}

/// A path of `count` straight pieces of 400 to 600 that zigzags along the x axis and climbs, each piece
/// turning left or right by turns, by 0.3 to 0.9 rad of heading and up to 0.2 rad of slope.
KvArray<KvGePoint3d> Zigzag(int count)
{
    std::mt19937 random(SlabLayouts::kSeed);
    std::uniform_real_distribution<double> length(400.0, 600.0);
    std::uniform_real_distribution<double> heading(0.3, 0.9);
    std::uniform_real_distribution<double> slope(0.0, 0.2);
    KvArray<KvGePoint3d> points;
    KvGePoint3d point;
    points.append(point);
    for (int index = 0; index < count; ++index) {
        const double turn = index % 2 == 0 ? heading(random) : -heading(random);
        const double rise = slope(random);
        const double reach = length(random);
        point +=
            KvGeVector3d(std::cos(turn) * std::cos(rise), std::sin(turn) * std::cos(rise), std::sin(rise)) *
            reach;
        points.append(point);
    }
    return points;
}

/// A closed path of `count` pieces round a circle on which each piece is about 500 long, its corners moved in
/// and out by up to 10 % of the radius and up and down by up to 150.
KvArray<KvGePoint3d> ClosedPolygon(int count)
{
    std::mt19937 random(SlabLayouts::kSeed);
    std::uniform_real_distribution<double> scale(0.9, 1.1);
    std::uniform_real_distribution<double> height(-150.0, 150.0);
    const double radius = 500.0 * count / (2.0 * std::numbers::pi);
    KvArray<KvGePoint3d> points;
    for (int index = 0; index < count; ++index) {
        const double angle = 2.0 * std::numbers::pi * index / count;
        const double reach = radius * scale(random);
        points.append(KvGePoint3d(std::cos(angle) * reach, std::sin(angle) * reach, height(random)));
    }
    points.append(points.first());
    return points;
}

/// A path of `count` pieces that winds round a square of 1,000, four pieces to a lap, each corner moved by up
/// to 100 each way, and climbs 330 a lap: each lap passes 30 above the one before, where the section is 300
/// high.
KvArray<KvGePoint3d> Spiral(int count)
{
    std::mt19937 random(SlabLayouts::kSeed);
    std::uniform_real_distribution<double> shift(-100.0, 100.0);
    constexpr double kRise = 330.0 / 4.0;
    const KvGePoint2d corners[] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    KvArray<KvGePoint3d> points;
    for (int index = 0; index <= count; ++index) {
        const KvGePoint2d& corner = corners[index % 4];
        points.append(KvGePoint3d(corner.x + shift(random), corner.y + shift(random), kRise * index));
    }
    return points;
}

/// A path of `count` pieces round an octagon, eight to a lap, each corner moved by up to 50 each way, that
/// climbs 250 a lap: each lap passes 50 above the one before, where the section is 200 high.
KvArray<KvGePoint3d> Helix(int count)
{
    std::mt19937 random(SlabLayouts::kSeed);
    std::uniform_real_distribution<double> shift(-50.0, 50.0);
    constexpr int kPiecesToALap = 8;
    constexpr double kRadius = 1500.0;
    constexpr double kRise = 250.0 / kPiecesToALap;
    KvArray<KvGePoint3d> points;
    for (int index = 0; index <= count; ++index) {
        const double angle = 2.0 * std::numbers::pi * index / kPiecesToALap;
        points.append(KvGePoint3d(kRadius * std::cos(angle) + shift(random),
                                  kRadius * std::sin(angle) + shift(random), kRise * index));
    }
    return points;
}

/// A path of `count` pieces in the plane z = 0 that winds inwards round a square, each piece running to the
/// bound of its side, which then moves in by the section's `width` across the path and 30 to 100 more: each
/// lap passes 30 to 100 inside the one before.
template <int width>
KvArray<KvGePoint3d> FlatSpiral(int count)
{
    std::mt19937 random(SlabLayouts::kSeed);
    std::uniform_real_distribution<double> gap(30.0, 100.0);
    const double reach = 1000.0 + (width + 100.0) * count / 4.0;
    double left = -reach;
    double bottom = -reach;
    double right = reach;
    double top = reach;
    KvArray<KvGePoint3d> points;
    points.append(KvGePoint3d(left, bottom, 0));
    for (int index = 0; index < count; ++index) {
        const double step = width + gap(random);
        switch (index % 4) {
        case 0:
            points.append(KvGePoint3d(right, bottom, 0));
            bottom += step;
            break;
        case 1:
            points.append(KvGePoint3d(right, top, 0));
            right -= step;
            break;
        case 2:
            points.append(KvGePoint3d(left, top, 0));
            top -= step;
            break;
        default:
            points.append(KvGePoint3d(left, bottom, 0));
            left += step;
            break;
        }
    }
    return points;
}

/// A path of `count` pieces in the plane z = 0 that runs back and forth along x, between 0 and 2,500 to
/// 3,500, its legs joined by short pieces along y that put each the section's `width` and 50 more beyond the
/// one before: each leg passes 50 beside the last.
template <int width>
KvArray<KvGePoint3d> Meander(int count)
{
    std::mt19937 random(SlabLayouts::kSeed);
    std::uniform_real_distribution<double> length(2500.0, 3500.0);
    KvGePoint3d point;
    KvArray<KvGePoint3d> points;
    points.append(point);
    for (int index = 0; index < count; ++index) {
        if (index % 2 == 1)
            point.y += width + 50.0;
        else
            point.x = index % 4 == 0 ? length(random) : 0.0;
        points.append(point);
    }
    return points;
}

template <ZELTCrossSection (*crossSectionOf)(), KvArray<KvGePoint3d> (*pathOf)(int)>
void MitredBodyAlong(benchmark::State& state)
{
    ZELTCrossSection crossSection = crossSectionOf();
    ZELT3DPresenter presenter;
    presenter.attachSection(&crossSection);
    const KvArray<KvGePoint3d> path = pathOf(static_cast<int>(state.range()));
    for (auto _ : state) {
        ZeLTBody body;
        if (!presenter.extrudeBody(body, path, KvGeVector3d::kZAxis))
            state.SkipWithError("the body was not made");
    }
}

void MitredBodyAlongZigzag(benchmark::State& state)
{
    MitredBodyAlong<RectangularCrossSection, Zigzag>(state);
}

void MitredBodyAlongClosedPolygon(benchmark::State& state)
{
    MitredBodyAlong<RectangularCrossSection, ClosedPolygon>(state);
}

void MitredIAlongZigzag(benchmark::State& state)
{
    MitredBodyAlong<ISection, Zigzag>(state);
}

void MitredIAlongSpiral(benchmark::State& state)
{
    MitredBodyAlong<ISection, Spiral>(state);
}

void MitredBodyAlongHelix(benchmark::State& state)
{
    MitredBodyAlong<RectangularCrossSection, Helix>(state);
}

void MitredBodyAlongFlatSpiral(benchmark::State& state)
{
    MitredBodyAlong<RectangularCrossSection, FlatSpiral<200>>(state);
}

void MitredIAlongFlatSpiral(benchmark::State& state)
{
    MitredBodyAlong<ISection, FlatSpiral<300>>(state);
}

void MitredBodyAlongMeander(benchmark::State& state)
{
    MitredBodyAlong<RectangularCrossSection, Meander<200>>(state);
}

void MitredIAlongMeander(benchmark::State& state)
{
    MitredBodyAlong<ISection, Meander<300>>(state);
}

/// A contour through `corners`, the first of them repeated at the end.
ZELTContour ContourThrough(std::initializer_list<KvGePoint2d> corners, bool isHole = false)
{
    KvDbPolyline outline(static_cast<unsigned>(corners.size() + 1));
    for (const KvGePoint2d& corner : corners)
        outline.addVertexAt(outline.numVerts(), corner);
    outline.addVertexAt(outline.numVerts(), *corners.begin());
    ZELTContour contour;
    contour.setPolyline(&outline);
    contour.setIsHole(isHole);
    return contour;
}

ZELTContour Square(double left, double bottom, double side, bool isHole = false)
{
    return ContourThrough(
        {{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}}, isHole);
}

/// A section of `count` squares of 60, on a grid of 100 with 32 to a row.
ZELTSection SectionOfSquaresApart(int count)
{
    constexpr int kPerRow = 32;
    ZELTSection section;
    for (int index = 0; index < count; ++index)
        section.addContour(Square(100.0 * (index % kPerRow), 100.0 * (index / kPerRow), 60.0));
    return section;
}

/// A section of `count` squares of 80, each with a hole of 40 in its middle, on a grid of 130 with 32 to a
/// row.
ZELTSection SectionOfRingsApart(int count)
{
    constexpr int kPerRow = 32;
    ZELTSection section;
    for (int index = 0; index < count; ++index) {
        const double left = 130.0 * (index % kPerRow);
        const double bottom = 130.0 * (index / kPerRow);
        section.addContour(Square(left, bottom, 80.0));
        section.addContour(Square(left + 20.0, bottom + 20.0, 40.0, true));
    }
    return section;
}

/// The section of `sectionOf(count)` swept along `path`, mitred at its bends.
template <ZELTSection (*sectionOf)(int)>
void SectionAlongPath(benchmark::State& state, std::initializer_list<KvGePoint3d> path)
{
    ZELTCrossSection crossSection;
    crossSection.addSection(sectionOf(static_cast<int>(state.range())));
    ZELT3DPresenter presenter;
    presenter.attachSection(&crossSection);
    KvArray<KvGePoint3d> points;
    for (const KvGePoint3d& point : path)
        points.append(point);
    for (auto _ : state) {
        ZeLTBody body;
        if (!presenter.extrudeBody(body, points, KvGeVector3d::kZAxis))
            state.SkipWithError("the body was not made");
    }
}

/// The section of `sectionOf(count)` swept straight from the origin to `end`.
template <ZELTSection (*sectionOf)(int)>
void SectionAlongLineTo(benchmark::State& state, const KvGePoint3d& end)
{
    SectionAlongPath<sectionOf>(state, {KvGePoint3d(0.0, 0.0, 0.0), end});
}

/// The section of `sectionOf(count)` swept straight along x for 1,000.
template <ZELTSection (*sectionOf)(int)>
void SectionAlongLine(benchmark::State& state)
{
    SectionAlongLineTo<sectionOf>(state, KvGePoint3d(1000.0, 0.0, 0.0));
}

/// The section of `sectionOf(count)` swept straight for 1,000 aslant to every axis, climbing as it goes, so
/// that the box round each long face meets those of many others.
template <ZELTSection (*sectionOf)(int)>
void SectionAlongSlantedLine(benchmark::State& state)
{
    SectionAlongLineTo<sectionOf>(state, KvGePoint3d(600.0, 480.0, 640.0));
}

/// The section of `sectionOf(count)` swept along x for 1,000 and then, mitred at the bend, for 1,000 more
/// aslant to every axis, climbing as it goes: the second piece, all its contours at once, is united with the
/// first.
template <ZELTSection (*sectionOf)(int)>
void SectionAlongBentLine(benchmark::State& state)
{
    SectionAlongPath<sectionOf>(state, {KvGePoint3d(0.0, 0.0, 0.0), KvGePoint3d(1000.0, 0.0, 0.0),
                                        KvGePoint3d(1600.0, 480.0, 640.0)});
}

void SquaresApartAlongLine(benchmark::State& state)
{
    SectionAlongLine<SectionOfSquaresApart>(state);
}

void SquaresApartAlongSlantedLine(benchmark::State& state)
{
    SectionAlongSlantedLine<SectionOfSquaresApart>(state);
}

void RingsApartAlongSlantedLine(benchmark::State& state)
{
    SectionAlongSlantedLine<SectionOfRingsApart>(state);
}

void SquaresApartAlongBentLine(benchmark::State& state)
{
    SectionAlongBentLine<SectionOfSquaresApart>(state);
}

void WithSomeAndManyPieces(benchmark::internal::Benchmark* measure)
{
    measure->ArgName("pieces")->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
}

/// Sizes that a count of instructions runs through within a minute, for a body whose every piece still
/// costs more the longer the body grows.
void WithFewAndSomePieces(benchmark::internal::Benchmark* measure)
{
    measure->ArgName("pieces")->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
}

/// The same and a size as large as the others', for a body that a count of instructions runs through
/// within a few minutes at that size too.
void WithFewSomeAndManyPieces(benchmark::internal::Benchmark* measure)
{
    measure->ArgName("pieces")->Arg(50)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
}

void WithFewAndManyHoles(benchmark::internal::Benchmark* measure)
{
    measure->ArgName("holes")->Arg(10)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
}

void WithSomeAndManyOpenings(benchmark::internal::Benchmark* measure)
{
    measure->ArgName("openings")->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
}

BENCHMARK(MakeSlab)->Apply(WithFewAndManyHoles);
BENCHMARK(MakeShuffledSlab)->Apply(WithSomeAndManyOpenings);
BENCHMARK(MakeTurnedSlab)->Apply(WithSomeAndManyOpenings);
BENCHMARK(MakeSlabOfRandomHoles)->Apply(WithSomeAndManyOpenings);
BENCHMARK(MakeSlabOfRandomRectangles)->Apply(WithSomeAndManyOpenings);
BENCHMARK(MakeTurnedSlabOfRandomRectangles)->Apply(WithSomeAndManyOpenings);
BENCHMARK(TopViewOfSlab)->Apply(WithFewAndManyHoles);
BENCHMARK(CompareSlabs)->Apply(WithFewAndManyHoles);
BENCHMARK(TopViewOfRowOfBlocks)->ArgName("blocks")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(TopViewOfRowsOfBlocks)->ArgName("blocks")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(InterferenceOfRowsOfBlocks)
    ->ArgName("blocks")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CompareStarPrisms)->ArgName("corners")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(CompareStarPrismWithTallerOne)
    ->ArgName("corners")
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MitredBodyAlongZigzag)->Apply(WithSomeAndManyPieces);
BENCHMARK(MitredBodyAlongClosedPolygon)->Apply(WithSomeAndManyPieces);
BENCHMARK(MitredIAlongZigzag)->Apply(WithSomeAndManyPieces);
BENCHMARK(MitredIAlongSpiral)->Apply(WithSomeAndManyPieces);
BENCHMARK(MitredBodyAlongHelix)->Apply(WithSomeAndManyPieces);
BENCHMARK(MitredBodyAlongFlatSpiral)->Apply(WithFewAndSomePieces);
BENCHMARK(MitredIAlongFlatSpiral)->Apply(WithFewAndSomePieces);
BENCHMARK(MitredBodyAlongMeander)->Apply(WithFewSomeAndManyPieces);
BENCHMARK(MitredIAlongMeander)->Apply(WithFewSomeAndManyPieces);
BENCHMARK(SquaresApartAlongLine)->ArgName("squares")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(SquaresApartAlongSlantedLine)
    ->ArgName("squares")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RingsApartAlongSlantedLine)->ArgName("rings")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(SquaresApartAlongBentLine)->ArgName("squares")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
