#pragma once

// The errors that end a run. They are thrown inside the interpreter and never leave it.

#include <string>

struct ZELTPDLParserError
{
    enum Code : int
    {
        kSyntax = 0,
        kUnbalancedParentheses = 1,
        kNoExpression = 2,
        kEqualsExpected = 3,
        kNotAVariable = 4,
        kParameter = 5,
        kSemicolonExpected = 6,
        kUnbalancedBraces = 7,
        kFunctionUndefined = 8,
        kTypeExpected = 9,
        kTooManyCalls = 10,
        kReturnWithoutCall = 11,
        kParenthesesExpected = 12,
        kWhileExpected = 13,
        kQuoteExpected = 14,
        kNotAString = 15,
        kTooManyLocals = 16,
        kCommaExpected = 17,
    };

    /// "Error in line 3 : not a variable <foo>"
    std::wstring message(int line) const;

    Code code;
    std::wstring detail;
};

/// Raised by a built-in. A negative code is an error and a positive one a warning.
struct ZELTPDLEvalError
{
    static constexpr int kIllegalArgument = -12;

    /// "Illegal argument in line 7"
    std::wstring message(int line) const;

    int code;
};

namespace ZeltPdl {

[[noreturn]] void RaiseParserError(ZELTPDLParserError::Code code, std::wstring_view detail = {});

/// Follows the message of every parser error, and stands alone for an error of no known kind.
std::wstring InternalErrorMessage(int line);

} // namespace ZeltPdl
