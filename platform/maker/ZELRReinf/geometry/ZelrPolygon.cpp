/*
 * Converts between a bar's stored polygon, which is relative to the bar's frame, and corners in
 * the world. Of reads and StoreIn writes; in between, the corners can be curved, stretched or
 * transformed without touching the data. An arc belongs to the corner at which it starts, so both
 * directions use the corner's index for the segment too.
 */
#include "ZelrPolygon.h"

using namespace Zelr;

void ZelrPolygon::Corner::TransformBy(const KvGeMatrix3d& transform)
{
    point.transformBy(transform);
    if (arcPoint)
        arcPoint->transformBy(transform);
}

ZelrPolygon::ZelrPolygon(const std::vector<KvGePoint3d>& points)
{
    for (const KvGePoint3d& point : points)
        m_corners.push_back({point, std::nullopt});
}

ZelrPolygon ZelrPolygon::Of(ZelrHwIData data)
{
    ZelrPolygon polygon(data.GetList(Polygon::kPoint));
    for (int index = 0; index < std::ssize(polygon.m_corners); ++index) {
        if (data.Get(Polygon::kSegmentType[index]) == ReGeSegmentOperations::kArc)
            polygon.Curve(index, data.Get(Polygon::kArcPoint[index]));
    }
    // Comes last, so that the arc points set above are carried into the world together with the
    // corners.
    polygon.TransformBy(data.Get(kFrame));
    return polygon;
}

void ZelrPolygon::StoreIn(ZelrHwIData data) const
{
    // Undoes the frame that Of applies, so reading and storing with an unchanged frame keeps the
    // bar in place.
    const KvGeMatrix3d toFrame = data.Get(kFrame).inverse();
    const int count = static_cast<int>(m_corners.size());
    // The lists must have their new size before the loop writes to each index.
    data.SetAttrNum(Polygon::kAttribute, count);
    for (int index = 0; index < count; ++index) {
        const auto& [point, arcPoint] = m_corners[index];
        data.Set(Polygon::kPoint[index], toFrame * point);
        data.Set(Polygon::kSegmentType[index],
                 arcPoint ? ReGeSegmentOperations::kArc : ReGeSegmentOperations::kLine);
        // A line writes no arc point; Of looks at one just where the type says arc.
        if (arcPoint)
            data.Set(Polygon::kArcPoint[index], toFrame * *arcPoint);
    }
}

std::vector<KvGePoint3d> ZelrPolygon::Points() const
{
    std::vector<KvGePoint3d> points;
    for (const Corner& corner : m_corners)
        points.push_back(corner.point);
    return points;
}

std::vector<ReGeSegmentOperations> ZelrPolygon::Segments() const
{
    std::vector<ReGeSegmentOperations> segments;
    // n corners give n - 1 segments; an empty polygon or a single corner gives none, and an arc
    // point on the last corner is ignored.
    for (std::size_t next = 1; next < m_corners.size(); ++next) {
        const auto& [start, arcPoint] = m_corners[next - 1];
        if (arcPoint)
            segments.emplace_back(start, *arcPoint, m_corners[next].point);
        else
            segments.emplace_back(start, m_corners[next].point);
    }
    return segments;
}

void ZelrPolygon::Stretch(std::size_t segment, double length)
{
    // The last corner starts no segment. Adding to `segment` avoids the wrap-around that
    // subtracting from an empty size would cause.
    if (segment + 1 >= m_corners.size())
        return;

    const KvGeVector3d span = m_corners[segment + 1].point - m_corners[segment].point;
    // From (0,0) to (3,4) with length 10 the new span is (6,8), so everything after the start
    // shifts by (3,4).
    const KvGeMatrix3d shift = KvGeMatrix3d::translation(span.normal() * length - span);
    // The old arc point would no longer lie between the moved ends.
    m_corners[segment].arcPoint.reset();
    for (std::size_t index = segment + 1; index < m_corners.size(); ++index)
        m_corners[index].TransformBy(shift);
}

ZelrPolygon& ZelrPolygon::TransformBy(const KvGeMatrix3d& transform)
{
    for (Corner& corner : m_corners)
        corner.TransformBy(transform);
    return *this;
}
