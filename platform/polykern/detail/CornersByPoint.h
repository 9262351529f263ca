#pragma once

#include "PolykernVector3d.h"

#include "detail/EdgeLoop.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace Polykern {

/// The corners of the stand-ins that a boolean's copy closed its holders' outlines with, found again in its
/// result by their points, to the bit: each with the holder it closes and its place along the stand-in.
/// Corners are added first, then `seal` sorts them; a point outside the box round them is told at once.
class CornersByPoint
{
public:
    void add(const Point3d& point, int holder, int place)
    {
        m_corners.emplace_back(point.x, point.y, point.z, holder, place);
        m_low = {std::min(m_low.x, point.x), std::min(m_low.y, point.y), std::min(m_low.z, point.z)};
        m_high = {std::max(m_high.x, point.x), std::max(m_high.y, point.y), std::max(m_high.z, point.z)};
    }

    /// Readies the corners added to be looked up.
    void seal() { std::sort(m_corners.begin(), m_corners.end()); }

    /// The holder and place of the corner at `point` to the bit; nothing where no corner stands there.
    std::optional<std::pair<int, int>> at(const Point3d& point) const
    {
        if (isOutside(point))
            return std::nullopt;
        const auto found =
            std::lower_bound(m_corners.begin(), m_corners.end(), std::tuple(point.x, point.y, point.z, 0, 0));
        if (found == m_corners.end() || std::get<0>(*found) != point.x || std::get<1>(*found) != point.y ||
            std::get<2>(*found) != point.z)
            return std::nullopt;
        return std::pair(std::get<3>(*found), std::get<4>(*found));
    }

    /// Whether every point of the loop of `face` is a corner, and corners of both holders are among them: a
    /// face that closes the stand-ins across the slab.
    bool closesBothHolders(const Face& face) const
    {
        std::array<bool, 2> touches{};
        for (const Edge* edge : EdgeLoop(face)) {
            const std::optional<std::pair<int, int>> corner = at(edge->point());
            if (!corner)
                return false;
            touches[corner->first] = true;
        }
        return touches[0] && touches[1];
    }

private:
    bool isOutside(const Point3d& point) const
    {
        return point.x < m_low.x || point.x > m_high.x || point.y < m_low.y || point.y > m_high.y ||
               point.z < m_low.z || point.z > m_high.z;
    }

    static constexpr double kNoBound = std::numeric_limits<double>::infinity();
    std::vector<std::tuple<double, double, double, int, int>> m_corners;
    /// The least and greatest of the corners' coordinates, each on its own.
    Point3d m_low{kNoBound, kNoBound, kNoBound};
    Point3d m_high{-kNoBound, -kNoBound, -kNoBound};
};

} // namespace Polykern
