#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Polykern {

/// Tables by the index of a point of a boolean's operands, for combining its planes one by one. Kept from
/// one boolean to the next, they spare a boolean over a few points of a big body making or clearing tables
/// of all of them. One boolean at a time may use them. A copy starts empty.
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

    /// Room for operands of `count` points. The tables stay where they are until room is made again.
    void makeRoomFor(std::size_t count)
    {
        if (m_overlayPoints.size() >= count)
            return;
        m_overlayPoints.resize(count, kNoPoint);
        m_heights = std::make_unique_for_overwrite<double[]>(count);
        m_heightPlanes.resize(count, 0);
    }

    /// The overlay's point of each, `kNoPoint` for every one but while a plane is combined.
    std::span<int> overlayPoints() { return m_overlayPoints; }
    /// For each the plane in which its height was measured, told apart from the planes before it.
    std::span<std::uint32_t> heightPlanes() { return m_heightPlanes; }
    /// Each set only where `heightPlanes` marks it measured in the plane.
    double* heights() { return m_heights.get(); }

    /// The next plane, in which no height has been measured.
    std::uint32_t nextPlane()
    {
        if (++m_plane == 0) {
            // The planes have come full circle: heights of long ago would read as measured again.
            m_heightPlanes.assign(m_heightPlanes.size(), 0);
            m_plane = 1;
        }
        return m_plane;
    }

private:
    std::vector<int> m_overlayPoints;
    std::unique_ptr<double[]> m_heights;
    std::vector<std::uint32_t> m_heightPlanes;
    std::uint32_t m_plane = 0;
};

} // namespace Polykern
