#pragma once

#include "KvGePoint2d.h"

/// An affine transformation of the plane, at first the identity. In `a * b`, `b` acts first.
class KVGE_EXPORT KvGeMatrix2d
{
public:
    static const KvGeMatrix2d kIdentity;

    static KvGeMatrix2d translation(const KvGeVector2d& shift);
    static KvGeMatrix2d rotation(double angle, const KvGePoint2d& center = KvGePoint2d::kOrigin);
    static KvGeMatrix2d scaling(double factor, const KvGePoint2d& center = KvGePoint2d::kOrigin);

    KvGeMatrix2d& setToIdentity() { return *this = kIdentity; }
    KvGeMatrix2d& setToRotation(double angle, const KvGePoint2d& center = KvGePoint2d::kOrigin);
    KvGeMatrix2d& setToScaling(double factor, const KvGePoint2d& center = KvGePoint2d::kOrigin);
    /// Carries one frame onto another. Either may be left-handed, skew or scaled.
    KvGeMatrix2d& setToAlignCoordSys(const KvGePoint2d& fromOrigin, const KvGeVector2d& fromX,
                                     const KvGeVector2d& fromY, const KvGePoint2d& toOrigin,
                                     const KvGeVector2d& toX, const KvGeVector2d& toY);

    /// Carries the world frame onto the given one.
    KvGeMatrix2d& setCoordSystem(const KvGePoint2d& origin, const KvGeVector2d& xAxis,
                                 const KvGeVector2d& yAxis);
    /// Replaces the translation and keeps the rest.
    KvGeMatrix2d& setTranslation(const KvGeVector2d& shift);
    KvGeVector2d translation() const { return column(2); }

    KvGeMatrix2d operator*(const KvGeMatrix2d& right) const;
    KvGeVector2d operator*(const KvGeVector2d& vector) const;
    KvGePoint2d operator*(const KvGePoint2d& point) const;
    KvGeMatrix2d& postMultBy(const KvGeMatrix2d& right) { return *this = *this * right; }

    /// Negative for a transformation that mirrors.
    double det() const { return column(0).crossProduct(column(1)); }
    /// The identity for a singular matrix.
    KvGeMatrix2d inverse() const;

    double& operator()(int row, int column) { return entry[row][column]; }

    /// Exact equality.
    bool operator==(const KvGeMatrix2d&) const = default;

    /// By row, then column. The columns are the two axes and the origin.
    double entry[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

private:
    KvGeVector2d column(int index) const { return {entry[0][index], entry[1][index]}; }
    void setColumn(int index, const KvGeVector2d& values);
};
