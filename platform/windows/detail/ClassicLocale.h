#pragma once

#include <clocale>

/// The "C" locale, for conversions that must not depend on the process's.
inline locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return classic;
}
