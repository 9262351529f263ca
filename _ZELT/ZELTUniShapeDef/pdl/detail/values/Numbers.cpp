#include "Numbers.h"

#include "WinText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ZeltPdl {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kLowestFixedExponent = -1;

/// 0 for a character that is no digit.
std::uint32_t HexDigit(wchar_t character)
{
    constexpr std::uint32_t kValueOfA = 10;
    if (character >= L'a' && character <= L'f')
        return kValueOfA + (character - L'a');
    if (character >= L'A' && character <= L'F')
        return kValueOfA + (character - L'A');
    return IsDigit(character) ? character - L'0' : 0;
}

/// Wraps around at 32 bits.
std::int32_t ReadHexadecimal(std::wstring_view digits)
{
    constexpr std::uint32_t kBase = 16;
    std::uint32_t value = 0;
    for (const wchar_t digit : digits)
        value = value * kBase + HexDigit(digit);
    return static_cast<std::int32_t>(value);
}

/// The digits that `literal` begins with, clamped to 32 bits.
std::int32_t ReadInteger(std::wstring_view literal)
{
    constexpr std::int64_t kBase = 10;
    constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (const wchar_t digit : literal) {
        if (!IsDigit(digit))
            break;
        value = std::min(value * kBase + (digit - L'0'), kLargest);
    }
    return static_cast<std::int32_t>(value);
}

using Digits = BoundedText<kMaxTokenLength>;

/// What is not ASCII becomes a character that no number holds.
char Narrowed(wchar_t character)
{
    constexpr wchar_t kLastAscii = 127;
    return static_cast<char>(std::clamp(character, L'\0', kLastAscii));
}

/// The number that `literal` begins with.
double ReadDecimal(std::wstring_view literal)
{
    std::array<char, kMaxTokenLength> narrow;
    char* end = std::transform(literal.begin(), literal.end(), narrow.data(), Narrowed);

    // The quick conversion refuses a number that is out of range.
    double number = 0.0;
    const bool isInRange = std::from_chars(narrow.data(), end, number).ec == std::errc();
    return isInRange ? number : WideToDouble(Digits(literal).c_str());
}

Digits Print(double number, std::chars_format format, int decimals)
{
    std::array<char, kMaxTokenLength> narrow;
    char* end = std::to_chars(narrow.data(), narrow.data() + narrow.size(), number, format, decimals).ptr;
    std::array<wchar_t, kMaxTokenLength> wide;
    return Digits({wide.data(), std::copy(narrow.data(), end, wide.data())});
}

/// A decimal point stays.
std::wstring_view WithoutTrailingZeros(std::wstring_view digits)
{
    const bool hasFraction = digits.find(L'.') != digits.npos;
    return hasFraction ? digits.substr(0, digits.find_last_not_of(L'0') + 1) : digits;
}

String FixedText(double number, int exponent)
{
    const Digits printed = Print(number, std::chars_format::fixed, kSignificantDigits - 1 - exponent);
    std::wstring_view digits = WithoutTrailingZeros(printed.view());
    if (digits.ends_with(L'.'))
        digits.remove_suffix(1);
    return String(digits);
}

String ExponentialText(std::wstring_view mantissa, int exponent)
{
    constexpr std::size_t kExponentDigits = 3;
    const Digits digits = Print(std::abs(exponent), std::chars_format::fixed, 0);

    String text(WithoutTrailingZeros(mantissa));
    text.append(exponent < 0 ? L"e-" : L"e+");
    for (std::size_t length = digits.view().size(); length < kExponentDigits; ++length)
        text.append(L"0");
    text.append(digits.view());
    return text;
}

} // namespace

double ValueOfLiteral(std::wstring_view literal)
{
    const wchar_t* hexMark = nullptr;
    for (const wchar_t& character : literal) {
        if (character == L'.')
            return ReadDecimal(literal);
        if (!hexMark && (character == L'x' || character == L'X'))
            hexMark = &character;
    }
    return hexMark ? ReadHexadecimal(literal.substr(hexMark - literal.data() + 1)) : ReadInteger(literal);
}

std::int32_t Truncate(double number)
{
    using Limits = std::numeric_limits<std::int32_t>;
    const bool fits = number > Limits::min() - 1.0 && number < Limits::max() + 1.0;
    return fits ? static_cast<std::int32_t>(number) : Limits::min();
}

String TextOfNumber(double number)
{
    if (std::isnan(number))
        return String(L"nan");
    if (std::isinf(number))
        return String(number > 0.0 ? L"inf" : L"-inf");
    if (number == 0.0)
        return String(L"0");

    const Digits rounded = Print(number, std::chars_format::scientific, kSignificantDigits - 1);
    const std::size_t mark = rounded.view().find(L'e');
    const int exponent = static_cast<int>(_wtol(rounded.c_str() + mark + 1));
    if (exponent >= kLowestFixedExponent && exponent < kSignificantDigits)
        return FixedText(number, exponent);
    return ExponentialText(rounded.view().substr(0, mark), exponent);
}

} // namespace ZeltPdl
