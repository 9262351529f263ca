#include "detail/LoopClipping.h"

#include "detail/PlanarGeometry.h"
#include "detail/SegmentInBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Polykern {
namespace {

/// The shares of the segment from `start` by `step` that lie within `box`, nothing where it misses it.
std::optional<std::pair<double, double>> sharesWithin(const Point2d& start, const Point2d& step,
                                                      const FlatBox& box)
{
    double entry = 0.0;
    double exit = 1.0;
    const std::array<std::array<double, 4>, 2> axes{
        {{start.x, step.x, box.low.x, box.high.x}, {start.y, step.y, box.low.y, box.high.y}}};
    for (const auto& [from, by, low, high] : axes) {
        if (!narrowToSlab(from, by, low, high, entry, exit))
            return std::nullopt;
    }
    return std::pair(entry, exit);
}

/// How many clearances beyond the box a segment must lie, along an axis, for no test of it to need more than
/// its ends' coordinates: rounding takes less than the second.
constexpr double kClearancesBeyond = 2.0;

/// Whether the segment lies wholly beyond one side of `box`, farther than `kClearancesBeyond` clearances.
bool liesBeyond(const Point2d& start, const Point2d& end, const FlatBox& box, double clearance)
{
    const double reach = kClearancesBeyond * clearance;
    return std::max(start.x, end.x) < box.low.x - reach || std::min(start.x, end.x) > box.high.x + reach ||
           std::max(start.y, end.y) < box.low.y - reach || std::min(start.y, end.y) > box.high.y + reach;
}

/// How far a point lies from the border of `box`, inside or outside it, along the axes.
double distanceToBorder(const Point2d& point, const FlatBox& box)
{
    const double outside =
        std::max({box.low.x - point.x, point.x - box.high.x, box.low.y - point.y, point.y - box.high.y});
    return std::abs(outside);
}

/// How far along the border of `box`, counter-clockwise from its low corner, a point on it lies; nothing
/// where it lies within `clearance` of a corner.
std::optional<double> aroundOf(const Point2d& point, const FlatBox& box, double clearance)
{
    const double width = box.high.x - box.low.x;
    const double height = box.high.y - box.low.y;
    const std::array<double, 4> offsets{point.y - box.low.y, box.high.x - point.x, box.high.y - point.y,
                                        point.x - box.low.x};
    const std::array<double, 4> lengths{width, height, width, height};
    const std::array<double, 4> along{point.x - box.low.x, point.y - box.low.y, box.high.x - point.x,
                                      box.high.y - point.y};
    double before = 0.0;
    for (int side = 0; side < 4; ++side) {
        if (std::abs(offsets[side]) <= clearance) {
            if (along[side] <= clearance || along[side] >= lengths[side] - clearance)
                return std::nullopt;
            return before + along[side];
        }
        before += lengths[side];
    }
    return std::nullopt;
}

} // namespace

int windingStepAlongX(const Point2d& start, const Point2d& end, const Point2d& point)
{
    const double side = (end - start).cross(point - start);
    if (start.y <= point.y && end.y > point.y && side > 0.0)
        return 1;
    if (start.y > point.y && end.y <= point.y && side < 0.0)
        return -1;
    return 0;
}

std::optional<SegmentClip> clipSegment(const Point2d& start, const Point2d& end, const FlatBox& box,
                                       double clearance)
{
    // Most segments of a long loop lie far from the box: their ends, and they, lie clear of its border.
    if (liesBeyond(start, end, box, clearance))
        return SegmentClip{};
    if (distanceToBorder(start, box) <= clearance || distanceToBorder(end, box) <= clearance ||
        std::sqrt(squaredDistanceToSegment(box.low, start, end)) <= clearance)
        return std::nullopt;
    const std::optional<std::pair<double, double>> within = sharesWithin(start, end - start, box);
    if (!within) {
        FlatBox widened = box;
        widened.widen(clearance);
        if (sharesWithin(start, end - start, widened))
            return std::nullopt;
        return SegmentClip{};
    }
    SegmentClip clipped{true, std::nullopt, std::nullopt};
    const auto cutAt = [&](double share, bool isExit) -> std::optional<LoopCut> {
        const Point2d point = start + (end - start) * share;
        const std::optional<double> around = aroundOf(point, box, clearance);
        if (!around)
            return std::nullopt;
        return LoopCut{0, share, point, isExit, *around};
    };
    if (within->first > 0.0) {
        clipped.entry = cutAt(within->first, false);
        if (!clipped.entry)
            return std::nullopt;
    }
    if (within->second < 1.0) {
        clipped.exit = cutAt(within->second, true);
        if (!clipped.exit)
            return std::nullopt;
    }
    return clipped;
}

bool LoopClipper::passesBy(const FlatBox& around) const
{
    const double reach = kClearancesBeyond * m_clearance;
    const bool isBeyond = around.high.x < m_box.low.x - reach || around.low.x > m_box.high.x + reach ||
                          around.high.y < m_box.low.y - reach || around.low.y > m_box.high.y + reach;
    // An edge changes the winding about the low corner only where it has an end at its height or below and
    // one above it, and crosses its height to the right of it.
    const Point2d& corner = m_box.low;
    const bool missesRay =
        around.low.y > corner.y || around.high.y < corner.y || around.high.x < corner.x - reach;
    return isBeyond && missesRay;
}

/// Notes where the loop's edge `edge` enters and leaves the box, and its span within.
void LoopClipper::addSpan(int edge, SegmentClip& clipped)
{
    const auto noteCut = [&](std::optional<LoopCut>& cut) -> std::optional<int> {
        if (!cut)
            return std::nullopt;
        cut->edge = edge;
        m_loop.cuts.push_back(*cut);
        return static_cast<int>(m_loop.cuts.size()) - 1;
    };
    // The entry comes before the exit, in the loop's order.
    m_loop.spans.push_back({edge, noteCut(clipped.entry), noteCut(clipped.exit)});
}

std::optional<ClippedLoop> LoopClipper::finish()
{
    if (m_loop.cuts.empty() && m_loop.windingAtCorner == 0)
        return std::nullopt;
    return std::move(m_loop);
}

std::vector<double> cornersAround(const FlatBox& box)
{
    const double width = box.high.x - box.low.x;
    const double height = box.high.y - box.low.y;
    return {0.0, width, width + height, 2.0 * width + height};
}

std::vector<Point2d> cornersOf(const FlatBox& box)
{
    return {box.low, {box.high.x, box.low.y}, box.high, {box.low.x, box.high.y}};
}

} // namespace Polykern
