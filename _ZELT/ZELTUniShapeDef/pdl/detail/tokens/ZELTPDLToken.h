#pragma once

#include <cstdint>
#include <string_view>

struct ZELTPDLToken
{
    enum Kind : std::int8_t
    {
        kDelimiter = 0,
        kIdentifier = 1,
        kNumber = 2,
        kKeyword = 3,
        kString = 5,
        kBlock = 6,
    };

    enum Keyword : std::int8_t
    {
        kNoKeyword = 0,
        kVar = 1,
        kIf = 2,
        kElse = 3,
        kFor = 4,
        kDo = 5,
        kWhile = 6,
        kReturn = 8,
        kEndOfText = 10,
        kEnd = 11,
    };

    /// The symbols of the comparisons and shifts.
    enum Relation : wchar_t
    {
        kLess = 1,
        kLessOrEqual = 2,
        kGreater = 3,
        kGreaterOrEqual = 4,
        kEqual = 5,
        kNotEqual = 6,
        kShiftLeft = 7,
        kShiftRight = 8,
    };

    /// How tightly a binary operator binds, loosest first.
    enum Binding : std::uint8_t
    {
        kNotBinary = 0,
        kComparison = 1,
        kSum = 2,
        kProduct = 3,
    };

    /// The token of an empty line, of white space after a comment and of the end of the text.
    bool isEmpty() const { return kind == kDelimiter && text.empty(); }
    bool isEndOfText() const { return keyword == kEndOfText; }
    bool isName() const { return kind == kIdentifier || kind == kKeyword; }
    bool isRelation() const { return symbol >= kLess && symbol <= kShiftRight; }
    bool is(wchar_t character) const { return symbol == character; }

    Kind kind = kDelimiter;
    Keyword keyword = kNoKeyword;
    /// The empty token binds as a comparison that drops its right operand.
    Binding binding = kNotBinary;
    /// The character of a delimiter or a brace, or a `Relation`. 0 for every other token.
    wchar_t symbol = 0;
    /// As it stands in the program; a string's without its quotes.
    std::wstring_view text;
    /// The value of a number token.
    double number = 0.0;
};
