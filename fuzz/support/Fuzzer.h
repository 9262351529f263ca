#pragma once

// What every fuzzer needs. Include it in one source of a program, and define `Fuzz` there.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>

using FuzzInput = std::span<const std::uint8_t>;

/// Tries one input.
void Fuzz(FuzzInput input);

/// Makes the present input a finding unless `holds`.
inline void Require(bool holds, const char* promise)
{
    if (!holds) {
        std::cerr << "Broken promise: " << promise << '\n';
        std::abort();
    }
}

// NOLINTNEXTLINE(misc-definitions-in-headers): libFuzzer's entry, of which a program has one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz({data, size});
    return 0;
}
