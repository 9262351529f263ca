/*
 * Checks a table that files points under an index and finds them again by the exact bits of their
 * coordinates. One test fills it to the count it was built for, one uses nearly equal points, and
 * one searches it empty.
 */
#include "detail/PointsByBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Polykern {
namespace {

/// The points of a grid of round coordinates, whose bits differ only at the top, ten to a row.
Point3d gridPoint(int index)
{
    const int row = index / 10;
    return {1000.0 * (index % 10), 1000.0 * row, 200.0};
}

TEST(PointsByBits, FindsEveryPointOfAGridAndNoOther)
{
    // Enough points of round coordinates that searches run past others.
    constexpr int kCount = 1024;
    PointsByBits table(kCount);
    for (int index = 0; index < kCount; ++index)
        ASSERT_TRUE(table.file(gridPoint(index), index));
    for (int index = 0; index < kCount; ++index)
        EXPECT_EQ(table.find(gridPoint(index)), index);
    // The first two share coordinates with filed points; the third, (4000, 102000, 200), is the
    // next place in the last, partly filled row.
    for (const Point3d& other : {Point3d(500.0, 0.0, 200.0), Point3d(0.0, 0.0, 0.0), gridPoint(kCount)})
        EXPECT_EQ(table.find(other), PointsByBits::kNone);
}

TEST(PointsByBits, TellsPointsApartByTheirBitsAndRefusesAPointFiledTwice)
{
    PointsByBits table(4);
    const double justAbove = std::nextafter(1.0, 2.0);
    ASSERT_TRUE(table.file(Point3d(0.0, 1.0, 2.0), 0));
    // Negative zero equals zero under ==, but its sign bit differs, so it files as a new point.
    EXPECT_TRUE(table.file(Point3d(-0.0, 1.0, 2.0), 1));
    EXPECT_TRUE(table.file(Point3d(0.0, justAbove, 2.0), 2));
    EXPECT_FALSE(table.file(Point3d(0.0, 1.0, 2.0), 3));

    // The refused filing must leave the first index, 0, not 3.
    EXPECT_EQ(table.find(Point3d(0.0, 1.0, 2.0)), 0);
    EXPECT_EQ(table.find(Point3d(-0.0, 1.0, 2.0)), 1);
    EXPECT_EQ(table.find(Point3d(0.0, justAbove, 2.0)), 2);
    EXPECT_EQ(table.find(Point3d(0.0, 1.0, -2.0)), PointsByBits::kNone);
}

TEST(PointsByBits, AnEmptyTableFindsNothing)
{
    const PointsByBits table(0);
    EXPECT_EQ(table.find(Point3d()), PointsByBits::kNone);
    // NaN is unequal even to itself, so a search comparing values could never match it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(table.find(Point3d(nan, nan, nan)), PointsByBits::kNone);
}

} // namespace
} // namespace Polykern
