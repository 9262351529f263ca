#pragma once

#include "PolykernVector3d.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace Polykern {

/// Numbers filed under points, found again only by the very same point, to the bit: -0.0 and 0.0 differ.
/// A table of open places, sized once for the points it is to hold, so that filing and finding cost a few
/// steps each and allocate nothing.
class PointsByBits
{
public:
    static constexpr int kNone = -1;

    /// Room for `count` points; filing more may never end.
    explicit PointsByBits(std::size_t count) : m_places(placeCountFor(count)), m_mask(m_places.size() - 1) {}

    /// Files `number`, which is not `kNone`, under `point`. False, filing nothing, where the point holds a
    /// number already.
    bool file(const Point3d& point, int number)
    {
        const Key key = keyOf(point);
        for (std::size_t place = placeOf(key);; place = (place + 1) & m_mask) {
            Place& filed = m_places[place];
            if (filed.number == kNone) {
                filed = {key, number};
                return true;
            }
            if (filed.key == key)
                return false;
        }
    }

    /// The number filed under `point`, or `kNone`.
    int find(const Point3d& point) const
    {
        const Key key = keyOf(point);
        for (std::size_t place = placeOf(key);; place = (place + 1) & m_mask) {
            const Place& filed = m_places[place];
            if (filed.number == kNone || filed.key == key)
                return filed.number;
        }
    }

private:
    struct Key
    {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::uint64_t z = 0;

        bool operator==(const Key& other) const = default;
    };

    struct Place
    {
        Key key;
        int number = kNone;
    };

    /// At least twice as many places as points, a power of two, so that a search soon meets an open one.
    static std::size_t placeCountFor(std::size_t count) { return std::bit_ceil(2 * count + 2); }

    static Key keyOf(const Point3d& point)
    {
        return {std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y),
                std::bit_cast<std::uint64_t>(point.z)};
    }

    /// Mixes all the bits of the key into those that pick the place: coordinates of round numbers differ
    /// only in their high bits.
    std::size_t placeOf(const Key& key) const
    {
        constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15;
        constexpr std::uint64_t kOther = 0xC2B2AE3D27D4EB4F;
        std::uint64_t mixed = key.x * kGolden;
        mixed = (mixed ^ (mixed >> 29) ^ key.y) * kOther;
        mixed = (mixed ^ (mixed >> 32) ^ key.z) * kGolden;
        // A product carries bits only upwards, so the high bits of the last coordinate are folded down
        // twice more.
        mixed = (mixed ^ (mixed >> 29)) * kOther;
        return static_cast<std::size_t>(mixed ^ (mixed >> 32)) & m_mask;
    }

    std::vector<Place> m_places;
    std::size_t m_mask;
};

} // namespace Polykern
