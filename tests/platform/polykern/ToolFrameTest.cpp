#include "detail/BooleanOperands.h"
#include "support/Solids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Solids {
namespace {

/// The least and the most place along `axis`, from `origin`, of the eight corners of `box`.
std::pair<double, double> SpanOfCorners(const OrientedBox& box, const Vector3d& axis, const Point3d& origin)
{
    double least = std::numeric_limits<double>::infinity();
    double most = -least;
    for (int corner = 0; corner < 8; ++corner) {
        const Point3d point{corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                            corner & 4 ? box.high.z : box.low.z};
        const double place = (point - origin) % axis;
        least = std::min(least, place);
        most = std::max(most, place);
    }
    return {least, most};
}

double& Along(Vector3d& vector, int axis)
{
    return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z;
}

OrientedBox BoxOf(const Vector3d& low, const Vector3d& high)
{
    OrientedBox box;
    box.add(low);
    box.add(high);
    return box;
}

/// Frames along the world's axes, whose axes have components of 0 and some of -1, and turned ones, whose
/// axes have components of either sign.
TEST(ToolFrame, TellsABoxApartAsTheSpansOfItsCornersInTheFrameDo)
{
    const Body upright = Box({10, 20, 30}, {50, 45, 90});
    const Body turned = Placed(upright, Transf3d::rotation({Point3d(), Vector3d(1, 2, 3).normalize()}, 0.7));
    const OrientedBox boxes[] = {BoxOf({0, 0, 0}, {5, 5, 5}), BoxOf({40, 30, 60}, {70, 50, 80}),
                                 BoxOf({-20, 10, 35}, {15, 12, 36}), BoxOf({30, 30, 30}, {30, 30, 30})};
    for (const Body* body : {&upright, &turned}) {
        for (const Face* face = body->faceList(); face; face = face->next()) {
            const ToolFrame frame(*face);
            const Vector3d axes[] = {frame.along, frame.across, frame.normal};
            for (const OrientedBox& box : boxes) {
                // A box in the frame a little apart from the spans of the box's corners, along one axis at a
                // time, from either side: apart by the gap exactly, which is not apart, and by more.
                for (int axis = 0; axis < 3; ++axis) {
                    const auto [least, most] = SpanOfCorners(box, axes[axis], frame.origin);
                    for (const bool isAbove : {false, true}) {
                        Vector3d low(-1e9, -1e9, -1e9);
                        Vector3d high(1e9, 1e9, 1e9);
                        double& near = Along(isAbove ? low : high, axis);
                        near = isAbove ? most + 2.0 : least - 2.0;
                        const OrientedBox other = BoxOf(low, high);
                        const double gap = isAbove ? near - most : least - near;
                        EXPECT_FALSE(frame.isBoxApartFrom(box, other, gap)) << axis << isAbove;
                        EXPECT_TRUE(frame.isBoxApartFrom(box, other, 1.5)) << axis << isAbove;
                        EXPECT_FALSE(frame.isBoxApartFrom(box, other, 2.5)) << axis << isAbove;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace Solids
