#pragma once

/// A number of a family's vocabulary with the name by which the object maps know it.
struct ZeltNamedNumber
{
    const wchar_t* name;
    long number;
};

#define ZELT_NUMBER_AS_CONSTANT(name, number) inline constexpr long name = number;
#define ZELT_NUMBER_AS_ENTRY(name, number) {L"" #name, number},

/// Defines a `long` constant for each `ENTRY(name, number)` of `LIST`, and the array `table` that holds
/// them all as `ZeltNamedNumber`s in the list's order, so that no number is written twice.
#define ZELT_DEFINE_NUMBERS(LIST, table)                                                                     \
    LIST(ZELT_NUMBER_AS_CONSTANT)                                                                            \
    inline constexpr ZeltNamedNumber table[] = {LIST(ZELT_NUMBER_AS_ENTRY)}
