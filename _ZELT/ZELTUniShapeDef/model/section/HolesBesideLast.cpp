#include "ZELTSection.h"

#include <algorithm>
#include <cmath>
#include <limits>

// What a section keeps of the boxes of the holes on either side of its last outer contour, so that an outer
// contour that comes last need not look at each hole behind the last one, nor at each that its box holds.

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

ZeltShape::CellBox BoxOf(const ZELTBaseContour& contour)
{
    KvGePoint2d maxCorner;
    KvGePoint2d minCorner;
    contour.getGeomExtents(maxCorner, minCorner);
    return {minCorner.x, minCorner.y, maxCorner.x, maxCorner.y};
}

/// The lower of two sides, or not a number where either is not.
double LowerOf(double one, double other)
{
    return std::isnan(one) || std::isnan(other) ? std::numeric_limits<double>::quiet_NaN()
                                                : std::min(one, other);
}

double HigherOf(double one, double other)
{
    return std::isnan(one) || std::isnan(other) ? std::numeric_limits<double>::quiet_NaN()
                                                : std::max(one, other);
}

/// Grows `reach` to hold `box`; a side that is not a number makes that of `reach` so, which holds no box.
void GrowReach(ZeltShape::CellBox& reach, const ZeltShape::CellBox& box)
{
    reach = {LowerOf(reach.minX, box.minX), LowerOf(reach.minY, box.minY), HigherOf(reach.maxX, box.maxX),
             HigherOf(reach.maxY, box.maxY)};
}

/// Takes `box` into `spread`, the highest low sides and lowest high sides of boxes. A side that is not a
/// number changes nothing, as no box holds a box with such a side.
void Spread(ZeltShape::CellBox& spread, const ZeltShape::CellBox& box)
{
    if (box.minX > spread.minX)
        spread.minX = box.minX;
    if (box.minY > spread.minY)
        spread.minY = box.minY;
    if (box.maxX < spread.maxX)
        spread.maxX = box.maxX;
    if (box.maxY < spread.maxY)
        spread.maxY = box.maxY;
}

bool Holds(const ZeltShape::CellBox& box, const ZeltShape::CellBox& other)
{
    return other.minX >= box.minX && other.minY >= box.minY && other.maxX <= box.maxX &&
           other.maxY <= box.maxY;
}

} // namespace

bool ZELTSection::holdsAllBehindLast(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner)
{
    LayoutIndex& index = *m_layout.index;
    const ZeltShape::CellBox box{minCorner.x, minCorner.y, maxCorner.x, maxCorner.y};
    if (!index.reachBehindLast && !measureReachBehindLast(box))
        return false;
    if (Holds(box, *index.reachBehindLast))
        return true;
    // Where the holes lie apart, it is measured again only once twice as many lie there.
    index.reachBehindLast.reset();
    index.reachMeasuredFrom = 2 * index.holesBehindLast.size();
    return false;
}

bool ZELTSection::measureReachBehindLast(const ZeltShape::CellBox& box)
{
    // Every contour behind the last outer one is a hole, as the holes that came since are counted. A box
    // that does not hold the newest cannot hold them all.
    LayoutIndex& index = *m_layout.index;
    const std::size_t behindLast = index.holesBehindLast.size();
    if (behindLast < index.reachMeasuredFrom || !Holds(box, BoxOf(m_contours[m_contours.size() - 1])))
        return false;
    ZeltShape::CellBox reach{kInfinity, kInfinity, -kInfinity, -kInfinity};
    for (std::size_t place = *m_layout.lastOuter + 1; place < m_contours.size(); ++place)
        GrowReach(reach, BoxOf(m_contours[place]));
    index.reachBehindLast = reach;
    return true;
}

bool ZELTSection::holdsNoneBeforeLast(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner)
{
    // A box holds another only where its low sides are no higher and its high sides no lower. Once the
    // sides kept fail to tell, the holes before lie on every side, and they are kept no more.
    LayoutIndex& index = *m_layout.index;
    if (index.spreadFailed)
        return false;
    if (!index.spreadBeforeLast) {
        ZeltShape::CellBox spread{-kInfinity, -kInfinity, kInfinity, kInfinity};
        for (std::size_t place = 0; place < *m_layout.lastOuter; ++place) {
            if (m_contours[place].getIsHole())
                Spread(spread, BoxOf(m_contours[place]));
        }
        index.spreadBeforeLast = spread;
    }
    const ZeltShape::CellBox& spread = *index.spreadBeforeLast;
    if (spread.minX < minCorner.x || spread.minY < minCorner.y || spread.maxX > maxCorner.x ||
        spread.maxY > maxCorner.y)
        return true;
    index.spreadBeforeLast.reset();
    index.spreadFailed = true;
    return false;
}

void ZELTSection::reachBehindLast(const ZELTBaseContour& hole)
{
    if (std::optional<ZeltShape::CellBox>& reach = m_layout.index->reachBehindLast)
        GrowReach(*reach, BoxOf(hole));
}

void ZELTSection::spreadBeforeLast(const ZELTBaseContour& hole)
{
    if (std::optional<ZeltShape::CellBox>& spread = m_layout.index->spreadBeforeLast)
        Spread(*spread, BoxOf(hole));
}
