#pragma once

#include "pdl/detail/ZELTPDLText.h"

#include <cstdint>

namespace ZeltPdl {

/// The value of a number token: decimal when it has a point, else hexadecimal when it has an "x", else
/// the integer that it begins with. So "1e3" is 1.
double ValueOfLiteral(std::wstring_view literal);

/// Truncates toward zero. What has no 32-bit value gives the smallest integer.
std::int32_t Truncate(double number);

/// 15 significant digits without trailing zeros; with an exponent below 0.1 and from 1e15 on.
String TextOfNumber(double number);

} // namespace ZeltPdl
