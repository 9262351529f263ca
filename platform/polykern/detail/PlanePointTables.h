#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Polykern {

/// Tables by the index of a point of a boolean's operands, for combining its planes one by one. The body
/// keeps them from one boolean to the next, so that a boolean over a few points of a big body neither makes
/// nor clears tables of all of them. One boolean at a time may use them. A copy starts empty.
class PlanePointTables
{
public:
    static constexpr int kNoPoint = -1;

    PlanePointTables() = default;
    PlanePointTables(const PlanePointTables& /*other*/) {}
    PlanePointTables& operator=(const PlanePointTables& /*other*/) { return *this = PlanePointTables(); }
    PlanePointTables(PlanePointTables&&) noexcept = default;
    PlanePointTables& operator=(PlanePointTables&&) noexcept = default;
    ~PlanePointTables() = default;

    /// Room for operands of `count` points, made before their first plane.
    void makeRoomFor(std::size_t count)
    {
        if (overlayPoints.size() >= count)
            return;
        overlayPoints.resize(count, kNoPoint);
        m_heightPlanes.resize(count, 0);
        m_heights = std::make_unique_for_overwrite<double[]>(count);
    }

    /// Forgets every height, for the next plane.
    void startPlane()
    {
        if (++m_plane == 0) {
            // The planes have come full circle: heights of long ago would read as measured again.
            m_heightPlanes.assign(m_heightPlanes.size(), 0);
            m_plane = 1;
        }
    }

    /// Whether the height of `point` has been measured in this plane, noting that it is about to be where
    /// not.
    bool isHeightMeasured(int point) { return std::exchange(m_heightPlanes[point], m_plane) == m_plane; }
    /// The height above this plane of `point`, to be set before it is read.
    double& height(int point) { return m_heights[point]; }
    double height(int point) const { return m_heights[point]; }

    /// The overlay's point of each, `kNoPoint` for every one but while a plane is combined.
    std::vector<int> overlayPoints;

private:
    std::vector<std::uint32_t> m_heightPlanes; ///< For each point the plane of its height.
    std::unique_ptr<double[]> m_heights;       ///< Each set only where `m_heightPlanes` marks it measured.
    std::uint32_t m_plane = 0;
};

} // namespace Polykern
