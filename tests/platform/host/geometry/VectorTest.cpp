/*
 * Checks the arithmetic under the geometry: directions and angles of vectors, matrices built from
 * rotations, scalings, mirrors and frames, and the growth of extents. The expected values are
 * small enough to work out by hand. Many cases pick inputs without a natural answer, such as zero
 * vectors, tiny angles and unset boxes, to pin down which answer callers get.
 */
#include "support/GeometryMatchers.h"

using KvGe::kHalfPi;
using KvGe::kPi;

TEST(Vector, PerpendicularTurnsLeftInTheXyPlane)
{
    // In the plane the length of 5 is kept; in space the result is a unit vector.
    EXPECT_THAT(KvGeVector2d(3, 4).perpVector(), IsAt(-4, 3));
    EXPECT_THAT(KvGeVector3d(3, 4, 0).perpVector(), IsAt(-0.8, 0.6, 0));
    // A vector along z has no left in the xy plane, so x stands in, with its sign following z.
    EXPECT_THAT(KvGeVector3d(0, 0, 5).perpVector(), IsAt(1, 0, 0));
    EXPECT_THAT(KvGeVector3d(0, 0, -5).perpVector(), IsAt(-1, 0, 0));
}

TEST(Vector, AngleIsAHalfTurnAtMostUnlessAReferenceGivesItASense)
{
    const struct
    {
        KvGeVector3d to;
        double angle;
        // The angle counted anticlockwise as seen from +z, so (0, -2, 0) is three quarter turns on
        // instead of one back.
        double aboutZ;
    } cases[] = {
        {{2, 0, 0}, 0, 0},          {{0, 2, 0}, kHalfPi, kHalfPi},
        {{-2, 0, 0}, kPi, kPi},     {{0, -2, 0}, kHalfPi, 3 * kHalfPi},
        {{1, 1e-9, 0}, 1e-9, 1e-9}, {{1, -1e-17, 0}, 0, 0},
        {{0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        // The tolerance is tight enough to tell 1e-9 from 0, which an arc cosine could not, as the
        // cosine of 1e-9 rounds to 1. The case of -1e-17 must give 0 about z, not a full turn.
        EXPECT_NEAR(KvGeVector3d::kXAxis.angleTo(c.to), c.angle, 1e-14);
        EXPECT_NEAR(KvGeVector3d::kXAxis.angleTo(c.to, KvGeVector3d::kZAxis), c.aboutZ, 1e-14);
    }
}

TEST(Vector, ZeroStaysZeroAndHasNoDirection)
{
    const KvGeVector3d zero;
    // Dividing by the zero length would give NaN instead.
    EXPECT_THAT(zero.normal(), IsAt(0, 0, 0));
    EXPECT_THAT(zero.perpVector(), IsAt(0, 0, 0));
    EXPECT_THAT(KvGeVector2d().normal(), IsAt(0, 0));
    EXPECT_FALSE(zero.isParallelTo(zero));
    EXPECT_FALSE(KvGeVector3d::kXAxis.isParallelTo(zero));
    EXPECT_FALSE(KvGeVector3d::kXAxis.isPerpendicularTo(zero));
}

TEST(Vector, DirectionsCompareWithinTheToleranceWhateverTheLength)
{
    const KvGeVector2d along(1e6, 0);
    // Parallel takes opposite directions too; codirectional does not. Lengths of 1e6 and 1e-3 must
    // not sway either, so the tolerance applies to unit directions.
    EXPECT_TRUE(along.isParallelTo({-1e-3, 0}));
    EXPECT_FALSE(along.isCodirectionalTo({-1e-3, 0}));
    EXPECT_FALSE(along.isParallelTo({1, 1e-8}));

    KvGeTol loose;
    loose.setEqualVector(1e-6);
    EXPECT_TRUE(along.isParallelTo({1, 1e-8}, loose));
}

TEST(Matrix, TransformationsLeaveTheirCentreOrPlaneInPlace)
{
    const KvGePoint3d point(2, 1, 3);
    // The axis is given with length 7, which must not scale anything. From the centre (1, 1) the
    // point is 1 along x, and a quarter turn makes that 1 along y.
    EXPECT_THAT(KvGeMatrix3d::rotation(kHalfPi, {0, 0, 7}, {1, 1, 0}) * point, IsAt(1, 2, 3));
    EXPECT_THAT(KvGeMatrix3d::scaling(2, {1, 1, 1}) * point, IsAt(3, 1, 5));
    EXPECT_THAT(KvGeMatrix3d::mirroring(KvGePlane({5, 0, 0}, KvGeVector3d::kXAxis)) * point, IsAt(8, 1, 3));
    EXPECT_THAT(KvGeMatrix2d::rotation(kHalfPi, {1, 1}) * KvGePoint2d(2, 1), IsAt(1, 2));
    EXPECT_THAT(KvGeMatrix2d::scaling(3, {1, 1}) * KvGePoint2d(2, 1), IsAt(4, 1));
}

TEST(Matrix, TheRightFactorActsFirstAndVectorsAreNotMoved)
{
    KvGeMatrix3d matrix = KvGeMatrix3d::rotation(kHalfPi, KvGeVector3d::kZAxis);
    // Puts the translation on the left, so it acts after the rotation: (1, 0, 0) turns to (0, 1,
    // 0) and then moves to (10, 1, 0). The other order would give (0, 11, 0).
    matrix.preMultBy(KvGeMatrix3d::translation({10, 0, 0}));
    EXPECT_THAT(matrix * KvGePoint3d(1, 0, 0), IsAt(10, 1, 0));
    EXPECT_THAT(matrix * KvGeVector3d(1, 0, 0), IsAt(0, 1, 0));
    EXPECT_THAT(KvGeMatrix2d::rotation(kHalfPi).setTranslation({10, 0}) * KvGePoint2d(1, 0), IsAt(10, 1));
}

TEST(Matrix, AlignsLeftHandedAndScaledFrames)
{
    KvGeMatrix3d matrix;
    // Measures a point in the source frame and rebuilds it in the target one. (4, 6, 8) is (3, 4,
    // 5) from the source origin: 4 / 2 = 2 steps of the first axis, 3 of the second and 5 of the
    // third, giving (12, 3, 5).
    matrix.setToAlignCoordSys({1, 2, 3}, {0, 2, 0}, {1, 0, 0}, {0, 0, 1}, {10, 0, 0}, KvGeVector3d::kXAxis,
                              KvGeVector3d::kYAxis, KvGeVector3d::kZAxis);
    EXPECT_THAT(matrix * KvGePoint3d(4, 6, 8), IsAt(12, 3, 5));
    // The source axes have determinant -2: swapped, hence the sign, and one of length 2. The
    // matrix undoes that.
    EXPECT_NEAR(matrix.det(), -0.5, 1e-12);
    EXPECT_EQ(matrix * matrix.inverse(), KvGeMatrix3d::kIdentity);
    EXPECT_FALSE(matrix.isUniScaledOrtho());

    KvGeMatrix2d planar;
    planar.setToAlignCoordSys({1, 2}, {0, 2}, {1, 0}, {10, 0}, KvGeVector2d::kXAxis, KvGeVector2d::kYAxis);
    EXPECT_THAT(planar * KvGePoint2d(4, 6), IsAt(12, 3));
}

TEST(Extents, UnsetOnesAddNothingAndStayUnset)
{
    KvDbExtents unset;
    unset.addExt(KvDbExtents());
    EXPECT_FALSE(unset.isSet());

    KvDbExtents extents;
    extents.addPoint({1, 2, 3});
    // An unset box must not drag in its placeholder corners.
    extents.addExt(unset);
    extents.addExt({{0, 2, 3}, {1, 5, 4}});
    EXPECT_THAT(extents.minPoint(), IsAt(0, 2, 3));
    EXPECT_THAT(extents.maxPoint(), IsAt(1, 5, 4));
}
