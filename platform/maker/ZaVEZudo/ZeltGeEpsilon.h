#pragma once

#include "KvGeTol.h"
#include "ZaVEZudo_export.h"

namespace ZeltGe {

/// The kernel's tolerances. Lengths are in drawing units and sized for a drawing in millimetres.
class Epsilon
{
public:
    /// The noise of arithmetic.
    constexpr double Math() const { return 1e-9; }
    /// For directions and other numbers without a unit.
    constexpr double General() const { return 1e-6; }
    /// Points nearer than this are one point.
    constexpr double Length() const { return 1e-5; }
    /// The same for points that come out of a chain of computations.
    constexpr double LengthMM() const { return 1e-3; }
    /// The least length that matters to an engineer.
    constexpr double LengthEngMM() const { return 0.1; }

    /// `Length` for points and `General` for vectors.
    KvGeTol GetTol() const
    {
        KvGeTol tol;
        tol.setEqualPoint(Length());
        tol.setEqualVector(General());
        return tol;
    }
};

inline constexpr Epsilon g_eps;

} // namespace ZeltGe
