#include "WinText.h"

#include "detail/ClassicLocale.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <limits>

namespace {

bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

const wchar_t* SkipBlanksAndSign(const wchar_t* text)
{
    text += std::wcsspn(text, L" \t\n\v\f\r");
    return *text == L'+' || *text == L'-' ? text + 1 : text;
}

struct ReadNumber
{
    double value;
    const wchar_t* end;
};

ReadNumber ReadDecimal(const wchar_t* text)
{
    const wchar_t* digits = SkipBlanksAndSign(text);
    if (!IsDigit(digits[0]) && digits[0] != L'.')
        return {0.0, text};
    if (digits[0] == L'0' && (digits[1] == L'x' || digits[1] == L'X'))
        return {0.0, digits + 1};

    wchar_t* end = nullptr;
    const double value = wcstod_l(text, &end, ClassicLocale());
    return {value, end};
}

void AppendUtf8(std::string& bytes, char32_t code)
{
    if (code < 0x80) {
        bytes += static_cast<char>(code);
        return;
    }
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    constexpr int kBitsPerTrail = 6;
    const int trails = 1 + (code >= 0x800) + (code >= 0x10000);
    bytes += static_cast<char>(kLeadMarks[trails] | code >> kBitsPerTrail * trails);
    for (int trail = trails - 1; trail >= 0; --trail)
        bytes += static_cast<char>(0x80 | (code >> kBitsPerTrail * trail & 0x3F));
}

bool IsCharacter(char32_t code)
{
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

} // namespace

double _wtof(const wchar_t* text, const wchar_t** end)
{
    const ReadNumber number = text ? ReadDecimal(text) : ReadNumber{0.0, nullptr};
    if (end)
        *end = number.end;
    return number.value;
}

long _wtol(const wchar_t* text)
{
    using Limits = std::numeric_limits<std::int32_t>;
    constexpr int kDecimal = 10;
    const long long value = text ? wcstoll_l(text, nullptr, kDecimal, ClassicLocale()) : 0;
    return static_cast<long>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

bool IsCharAlpha(wchar_t character)
{
    if ((character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z'))
        return true;
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode && iswalpha_l(character, unicode) != 0;
}

std::string WideToUtf8(std::wstring_view text)
{
    std::string bytes;
    for (const char32_t code : text)
        AppendUtf8(bytes, IsCharacter(code) ? code : U'\uFFFD');
    return bytes;
}
