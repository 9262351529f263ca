/*
 * Builds, combines and inverts affine maps of space, held as three axis columns and an origin
 * column. Rotation, scaling and mirroring state what they do to a vector, and About turns that
 * into a matrix round a fixed centre. Vectors pass through the axis columns alone and points also
 * take the translation, so products and the inverse work out the two parts apart.
 */
#include "KvGeMatrix3d.h"

#include "KvGePlane.h"

#include <algorithm>

namespace {

constexpr int kAxisCount = 3;
constexpr int kOriginColumn = 3;

/// The transformation that leaves `center` in place and acts on vectors as `map` does.
template <class VectorMap>
KvGeMatrix3d About(const KvGePoint3d& center, VectorMap map)
{
    // The images of the three axes fix the map, so it must be linear. The origin is chosen so that
    // the centre comes back to itself: origin + map(centre) = centre.
    return KvGeMatrix3d().setCoordSystem(center - map(center.asVector()), map(KvGeVector3d::kXAxis),
                                         map(KvGeVector3d::kYAxis), map(KvGeVector3d::kZAxis));
}

} // namespace

constinit const KvGeMatrix3d KvGeMatrix3d::kIdentity{};

KvGeMatrix3d KvGeMatrix3d::translation(const KvGeVector3d& shift)
{
    return KvGeMatrix3d().setTranslation(shift);
}

KvGeMatrix3d KvGeMatrix3d::rotation(double angle, const KvGeVector3d& axis, const KvGePoint3d& center)
{
    // Taken by value, so that the turn works on a copy and not on the constant axes that About
    // passes in.
    return About(center, [&](KvGeVector3d vector) { return vector.rotateBy(angle, axis); });
}

KvGeMatrix3d KvGeMatrix3d::scaling(double factor, const KvGePoint3d& center)
{
    return About(center, [&](const KvGeVector3d& vector) { return vector * factor; });
}

KvGeMatrix3d KvGeMatrix3d::mirroring(const KvGePlane& plane)
{
    const KvGeVector3d normal = plane.normal();
    return About(plane.pointOnPlane(), [&](const KvGeVector3d& vector) {
        // Takes away the part along the normal twice, which needs a normal of unit length. With
        // the normal (0, 0, 1), (1, 2, 3) becomes (1, 2, -3).
        return vector - normal * (2.0 * vector.dotProduct(normal));
    });
}

KvGeMatrix3d KvGeMatrix3d::mirroring(const KvGeLine3d& line)
{
    const KvGeVector3d direction = line.direction();
    return About(line.pointOnLine(), [&](const KvGeVector3d& vector) {
        // Keeps the part along the line and reverses the rest, again for a unit direction. With
        // the direction (1, 0, 0), (1, 2, 3) becomes (1, -2, -3).
        return direction * (2.0 * vector.dotProduct(direction)) - vector;
    });
}

KvGeMatrix3d KvGeMatrix3d::planeToWorld(const KvGeVector3d& normal)
{
    const KvGeVector3d zAxis = normal.normal();
    const KvGeVector3d xAxis = zAxis.perpVector();
    // The order z × x gives the y axis of a right-handed frame; x × z would mirror the plane.
    return KvGeMatrix3d().setCoordSystem(KvGePoint3d::kOrigin, xAxis, zAxis.crossProduct(xAxis), zAxis);
}

KvGeMatrix3d& KvGeMatrix3d::setToRotation(double angle, const KvGeVector3d& axis, const KvGePoint3d& center)
{
    return *this = rotation(angle, axis, center);
}

KvGeMatrix3d& KvGeMatrix3d::setToAlignCoordSys(const KvGePoint3d& fromOrigin, const KvGeVector3d& fromX,
                                               const KvGeVector3d& fromY, const KvGeVector3d& fromZ,
                                               const KvGePoint3d& toOrigin, const KvGeVector3d& toX,
                                               const KvGeVector3d& toY, const KvGeVector3d& toZ)
{
    const KvGeMatrix3d from = KvGeMatrix3d().setCoordSystem(fromOrigin, fromX, fromY, fromZ);
    // Goes from the source frame to the world's and on to the target. A singular source frame
    // inverts to the identity, which leaves the target frame alone.
    return setCoordSystem(toOrigin, toX, toY, toZ).postMultBy(from.inverse());
}

KvGeMatrix3d& KvGeMatrix3d::setCoordSystem(const KvGePoint3d& origin, const KvGeVector3d& xAxis,
                                           const KvGeVector3d& yAxis, const KvGeVector3d& zAxis)
{
    // Resets the bottom row to 0, 0, 0, 1, since the setters below write the upper three rows.
    setToIdentity();
    setColumn(0, xAxis);
    setColumn(1, yAxis);
    setColumn(2, zAxis);
    return setTranslation(origin.asVector());
}

