#pragma once

// The operators of PDL. Each leaves its result in its first operand. An operand without a value gives no
// value, except in a comparison, which gives 0.

#include "ZELTPDLValue.h"
#include "pdl/detail/tokens/ZELTPDLToken.h"

#include <cmath>
#include <compare>

namespace ZeltPdl {

/// `symbol` is one of + - * / %.
inline double Arithmetic(double left, wchar_t symbol, double right)
{
    switch (symbol) {
    case L'+':
        return left + right;
    case L'-':
        return left - right;
    case L'*':
        return left * right;
    case L'/':
        return left / right;
    default:
        return std::fmod(left, right);
    }
}

/// Any operands but two numbers.
void CalculateMixed(ZELTPDLValue& left, wchar_t symbol, const ZELTPDLValue& right);

/// `symbol` is one of + - * / %. A string on the left takes only "+", which appends to it.
inline void Calculate(ZELTPDLValue& left, wchar_t symbol, const ZELTPDLValue& right)
{
    if (left.isNumber() && right.isNumber())
        left.set(Arithmetic(left.toNumber(), symbol, right.toNumber()));
    else
        CalculateMixed(left, symbol, right);
}

/// Only a number has a negative.
void Negate(ZELTPDLValue& operand);

/// Whether `comparison`, which is no shift, holds for operands in `order`. "<=" and ">=" are negations,
/// and so hold for what is not a number.
inline bool Holds(ZELTPDLToken::Relation comparison, std::partial_ordering order)
{
    switch (comparison) {
    case ZELTPDLToken::kLess:
        return std::is_lt(order);
    case ZELTPDLToken::kLessOrEqual:
        return !std::is_gt(order);
    case ZELTPDLToken::kGreater:
        return std::is_gt(order);
    case ZELTPDLToken::kGreaterOrEqual:
        return !std::is_lt(order);
    case ZELTPDLToken::kEqual:
        return std::is_eq(order);
    default:
        return !std::is_eq(order);
    }
}

/// Any operands but two numbers, and the shifts.
void RelateMixed(ZELTPDLValue& left, ZELTPDLToken::Relation relation, const ZELTPDLValue& right);

/// A comparison, which gives 1 or 0, or a shift of a number's bits or a string's characters.
inline void Relate(ZELTPDLValue& left, ZELTPDLToken::Relation relation, const ZELTPDLValue& right)
{
    const bool isShift = relation == ZELTPDLToken::kShiftLeft || relation == ZELTPDLToken::kShiftRight;
    if (left.isNumber() && right.isNumber() && !isShift)
        left.set(Holds(relation, left.toNumber() <=> right.toNumber()) ? 1.0 : 0.0);
    else
        RelateMixed(left, relation, right);
}

} // namespace ZeltPdl
