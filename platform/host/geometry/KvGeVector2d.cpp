/*
 * Lifts plane vectors to space for normalising, unsigned angles and parallelism, so that both
 * dimensions share one treatment of zero length and tolerance. Signed angles and rotation stay in
 * the plane, where a cross product is a single signed number.
 */
#include "KvGeVector2d.h"

#include "KvGeConversions.h"
#include "KvGeMatrix2d.h"

using KvGe::to3d;

constinit const KvGeVector2d KvGeVector2d::kIdentity;
constinit const KvGeVector2d KvGeVector2d::kXAxis(1.0, 0.0);
constinit const KvGeVector2d KvGeVector2d::kYAxis(0.0, 1.0);

KvGeVector2d KvGeVector2d::normal(const KvGeTol& tol) const
{
    return KvGe::to2d(to3d(*this).normal(tol));
}

double KvGeVector2d::angleTo(const KvGeVector2d& other) const
{
    return to3d(*this).angleTo(to3d(other));
}

double KvGeVector2d::signedAngleTo(const KvGeVector2d& other) const
{
    // Both arguments scale with the two lengths, so neither vector needs normalising: from (1, 0)
    // to (0, -2) the cross product is -2 and the dot product 0, which gives -π/2.
    return std::atan2(crossProduct(other), dotProduct(other));
}

KvGeVector2d& KvGeVector2d::rotateBy(double angle)
{
    // The whole right side is computed from the old coordinates before the assignment.
    return *this = *this * std::cos(angle) + perpVector() * std::sin(angle);
}

KvGeVector2d& KvGeVector2d::transformBy(const KvGeMatrix2d& matrix)
{
    return *this = matrix * *this;
}

bool KvGeVector2d::isEqualTo(const KvGeVector2d& other, const KvGeTol& tol) const
{
    return (*this - other).isZeroLength(tol);
}

bool KvGeVector2d::isParallelTo(const KvGeVector2d& other, const KvGeTol& tol) const
{
    return to3d(*this).isParallelTo(to3d(other), tol);
}

bool KvGeVector2d::isCodirectionalTo(const KvGeVector2d& other, const KvGeTol& tol) const
{
    return to3d(*this).isCodirectionalTo(to3d(other), tol);
}
