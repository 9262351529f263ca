/*
 * Builds affine maps of the plane from two axis columns and a shift column. Rotations and scalings
 * go through Similarity, frames and products through setCoordSystem, and setColumn writes the
 * entries. Vectors take the axis columns alone while points also take the shift, a difference that
 * products and the inverse rely on.
 */
#include "KvGeMatrix2d.h"

namespace {

/// The turn and scaling that leaves `center` in place and carries the X axis onto `xAxis`.
KvGeMatrix2d Similarity(const KvGePoint2d& center, const KvGeVector2d& xAxis)
{
    KvGeMatrix2d matrix;
    matrix.setCoordSystem(KvGePoint2d::kOrigin, xAxis, xAxis.perpVector());
    // The matrix has no shift yet, so this adds what the centre moved by. Scaling by 2 about (3,
    // 0) takes the centre to (6, 0), which gives a shift of (-3, 0).
    return matrix.setTranslation(center - matrix * center);
}

} // namespace

constinit const KvGeMatrix2d KvGeMatrix2d::kIdentity{};

KvGeMatrix2d KvGeMatrix2d::translation(const KvGeVector2d& shift)
{
    return KvGeMatrix2d().setTranslation(shift);
}

KvGeMatrix2d KvGeMatrix2d::rotation(double angle, const KvGePoint2d& center)
{
    return Similarity(center, {std::cos(angle), std::sin(angle)});
}

KvGeMatrix2d KvGeMatrix2d::scaling(double factor, const KvGePoint2d& center)
{
    return Similarity(center, {factor, 0.0});
}

KvGeMatrix2d& KvGeMatrix2d::setToRotation(double angle, const KvGePoint2d& center)
{
    return *this = rotation(angle, center);
}

KvGeMatrix2d& KvGeMatrix2d::setToScaling(double factor, const KvGePoint2d& center)
{
    return *this = scaling(factor, center);
}

KvGeMatrix2d& KvGeMatrix2d::setToAlignCoordSys(const KvGePoint2d& fromOrigin, const KvGeVector2d& fromX,
                                               const KvGeVector2d& fromY, const KvGePoint2d& toOrigin,
                                               const KvGeVector2d& toX, const KvGeVector2d& toY)
{
    const KvGeMatrix2d from = KvGeMatrix2d().setCoordSystem(fromOrigin, fromX, fromY);
    // The inverse acts first and takes the source frame to the world's, then the target frame is
    // laid on. If the source axes are singular, the inverse is the identity and the result is the
    // target frame alone.
    return setCoordSystem(toOrigin, toX, toY).postMultBy(from.inverse());
}

KvGeMatrix2d& KvGeMatrix2d::setCoordSystem(const KvGePoint2d& origin, const KvGeVector2d& xAxis,
                                           const KvGeVector2d& yAxis)
{
    // Restores the bottom row, which setColumn doesn't write.
    setToIdentity();
    setColumn(0, xAxis);
    setColumn(1, yAxis);
    return setTranslation(origin.asVector());
}

KvGeMatrix2d& KvGeMatrix2d::setTranslation(const KvGeVector2d& shift)
{
    setColumn(2, shift);
    return *this;
}

KvGeMatrix2d KvGeMatrix2d::operator*(const KvGeMatrix2d& right) const
{
    const KvGePoint2d origin = *this * (right * KvGePoint2d::kOrigin);
    return KvGeMatrix2d().setCoordSystem(origin, *this * right.column(0), *this * right.column(1));
}

KvGeVector2d KvGeMatrix2d::operator*(const KvGeVector2d& vector) const
{
    return column(0) * vector.x + column(1) * vector.y;
}

KvGePoint2d KvGeMatrix2d::operator*(const KvGePoint2d& point) const
{
    return KvGePoint2d() + (*this * point.asVector() + translation());
}

KvGeMatrix2d KvGeMatrix2d::inverse() const
{
    KvGeMatrix2d result;
    const double determinant = det();
    // Measured against the axis lengths, this tests the sine of the angle between the axes, so a
    // small even scaling can still be inverted. An axis of zero length gives 0 <= 0 and returns
    // before the division.
    if (std::abs(determinant) <= KvGeContext::gTol.equalVector() * column(0).length() * column(1).length())
        return result;

    result.setColumn(0, KvGeVector2d(entry[1][1], -entry[1][0]) / determinant);
    result.setColumn(1, KvGeVector2d(-entry[0][1], entry[0][0]) / determinant);
    // Undoes the shift after the axes: from p' = A p + t follows p = A⁻¹ p' - A⁻¹ t. The shift is
    // multiplied as a vector, so it needs the two columns set above and nothing else.
    return result.setTranslation(-(result * translation()));
}

void KvGeMatrix2d::setColumn(int index, const KvGeVector2d& values)
{
    entry[0][index] = values.x;
    entry[1][index] = values.y;
}
