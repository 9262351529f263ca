#pragma once

#include "KvGePoint3d.h"

class KvGePlane;

namespace KvGe {
struct Space3d;
template <class Space>
class Line;
} // namespace KvGe

/// An affine transformation of space, at first the identity. In `a * b`, `b` acts first.
class KVGE_EXPORT KvGeMatrix3d
{
public:
    static const KvGeMatrix3d kIdentity;

    static KvGeMatrix3d translation(const KvGeVector3d& shift);
    static KvGeMatrix3d rotation(double angle, const KvGeVector3d& axis,
                                 const KvGePoint3d& center = KvGePoint3d::kOrigin);
    static KvGeMatrix3d scaling(double factor, const KvGePoint3d& center = KvGePoint3d::kOrigin);
    static KvGeMatrix3d mirroring(const KvGePlane& plane);
    /// Mirroring in a line of space is a half turn about it.
    static KvGeMatrix3d mirroring(const KvGe::Line<KvGe::Space3d>& line);
    /// Takes the coordinates of the plane through the origin with the given normal to the world's. That
    /// plane's x axis is the normal's `perpVector`.
    static KvGeMatrix3d planeToWorld(const KvGeVector3d& normal);

    KvGeMatrix3d& setToIdentity() { return *this = kIdentity; }
    KvGeMatrix3d& setToRotation(double angle, const KvGeVector3d& axis,
                                const KvGePoint3d& center = KvGePoint3d::kOrigin);
    /// Carries one frame onto another. Either may be left-handed, skew or scaled.
    KvGeMatrix3d& setToAlignCoordSys(const KvGePoint3d& fromOrigin, const KvGeVector3d& fromX,
                                     const KvGeVector3d& fromY, const KvGeVector3d& fromZ,
                                     const KvGePoint3d& toOrigin, const KvGeVector3d& toX,
                                     const KvGeVector3d& toY, const KvGeVector3d& toZ);

    /// Carries the world frame onto the given one.
    KvGeMatrix3d& setCoordSystem(const KvGePoint3d& origin, const KvGeVector3d& xAxis,
                                 const KvGeVector3d& yAxis, const KvGeVector3d& zAxis);
    void getCoordSystem(KvGePoint3d& origin, KvGeVector3d& xAxis, KvGeVector3d& yAxis,
                        KvGeVector3d& zAxis) const;
    /// Replaces the translation and keeps the rest.
    KvGeMatrix3d& setTranslation(const KvGeVector3d& shift);
    KvGeVector3d translation() const;

    KvGeMatrix3d operator*(const KvGeMatrix3d& right) const;
    KvGeVector3d operator*(const KvGeVector3d& vector) const;
    KvGePoint3d operator*(const KvGePoint3d& point) const;
    KvGeMatrix3d& preMultBy(const KvGeMatrix3d& left) { return *this = left * *this; }
    KvGeMatrix3d& postMultBy(const KvGeMatrix3d& right) { return *this = *this * right; }

    /// Negative for a transformation that mirrors.
    double det() const;
    bool isSingular(const KvGeTol& tol = KvGeContext::gTol) const;
    /// True when angles are kept: the axes stay perpendicular and equally long.
    bool isUniScaledOrtho(const KvGeTol& tol = KvGeContext::gTol) const;
    /// The length of the longest transformed axis.
    double scale() const;
    /// The identity for a singular matrix.
    KvGeMatrix3d inverse() const;

    bool isEqualTo(const KvGeMatrix3d& other, const KvGeTol& tol = KvGeContext::gTol) const;
    bool operator==(const KvGeMatrix3d& other) const { return isEqualTo(other); }

    double operator()(int row, int column) const { return entry[row][column]; }
    double& operator()(int row, int column) { return entry[row][column]; }

    /// By row, then column. The columns are the three axes and the origin.
    double entry[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

private:
    KvGeVector3d column(int index) const { return {entry[0][index], entry[1][index], entry[2][index]}; }
    void setColumn(int index, const KvGeVector3d& values);
};
