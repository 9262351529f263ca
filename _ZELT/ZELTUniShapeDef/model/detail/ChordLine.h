#pragma once

#include "KvGeLines.h"

#include <cmath>

namespace ZeltShape {

/// How far apart, in margins of the boxes, two chords may lie and still be found to cross. The host finds
/// them to cross only where they come within its tolerance, widened by the rounding of their coordinates,
/// of each other: far less than that.
constexpr double kReachInMargins = 2.0;

/// The line of a chord, to tell whether another chord keeps farther than a reach from it on one side.
class ChordLine
{
public:
    ChordLine(const KvGePoint2d& start, const KvGePoint2d& end, double reach)
        : m_start(start), m_end(end), m_way(end - start), m_beyond(reach * m_way.length())
    {}

    const KvGePoint2d& start() const { return m_start; }
    const KvGePoint2d& end() const { return m_end; }

    /// Whether `first` and `second` both lie farther than the reach from the line, on one side of it: then
    /// no point between them comes within the reach of the chord. Not where a side or the reach is not a
    /// finite number, which no side lies beyond.
    bool keepsBeyond(const KvGePoint2d& first, const KvGePoint2d& second) const
    {
        // Times the length of the chord.
        const double firstSide = sideOf(first);
        const double secondSide = sideOf(second);
        const bool beyond = (firstSide > m_beyond && secondSide > m_beyond) ||
                            (firstSide < -m_beyond && secondSide < -m_beyond);
        return beyond && std::isfinite(firstSide) && std::isfinite(secondSide);
    }

private:
    /// Which side of the line `point` lies on, and how far from it, times the length of the chord.
    double sideOf(const KvGePoint2d& point) const { return m_way.crossProduct(point - m_start); }

    KvGePoint2d m_start;
    KvGePoint2d m_end;
    KvGeVector2d m_way;
    double m_beyond;
};

} // namespace ZeltShape
