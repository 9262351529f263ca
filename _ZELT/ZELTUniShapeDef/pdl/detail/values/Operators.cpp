#include "Operators.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <compare>

namespace ZeltPdl {
namespace {

using Token = ZELTPDLToken;

std::partial_ordering OrderOf(const ZELTPDLValue& left, const ZELTPDLValue& right)
{
    if (left.isString() && right.isString())
        return left.toText().view() <=> right.toText().view();
    return left.toNumber() <=> right.toNumber();
}

/// "<=" and ">=" are negations, and so hold for what is not a number.
bool Holds(Token::Relation comparison, std::partial_ordering order)
{
    switch (comparison) {
    case Token::kLess:
        return std::is_lt(order);
    case Token::kLessOrEqual:
        return !std::is_gt(order);
    case Token::kGreater:
        return std::is_gt(order);
    case Token::kGreaterOrEqual:
        return !std::is_lt(order);
    case Token::kEqual:
        return std::is_eq(order);
    default:
        return !std::is_eq(order);
    }
}

ZELTPDLValue ShiftBits(std::int32_t bits, bool leftward, std::int32_t count)
{
    constexpr int kWidth = 32;
    return ZELTPDLValue(leftward ? bits << count % kWidth : bits >> count % kWidth);
}

ZELTPDLValue ShiftCharacters(std::wstring_view text, bool leftward, std::size_t count)
{
    const std::size_t lost = std::min(count, text.size());
    return ZELTPDLValue(text.substr(leftward ? lost : 0, text.size() - lost));
}

ZELTPDLValue Shift(const ZELTPDLValue& operand, bool leftward, std::int32_t count)
{
    if (count <= 0)
        return operand;
    if (operand.isString())
        return ShiftCharacters(operand.toText().view(), leftward, count);
    return ShiftBits(operand.toInteger(), leftward, count);
}

ZELTPDLValue Join(String text, const String& tail)
{
    text.append(tail.view());
    return ZELTPDLValue(text.view());
}

} // namespace

ZELTPDLValue Calculate(const ZELTPDLValue& left, wchar_t symbol, const ZELTPDLValue& right)
{
    if (!left.hasValue() || !right.hasValue())
        return {};
    if (left.isString())
        return symbol == L'+' ? Join(left.toText(), right.toText()) : ZELTPDLValue();

    switch (symbol) {
    case L'+':
        return ZELTPDLValue(left.toNumber() + right.toNumber());
    case L'-':
        return ZELTPDLValue(left.toNumber() - right.toNumber());
    case L'*':
        return ZELTPDLValue(left.toNumber() * right.toNumber());
    case L'/':
        return ZELTPDLValue(left.toNumber() / right.toNumber());
    default:
        return ZELTPDLValue(std::fmod(left.toNumber(), right.toNumber()));
    }
}

ZELTPDLValue Negate(const ZELTPDLValue& operand)
{
    return operand.isNumber() ? ZELTPDLValue(-operand.toNumber()) : ZELTPDLValue();
}

ZELTPDLValue Relate(const ZELTPDLValue& left, Token::Relation relation, const ZELTPDLValue& right)
{
    const bool hasOperands = left.hasValue() && right.hasValue();
    if (relation != Token::kShiftLeft && relation != Token::kShiftRight)
        return ZELTPDLValue(hasOperands && Holds(relation, OrderOf(left, right)) ? 1.0 : 0.0);
    if (!hasOperands)
        return {};
    return Shift(left, relation == Token::kShiftLeft, Truncate(right.toNumber()));
}

} // namespace ZeltPdl
