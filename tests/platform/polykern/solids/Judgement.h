#pragma once

// Whether a solid is what geometry says it must be.

#include "Polykern.h"

#include <string>

namespace SolidsCheck {

/// What a result must be. A count below zero is not checked.
struct Expected
{
    /// 0 is the empty body.
    double volume = 0.0;
    int faceCount = -1;
    int genus = -1;
    int shellCount = -1;
};

/// The relative error up to which a volume is right.
inline constexpr double kVolumeTolerance = 1e-6;

/// Empty when `body` is closed, valid and of the expected volume, face count, shells and genus (through
/// its Euler characteristic); otherwise what is wrong with it.
std::string Judge(const Polykern::Body& body, const Expected& expected);

/// The groups of faces that hang together through their half-edges' partners.
int ShellCount(const Polykern::Body& body);

} // namespace SolidsCheck
