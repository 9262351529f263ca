#pragma once

// Lengths and their units: "mm", "cm", "dm", "m", "in" and "ft".

#include "ZELTAppSet_export.h"
#include "ZELTString.h"

#include <optional>

/// Converts `value` between two length units. For an unknown unit the answer is false and `result`
/// is `value` unconverted.
ZELTAPPSET_EXPORT bool ConvertLengthValue(const ZELTString& fromUnit, const ZELTString& toUnit, double value,
                                          double& result);

namespace ZeltUnit {

/// The kind of quantity that `BaseValue2Text` writes.
inline constexpr int kLength = 1;

/// A value in base units as display text: at most six decimals, no trailing zeros and no unit.
ZELTAPPSET_EXPORT ZELTString BaseValue2Text(double value, int kind);

/// A decimal number with an optional unit ("2.5", "2.5 cm") as a length in base units.
ZELTAPPSET_EXPORT std::optional<double> Text2BaseLength(const ZELTString& text);

} // namespace ZeltUnit
