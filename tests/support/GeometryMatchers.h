#pragma once

// Comparison of host points and vectors: EXPECT_THAT(arc.center(), IsAt(1, 2, 0)).

#include "KvGe.h"

#include <gmock/gmock.h>

#include <ostream>

inline constexpr double kCoordinateTolerance = 1e-8;

inline void PrintTo(const KvGeVector2d& vector, std::ostream* out)
{
    *out << '(' << vector.x << ", " << vector.y << ')';
}

inline void PrintTo(const KvGeVector3d& vector, std::ostream* out)
{
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

inline void PrintTo(const KvGePoint2d& point, std::ostream* out)
{
    PrintTo(point.asVector(), out);
}

inline void PrintTo(const KvGePoint3d& point, std::ostream* out)
{
    PrintTo(point.asVector(), out);
}

/// A 2D point or vector with these coordinates.
MATCHER_P2(IsAt, x, y, "")
{
    return std::hypot(arg.x - x, arg.y - y) <= kCoordinateTolerance;
}

/// A 3D point or vector with these coordinates.
MATCHER_P3(IsAt, x, y, z, "")
{
    return std::hypot(arg.x - x, arg.y - y, arg.z - z) <= kCoordinateTolerance;
}

/// A point or vector equal to `expected` but for rounding.
MATCHER_P(IsAt, expected, "")
{
    return (arg - expected).length() <= kCoordinateTolerance;
}

inline void PrintTo(const KvDbExtents& extents, std::ostream* out)
{
    PrintTo(extents.minPoint(), out);
    *out << " to ";
    PrintTo(extents.maxPoint(), out);
}

/// Extents with these corners.
inline auto Spans(const KvGePoint3d& lowest, const KvGePoint3d& highest)
{
    return testing::AllOf(testing::Property(&KvDbExtents::minPoint, IsAt(lowest)),
                          testing::Property(&KvDbExtents::maxPoint, IsAt(highest)));
}
