/*
 * Builds polylines point by point and reads them back as closed loops of segments. Bulges and
 * attributes sit in lists parallel to the points that grow only when a value other than zero has
 * to be stored. Reading goes through `SegmentAt`, which fills in the missing zeros and wraps from
 * the last point to the first.
 */
#include "ZeltGePolyline.h"

#include "ListIndex.h"

namespace ZeltGe {
namespace {

template <class Value>
Value ValueOrZero(const std::vector<Value>& values, std::size_t index)
{
    return index < values.size() ? values[index] : Value();
}

/// Ends the list with entry `index`, or before it if that is 0.
template <class Value>
void SetLastValue(std::vector<Value>& values, std::size_t index, Value value)
{
    // A zero past the end needs no entry. With 3 points and an empty list, the value 0.5 instead
    // pads the list to 0, 0, 0, 0.5.
    if (value == Value() && values.size() <= index)
        return;
    values.resize(index);
    values.push_back(value);
}

} // namespace

void Polyline::AddSegment(const Segment& segment)
{
    // The shared point is taken off and added again by `AddVertex`, so that it receives the bulge
    // and attribute of the edge that now starts there.
    if (!m_points.empty() && m_points.back() == segment.StartPoint())
        m_points.pop_back();
    AddVertex(segment);
    if (segment.IsCircle())
        AddVertex({segment.EndPoint(), segment.StartPoint(), segment.Bulge(), segment.Attribute()});
    m_points.push_back(segment.IsCircle() ? segment.StartPoint() : segment.EndPoint());
}

void Polyline::AddVertex(const Segment& segment)
{
    // Both values must be set before the point is added, while the number of points is still the
    // index of the new one.
    SetLastValue(m_bulges, m_points.size(), segment.Bulge());
    SetLastValue(m_attributes, m_points.size(), segment.Attribute());
    m_points.push_back(segment.StartPoint());
}

int Polyline::GetSegNum() const
{
    return m_points.empty() ? 0 : static_cast<int>(m_points.size()) - 1;
}

bool Polyline::GetSegment(int index, KvGePoint2d& start, KvGePoint2d& end, double& bulge) const
{
    if (!HasIndex(m_points, index))
        return false;
    const Segment segment = SegmentAt(index);
    if (segment.StartPoint() == segment.EndPoint())
        return false;

    start = segment.StartPoint();
    end = segment.EndPoint();
    bulge = segment.Bulge();
    return true;
}

std::vector<Segment> Polyline::GetSegments() const
{
    std::vector<Segment> segments;
    for (std::size_t index = 0; index < m_points.size(); ++index)
        segments.push_back(SegmentAt(index));
    return segments;
}

bool Polyline::GetGeomExtents(KvDbExtents& extents) const
{
    if (m_points.empty())
        return false;

    extents = KvDbExtents();
    // Start points suffice for straight edges, since the loop is closed and the end of one is the
    // start of the next; arcs can reach beyond their ends and are added whole.
    for (const Segment& segment : GetSegments()) {
        extents.addPoint(KvGe::to3d(segment.StartPoint()));
        KvGeCircArc2d arc;
        if (segment.AsSingleSegment().GetCircArcSegment(arc, false))
            extents.addArc(arc.inSpace());
    }
    return true;
}

Segment Polyline::SegmentAt(std::size_t index) const
{
    const KvGePoint2d& end = m_points[NextIndex(m_points, index)];
    return {m_points[index], end, ValueOrZero(m_bulges, index), ValueOrZero(m_attributes, index)};
}

} // namespace ZeltGe
