/*
 * Reads numbers from wide texts and turns such texts into code points or UTF-8, alike in every
 * locale. Both number readers let SplitSign cut off blanks and sign, give the narrowed rest to
 * `std::from_chars` and put the sign back last, so that range checks deal with magnitudes.
 * WideToUtf8 goes through WideToUtf32, which joins surrogate pairs, and then encodes one code at a
 * time. AppendCharacter goes the other way, from a code to wide text.
 */
#include "WinText.h"

#include "detail/ClassicLocale.h"

#include <charconv>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

constexpr const wchar_t* kBlanks = L" \t\n\v\f\r";

/// The characters of a number after its blanks and sign, narrowed for `std::from_chars`, which reads
/// them the same way whatever the locale.
struct SignedDigits
{
    bool negative;
    const wchar_t* start; ///< Where the characters begin in the text.
    std::string characters;
};

SignedDigits SplitSign(const wchar_t* text, const wchar_t* numberCharacters)
{
    text += std::wcsspn(text, kBlanks);
    const bool negative = *text == L'-';
    if (*text == L'+' || *text == L'-')
        ++text;
    std::string characters;
    // The test for the terminator is needed because `std::wcschr` finds a null character too and
    // would let the loop run past the end. The accepted characters are ASCII, so narrowing them
    // loses nothing.
    for (const wchar_t* character = text; *character && std::wcschr(numberCharacters, *character);
         ++character)
        characters += static_cast<char>(*character);
    return {negative, text, std::move(characters)};
}

struct ReadNumber
{
    double value;
    const wchar_t* end;
};

/// A magnitude beyond the range of a double is infinite, or zero when its exponent is negative.
double OutOfRange(std::string_view characters)
{
    const std::size_t exponent = characters.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && characters.substr(exponent + 1).starts_with('-');
    return tiny ? 0.0 : std::numeric_limits<double>::infinity();
}

ReadNumber ReadDecimal(const wchar_t* text)
{
    const SignedDigits number = SplitSign(text, L"0123456789.eE+-");
    const std::string& characters = number.characters;
    // Refuses a second sign, as in "--5", whose remaining "-5" `std::from_chars` would accept.
    if (characters.empty() || (!IsDigit(characters[0]) && characters[0] != '.'))
        return {0.0, text};
    // "0x1F" reads as 0 and stops at the x. Looking at `start[1]` is in bounds, since `start[0]`
    // is the 0.
    if (characters.starts_with('0') && (number.start[1] == L'x' || number.start[1] == L'X'))
        return {0.0, number.start + 1};

    double magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(characters.data(), characters.data() + characters.size(), magnitude);
    // A lone "." gets this far but holds no digit. The end is then the whole text's start, before
    // any blanks and sign.
    if (end == characters.data())
        return {0.0, text};
    // On this error `std::from_chars` leaves the magnitude alone but still sets `end`. So "1e999"
    // becomes infinite and "1e-999" zero, judged by the consumed characters alone.
    if (error == std::errc::result_out_of_range)
        magnitude = OutOfRange({characters.data(), end});
    // Each narrowed character stands for one wide one, so the distance read is the same in both
    // texts.
    return {number.negative ? -magnitude : magnitude, number.start + (end - characters.data())};
}

void AppendUtf8(std::string& bytes, char32_t code)
{
    if (code < 0x80) {
        bytes += static_cast<char>(code);
        return;
    }
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    constexpr int kBitsPerTrail = 6;
    // Counts the bytes after the lead byte. U+20AC has two: the lead is 0xE0 | 0x2, then come 0x82
    // and 0xAC, six bits in each.
    const int trails = 1 + (code >= 0x800) + (code >= 0x10000);
    bytes += static_cast<char>(kLeadMarks[trails] | code >> kBitsPerTrail * trails);
    for (int trail = trails - 1; trail >= 0; --trail)
        bytes += static_cast<char>(0x80 | (code >> kBitsPerTrail * trail & 0x3F));
}

