#pragma once

// The lengths, gaps and reaches that the builder of bridges compares, inline as its inner loops meet them.

#include "bridging/BridgeBuilder.h"

#include <cmath>
#include <utility>

namespace Polykern::bridging {

/// Of a square of a length: how far rounding may have moved it.
inline constexpr double kLengthRounding = 1e-12;

inline double BridgeBuilder::stepsOf(double lengthSquared)
{
    return std::floor(std::sqrt(lengthSquared) / kLengthStep + 0.5);
}

inline double BridgeBuilder::longestSquaredOf(double steps)
{
    const double longest = (steps + 0.5) * kLengthStep;
    return longest * longest * (1.0 + kLengthRounding);
}

inline BridgeBuilder::Candidate BridgeBuilder::candidateBetween(int from, int to, double steps,
                                                                int fromContour, int toContour) const
{
    const Point3d* fromPoint = &m_edges[from]->point();
    const Point3d* toPoint = &m_edges[to]->point();
    if (orderOf(*toPoint) < orderOf(*fromPoint))
        std::swap(fromPoint, toPoint);
    return {steps, from, to, fromContour, toContour, Kind::bridge, fromPoint, toPoint};
}

inline BridgeBuilder::Candidate BridgeBuilder::boundOf(int from, int to) const
{
    return {boundStepsOf(gapBetween(from, to)), 0, 0, from, to, Kind::bound};
}

inline double BridgeBuilder::gapBetween(int from, int to) const
{
    return (m_contours[to].center - m_contours[from].center).length() - m_contours[to].radius -
           m_contours[from].radius;
}

inline FlatBox BridgeBuilder::reachOf(const Obstacle& obstacle)
{
    FlatBox box;
    box.add(obstacle.first);
    box.add(obstacle.second);
    box.low.y -= gEpsAbs;
    box.high.y += gEpsAbs;
    return box;
}

} // namespace Polykern::bridging
