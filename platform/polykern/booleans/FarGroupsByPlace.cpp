#include "detail/EdgeLoop.h"
#include "detail/FarParts.h"

#include <algorithm>
#include <array>
#include <cmath>

// The holes of the far groups filed by place: each under a box round it and some of the bridges at its
// corners, measured where the body lay when they were first filed.
namespace Polykern {
namespace {

/// How much wider than the box of its corners a box is taken where it moves between where the body lies and
/// where the places are measured, for each unit of its largest coordinate or of the farthest move: far more
/// than the rounding of the maps that took the body's points there and back.
constexpr double kRoundingShare = 1e-9;

/// The map that undoes `map`, which does not flatten space.
Transf3d inverseOf(const Transf3d& map)
{
    const Vector3d& x = map.xAxis;
    const Vector3d& y = map.yAxis;
    const Vector3d& z = map.zAxis;
    const double determinant = map.determinant();
    // The rows of the inverse are the cross products of the columns, over the determinant.
    const Vector3d rowX = y.cross(z) / determinant;
    const Vector3d rowY = z.cross(x) / determinant;
    const Vector3d rowZ = x.cross(y) / determinant;
    const Transf3d linear(Point3d(), {rowX.x, rowY.x, rowZ.x}, {rowX.y, rowY.y, rowZ.y},
                          {rowX.z, rowY.z, rowZ.z});
    return Transf3d(Point3d::kNull - linear * map.origin.asVector(), linear.xAxis, linear.yAxis,
                    linear.zAxis);
}

} // namespace

void FarGroups::fileByPlace(int number)
{
    Hole& hole = holes[number];
    if (hole.isGone())
        return;
    OrientedBox box;
    forEachEdgeOfContour(hole.hole.first, [&](const Edge* edge) {
        box.add(edge->point().asVector());
        for (const Edge* bridge = edge->next(); bridge->isBridge(); bridge = bridge->partner()->next())
            box.add(bridge->partner()->point().asVector());
    });
    if (hole.group && groupHoles[groups[*hole.group].firstHole] == number)
        box = joined(box, groups[*hole.group].box);
    hole.place = placeOf(box);
    holesByPlace.erase(number);
    holesByPlace.insert(number, hole.place);
}

void FarGroups::fileBridgeByPlace(const Edge& bridge, int reached, ContourOfEdge left)
{
    OrientedBox box;
    box.add(bridge.point().asVector());
    box.add(bridge.partner()->point().asVector());
    box = placeOf(box);
    const auto widening = [&](int hole) {
        const OrientedBox& place = holes[hole].place;
        return breadthOf(joined(place, box)) - breadthOf(place);
    };
    const bool isLeftAHole = left.isHole();
    if (holes[reached].place.holds(box) || (isLeftAHole && holes[left.holeNumber()].place.holds(box)))
        return;
    const int number =
        isLeftAHole && widening(left.holeNumber()) < widening(reached) ? left.holeNumber() : reached;
    holes[number].place = joined(holes[number].place, box);
    holesByPlace.erase(number);
    holesByPlace.insert(number, holes[number].place);
}

void FarGroups::followMove(const Transf3d& map)
{
    const Transf3d back = inverseOf(map);
    toPlaces = toPlaces ? *toPlaces * back : back;
    // The map keeps lengths: no part lies further from the origin than its place and the map's shift.
    farthestMove = std::max(farthestMove, toPlaces->origin.asVector().length());
}

OrientedBox FarGroups::placeOf(const OrientedBox& box) const
{
    if (!toPlaces)
        return box;
    OrientedBox place;
    double largest = 0.0;
    for (int corner = 0; corner < kBoxCorners; ++corner) {
        const Point3d point = cornerOf(box, corner);
        const Vector3d moved = (*toPlaces * point).asVector();
        place.add(moved);
        largest = std::max({largest, std::abs(point.x), std::abs(point.y), std::abs(point.z),
                            std::abs(moved.x), std::abs(moved.y), std::abs(moved.z)});
    }
    return widened(place, kRoundingShare * (1.0 + largest + farthestMove));
}

} // namespace Polykern
