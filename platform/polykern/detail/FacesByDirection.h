#pragma once

#include "detail/BooleanOperands.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Polykern {

/// Faces filed by the directions of their normals, so that those which may lie in a plane are found without
/// looking at the many that only pass through it.
class FacesByDirection
{
public:
    /// Files `faces` of `input`.
    FacesByDirection(const BooleanOperands& input, std::span<const int> faces);

    /// Sets `found` to every filed face whose normal agrees with the plane's, one way or the other, to at
    /// least `kCosineOfParallel`, and whose first point lies within `reach` of the plane; and to a few more,
    /// in no particular order.
    void facesNear(const Plane& plane, double reach, std::vector<int>& found) const;

private:
    /// A face under how far its first point lies along the normal of its direction, from that's origin.
    struct Filed
    {
        double height;
        int face;

        bool operator<(const Filed& other) const { return height < other.height; }
    };

    /// The faces whose normals fall in one cell of a grid laid over the directions.
    struct Direction
    {
        std::int64_t cell;
        Vector3d normal; ///< Of its first face.
        Point3d origin;  ///< The first point of its first face.
        double radius;   ///< How far from the origin the first point of any of its faces lies.
        double spread;   ///< How far from `normal` the normal of any of its faces lies.
        /// How much at least a plane's unit normal must agree with `normal`, one way or the other, for any
        /// of its faces to lie in the plane.
        double leastAgreement;
        std::size_t first; ///< Its faces in `m_faces`, by their heights.
        std::size_t end;
    };

    static std::int64_t cellOf(const Vector3d& normal);
    const Point3d& firstPointOf(int face) const;
    void addNearOfCellsRound(const Vector3d& normal, const Plane& plane, double reach,
                             std::vector<int>& found) const;
    void addNearOf(const Direction& direction, const Plane& plane, double reach,
                   std::vector<int>& found) const;

    const BooleanOperands& m_input;
    std::vector<Direction> m_directions; ///< In the order of their cells.
    std::vector<Filed> m_faces;
    std::vector<int> m_misfits; ///< Faces whose normals are not of unit length: always found.
};

} // namespace Polykern
