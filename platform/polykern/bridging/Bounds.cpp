// The lower bounds of the bridges between pairs of contours, and the sweep that finds the pairs near each
// other.

#include "bridging/BridgeBuilder.h"
#include "bridging/Measures.h"

#include <algorithm>

namespace Polykern::bridging {
namespace {

/// A contour whose ball is this many times as wide as the middle one, as the outline's is, is paired with
/// every other one and not swept.
constexpr double kWideBallFactor = 4.0;

} // namespace

template <class Visitor>
void BridgeBuilder::forEachPair(Visitor visit) const
{
    const int count = static_cast<int>(m_contours.size());
    for (int to = 1; to < count; ++to) {
        for (int from = 0; from < to; ++from)
            visit(from, to);
    }
}

// Wide pairs come first, so that the sweep may start with small gaps and stop sooner. Nearest gaps
// of 1, 1 and 3 put the marker at a gap of 6, which is 6 * 8192 - 1 = 49151 steps. A contour that
// overlaps every ball it was measured against stays infinite and is left out.
double BridgeBuilder::markerStepsOfNearBounds() const
{
    std::vector<double> nearestGaps(m_contours.size(), std::numeric_limits<double>::infinity());
    const auto takeGap = [&](int from, int to) {
        if (const double gap = gapBetween(from, to); gap >= 0.0) {
            nearestGaps[from] = std::min(nearestGaps[from], gap);
            nearestGaps[to] = std::min(nearestGaps[to], gap);
        }
    };
    forEachWidePair(takeGap);
    sweepForNearest(nearestGaps, takeGap);
    double largestGap = 0.0;
    for (const double gap : nearestGaps) {
        if (std::isfinite(gap))
            largestGap = std::max(largestGap, gap);
    }
    return boundStepsOf(2.0 * largestGap);
}

std::vector<BridgeBuilder::Candidate> BridgeBuilder::firstBounds() const
{
    std::vector<Candidate> bounds;
    if (!isSwept()) {
        forEachPair([&](int from, int to) { bounds.push_back(boundOf(from, to)); });
        return bounds;
    }
    const double markerSteps = markerStepsOfNearBounds();
    const auto takeBound = [&](int from, int to) {
        const Candidate bound = boundOf(from, to);
        if (isWithin(bound, markerSteps))
            bounds.push_back(bound);
    };
    forEachWidePair(takeBound);
    sweepWithin(gapOfBoundSteps(markerSteps), takeBound);
    const std::size_t count = m_contours.size();
    // Wide pairs and swept pairs don't overlap, so each pair counts once. 64 contours have 2016
    // pairs: with that many bounds, nothing is left to wait behind a marker.
    if (bounds.size() < count * (count - 1) / 2)
        bounds.push_back(markerAt(markerSteps));
    return bounds;
}

void BridgeBuilder::pushLaterBounds(Queue& queue, double markerSteps, DisjointSets& joined) const
{
    // A marker at a gap of 6 and a narrow radius of 2 give a band up to 16.001. The next marker
    // stands at the very steps where this band ends, so no pair is lost between two bands or
    // enters with both.
    const double bandReach = 2.0 * gapOfBoundSteps(markerSteps) + 2.0 * m_narrowRadius + kSweepMargin;
    for (const Candidate& bound : boundsBeyond(markerSteps, bandReach, joined))
        queue.push(bound);
    if (bandReach < m_centerSpread)
        queue.push(markerAt(boundStepsOf(bandReach)));
}

std::vector<BridgeBuilder::Candidate> BridgeBuilder::boundsBeyond(double markerSteps, double reach,
                                                                  DisjointSets& joined) const
{
    const double reachSteps = boundStepsOf(reach);
    std::vector<Candidate> bounds;
    const auto takeBound = [&](int from, int to) {
        if (joined.find(from) == joined.find(to))
            return;
        const Candidate bound = boundOf(from, to);
        if (!isWithin(bound, markerSteps) && isWithin(bound, reachSteps))
            bounds.push_back(bound);
    };
    forEachWidePair(takeBound);
    sweepWithin(reach, takeBound);
    return bounds;
}

void BridgeBuilder::sortForSweep()
{
    std::vector<double> radii;
    radii.reserve(m_contours.size());
    for (const Contour& contour : m_contours)
        radii.push_back(contour.radius);
    // Radii of 1, 1, 2, 2 and 40 have 2 in the middle, so only a ball of more than 8 is wide. The
    // middle contour is never wide itself, so a narrow one remains. There must be at least one
    // contour.
    const auto middle = radii.begin() + static_cast<std::ptrdiff_t>(radii.size() / 2);
    std::nth_element(radii.begin(), middle, radii.end());
    const double wideRadius = kWideBallFactor * *middle;
    FlatBox centers;
    for (int contour = 0; contour < std::ssize(m_contours); ++contour) {
        centers.add(m_contours[contour].center);
        if (m_contours[contour].radius > wideRadius) {
            m_wideContours.push_back(contour);
        } else {
            m_narrowByX.push_back(contour);
            m_narrowRadius = std::max(m_narrowRadius, m_contours[contour].radius);
        }
    }
    std::sort(m_narrowByX.begin(), m_narrowByX.end(),
              [&](int one, int other) { return m_contours[one].center.x < m_contours[other].center.x; });
    m_centerSpread = (centers.high - centers.low).length();
}

template <class Visitor>
void BridgeBuilder::forEachWidePair(Visitor visit) const
{
    std::vector<char> isWide(m_contours.size(), false);
    for (const int wide : m_wideContours)
        isWide[wide] = true;
    for (const int wide : m_wideContours) {
        for (int other = 0; other < std::ssize(m_contours); ++other) {
            // Two wide contours meet from both sides; only the turn of the lower one visits the
            // pair, so its bound isn't made twice.
            if (other != wide && !(isWide[other] && other < wide))
                visit(std::min(wide, other), std::max(wide, other));
        }
    }
}

template <class Visitor>
void BridgeBuilder::sweepWithin(double reach, Visitor visit) const
{
    // The list is sorted by x, so the first contour beyond the window ends the search for this
    // one. The window is square: a reach of 6 and a narrow radius of 2 make it 10.001, and an
    // offset of (9, 9) passes although that gap is at least 8.7.
    const double window = windowOf(reach);
    for (std::size_t first = 0; first < m_narrowByX.size(); ++first) {
        const int one = m_narrowByX[first];
        const Point2d& center = m_contours[one].center;
        for (std::size_t second = first + 1; second < m_narrowByX.size(); ++second) {
            const int other = m_narrowByX[second];
            const Point2d& otherCenter = m_contours[other].center;
            if (otherCenter.x - center.x > window)
                break;
            if (std::abs(otherCenter.y - center.y) <= window)
                visit(std::min(one, other), std::max(one, other));
        }
    }
}

template <class Visitor>
void BridgeBuilder::sweepForNearest(const std::vector<double>& nearestGaps, Visitor visit) const
{
    // Along x and along y, the least gap that `other`'s ball may leave to `one`'s.
    const auto leastGaps = [&](int one, int other) {
        const Point2d offset = m_contours[other].center - m_contours[one].center;
        // Takes the largest narrow radius for the other ball, so that the gap along x never
        // shrinks on the way outwards. With the ball's own radius, a larger one farther out could
        // lie nearer, and the break below would miss it.
        const double reach = m_contours[one].radius + m_narrowRadius + kSweepMargin;
        return Point2d{std::abs(offset.x) - reach, std::abs(offset.y) - reach};
    };
    const int count = static_cast<int>(m_narrowByX.size());
    for (int first = 0; first < count; ++first) {
        const int one = m_narrowByX[first];
        // Both sides are searched, since the nearest neighbour of `one` may have stopped its own
        // search before it got here. A pair may thus be visited twice. `nearestGaps` shrinks as
        // `visit` runs, which tightens both tests on the way.
        for (const int step : {1, -1}) {
            for (int second = first + step; second >= 0 && second < count; second += step) {
                const int other = m_narrowByX[second];
                const Point2d gaps = leastGaps(one, other);
                if (gaps.x > nearestGaps[one])
                    break;
                if (gaps.y <= nearestGaps[one])
                    visit(std::min(one, other), std::max(one, other));
            }
        }
    }
}

} // namespace Polykern::bridging
