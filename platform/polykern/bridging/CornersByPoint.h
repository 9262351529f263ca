#pragma once

#include "PolykernEntities.h"
#include "detail/EdgeLoop.h"
#include "detail/PointsByBits.h"

#include <cstddef>
#include <optional>
#include <vector>

// The corners of a face's contours found again by their points, so that a bridge taken out can be made again
// between the corners that still stand where its ends were.
namespace Polykern::bridging {

/// The corners of contours by their points, to the bit: at each point, the first corner met walking the
/// contours in the order filed, each from its first half-edge past the bridges.
class CornersByPoint
{
public:
    /// Room for `count` corners; filing more may never end.
    explicit CornersByPoint(std::size_t count) : m_numbers(count) { m_corners.reserve(count); }

    /// Files the corners of the contour of `first` as those of contour number `contour`, after those filed.
    void fileContour(Edge* first, int contour)
    {
        forEachEdgeOfContour(first, [&](Edge* edge) {
            if (m_numbers.file(edge->point(), static_cast<int>(m_corners.size())))
                m_corners.push_back({edge, contour});
        });
    }

    /// A corner and the number of its contour.
    struct Corner
    {
        Edge* edge;
        int contour;
    };

    /// The corner filed first at `point`, or nothing.
    std::optional<Corner> find(const Point3d& point) const
    {
        const int number = m_numbers.find(point);
        if (number == PointsByBits::kNone)
            return std::nullopt;
        return m_corners[number];
    }

private:
    PointsByBits m_numbers;
    std::vector<Corner> m_corners;
};

/// The corners of a face's own contours by their points, as if all were filed in their order; the outline's
/// may be filed apart, kept from one mending to the next while the outline stands.
class OwnCorners
{
public:
    /// Files every contour of `contours`, but `outline` where `outlineCorners` holds its corners, whatever
    /// contour number they were filed as; those filed here have `count` corners in all.
    OwnCorners(const std::vector<Edge*>& contours, int outline, std::size_t count,
               const CornersByPoint* outlineCorners)
        : m_outline(outline), m_outlineCorners(outlineCorners), m_filed(count)
    {
        for (int contour = 0; contour < static_cast<int>(contours.size()); ++contour) {
            if (contour != outline || !outlineCorners)
                m_filed.fileContour(contours[contour], contour);
        }
    }

    /// The corner at `point` of the first contour in order that has one there, or nothing.
    std::optional<CornersByPoint::Corner> find(const Point3d& point) const
    {
        const std::optional<CornersByPoint::Corner> filed = m_filed.find(point);
        if (!m_outlineCorners || (filed && filed->contour < m_outline))
            return filed;
        if (const std::optional<CornersByPoint::Corner> onOutline = m_outlineCorners->find(point))
            return CornersByPoint::Corner{onOutline->edge, m_outline};
        return filed;
    }

private:
    int m_outline;
    const CornersByPoint* m_outlineCorners;
    CornersByPoint m_filed;
};

} // namespace Polykern::bridging
