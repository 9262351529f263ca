#pragma once

// The operators of PDL. An operand without a value gives no value, except in a comparison, which gives 0.

#include "ZELTPDLValue.h"
#include "pdl/detail/tokens/ZELTPDLToken.h"

namespace ZeltPdl {

/// `symbol` is one of + - * / %. A string on the left takes only "+", which appends to it.
ZELTPDLValue Calculate(const ZELTPDLValue& left, wchar_t symbol, const ZELTPDLValue& right);

/// Only a number has a negative.
ZELTPDLValue Negate(const ZELTPDLValue& operand);

/// A comparison, which gives 1 or 0, or a shift of a number's bits or a string's characters.
ZELTPDLValue Relate(const ZELTPDLValue& left, ZELTPDLToken::Relation relation, const ZELTPDLValue& right);

} // namespace ZeltPdl
