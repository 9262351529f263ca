#pragma once

#include "PolykernVertexData.h"

#include <memory>
#include <vector>

namespace Polykern {

/// Collects a polygon or a path, and owns the two arrays in which the builders take it.
class Chain
{
public:
    /// `shape` says how the chain runs on from `point`.
    void append(const Point3d& point, const PolygonVertexData& shape = {})
    {
        if (shape.type == PolygonVertexData::kStraight)
            m_vertexData.push_back(nullptr);
        else
            m_vertexData.push_back(m_arcs.emplace_back(std::make_unique<PolygonVertexData>(shape)).get());
        m_points.push_back(point);
    }

    int count() const { return static_cast<int>(m_points.size()); }
    const Point3d* points() const { return m_points.data(); }
    const PolygonVertexData* const* vertexData() const { return m_vertexData.data(); }

    /// The chain must not be empty.
    const Point3d& first() const { return m_points.front(); }
    const Point3d& last() const { return m_points.back(); }

private:
    std::vector<Point3d> m_points;
    std::vector<const PolygonVertexData*> m_vertexData;
    std::vector<std::unique_ptr<PolygonVertexData>> m_arcs;
};

} // namespace Polykern
