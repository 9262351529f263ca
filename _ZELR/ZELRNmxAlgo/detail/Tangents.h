#pragma once

#include "KvGeLines.h"

#include <optional>

/// Seen along a direction.
enum class Side
{
    Right = -1,
    Left = 1,
};

struct Circle
{
    KvGePoint2d center;
    double radius;
};

/// The line that passes each circle on the given side of the way from the first centre to the second;
/// nothing when the circles lie too close for one. Where both sides are the same, it runs from the
/// larger circle to the smaller.
std::optional<KvGeLine2d> TangentLine(const Circle& first, const Circle& second, Side firstSide,
                                      Side secondSide);
