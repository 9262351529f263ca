#include "model/detail/PassingBands.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace ZeltShape {

namespace {

/// Where the exponent of a double lies among its bits.
constexpr int kExponentShift = 52;
/// The first band holds the distances below 2 to the power of -63, each band after it twice as far out as
/// the one before, and the last all from 2 to the power of 64 on.
constexpr int kFirstBiasedExponent = 1023 - 64;
constexpr int kBandCount = 129;

} // namespace

PassingBands::PassingBands(int count) : m_bands(kBandCount), m_bandOf(count, -1), m_placeInBand(count, -1) {}

void PassingBands::insert(int number, double distance)
{
    const int band = bandOf(distance);
    m_bandOf[number] = band;
    m_placeInBand[number] = static_cast<int>(m_bands[band].size());
    m_bands[band].push_back(number);
}

void PassingBands::erase(int number)
{
    const int band = m_bandOf[number];
    if (band < 0)
        return;
    // The order within a band does not count: its last chord takes the place of the one taken out.
    std::vector<int>& numbers = m_bands[band];
    const int place = m_placeInBand[number];
    const int last = numbers.back();
    numbers[place] = last;
    m_placeInBand[last] = place;
    numbers.pop_back();
    m_bandOf[number] = -1;
}

int PassingBands::bandOf(double distance)
{
    // The biased exponent of the distance, read from its bits: 0 for zero and the smallest, all ones for
    // what is not finite. A distance is never negative.
    const auto exponent = static_cast<int>(std::bit_cast<std::uint64_t>(distance) >> kExponentShift);
    return std::clamp(exponent - kFirstBiasedExponent, 0, kBandCount - 1);
}

} // namespace ZeltShape
