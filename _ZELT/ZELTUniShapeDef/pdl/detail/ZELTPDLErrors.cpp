/*
 * Turns the codes that end a run into readable messages. A parser code is used directly as an
 * index, so its table must follow the order of the enumeration. The code of a built-in also
 * carries a sign: its size picks the text, and the sign tells an error from a warning.
 */
#include "ZELTPDLErrors.h"

#include <iterator>

namespace {

/// By code.
constexpr const wchar_t* ZELTPDLParserMessages[] = {
    L"syntax error",
    L"unbalanced parentheses",
    L"no expression present",
    L"equals sign expected",
    L"not a variable",
    L"parameter error",
    L"semicolon expected",
    L"unbalanced braces",
    L"function undefined",
    L"type specifier expected",
    L"too many nested function calls",
    L"return without call",
    L"parentheses expected",
    L"while expected",
    L"closing quote expected",
    L"not a string",
    L"too many local variables",
    L"comma expected",
};

/// By the size of the code. Clients know these texts as they are spelt here.
constexpr const wchar_t* ZELTPDLEvalMessages[] = {
    L"OK",
    L"Syntax error",
    L"Unbalanced parenthesis",
    L"Attempted division by zero",
    L"Reference to unknown variable",
    L"Maximum variables exceeded",
    L"Unrecognised function",
    L"Wrong number of arguments to funtion",
    L"Missing an argument to a funtion",
    L"Empty expression",
    L"Out of Range",
    L"Illegal number of Parameters",
    L"Illegal argument",
};

// -12 gives "Illegal argument", 3 gives "Attempted division by zero. Default used", 10 gives
// "Unknown warning" and -13 gives "Unknown error".
std::wstring EvalText(int code)
{
    constexpr int kLastWarning = 9;
    if (code > kLastWarning)
        return L"Unknown warning";
    if (code > 0)
        return std::wstring(ZELTPDLEvalMessages[code]) + L". Default used";
    // std::ssize is signed, so its negation is -13 here, and the codes 0 down to -12 stay inside
    // the table.
    return code > -std::ssize(ZELTPDLEvalMessages) ? ZELTPDLEvalMessages[-code] : L"Unknown error";
}

} // namespace

std::wstring ZELTPDLParserError::message(int line) const
{
    const std::wstring text =
        L"Error in line " + std::to_wstring(line) + L" : " + ZELTPDLParserMessages[code];
    return detail.empty() ? text : text + L" <" + detail + L">";
}

std::wstring ZELTPDLEvalError::message(int line) const
{
    // Code 0 gives a plain "OK" without a line number.
    return code == 0 ? EvalText(code) : EvalText(code) + L" in line " + std::to_wstring(line);
}

void ZeltPdl::RaiseParserError(ZELTPDLParserError::Code code, std::wstring_view detail)
{
    throw ZELTPDLParserError{code, std::wstring(detail)};
}

std::wstring ZeltPdl::InternalErrorMessage(int line)
{
    return L"Internal error while interpreting line " + std::to_wstring(line);
}
