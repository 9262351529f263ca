#pragma once

#include "PolykernPoint2d.h"
#include "PolykernVector3d.h"
#include "detail/DisjointSets.h"
#include "detail/PlanarGeometry.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace Polykern {

/// The position along a unit vector that is oblique to the axes, so that building members don't tie.
inline double sweepPosition(const Point2d& point)
{
    return point % Point2d{0.8253356149096783, 0.5646424733950354};
}

inline double sweepPosition(const Point3d& point)
{
    return point.asVector() % Vector3d(0.7601844418546907, 0.5200701578014788, 0.3894183423086505);
}

inline bool isSamePlace(const Point2d& point, const Point2d& other)
{
    return point.x == other.x && point.y == other.y;
}

inline bool isSamePlace(const Point3d& point, const Point3d& other)
{
    return point.x == other.x && point.y == other.y && point.z == other.z;
}

/// A point found on a segment.
struct PointOnSegment
{
    double fraction;
    int point;
};

/// Some points of an array in sweep order, to find quickly those near a point or a segment.
template <class Point>
class PointSweep
{
public:
    PointSweep(const std::vector<Point>& points, const std::vector<char>& isIncluded, double tolerance)
        : m_points(points), m_tolerance(tolerance)
    {
        m_stops.reserve(points.size());
        for (std::size_t index = 0; index < points.size(); ++index) {
            if (isIncluded[index])
                m_stops.push_back({sweepPosition(points[index]), static_cast<int>(index)});
        }
        std::sort(m_stops.begin(), m_stops.end());
    }

    /// Groups the points that are linked by steps within the tolerance. A point that lies exactly where the
    /// stop before it does, as points at one place mostly do, has no neighbour after it that the earlier one
    /// has not joined, so it looks for none.
    DisjointSets clusters() const
    {
        DisjointSets sets(m_points.size());
        for (auto stop = m_stops.begin(); stop != m_stops.end(); ++stop) {
            const double reach = stop->position + m_tolerance;
            auto other = stop + 1;
            for (; other != m_stops.end() && other->position <= reach; ++other) {
                const auto step = m_points[stop->point] - m_points[other->point];
                if (step.lengthSquared() <= m_tolerance * m_tolerance)
                    sets.join(stop->point, other->point);
            }
            while (stop + 1 != other && (stop + 1)->position == stop->position &&
                   isSamePlace(m_points[stop->point], m_points[(stop + 1)->point]))
                ++stop;
        }
        return sets;
    }

    /// Fills `found` with the points on the segment between two others, in order. Points at the same
    /// fraction come in sweep order, and those at the same place in it in the order of their indices.
    void findBetween(int from, int to, std::vector<PointOnSegment>& found) const
    {
        findAlong(from, to, 0.0, found, [&](const Point& point) {
            return fractionOnSegment(m_points[from], m_points[to], point, m_tolerance);
        });
    }

    /// The same among `candidates` alone: points of the sweep, each maybe more than once, among which are
    /// all those that lie within the tolerance of the segment, as a grid of the points finds them.
    void findBetweenAmong(std::span<const int> candidates, int from, int to,
                          std::vector<PointOnSegment>& found) const
    {
        findAlongAmong(candidates, from, to, 0.0, found, [&](const Point& point) {
            return fractionOnSegment(m_points[from], m_points[to], point, m_tolerance);
        });
    }

    /// The same for a curve that strays up to `height` from the segment; `fractionOf` says which points
    /// are on it, and where.
    template <class Locator>
    void findAlong(int from, int to, double height, std::vector<PointOnSegment>& found,
                   Locator fractionOf) const
    {
        found.clear();
        const auto [low, reach] = stretchNear(from, to, height);
        auto stop = std::lower_bound(m_stops.begin(), m_stops.end(), Stop{low, 0});
        for (; stop != m_stops.end() && stop->position <= reach; ++stop) {
            if (stop->point == from || stop->point == to)
                continue;
            if (const auto fraction = fractionOf(m_points[stop->point]))
                found.push_back({*fraction, stop->point});
        }
        sortAlong(found);
    }

    /// The same among `candidates` alone, which hold all points near the curve; it finds what `findAlong`
    /// finds.
    template <class Locator>
    void findAlongAmong(std::span<const int> candidates, int from, int to, double height,
                        std::vector<PointOnSegment>& found, Locator fractionOf) const
    {
        found.clear();
        const auto [low, reach] = stretchNear(from, to, height);
        for (const int candidate : candidates) {
            const double position = sweepPosition(m_points[candidate]);
            if (position < low || position > reach || candidate == from || candidate == to)
                continue;
            if (const auto fraction = fractionOf(m_points[candidate]))
                found.push_back({*fraction, candidate});
        }
        sortAlong(found);
        const auto isSamePoint = [](const PointOnSegment& one, const PointOnSegment& other) {
            return one.point == other.point;
        };
        found.erase(std::unique(found.begin(), found.end(), isSamePoint), found.end());
    }

    /// How many points lie in each unit of the sweep, on average; infinite where all lie at one place.
    double density() const
    {
        if (m_stops.empty())
            return 0.0;
        return static_cast<double>(m_stops.size()) / (m_stops.back().position - m_stops.front().position);
    }

private:
    /// The stretch of the sweep in which the points near a curve lie that strays up to `height` from the
    /// segment between two points.
    std::pair<double, double> stretchNear(int from, int to, double height) const
    {
        const double start = sweepPosition(m_points[from]);
        const double end = sweepPosition(m_points[to]);
        const double margin = height + m_tolerance;
        return {std::min(start, end) - margin, std::max(start, end) + margin};
    }

    /// Puts points found on a curve in order along it.
    void sortAlong(std::vector<PointOnSegment>& found) const
    {
        if (found.size() > 1)
            std::sort(
                found.begin(), found.end(),
                [&](const PointOnSegment& one, const PointOnSegment& other) { return isBefore(one, other); });
    }

    bool isBefore(const PointOnSegment& one, const PointOnSegment& other) const
    {
        if (one.fraction != other.fraction)
            return one.fraction < other.fraction;
        const double position = sweepPosition(m_points[one.point]);
        const double otherPosition = sweepPosition(m_points[other.point]);
        return std::tie(position, one.point) < std::tie(otherPosition, other.point);
    }

    /// Stops at the same position may come in any order: neither the clusters nor the points found along a
    /// segment depend on it.
    struct Stop
    {
        double position;
        int point;

        bool operator<(const Stop& other) const { return position < other.position; }
    };

    const std::vector<Point>& m_points;
    double m_tolerance;
    std::vector<Stop> m_stops;
};

} // namespace Polykern
