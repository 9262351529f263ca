#pragma once

#include <clocale>
#include <cstdarg>
#include <cstddef>
#include <cwchar>
#include <cwctype>

#ifdef _WIN32
#include <locale.h>
#include <stdio.h>
#include <wctype.h>
#endif

// The conversions of the C run time that depend on a locale, given the "C" one, so that they don't
// depend on the process's.

#ifdef _WIN32

inline _locale_t ClassicLocale()
{
    static const _locale_t classic = _create_locale(LC_ALL, "C");
    return classic;
}

/// The C run time's classes are Unicode's in every locale.
inline bool IsUnicodeLetter(wchar_t character)
{
    return _iswalpha_l(character, ClassicLocale()) != 0;
}

/// As `std::vswprintf`. A result that does not fit `size` is an error.
inline int FormatInClassicLocale(wchar_t* buffer, std::size_t size, const wchar_t* format, va_list arguments)
{
    const int length = _vsnwprintf_l(buffer, size, format, ClassicLocale(), arguments);
    return length >= 0 && static_cast<std::size_t>(length) < size ? length : -1;
}

#else

inline locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return classic;
}

inline bool IsUnicodeLetter(wchar_t character)
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode && iswalpha_l(character, unicode) != 0;
}

inline int FormatInClassicLocale(wchar_t* buffer, std::size_t size, const wchar_t* format, va_list arguments)
{
    const locale_t former = uselocale(ClassicLocale());
    const int length = std::vswprintf(buffer, size, format, arguments);
    uselocale(former);
    return length;
}

#endif
