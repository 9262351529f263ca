#include "detail/PlaneSlice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Polykern {
namespace {

constexpr double kNear = 1e-9;

/// The box round `points` flattened into `frame`: what a slice must come to where they bound the part of a
/// box near a plane.
FlatBox FlatBoxRound(const std::vector<Point3d>& points, const PlaneFrame& frame)
{
    FlatBox box;
    for (const Point3d& point : points)
        box.add(frame.flatten(point));
    return box;
}

OrientedBox CubeOfTwo()
{
    OrientedBox cube;
    cube.add({0.0, 0.0, 0.0});
    cube.add({2.0, 2.0, 2.0});
    return cube;
}

/// Far enough that a box out to it holds every slice of the cube.
constexpr double kFar = 1e6;

FlatBox FlatBoxFrom(const Point2d& low, const Point2d& high)
{
    FlatBox box;
    box.add(low);
    box.add(high);
    return box;
}

/// Expects the slice of the cube to come to `expected` on each side: it meets the strip that reaches into
/// it from beyond a side by `kNear`, and not the one that stops `kNear` short of that side.
template <class Frame>
void ExpectSliceOfCube(const Frame& boxFrame, const Plane& plane, const PlaneFrame& frame, double reach,
                       const FlatBox& expected, const char* name)
{
    for (const double into : {kNear, -kNear}) {
        const struct
        {
            const char* side;
            FlatBox strip;
        } strips[] = {
            {"left", FlatBoxFrom({-kFar, -kFar}, {expected.low.x + into, kFar})},
            {"right", FlatBoxFrom({expected.high.x - into, -kFar}, {kFar, kFar})},
            {"bottom", FlatBoxFrom({-kFar, -kFar}, {kFar, expected.low.y + into})},
            {"top", FlatBoxFrom({-kFar, expected.high.y - into}, {kFar, kFar})},
        };
        for (const auto& s : strips) {
            EXPECT_EQ(sliceMeets(CubeOfTwo(), boxFrame, plane, frame, reach, 0.0, s.strip), into > 0.0)
                << name << ", " << s.side << (into > 0.0 ? ", reaching in" : ", stopping short");
        }
    }
}

TEST(SliceOfBox, HoldsWhatTheBoxHoldsWithinReachOfThePlane)
{
    const Vector3d up(0.0, 0.0, 1.0);
    const Vector3d aslant = Vector3d(1.0, 1.0, 1.0).normalize();
    const std::vector<Point3d> middleSquare = {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}};
    const std::vector<Point3d> topSquare = {{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
    // A plane through the middle of the cube, square to its diagonal, cuts it in a hexagon through the
    // middles of six of its edges.
    const std::vector<Point3d> hexagon = {{2, 1, 0}, {2, 0, 1}, {1, 0, 2}, {0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
    const struct
    {
        const char* name;
        Plane plane;
        double reach;
        const std::vector<Point3d>& bounds;
    } cases[] = {
        {"level through the middle", Plane({0.0, 0.0, 1.0}, up), 0.25, middleSquare},
        {"level above, the top face within reach", Plane({0.0, 0.0, 2.25}, up), 0.5, topSquare},
        {"aslant through the middle", Plane({1.0, 1.0, 1.0}, aslant), 0.0, hexagon},
    };
    for (const auto& c : cases) {
        const PlaneFrame frame(c.plane, {3.0, -1.0, 0.5});
        ExpectSliceOfCube(WorldFrame{}, c.plane, frame, c.reach, FlatBoxRound(c.bounds, frame), c.name);
    }
}

TEST(SliceOfBox, HoldsNothingWhereTheBoxLiesBeyondReach)
{
    const Vector3d up(0.0, 0.0, 1.0);
    const Vector3d aslant = Vector3d(1.0, 1.0, 1.0).normalize();
    const struct
    {
        const char* name;
        Plane plane;
        double reach;
    } cases[] = {
        {"level above", Plane({0.0, 0.0, 3.0}, up), 0.5},
        {"level below", Plane({0.0, 0.0, -1.0}, up), 0.5},
        // The corner at the origin lies the cube's diagonal from the far one, 2 * sqrt(3) away.
        {"aslant below the near corner", Plane({-0.25, -0.25, -0.25}, aslant), 0.4},
        {"aslant beyond the far corner", Plane({2.25, 2.25, 2.25}, aslant), 0.4},
    };
    for (const auto& c : cases) {
        const FlatBox everywhere = FlatBoxFrom({-kFar, -kFar}, {kFar, kFar});
        EXPECT_FALSE(sliceMeets(CubeOfTwo(), WorldFrame{}, c.plane, PlaneFrame(c.plane, {}), c.reach, kFar,
                                everywhere))
            << c.name;
    }
}

TEST(SliceOfBox, HoldsTheSideOfTheBoxThatLiesJustWithinReach)
{
    const Vector3d up(0.0, 0.0, 1.0);
    const std::vector<Point3d> bottomSquare = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const std::vector<Point3d> topSquare = {{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
    const struct
    {
        const char* name;
        Plane plane;
        const std::vector<Point3d>& bounds;
    } cases[] = {
        {"below the bottom by the reach", Plane({0.0, 0.0, -0.5}, up), bottomSquare},
        {"above the top by the reach", Plane({0.0, 0.0, 2.5}, up), topSquare},
    };
    for (const auto& c : cases) {
        const PlaneFrame frame(c.plane, {3.0, -1.0, 0.5});
        ExpectSliceOfCube(WorldFrame{}, c.plane, frame, 0.5, FlatBoxRound(c.bounds, frame), c.name);
    }
}

TEST(SliceOfBox, MeetsABoxWhereTheSliceWidenedOverlapsIt)
{
    // Level through the middle of the cube, in a frame at the plane's origin: the slice is the square from
    // the origin to (2, 2) in the frame, whatever way its axes run.
    const Plane plane({0.0, 0.0, 1.0}, {0.0, 0.0, 1.0});
    const PlaneFrame frame(plane, {0.0, 0.0, 1.0});
    const FlatBox square = FlatBoxRound({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}, frame);
    const auto boxBeside = [&](double gap) {
        FlatBox box;
        box.add(Point2d{square.high.x + gap, square.low.y});
        box.add(Point2d{square.high.x + gap + 1.0, square.high.y});
        return box;
    };
    const auto boxAtCorner = [&](double gap) {
        FlatBox box;
        box.add(Point2d{square.high.x + gap, square.high.y + gap});
        box.add(Point2d{square.high.x + gap + 1.0, square.high.y + gap + 1.0});
        return box;
    };
    const struct
    {
        const char* name;
        FlatBox other;
        double margin;
        bool meets;
    } cases[] = {
        {"overlapping its middle", FlatBoxRound({{0.5, 0.5, 1}, {1.5, 1.5, 1}}, frame), 0.0, true},
        {"beside it, touching", boxBeside(0.0), 0.0, true},
        {"beside it, within the margin", boxBeside(0.1), 0.2, true},
        {"beside it, beyond the margin", boxBeside(0.3), 0.2, false},
        {"off its corner, within the margin", boxAtCorner(0.1), 0.2, true},
        {"off its corner, beyond the margin along one axis", boxAtCorner(0.3), 0.2, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sliceMeets(CubeOfTwo(), WorldFrame{}, plane, frame, 0.25, c.margin, c.other), c.meets)
            << c.name;
    }
    const Plane above({0.0, 0.0, 3.0}, {0.0, 0.0, 1.0});
    EXPECT_FALSE(sliceMeets(CubeOfTwo(), WorldFrame{}, above, PlaneFrame(above, {}), 0.5, 1e6, square));
}

TEST(SliceOfBox, InATurnedFrameTakesTheBoxWhereItsCornersLieInTheWorld)
{
    // Turned by 30 degrees about z: the cube's sections lie turned too.
    const double cosine = std::sqrt(3.0) / 2.0;
    const double sine = 0.5;
    const BoxFrame turned{{{cosine, sine, 0.0}, {-sine, cosine, 0.0}, {0.0, 0.0, 1.0}}};
    const auto turnedPoints = [&](const std::vector<Vector3d>& places) {
        std::vector<Point3d> points;
        points.reserve(places.size());
        for (const Vector3d& place : places)
            points.push_back(turned.pointAt(place));
        return points;
    };
    const Point3d middle = turned.pointAt({1.0, 1.0, 1.0});
    // Square to the turned cube's diagonal, so that the heights of its corners depend on the turn.
    const Vector3d diagonal = (middle - Point3d()).normalize();
    const struct
    {
        const char* name;
        Plane plane;
        double reach;
        std::vector<Point3d> bounds;
    } cases[] = {
        {"level through the middle", Plane({0.0, 0.0, 1.0}, {0.0, 0.0, 1.0}), 0.25,
         turnedPoints({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}})},
        {"aslant through the middle, square to the turned diagonal", Plane(middle, diagonal), 0.0,
         turnedPoints({{2, 1, 0}, {2, 0, 1}, {1, 0, 2}, {0, 1, 2}, {0, 2, 1}, {1, 2, 0}})},
    };
    for (const auto& c : cases) {
        const PlaneFrame frame(c.plane, {1.0, 2.0, 1.0});
        ExpectSliceOfCube(turned, c.plane, frame, c.reach, FlatBoxRound(c.bounds, frame), c.name);
    }
}

} // namespace
} // namespace Polykern
