#pragma once

#include "ReGeSegmentOperations.h"
#include "ZelrHwIData.h"

#include <optional>
#include <vector>

/// The corners of a bar in the world, joined by lines and arcs.
class ZELRREINF_EXPORT ZelrPolygon
{
public:
    ZelrPolygon() = default;
    ZelrPolygon(const std::vector<KvGePoint3d>& points);

    /// The polygon that `data` holds in its frame.
    static ZelrPolygon Of(ZelrHwIData data);

    /// Writes the polygon in the frame of `data`.
    void StoreIn(ZelrHwIData data) const;

    std::vector<KvGePoint3d> Points() const;
    std::vector<ReGeSegmentOperations> Segments() const;

    /// Makes a segment the arc through `point`.
    void Curve(std::size_t segment, const KvGePoint3d& point) { m_corners.at(segment).arcPoint = point; }

    /// Makes a segment a line of that length; the corners after it move along.
    void Stretch(std::size_t segment, double length);

    ZelrPolygon& TransformBy(const KvGeMatrix3d& transform);

private:
    struct Corner
    {
        KvGePoint3d point;
        /// On the arc that starts here.
        std::optional<KvGePoint3d> arcPoint;

        void TransformBy(const KvGeMatrix3d& transform);
    };

    std::vector<Corner> m_corners;
};
