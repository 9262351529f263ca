#pragma once

#include "ZeltGeSegment.h"

namespace ZeltGe {

/// Points in the plane, joined by lines and arcs. Bulge and attribute i belong to the edge that starts
/// at point i; both lists may be shorter than that of the points, and a missing entry counts as 0.
class ZAVEZUDO_EXPORT Polyline
{
public:
    Polyline() = default;
    explicit Polyline(std::vector<KvGePoint2d> points) : m_points(std::move(points)) {}

    std::vector<KvGePoint2d>& Points() { return m_points; }
    const std::vector<KvGePoint2d>& Points() const { return m_points; }
    std::vector<double>& Bulges() { return m_bulges; }
    const std::vector<double>& Bulges() const { return m_bulges; }
    std::vector<long>& Attributes() { return m_attributes; }
    const std::vector<long>& Attributes() const { return m_attributes; }

    /// Appends the segment's end, after its start unless the polyline ends there. A circle gives two halves.
    void AddSegment(const Segment& segment);
    /// Appends the segment's start alone: its edge leads to whichever point follows.
    void AddVertex(const Segment& segment);

    /// The number of edges between the points, which is also the index of the edge that closes them.
    int GetSegNum() const;
    /// False for an index beyond the closing edge, and for an edge without length.
    bool GetSegment(int index, KvGePoint2d& start, KvGePoint2d& end, double& bulge) const;
    /// Every edge, the closing one included.
    std::vector<Segment> GetSegments() const;

    /// Replaces `extents` by those of the closed polyline with its arcs; false without points.
    bool GetGeomExtents(KvDbExtents& extents) const;

private:
    Segment SegmentAt(std::size_t index) const;

    std::vector<KvGePoint2d> m_points;
    std::vector<double> m_bulges;
    std::vector<long> m_attributes;
};

} // namespace ZeltGe
