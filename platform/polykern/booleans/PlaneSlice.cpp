#include "detail/PlaneSlice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

namespace Polykern {
namespace {

/// A share of the largest height by which a point must clear the reach for the slab's tests to leave it out
/// however they round: far more than the rounding of those tests, which compare differences of heights.
constexpr double kClearanceShare = 1e-12;

/// `MeasuredHeights::clear` for a reach and the largest magnitude among it and the corners' heights.
double clearHeightOf(double reach, double largest)
{
    return reach + kClearanceShare * largest;
}

/// Which side along the axis, 0 for x, 1 for y and 2 for z, a corner lies at, 0 low and 1 high, as
/// `cornerOf` numbers them.
constexpr int sideAlong(int corner, int axis)
{
    return (corner >> axis) & 1;
}

/// Calls `visit(std::integral_constant<int, index>{})` for each index below `count` in turn, written out, so
/// that each call's numbers are constants.
template <int count, class Visit>
void forEachIndex(Visit visit)
{
    [&]<int... index>(std::integer_sequence<int, index...>)
    {
        (visit(std::integral_constant<int, index>{}), ...);
    }
    (std::make_integer_sequence<int, count>{});
}

/// The coordinates of a box's low and high sides along the world's axes.
struct Sides
{
    double x[2];
    double y[2];
    double z[2];

    explicit Sides(const OrientedBox& box)
        : x{box.low.x, box.high.x}, y{box.low.y, box.high.y}, z{box.low.z, box.high.z}
    {}
};

/// What a coordinate along one axis adds to a corner's height over a plane.
struct HeightShares
{
    double height[2];

    HeightShares(const double (&sides)[2], double normal) : height{normal * sides[0], normal * sides[1]} {}
};

/// What a coordinate along one axis adds to a corner's place in the plane's frame.
struct PlaceShares
{
    double alongX[2];
    double alongY[2];

    PlaceShares(const double (&sides)[2], double origin, double xAxis, double yAxis)
        : alongX{(sides[0] - origin) * xAxis, (sides[1] - origin) * xAxis}, alongY{
                                                                                (sides[0] - origin) * yAxis,
                                                                                (sides[1] - origin) * yAxis}
    {}
};

/// The heights of a box's corners over a plane, measured once.
struct MeasuredHeights
{
    std::array<double, kBoxCorners> heights{};
    /// A height beyond which, on either side of the plane, a point lies clear of the slab within reach of
    /// it: an edge between two corners beyond it on one side has no part there, as the slab's tests find.
    double clear = 0.0;
};

/// The corners of a box in the world's frame: a corner's place in the plane's frame is summed from one share
/// along each axis only where an edge from it reaches into the slab, as most edges of a box lie clear of it.
struct WorldCorners : MeasuredHeights
{
    PlaceShares placeX;
    PlaceShares placeY;
    PlaceShares placeZ;

    template <int corner>
    Point2d flatAt() const
    {
        constexpr int sideX = sideAlong(corner, 0);
        constexpr int sideY = sideAlong(corner, 1);
        constexpr int sideZ = sideAlong(corner, 2);
        return {placeX.alongX[sideX] + placeY.alongX[sideY] + placeZ.alongX[sideZ],
                placeX.alongY[sideX] + placeY.alongY[sideY] + placeZ.alongY[sideZ]};
    }
};

/// The corners of a box in a turned frame: a corner is flattened only where an edge from it reaches into the
/// slab.
struct TurnedCorners : MeasuredHeights
{
    const PlaneFrame* frame = nullptr;
    std::array<Point3d, kBoxCorners> points{};

