/*
 * Transforms and rotates a point in place; the rotation acts on the offset from `center`, which is
 * then added back.
 */
#include "KvGePoint3d.h"

#include "KvGeMatrix3d.h"

constinit const KvGePoint3d KvGePoint3d::kOrigin;

KvGePoint3d& KvGePoint3d::transformBy(const KvGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}

KvGePoint3d& KvGePoint3d::rotateBy(double angle, const KvGeVector3d& axis, const KvGePoint3d& center)
{
    return *this = center + (*this - center).rotateBy(angle, axis);
}
