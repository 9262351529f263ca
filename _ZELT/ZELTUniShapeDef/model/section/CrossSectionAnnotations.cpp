#include "ZELTCrossSection.h"

#include "model/detail/Labels.h"
#include "model/detail/Lists.h"
#include "model/detail/PointGrid.h"

#include <algorithm>

using namespace ZeltShape;

namespace {

using Label = ZELTSectionPoint::eOffsetLabel;
using enum ZELTSectionPoint::eOffsetLabel;

/// The snap points of the box, in order of precedence.
constexpr struct
{
    Label dx;
    Label dy;
} kBoxPoints[] = {
    {kMinLabel, kMinLabel}, {kMidLabel, kMinLabel}, {kMaxLabel, kMinLabel}, // bottom
    {kMinLabel, kMidLabel}, {kMidLabel, kMidLabel}, {kMaxLabel, kMidLabel}, // middle
    {kMinLabel, kMaxLabel}, {kMidLabel, kMaxLabel}, {kMaxLabel, kMaxLabel}, // top
    {kNulLabel, kMinLabel}, {kNulLabel, kMaxLabel},                         // on the y axis
    {kMinLabel, kNulLabel}, {kMaxLabel, kNulLabel},                         // on the x axis
    {kNulLabel, kNulLabel},
};

/// Appends points to an array, each unless a point appended before lies at its place.
class SnapPointList
{
public:
    explicit SnapPointList(ZELTPointArray& points)
        : m_points(points), m_places(KvGeContext::gTol.equalPoint())
    {
        m_points.removeAll();
    }

    void appendUnlessPlaceTaken(const ZELTSectionPoint& point)
    {
        const KvGePoint2d place = point.getPoint();
        bool isTaken = false;
        m_places.forEachNear(place,
                             [&](int index) { isTaken = isTaken || m_points[index].getPoint() == place; });
        if (isTaken)
            return;
        m_places.add(place, m_points.length());
        m_points.append(point);
    }

private:
    ZELTPointArray& m_points;
    PointGrid m_places;
};

bool HasValueCoordinate(const ZELTSectionPoint& point)
{
    return point.getDxLabel() == kValueLabel || point.getDyLabel() == kValueLabel;
}

/// The cross section's own items followed by those in the same `list` of each section.
template <class Item>
std::vector<Item> Combined(std::vector<Item> items, const std::vector<ZELTBaseSection>& sections,
                           std::vector<Item> ZELTBaseSection::*list)
{
    for (const ZELTBaseSection& section : sections)
        items.insert(items.end(), (section.*list).begin(), (section.*list).end());
    return items;
}

} // namespace

bool ZELTCrossSection::addCustomPoint(const ZELTSectionPoint& point)
{
    m_customPoints.push_back(point);
    return true;
}

bool ZELTCrossSection::setCustomPointAt(int index, const ZELTSectionPoint& point)
{
    return SetAt(m_customPoints, index, point);
}

bool ZELTCrossSection::removeCustomPointAt(int index)
{
    return RemoveAt(m_customPoints, index);
}

bool ZELTCrossSection::removeAllCustomPoints()
{
    m_customPoints.clear();
    return true;
}

int ZELTCrossSection::numCustomPoints() const
{
    return static_cast<int>(m_customPoints.size());
}

bool ZELTCrossSection::getCustomPoints(ZELTPointArray& points) const
{
    CopyTo(m_customPoints, points);
    return true;
}

int ZELTCrossSection::numAllCustomPoints() const
{
    return numCustomPoints() + SumOf(m_sections, &ZELTBaseSection::numCustomPoints);
}

bool ZELTCrossSection::getCustomPointAt(int index, ZELTSectionPoint& point) const
{
    return GetAt(Combined(m_customPoints, m_sections, &ZELTBaseSection::m_customPoints), index, point);
}

bool ZELTCrossSection::getAllCustomPoints(ZELTPointArray& points) const
{
    CopyTo(Combined(m_customPoints, m_sections, &ZELTBaseSection::m_customPoints), points);
    return true;
}

bool ZELTCrossSection::getAllSnapPoints(ZELTPointArray& points) const
{
    KvGePoint2d maxCorner;
    KvGePoint2d minCorner;
    getGeomExtents(maxCorner, minCorner);

    SnapPointList snapPoints(points);
    for (const auto& labels : kBoxPoints) {
        const KvGePoint2d place(LabelledExtent(labels.dx, minCorner.x, maxCorner.x),
                                LabelledExtent(labels.dy, minCorner.y, maxCorner.y));
        snapPoints.appendUnlessPlaceTaken(ZELTSectionPoint(place, labels.dx, labels.dy));
    }

    ZELTPointArray customPoints;
    getAllCustomPoints(customPoints);
    for (const ZELTSectionPoint& point : customPoints)
        snapPoints.appendUnlessPlaceTaken(point);
    return true;
}

int ZELTCrossSection::numAllSnapPoints() const
{
    ZELTPointArray points;
    getAllSnapPoints(points);
    return static_cast<int>(std::ranges::find_if(points, HasValueCoordinate) - points.begin());
}

bool ZELTCrossSection::addDimLine(const ZELTSectionDimLine& dimLine)
{
    m_dimLines.push_back(dimLine);
    return true;
}

bool ZELTCrossSection::setDimLineAt(int index, const ZELTSectionDimLine& dimLine)
{
    return SetAt(m_dimLines, index, dimLine);
}

bool ZELTCrossSection::removeDimLineAt(int index)
{
    return RemoveAt(m_dimLines, index);
}

bool ZELTCrossSection::removeAllDimLines()
{
    m_dimLines.clear();
    return true;
}

int ZELTCrossSection::numDimLines() const
{
    return static_cast<int>(m_dimLines.size());
}

bool ZELTCrossSection::getDimLines(ZELTDimLineArray& dimLines) const
{
    CopyTo(m_dimLines, dimLines);
    return true;
}

int ZELTCrossSection::numAllDimLines() const
{
    return numDimLines() + SumOf(m_sections, &ZELTBaseSection::numDimLines);
}

bool ZELTCrossSection::getDimLineAt(int index, ZELTSectionDimLine& dimLine) const
{
    return GetAt(Combined(m_dimLines, m_sections, &ZELTBaseSection::m_dimLines), index, dimLine);
}

bool ZELTCrossSection::getAllDimLines(ZELTDimLineArray& dimLines) const
{
    CopyTo(Combined(m_dimLines, m_sections, &ZELTBaseSection::m_dimLines), dimLines);
    return true;
}