    template <int corner>
    Point2d flatAt() const
    {
        return frame->flatten(points[corner]);
    }
};

/// The clear height of the corners of a box, as `measureCorners` measures their heights, where some corner
/// lies within it; nothing where every corner lies above it, so that no edge of the box reaches into the slab
/// round the plane however its tests round. Rounded sums never fall as a term grows, so the sums of the lower
/// and of the higher share along each axis are the lowest and the highest heights.
std::optional<double> clearHeightWithin(const HeightShares& x, const HeightShares& y, const HeightShares& z,
                                        const Plane& plane, double reach)
{
    const double lowest = std::min(x.height[0], x.height[1]) + std::min(y.height[0], y.height[1]) +
                          std::min(z.height[0], z.height[1]) + plane.constant;
    const double highest = std::max(x.height[0], x.height[1]) + std::max(y.height[0], y.height[1]) +
                           std::max(z.height[0], z.height[1]) + plane.constant;
    const double largest = std::max({std::abs(lowest), std::abs(highest), std::abs(reach)});
    if (lowest - reach > kClearanceShare * largest)
        return std::nullopt;
    return clearHeightOf(reach, largest);
}

/// In the world's frame a corner's height and place are sums of one share along each axis, taken at the
/// side it lies at: the same products, added in the same order, as measuring each corner alone gives.
/// Nothing where the box lies wholly beyond `reach` above the plane, where no edge of it would reach into the
/// slab.
std::optional<WorldCorners> measureCorners(const OrientedBox& box, const WorldFrame& /*boxFrame*/,
                                           const Plane& plane, const PlaneFrame& frame, double reach)
{
    const Sides sides(box);
    const HeightShares x(sides.x, plane.normal.x);
    const HeightShares y(sides.y, plane.normal.y);
    const HeightShares z(sides.z, plane.normal.z);
    const std::optional<double> clear = clearHeightWithin(x, y, z, plane, reach);
    if (!clear)
        return std::nullopt;
    WorldCorners corners{{},
                         PlaceShares(sides.x, frame.origin.x, frame.xAxis.x, frame.yAxis.x),
                         PlaceShares(sides.y, frame.origin.y, frame.xAxis.y, frame.yAxis.y),
                         PlaceShares(sides.z, frame.origin.z, frame.xAxis.z, frame.yAxis.z)};
    forEachIndex<kBoxCorners>([&](auto corner) {
        corners.heights[corner] = x.height[sideAlong(corner, 0)] + y.height[sideAlong(corner, 1)] +
                                  z.height[sideAlong(corner, 2)] + plane.constant;
    });
    corners.clear = *clear;
    return corners;
}

/// In a turned frame a corner's point is the sum of one step along each of the frame's axes, taken at the
/// side it lies at: the same products, added in the same order, as `BoxFrame::pointAt` gives.
std::optional<TurnedCorners> measureCorners(const OrientedBox& box, const BoxFrame& boxFrame,
                                            const Plane& plane, const PlaneFrame& frame, double reach)
{
    const Sides sides(box);
    const Vector3d stepsX[2] = {boxFrame.axes[0] * sides.x[0], boxFrame.axes[0] * sides.x[1]};
    const Vector3d stepsY[2] = {boxFrame.axes[1] * sides.y[0], boxFrame.axes[1] * sides.y[1]};
    const Vector3d stepsZ[2] = {boxFrame.axes[2] * sides.z[0], boxFrame.axes[2] * sides.z[1]};
    TurnedCorners corners;
    corners.frame = &frame;
    forEachIndex<kBoxCorners>([&](auto corner) {
        const Point3d point = Point3d() + (stepsX[sideAlong(corner, 0)] + stepsY[sideAlong(corner, 1)] +
                                           stepsZ[sideAlong(corner, 2)]);
        corners.heights[corner] = plane.signedDistanceTo(point);
        corners.points[corner] = point;
    });
    double largest = std::abs(reach);
    for (const double height : corners.heights)
        largest = std::max(largest, std::abs(height));
    corners.clear = clearHeightOf(reach, largest);
    return corners;
}

/// Each edge of a box once, from its low end to its high end, by the numbers of its corners.
constexpr auto kBoxEdges = std::to_array<std::pair<int, int>>({
    {0, 1},
    {0, 2},
    {0, 4},
    {1, 3},
    {1, 5},
    {2, 3},
    {2, 6},
    {3, 7},
    {4, 5},
    {4, 6},
    {5, 7},
    {6, 7},
});

/// Whether two heights both lie beyond `clear` on one side of the plane, as `MeasuredHeights::clear` tells:
/// then the edge between them has no part within reach, as the slab's test, which costs several times more,
/// would find.
bool liesClearOnOneSide(double height, double other, double clear)
{
    return (height > clear && other > clear) || (height < -clear && other < -clear);
}

/// Adds to `slice` the part of each edge of the box, measured as `corners`, within `reach` of the plane, in
/// turn, until `isEnough(slice)` holds after one; returns whether it did.
template <class Corners, class IsEnough>
bool addEdgesWithinReach(const Corners& corners, double reach, FlatBox& slice, IsEnough isEnough)
{
    // Whether `isEnough` held after the edge at `index`, which is given where it holds.
    const auto addEdge = [&](auto index) {
        constexpr int corner = kBoxEdges[index].first;
        constexpr int other = kBoxEdges[index].second;
        const double height = corners.heights[corner];
        if (liesClearOnOneSide(height, corners.heights[other], corners.clear))
            return false;
        double from = 0.0;
        double to = 1.0;
        if (!narrowToSlab(height, corners.heights[other] - height, -reach, reach, from, to))
            return false;
        const Point2d start = corners.template flatAt<corner>();
        const Point2d along = corners.template flatAt<other>() - start;
        slice.add(start + along * from);
        slice.add(start + along * to);
        return isEnough(slice);
    };
    return [&]<int... index>(std::integer_sequence<int, index...>)
    {
        return (addEdge(std::integral_constant<int, index>{}) || ...);
    }
    (std::make_integer_sequence<int, std::ssize(kBoxEdges)>{});
}

} // namespace

template <class Frame>
bool sliceMeets(const OrientedBox& box, const Frame& boxFrame, const Plane& plane, const PlaneFrame& frame,
                double reach, double margin, const FlatBox& other)
{
    const auto corners = measureCorners(box, boxFrame, plane, frame, reach);
    if (!corners)
        return false;
    // The slice only grows as edges add to it, and so does its box widened: once that meets `other`, the
    // whole slice's does.
    const auto meets = [&](const FlatBox& slice) {
        FlatBox widened = slice;
        widened.widen(margin);
        return widened.overlaps(other);
    };
    FlatBox slice;
    return addEdgesWithinReach(*corners, reach, slice, meets);
}

template POLYKERNLIB_EXPORT bool sliceMeets(const OrientedBox& box, const WorldFrame& boxFrame,
                                            const Plane& plane, const PlaneFrame& frame, double reach,
                                            double margin, const FlatBox& other);
template POLYKERNLIB_EXPORT bool sliceMeets(const OrientedBox& box, const BoxFrame& boxFrame,
                                            const Plane& plane, const PlaneFrame& frame, double reach,
                                            double margin, const FlatBox& other);

} // namespace Polykern
