#pragma once

#include <vector>

namespace ZeltShape {

/// Numbered chords by how far they pass from a middle, in bands of distances that double outwards, to find
/// those that pass within a distance of it while the chords change.
class PassingBands
{
public:
    /// Room for the chords numbered below `count`, none of them filed.
    explicit PassingBands(int count);

    /// Files the chord of `number`, not filed, as passing `distance` from the middle.
    void insert(int number, double distance);

    /// Takes out the chord of `number`, where it is filed.
    void erase(int number);

    /// Calls `visit` with the number of each chord filed that passes within `distance` of the middle, each
    /// once, in no particular order, with some that pass up to twice as far; with every chord where
    /// `distance` is not a finite number.
    template <typename Visit>
    void forEachWithin(double distance, const Visit& visit) const
    {
        const int last = bandOf(distance);
        for (int band = 0; band <= last; ++band) {
            for (const int number : m_bands[band])
                visit(number);
        }
    }

private:
    /// The band of a distance, the farther the greater: those below the first band's end share it; those
    /// beyond the last band's start, and those that are not finite numbers, share the last.
    static int bandOf(double distance);

    std::vector<std::vector<int>> m_bands;
    /// The band of each chord and its place there; a band below 0 for one that is not filed.
    std::vector<int> m_bandOf;
    std::vector<int> m_placeInBand;
};

} // namespace ZeltShape
