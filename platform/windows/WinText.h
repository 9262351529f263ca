#pragma once

// Conversions of wide texts. None depends on the process's locale.

#include "zelwindows_export.h"

#include <string>
#include <string_view>

/// The longest decimal number at the start of `text`, after blanks; 0 when there is none, and
/// infinite beyond the range of a double. Hexadecimal, "inf" and "nan" are not numbers. `end`, when
/// given, receives the first unread character, which is `text` itself when there was no number.
ZELWINDOWS_EXPORT double WideToDouble(const wchar_t* text, const wchar_t** end = nullptr);

/// The decimal integer at the start of `text`, after blanks, clamped to 32 bits; 0 when there is none.
ZELWINDOWS_EXPORT long WideToLong(const wchar_t* text);

#ifdef _WIN32
#include <cstdlib> // the C run time's _wtol
#else
/// The C run time's conversion, which this system lacks.
inline long _wtol(const wchar_t* text)
{
    return WideToLong(text);
}
#endif

/// Whether `character` is a letter, of whatever alphabet.
ZELWINDOWS_EXPORT bool IsCharAlpha(wchar_t character);

/// `text` in UTF-8, for consoles and file names. What is no character becomes U+FFFD.
ZELWINDOWS_EXPORT std::string WideToUtf8(std::wstring_view text);

/// The characters of `text`. Where `wchar_t` has 16 bits, a pair of UTF-16 surrogates is one
/// character; a surrogate without its partner stays as it is, so that every text comes back whole.
ZELWINDOWS_EXPORT std::u32string WideToUtf32(std::wstring_view text);

/// The last code of Unicode. What lies above it is no character, whatever the width of `wchar_t`.
inline constexpr char32_t kLastCharacter = 0x10FFFF;

/// Appends `character` to `text`, as a pair of surrogates where `wchar_t` has 16 bits. False, with
/// `text` as it was, above `kLastCharacter`, on every system. A lone surrogate is appended as it is.
ZELWINDOWS_EXPORT bool AppendCharacter(std::wstring& text, char32_t character);
