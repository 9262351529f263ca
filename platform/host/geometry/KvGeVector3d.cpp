/*
 * Normalises, projects, measures and rotates vectors in space. The direction tests build on
 * `normal`, so their tolerance applies to unit vectors and not to the original lengths, and a
 * vector that `normal` reduces to zero fails them.
 */
#include "KvGeVector3d.h"

#include "KvGeAngles.h"
#include "KvGeMatrix3d.h"

constinit const KvGeVector3d KvGeVector3d::kIdentity;
constinit const KvGeVector3d KvGeVector3d::kXAxis(1.0, 0.0, 0.0);
constinit const KvGeVector3d KvGeVector3d::kYAxis(0.0, 1.0, 0.0);
constinit const KvGeVector3d KvGeVector3d::kZAxis(0.0, 0.0, 1.0);

KvGeVector3d KvGeVector3d::normal(const KvGeTol& tol) const
{
    const double size = length();
    // Returning zero here avoids a division by zero and lets callers detect a missing direction.
    return size <= tol.equalVector() ? kIdentity : *this / size;
}

KvGeVector3d KvGeVector3d::perpVector() const
{
    // Near the Z axis the cross product with Z would almost vanish, so Y takes over: the unit
    // vector (0.01, 0, 0.99995) gives about (0.99995, 0, -0.01). A zero vector still gives zero.
    constexpr double kNearlyVertical = 1.0 / 64.0;
    const KvGeVector3d unit = normal();
    const bool isVertical = std::abs(unit.x) < kNearlyVertical && std::abs(unit.y) < kNearlyVertical;
    return (isVertical ? kYAxis : kZAxis).crossProduct(unit).normal();
}

KvGeVector3d KvGeVector3d::orthoProject(const KvGeVector3d& planeNormal) const
{
    const KvGeVector3d unit = planeNormal.normal();
    // A zero plane normal removes nothing, so the vector comes back unchanged.
    return *this - unit * dotProduct(unit);
}

double KvGeVector3d::angleTo(const KvGeVector3d& other) const
{
    const double sine = crossProduct(other).length();
    const double cosine = dotProduct(other);
    // The sine is a length and so not negative, which keeps the result in [0, π]. The test for two
    // zeros matters because atan2(0, -0.0) would be π.
    return sine == 0.0 && cosine == 0.0 ? 0.0 : std::atan2(sine, cosine);
}

double KvGeVector3d::angleTo(const KvGeVector3d& other, const KvGeVector3d& reference) const
{
    const double angle = angleTo(other);
    const bool isClockwise = crossProduct(other).dotProduct(reference) < 0.0;
    // Nearly equal directions can have a cross product whose sign is mere rounding; without the
    // second test a tiny angle could become almost 2π. From X to -Y about Z, π/2 turns into 3π/2.
    return isClockwise && !isCodirectionalTo(other) ? KvGe::normalizedAngle(-angle) : angle;
}

double KvGeVector3d::signedAngleTo(const KvGeVector3d& other, const KvGeVector3d& axis) const
{
    // The first argument grows with the length of `axis` but the second does not, hence the need
    // for a unit axis.
    return std::atan2(crossProduct(other).dotProduct(axis), orthoProject(axis).dotProduct(other));
}

KvGeVector3d& KvGeVector3d::rotateBy(double angle, const KvGeVector3d& axis)
{
    const KvGeVector3d unit = axis.normal();
    if (unit.isZeroLength())
        return *this;

    // Only the part across the axis turns; the part along it is kept, so the length is preserved.
    const KvGeVector3d along = unit * dotProduct(unit);
    const KvGeVector3d across = *this - along;
    return *this = along + across * std::cos(angle) + unit.crossProduct(across) * std::sin(angle);
}

KvGeVector3d& KvGeVector3d::transformBy(const KvGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}

bool KvGeVector3d::isUnitLength(const KvGeTol& tol) const
{
    return std::abs(length() - 1.0) <= tol.equalVector();
}

bool KvGeVector3d::isEqualTo(const KvGeVector3d& other, const KvGeTol& tol) const
{
    return (*this - other).isZeroLength(tol);
}

bool KvGeVector3d::isParallelTo(const KvGeVector3d& other, const KvGeTol& tol) const
{
    return isCodirectionalTo(other, tol) || isCodirectionalTo(-other, tol);
}

bool KvGeVector3d::isCodirectionalTo(const KvGeVector3d& other, const KvGeTol& tol) const
{
    // Two zero vectors have equal normals, so the length tests must rule them out.
    return !isZeroLength(tol) && !other.isZeroLength(tol) && normal(tol).isEqualTo(other.normal(tol), tol);
}

bool KvGeVector3d::isPerpendicularTo(const KvGeVector3d& other, const KvGeTol& tol) const
{
    // A zero vector has a zero dot product with everything and would otherwise pass as
    // perpendicular.
    if (isZeroLength(tol) || other.isZeroLength(tol))
        return false;
    return std::abs(normal(tol).dotProduct(other.normal(tol))) <= tol.equalVector();
}