constexpr bool kIsUtf16 = sizeof(wchar_t) == 2;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr int kBitsPerSurrogate = 10;
constexpr char32_t kFirstAbovePlane0 = 0x10000;

bool IsHighSurrogate(char32_t code)
{
    return code >= kHighSurrogates && code <= kHighSurrogates + kSurrogateBits;
}

bool IsLowSurrogate(char32_t code)
{
    return code >= kLowSurrogates && code <= kLowSurrogates + kSurrogateBits;
}

/// The character that a pair of UTF-16 surrogates stands for.
char32_t CharacterOfPair(char32_t high, char32_t low)
{
    // D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200, which is 0x1F600.
    return kFirstAbovePlane0 + ((high - kHighSurrogates) << kBitsPerSurrogate) + (low - kLowSurrogates);
}

bool IsCharacter(char32_t code)
{
    return code < kHighSurrogates || (code > kLowSurrogates + kSurrogateBits && code <= kLastCharacter);
}

} // namespace

double WideToDouble(const wchar_t* text, const wchar_t** end)
{
    const ReadNumber number = text ? ReadDecimal(text) : ReadNumber{0.0, nullptr};
    if (end)
        *end = number.end;
    return number.value;
}

long WideToLong(const wchar_t* text)
{
    using Limits = std::numeric_limits<std::int32_t>;
    if (!text)
        return 0;
    const SignedDigits number = SplitSign(text, L"0123456789");
    const std::string& digits = number.characters;
    // Stays 0 when there are no digits, as `std::from_chars` doesn't write to it on an error.
    std::uint64_t magnitude = 0;
    const std::errc error = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec;
    // The negative range reaches one further: "-3000000000" becomes -2147483648, but "3000000000"
    // becomes 2147483647.
    const std::uint64_t largest = number.negative ? std::uint64_t{Limits::max()} + 1 : Limits::max();
    if (error == std::errc::result_out_of_range || magnitude > largest)
        magnitude = largest;
    const auto value = static_cast<long long>(magnitude);
    return static_cast<long>(number.negative ? -value : value);
}

bool IsCharAlpha(wchar_t character)
{
    // Settles the basic letters without a locale, so they count even where the Unicode locale
    // can't be created.
    if ((character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z'))
        return true;
    return IsUnicodeLetter(character);
}

std::string WideToUtf8(std::wstring_view text)
{
    std::string bytes;
    // Surrogates still present after the joining have no partner, and UTF-8 has no form for them,
    // hence the replacement.
    for (const char32_t code : WideToUtf32(text))
        AppendUtf8(bytes, IsCharacter(code) ? code : U'\uFFFD');
    return bytes;
}

std::u32string WideToUtf32(std::wstring_view text)
{
    std::u32string characters;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto code = static_cast<char32_t>(text[index]);
        const bool startsPair = kIsUtf16 && IsHighSurrogate(code) && index + 1 < text.size() &&
                                IsLowSurrogate(static_cast<char32_t>(text[index + 1]));
        if (!startsPair) {
            characters += code;
            continue;
        }
        // The increment also steps over the low half, which would otherwise be read again as a
        // lone surrogate.
        characters += CharacterOfPair(code, static_cast<char32_t>(text[++index]));
    }
    return characters;
}

bool AppendCharacter(std::wstring& text, char32_t character)
{
    if (character > kLastCharacter)
        return false;
    if (!kIsUtf16 || character < kFirstAbovePlane0) {
        text += static_cast<wchar_t>(character);
        return true;
    }
    // The inverse of CharacterOfPair: 0x1F600 leaves 0xF600, whose upper bits 0x3D give D83D and
    // whose lower ten, 0x200, give DE00.
    const char32_t above = character - kFirstAbovePlane0;
    text += static_cast<wchar_t>(kHighSurrogates + (above >> kBitsPerSurrogate));
    text += static_cast<wchar_t>(kLowSurrogates + (above & kSurrogateBits));
    return true;
}
