#pragma once

#include "model/detail/SegmentBoxes.h"

#include <cstddef>

namespace ZeltShape {

/// Where the boxes of chords are expected to meet more than this many others each, a sweep across the
/// chords costs less than trying the pairs whose boxes meet.
constexpr double kCrowdedMeetingsForEach = 2.0;

/// Below this many edges, trying the pairs whose boxes meet costs little in any case.
constexpr double kFewestEdgesToCrowd = 32.0;

/// How many boxes are expected to meet, were they strewn at random over a given room: at least as many as
/// the sum of their widths times the sum of their heights, over the room, since two meet where the centre
/// of one lies within their widths and heights added of the other's.
class BoxCrowding
{
public:
    void add(const SegmentBox& box)
    {
        m_widths += box.maxX - box.minX;
        m_heights += box.maxY - box.minY;
    }

    /// Whether each of the `count` boxes added is expected to meet so many others, were they strewn at
    /// random over `room`, that they are crowded: as long edges that fan out from one place are, though
    /// few of them come near each other. Not where they are few, there is no room, or their sizes are not
    /// numbers.
    bool isCrowdedIn(std::size_t count, double room) const
    {
        return static_cast<double>(count) >= kFewestEdgesToCrowd &&
               meetMoreThan(kCrowdedMeetingsForEach, count, room);
    }

    /// Whether each of the `count` boxes added is expected to meet more than `others` others, were they
    /// strewn at random over `room`. Not where there is no room, or their sizes are not numbers.
    bool meetMoreThan(double others, std::size_t count, double room) const
    {
        return room > 0.0 && m_widths * m_heights / room > others * static_cast<double>(count);
    }

    /// How many pairs of the boxes added are expected to meet, were they strewn at random over `room`; 0
    /// where there is no room.
    double expectedPairsIn(double room) const { return room > 0.0 ? m_widths * m_heights / room / 2.0 : 0.0; }

private:
    double m_widths = 0.0;
    double m_heights = 0.0;
};

} // namespace ZeltShape
