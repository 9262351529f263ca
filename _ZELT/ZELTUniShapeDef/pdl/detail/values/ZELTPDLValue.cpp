/*
 * Does the conversions that take more than reading a stored double.
 */
#include "ZELTPDLValue.h"

#include "Numbers.h"
#include "WinText.h"

using namespace ZeltPdl;

double ZELTPDLValue::leadingNumber() const
{
    return isString() ? WideToDouble(std::get<String>(m_content).c_str()) : 0.0;
}

std::int32_t ZELTPDLValue::toInteger() const
{
    // Parsed as an integer and not through toNumber, so "2.9" gives 2 and an exponent is not read.
    if (isString())
        return static_cast<std::int32_t>(_wtol(std::get<String>(m_content).c_str()));
    return Truncate(toNumber());
}

String ZELTPDLValue::toText() const
{
    if (isNumber())
        return TextOfNumber(toNumber());
    return isString() ? std::get<String>(m_content) : String();
}

bool ZELTPDLValue::isTrueOtherwise() const
{
    // The text is not parsed, so "0" is true.
    return isString() && !std::get<String>(m_content).view().empty();
}
