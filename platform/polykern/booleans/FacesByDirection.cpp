#include "detail/FacesByDirection.h"

#include "detail/NearPlane.h"
#include "detail/Topology.h"

#include <algorithm>
#include <cmath>

namespace Polykern {
namespace {

/// The side of a cell of the grid over the directions. Two unit normals that agree to `kCosineOfParallel`
/// lie no farther apart than this, so that their cells are neighbours.
constexpr double kCellSize = 0.05;
static_assert(kCellSize * kCellSize >= 2.0 * (1.0 - kCosineOfParallel));

/// How far apart two unit normals that agree to `kCosineOfParallel` may lie at most, with a margin for
/// rounding.
const double kFarthestParallel = std::sqrt(2.0 * (1.0 - kCosineOfParallel)) + 1e-6;

/// The cells along each axis, with room for a neighbour beyond either end.
constexpr std::int64_t kCellsAlong = 64;

/// Up to this many directions, a plane looks at each; beyond, only at those in the cells round its normal.
constexpr std::size_t kDirectionsToScan = 64;

std::int64_t stepOf(double coordinate)
{
    return static_cast<std::int64_t>(std::floor(coordinate / kCellSize)) + kCellsAlong / 2;
}

} // namespace

FacesByDirection::FacesByDirection(const BooleanOperands& input, std::span<const int> faces) : m_input(input)
{
    std::vector<std::pair<std::int64_t, int>> cells;
    cells.reserve(faces.size());
    for (const int face : faces) {
        const Vector3d& normal = input.mesh.faces[face].plane.normal;
        if (isUnitNormal(normal))
            cells.emplace_back(cellOf(normal), face);
        else
            m_misfits.push_back(face);
    }
    std::sort(cells.begin(), cells.end());
    m_faces.reserve(cells.size());
    for (const auto& [cell, face] : cells) {
        const Vector3d& normal = input.mesh.faces[face].plane.normal;
        if (m_directions.empty() || m_directions.back().cell != cell)
            m_directions.push_back(
                {cell, normal, firstPointOf(face), 0.0, 0.0, 0.0, m_faces.size(), m_faces.size()});
        Direction& direction = m_directions.back();
        const Vector3d offset = firstPointOf(face) - direction.origin;
        direction.radius = std::max(direction.radius, offset.length());
        direction.spread = std::max(direction.spread, (normal - direction.normal).length());
        m_faces.push_back({direction.normal % offset, face});
        ++direction.end;
    }
    for (Direction& direction : m_directions) {
        std::sort(m_faces.begin() + direction.first, m_faces.begin() + direction.end);
        // For unit vectors, the square of their difference is 2 less twice their product.
        const double farthest = kFarthestParallel + direction.spread;
        direction.leastAgreement = 1.0 - farthest * farthest / 2.0;
    }
}

void FacesByDirection::facesNear(const Plane& plane, double reach, std::vector<int>& found) const
{
    found = m_misfits;
    if (!isUnitNormal(plane.normal)) {
        for (const Filed& filed : m_faces)
            found.push_back(filed.face);
        return;
    }
    if (m_directions.size() <= kDirectionsToScan) {
        for (const Direction& direction : m_directions)
            addNearOf(direction, plane, reach, found);
        return;
    }
    for (const Vector3d& normal : {plane.normal, -plane.normal})
        addNearOfCellsRound(normal, plane, reach, found);
}

std::int64_t FacesByDirection::cellOf(const Vector3d& normal)
{
    return (stepOf(normal.x) * kCellsAlong + stepOf(normal.y)) * kCellsAlong + stepOf(normal.z);
}

const Point3d& FacesByDirection::firstPointOf(int face) const
{
    return m_input.mesh.points[m_input.mesh.edges[m_input.faces[face].firstEdge].from];
}

/// Looks at the directions in the cells next to that of `normal`, its own among them. Along the last axis,
/// three such cells follow each other.
void FacesByDirection::addNearOfCellsRound(const Vector3d& normal, const Plane& plane, double reach,
                                           std::vector<int>& found) const
{
    const std::int64_t middle = cellOf(normal);
    for (const std::int64_t x : {-1, 0, 1}) {
        for (const std::int64_t y : {-1, 0, 1}) {
            const std::int64_t row = middle + (x * kCellsAlong + y) * kCellsAlong;
            auto direction =
                std::lower_bound(m_directions.begin(), m_directions.end(), row - 1,
                                 [](const Direction& filed, std::int64_t cell) { return filed.cell < cell; });
            for (; direction != m_directions.end() && direction->cell <= row + 1; ++direction)
                addNearOf(*direction, plane, reach, found);
        }
    }
}

/// Adds the faces of `direction` whose normals may agree with the plane's, one way or the other, and whose
/// first points may lie within `reach` of the plane. Along the plane's normal, turned to the direction's
/// side, a first point lies above the plane by the origin's height, plus its own height along the
/// direction's normal, plus at most the difference of the two normals times the direction's radius.
void FacesByDirection::addNearOf(const Direction& direction, const Plane& plane, double reach,
                                 std::vector<int>& found) const
{
    const double agreement = plane.normal % direction.normal;
    if (std::abs(agreement) < direction.leastAgreement)
        return;
    const double sign = agreement < 0.0 ? -1.0 : 1.0;
    // Taken from the difference itself: from the product, rounding leaves nothing of a tilt below 1e-8.
    const double difference = (plane.normal - direction.normal * sign).length();
    const double originHeight = plane.signedDistanceTo(direction.origin);
    const double slack = kSearchRoundingSlack * (largestMagnitude(direction.origin.asVector()) +
                                                 direction.radius + std::abs(plane.constant));
    const double middle = -sign * originHeight;
    const double width = reach + difference * direction.radius + slack;
    const auto begin = m_faces.begin() + direction.first;
    const auto end = m_faces.begin() + direction.end;
    for (auto filed = std::lower_bound(begin, end, Filed{middle - width, 0});
         filed != end && filed->height <= middle + width; ++filed)
        found.push_back(filed->face);
}

} // namespace Polykern
