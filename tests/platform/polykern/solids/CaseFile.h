#pragma once

// Cases of booleans written as text: the operands, the operations and what the result must be.
//
// Lines that start with # are comments; everything else is tokens apart by blanks:
//   case NAME PLACEMENT OPERATIONS OPERANDS VOLUME FACES GENUS SHELLS
// followed by OPERANDS lines, each
//   prism N  VX VY VZ  X1 Y1 Z1 ... XN YN ZN
// a simple planar polygon, counter-clockwise seen from the tip of V, swept along V. OPERATIONS is one of
// + - * for all, or one for each operand after the first; they fold from the left. FACES, GENUS and SHELLS
// below zero are not checked, and SHELLS -2 leaves the genus unchecked too.

#include "Judgement.h"

#include <istream>
#include <string>
#include <vector>

namespace SolidsCheck {

struct Prism
{
    std::vector<Polykern::Point3d> base;
    Polykern::Vector3d vector;
};

struct Case
{
    std::string name;
    int placement = 0;
    std::string operations;
    std::vector<Prism> operands;
    Expected expected;
};

/// The cases of `text`. Throws std::runtime_error, naming the line, where it is not as above.
std::vector<Case> ReadCases(std::istream& text);

/// Builds the operands and folds the operations; what `Judge` says of the result, or why it could not be
/// made.
std::string Run(const Case& boolean);

} // namespace SolidsCheck
