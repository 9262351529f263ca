// The shared area of two convex polygons, summed over vertical strips in which no edges end or cross.

#include "ListIndex.h"
#include "ZelxExtents2d.h"
#include "ZelxGeFunctions.h"

#include <algorithm>
#include <optional>
#include <set>

namespace ZelxGe {
namespace {

struct Outline
{
    explicit Outline(const std::vector<KvGePoint2d>& corners)
    {
        for (std::size_t index = 0; index < corners.size(); ++index) {
            edges.emplace_back(corners[index], corners[NextIndex(corners, index)]);
            box.Add(corners[index]);
        }
    }

    std::vector<KvGeLineSeg2d> edges;
    ZelxExtents2d box;
};

/// The x of every corner and of every crossing.
std::set<double> StripBorders(const Outline& one, const Outline& other)
{
    std::set<double> borders;
    for (const KvGeLineSeg2d& edge : one.edges) {
        borders.insert(edge.startPoint().x);
        for (const KvGeLineSeg2d& otherEdge : other.edges) {
            KvGePoint2d crossing;
            if (edge.intersectWith(otherEdge, crossing))
                borders.insert(crossing.x);
        }
    }
    for (const KvGeLineSeg2d& edge : other.edges)
        borders.insert(edge.startPoint().x);
    return borders;
}

/// Of two close borders the left one stays, unless it is the first or lies before `sharedLeft`, where only
/// one polygon has begun and no strip can start.
std::vector<double> WithoutCloseBorders(const std::set<double>& borders, double sharedLeft, double tolerance)
{
    std::vector<double> kept;
    for (const double border : borders) {
        if (kept.empty() || border - kept.back() >= tolerance)
            kept.push_back(border);
        else if (kept.size() == 1 || kept.back() < sharedLeft)
            kept.back() = border;
    }
    return kept;
}

/// The box of the points in which the vertical at `x` meets the outline.
ZelxExtents2d Slice(const Outline& outline, double x)
{
    const KvGeLine2d vertical({x, 0.0}, KvGeVector2d::kYAxis);
    ZelxExtents2d slice;
    for (const KvGeLineSeg2d& edge : outline.edges) {
        KvGePoint2d crossing;
        if (edge.intersectWith(vertical, crossing))
            slice.Add(crossing);
    }
    return slice;
}

/// Nothing where the vertical at `x` misses one of the two.
std::optional<double> SharedHeight(const Outline& one, const Outline& other, double x)
{
    const ZelxExtents2d slice = Slice(one, x);
    const ZelxExtents2d otherSlice = Slice(other, x);
    if (!slice.IsSet() || !otherSlice.IsSet())
        return std::nullopt;

    const double top = std::min(slice.Max().y, otherSlice.Max().y);
    const double bottom = std::max(slice.Min().y, otherSlice.Min().y);
    return std::max(top - bottom, 0.0);
}

double SharedArea(const Outline& one, const Outline& other, double tolerance)
{
    if (one.box.Min().x + tolerance > other.box.Max().x || other.box.Min().x + tolerance > one.box.Max().x)
        return 0.0;

    const double sharedLeft = std::max(one.box.Min().x, other.box.Min().x);
    const std::vector<double> borders = WithoutCloseBorders(StripBorders(one, other), sharedLeft, tolerance);
    double area = 0.0;
    std::optional<double> leftHeight = SharedHeight(one, other, borders.front());
    for (std::size_t index = 1; index < borders.size(); ++index) {
        const std::optional<double> rightHeight = SharedHeight(one, other, borders[index]);
        if (leftHeight && rightHeight)
            area += (borders[index] - borders[index - 1]) * (*leftHeight + *rightHeight) / 2.0;
        leftHeight = rightHeight;
    }
    return area;
}

} // namespace

double CalcConvexPolygonsIntersectionArea(const std::vector<KvGePoint2d>& one,
                                          const std::vector<KvGePoint2d>& other, double tolerance)
{
    if (one.size() < 3 || other.size() < 3)
        return 0.0;
    return SharedArea(Outline(one), Outline(other), tolerance);
}

} // namespace ZelxGe
