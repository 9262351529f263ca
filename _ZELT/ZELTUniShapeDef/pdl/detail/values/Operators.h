#pragma once

// The operators of PDL. Each leaves its result in its first operand. An operand without a value gives no
// value, except in a comparison, which gives 0.

#include "ZELTPDLValue.h"
#include "pdl/detail/tokens/ZELTPDLToken.h"

namespace ZeltPdl {

/// `symbol` is one of + - * / %. A string on the left takes only "+", which appends to it.
void Calculate(ZELTPDLValue& left, wchar_t symbol, const ZELTPDLValue& right);

/// Only a number has a negative.
void Negate(ZELTPDLValue& operand);

/// A comparison, which gives 1 or 0, or a shift of a number's bits or a string's characters.
void Relate(ZELTPDLValue& left, ZELTPDLToken::Relation relation, const ZELTPDLValue& right);

} // namespace ZeltPdl
