#include "detail/RayNearFace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace Polykern {
namespace {

TEST(RayNearFace, TheStretchNearTheFacesPlaneIsWhereTheRayCrossesItsLine)
{
    // The ray lies in the plane z = 0; the face's plane, sloped at 45 degrees, meets it along y = 100, so a
    // point of the plane lies |y - 100| / sqrt(2) from the face's plane. With a reach of 1 and a margin of
    // 0.5 the ray is near where y lies within 1.5 sqrt(2) of 100.
    constexpr double kReach = 1.0;
    constexpr double kMargin = 0.5;
    const double nearY = 1.5 * std::sqrt(2.0);
    const Plane plane(Point3d(0, 0, 0), Vector3d(0, 0, 1));
    const PlaneFrame frame(plane, Point3d(0, 0, 0));
    const Plane facePlane(Point3d(0, 100, 0), Vector3d(0, 1, 1).normalize());
    const auto flatDirection = [&](const Vector3d& direction) {
        return frame.flatten(Point3d() + direction.normalize());
    };
    // Along a ray at 45 degrees to the line, y grows by 1 / sqrt(2) for each unit of the ray's length.
    const std::pair aslant((100.0 - nearY) * std::sqrt(2.0), (100.0 + nearY) * std::sqrt(2.0));
    const struct
    {
        const char* name;
        Point3d start;
        Vector3d direction;
        double length;
        std::optional<std::pair<double, double>> stretch;
    } cases[] = {
        {"across the line", {0, 0, 0}, {0, 1, 0}, 500.0, std::pair(100.0 - nearY, 100.0 + nearY)},
        {"away from it", {0, 0, 0}, {0, -1, 0}, 500.0, std::nullopt},
        {"stopping short of it", {0, 0, 0}, {0, 1, 0}, 50.0, std::nullopt},
        {"from near it", {0, 101, 0}, {0, 1, 0}, 500.0, std::pair(0.0, nearY - 1.0)},
        {"aslant across it", {0, 0, 0}, {1, 1, 0}, 500.0, aslant},
        {"along it, which tells nothing", {0, 0, 0}, {1, 0, 0}, 500.0, std::pair(0.0, 500.0)},
    };
    // The stretch is widened for rounding by far less than this.
    constexpr double kRoom = 1e-5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FlatRay ray{frame.flatten(c.start), flatDirection(c.direction), c.length};
        const std::optional<std::pair<double, double>> stretch =
            stretchOfRayNearFace(frame, ray, facePlane, kReach, kMargin);
        ASSERT_EQ(stretch.has_value(), c.stretch.has_value());
        if (stretch) {
            EXPECT_NEAR(stretch->first, c.stretch->first, kRoom);
            EXPECT_NEAR(stretch->second, c.stretch->second, kRoom);
        }
    }
}

} // namespace
} // namespace Polykern