void KvGeMatrix3d::getCoordSystem(KvGePoint3d& origin, KvGeVector3d& xAxis, KvGeVector3d& yAxis,
                                  KvGeVector3d& zAxis) const
{
    origin = KvGePoint3d::kOrigin + translation();
    xAxis = column(0);
    yAxis = column(1);
    zAxis = column(2);
}

KvGeMatrix3d& KvGeMatrix3d::setTranslation(const KvGeVector3d& shift)
{
    setColumn(kOriginColumn, shift);
    return *this;
}

KvGeVector3d KvGeMatrix3d::translation() const
{
    return column(kOriginColumn);
}

KvGeMatrix3d KvGeMatrix3d::operator*(const KvGeMatrix3d& right) const
{
    KvGeMatrix3d product;
    for (int axis = 0; axis < kAxisCount; ++axis)
        product.setColumn(axis, *this * right.column(axis));
    // The right matrix acts first, so its shift passes through this one's axes before this one's
    // own shift is added.
    return product.setTranslation(*this * right.translation() + translation());
}

KvGeVector3d KvGeMatrix3d::operator*(const KvGeVector3d& vector) const
{
    return column(0) * vector.x + column(1) * vector.y + column(2) * vector.z;
}

KvGePoint3d KvGeMatrix3d::operator*(const KvGePoint3d& point) const
{
    return KvGePoint3d() + (*this * point.asVector() + translation());
}

double KvGeMatrix3d::det() const
{
    // The signed volume spanned by the three axes, which is negative when they are left-handed.
    return column(0).dotProduct(column(1).crossProduct(column(2)));
}

bool KvGeMatrix3d::isSingular(const KvGeTol& tol) const
{
    // Comparing with the volume of a box of the same edge lengths takes size out of the test. An
    // even scaling by 0.001 has a determinant of 1e-9, but this volume is 1e-9 too, so it isn't
    // singular. An axis of zero length makes both zero and counts as singular.
    const double volumeIfPerpendicular = column(0).length() * column(1).length() * column(2).length();
    return std::abs(det()) <= tol.equalVector() * volumeIfPerpendicular;
}

bool KvGeMatrix3d::isUniScaledOrtho(const KvGeTol& tol) const
{
    const double longest = scale();
    for (int axis = 0; axis < kAxisCount; ++axis) {
        // Over the three rounds each axis is tested once for length and each pair once for a right
        // angle. Lengths of 2, 2 and 1 fail, as 1 / 2 isn't a unit length. Handedness isn't looked
        // at, so a mirroring passes.
        const KvGeVector3d next = column((axis + 1) % kAxisCount);
        if (!next.isPerpendicularTo(column(axis), tol) || !(next / longest).isUnitLength(tol))
            return false;
    }
    return true;
}

double KvGeMatrix3d::scale() const
{
    return std::max({column(0).length(), column(1).length(), column(2).length()});
}

KvGeMatrix3d KvGeMatrix3d::inverse() const
{
    KvGeMatrix3d result;
    if (isSingular())
        return result;

    const double determinant = det();
    for (int row = 0; row < kAxisCount; ++row) {
        // Each row of the inverse is the cross product of the two other columns over the
        // determinant. Row 0 is thus perpendicular to columns 1 and 2, and its product with column
        // 0 is 1. The cyclic order keeps the signs right.
        const KvGeVector3d cofactors =
            column((row + 1) % kAxisCount).crossProduct(column((row + 2) % kAxisCount));
        for (int axis = 0; axis < kAxisCount; ++axis)
            result(row, axis) = cofactors[axis] / determinant;
    }
    // Must follow the loop, as it sends the old shift through the finished inverse axes.
    return result.setTranslation(-(result * translation()));
}

bool KvGeMatrix3d::isEqualTo(const KvGeMatrix3d& other, const KvGeTol& tol) const
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        if (!column(axis).isEqualTo(other.column(axis), tol))
            return false;
    }
    // Axes are compared by the vector tolerance, the shift as a distance by the point tolerance.
    // Equality within a tolerance doesn't carry over: a may equal b and b equal c while a differs
    // from c.
    return (translation() - other.translation()).length() <= tol.equalPoint();
}

void KvGeMatrix3d::setColumn(int index, const KvGeVector3d& values)
{
    for (int row = 0; row < kAxisCount; ++row)
        entry[row][index] = values[row];
}
