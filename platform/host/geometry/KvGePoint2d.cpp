/*
 * Transforms and rotates a point in place; a rotation turns its offset from the centre, then adds
 * the centre back.
 */
#include "KvGePoint2d.h"

#include "KvGeMatrix2d.h"

constinit const KvGePoint2d KvGePoint2d::kOrigin;

KvGePoint2d& KvGePoint2d::transformBy(const KvGeMatrix2d& matrix)
{
    return *this = matrix * *this;
}

KvGePoint2d& KvGePoint2d::rotateBy(double angle, const KvGePoint2d& center)
{
    return *this = center + (*this - center).rotateBy(angle);
}
