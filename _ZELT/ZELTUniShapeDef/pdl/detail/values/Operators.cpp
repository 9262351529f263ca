/*
 * Works out the operator cases left over by the inline paths for two numbers: strings, missing
 * values and both shifts. In arithmetic the left operand decides the conversion: a number turns
 * the right side into a number, and a string turns it into text for "+". So 1 + "2" is 3, while
 * "1" + 0.5 is "10.5".
 */
#include "Operators.h"

#include "Numbers.h"

#include <algorithm>

namespace ZeltPdl {
namespace {

using Token = ZELTPDLToken;

// Two strings compare by character code, so "10" comes before "9"; a string and a number compare
// as numbers, and then 10 is greater than 9.
std::partial_ordering OrderOf(const ZELTPDLValue& left, const ZELTPDLValue& right)
{
    if (left.isString() && right.isString())
        return left.toText().view() <=> right.toText().view();
    return left.toNumber() <=> right.toNumber();
}

ZELTPDLValue ShiftBits(std::int32_t bits, bool leftward, std::int32_t count)
{
    constexpr int kWidth = 32;
    // The count wraps at the width, so 33 shifts by 1.
    return ZELTPDLValue(leftward ? bits << count % kWidth : bits >> count % kWidth);
}

ZELTPDLValue ShiftCharacters(std::wstring_view text, bool leftward, std::size_t count)
{
    // A count beyond the length leaves an empty string, which is still a value.
    const std::size_t lost = std::min(count, text.size());
    return ZELTPDLValue(text.substr(leftward ? lost : 0, text.size() - lost));
}

ZELTPDLValue Shift(const ZELTPDLValue& operand, bool leftward, std::int32_t count)
{
    // The operand comes back untouched, so 2.5 << 0 stays 2.5, while 2.5 << 1 is 4.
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

void CalculateMixed(ZELTPDLValue& left, wchar_t symbol, const ZELTPDLValue& right)
{
    if (left.isNumber() && right.hasValue())
        left.set(Arithmetic(left.toNumber(), symbol, right.toNumber()));
    else if (left.isString() && right.hasValue() && symbol == L'+')
        left = Join(left.toText(), right.toText());
    else
        left.clear();
}

void Negate(ZELTPDLValue& operand)
{
    if (operand.isNumber())
        operand.set(-operand.toNumber());
    else
        operand.clear();
}

void RelateMixed(ZELTPDLValue& left, Token::Relation relation, const ZELTPDLValue& right)
{
    const bool hasOperands = left.hasValue() && right.hasValue();
    if (relation != Token::kShiftLeft && relation != Token::kShiftRight)
        left.set(hasOperands && Holds(relation, OrderOf(left, right)) ? 1.0 : 0.0);
    else if (hasOperands)
        left = Shift(left, relation == Token::kShiftLeft, Truncate(right.toNumber()));
    else
        left.clear();
}

} // namespace ZeltPdl
