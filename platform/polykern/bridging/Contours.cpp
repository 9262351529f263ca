// Taking in the contours of a face: their corners, their flat points and borders, and what is measured of
// each.

#include "bridging/BridgeBuilder.h"
#include "bridging/Measures.h"

#include <algorithm>

namespace Polykern::bridging {
namespace {

/// Below this many edges of its contours, a face's edges are searched one by one.
constexpr std::size_t kBordersWorthFiling = 64;

/// The edges of a contour are filed in runs of this many that follow each other, under the box of each run.
constexpr int kBordersPerRun = 16;

} // namespace

BridgeBuilder::BridgeBuilder(Topology& topology, const Face& face, const std::vector<Edge*>& loops)
    : m_topology(topology), m_frame(face.plane(), Point3d()), m_normal(face.plane().normal)
{
    // Counted first, since `addContour` writes into `m_edges` without checking for room.
    m_cornerCount = reserveRoom(loops);
    for (Edge* loop : loops)
        addContour(loop);
    takePoints(m_cornerCount);
    // These rows start out unset; `flattenAll` writes the flat points and borders, so it has to
    // run before either is read.
    m_flatPoints = std::make_unique_for_overwrite<Point2d[]>(m_cornerCount);
    m_gaps = std::make_unique_for_overwrite<double[]>(m_cornerCount);
    m_borders = std::make_unique_for_overwrite<Obstacle[]>(m_cornerCount);
    if (m_cornerCount >= kBordersWorthFiling)
        makeRuns();
    m_bridges.reserve(m_contours.size());
}

std::size_t BridgeBuilder::reserveRoom(const std::vector<Edge*>& loops)
{
    std::size_t cornerCount = 0;
    for (Edge* loop : loops)
        forEachEdgeOfLoop(loop, [&](const Edge* /*edge*/) { ++cornerCount; });
    m_edges = std::make_unique_for_overwrite<Edge*[]>(cornerCount);
    m_contours.reserve(loops.size());
    return cornerCount;
}

void BridgeBuilder::addContour(Edge* loop)
{
    // Contours lie end to end in the shared rows: after one of 4 corners, the next starts at 4.
    // `endCorner` is one past the last.
    const int first = m_contours.empty() ? 0 : m_contours.back().endCorner;
    int end = first;
    forEachEdgeOfLoop(loop, [&](Edge* edge) {
        m_edges[end] = edge;
        ++end;
    });
    Contour& contour = m_contours.emplace_back();
    contour.firstCorner = first;
    contour.endCorner = end;
}

void BridgeBuilder::takePoints(std::size_t cornerCount)
{
    m_points = std::make_unique_for_overwrite<Point3d[]>(cornerCount);
    for (std::size_t corner = 0; corner < cornerCount; ++corner)
        m_points[corner] = m_edges[corner]->point();
}

void BridgeBuilder::makeRuns()
{
    // Runs start anew at each contour, so none spans two. Contours of 40 and 20 corners give 0-16,
    // 16-32, 32-40, 40-56 and 56-60, each end exclusive.
    for (const Contour& contour : m_contours) {
        for (int run = contour.firstCorner; run < contour.endCorner; run += kBordersPerRun)
            m_borderRuns.emplace_back(run, std::min(run + kBordersPerRun, contour.endCorner));
    }
}

void BridgeBuilder::flattenAll()
{
    for (Contour& contour : m_contours)
        flatten(contour);
    // The boxes are made from the borders, so every contour must be flat by now.
    if (isFiled())
        fileBorders();
}

void BridgeBuilder::flatten(Contour& contour)
{
    const int first = contour.firstCorner;
    const int end = contour.endCorner;
    Point2d sum;
    for (int corner = first; corner < end; ++corner) {
        m_flatPoints[corner] = m_frame.flatten(m_points[corner]);
        sum = sum + m_flatPoints[corner];
    }
    // The mean of the corners, not the centre of the smallest circle. The division relies on a
    // contour having at least one corner.
    const Point2d center = sum * (1.0 / (end - first));
    double radiusSquared = 0.0;
    // A second pass, because a border needs the flat point of the following corner and the radius
    // needs the finished centre.
    for (int corner = first; corner < end; ++corner) {
        // The last corner's border runs back to the first; a lone vertex gets a border of no
        // length and a radius of 0.
        const int next = corner + 1 < end ? corner + 1 : first;
        m_borders[corner] = {m_flatPoints[corner], m_flatPoints[next]};
        radiusSquared = std::max(radiusSquared, (m_flatPoints[corner] - center).lengthSquared());
    }
    contour.center = center;
    // Corners (0,0), (2,0), (2,2) and (0,2) have centre (1,1) and a squared radius of 2. The
    // circle holds the borders too, as it holds both ends of each.
    contour.radius = std::sqrt(radiusSquared);
}

void BridgeBuilder::fileBorders()
{
    std::vector<FlatBox> reaches;
    reaches.reserve(m_borderRuns.size());
    for (const auto& [first, end] : m_borderRuns) {
        // One box per run in the same order, so a box's index is also its run's.
        FlatBox& reach = reaches.emplace_back();
        for (int border = first; border < end; ++border)
            reach.add(reachOf(m_borders[border]));
    }
    m_cells = CellGrid(std::move(reaches));
    // Sized by the new grid, hence after it; no cell has a bridge yet.
    m_lastBridgeInCell.assign(m_cells.cellCount(), kNoBridge);
}

} // namespace Polykern::bridging
