// The borders and bridges that may block the way of a bridge, filed in a grid, and the tests of a way.

#include "bridging/BridgeBuilder.h"
#include "bridging/Measures.h"

#include <algorithm>

namespace Polykern::bridging {
void BridgeBuilder::fileObstacles(std::vector<FlatBox> reaches)
{
    m_cells = CellGrid(std::move(reaches));
    m_lastBridgeInCell.assign(m_cells.cellCount(), kNoBridge);
}

auto BridgeBuilder::blockingTest(const Point2d& from, const Point2d& to, const FlatBox& way)
{
    return [&from, &to, &way](const Obstacle& obstacle) {
        return blocksWay(from, to, way, obstacle.first, obstacle.second);
    };
}

bool BridgeBuilder::isBlocked(const Point2d& from, const Point2d& to)
{
    const FlatBox way = wayOf(from, to);
    const auto blocks = blockingTest(from, to, way);
    switch (m_filing) {
    case Filing::none:
        return std::any_of(m_bridges.begin(), m_bridges.end(), blocks) ||
               isBlockedByBorders(0, static_cast<int>(m_borders.size()), blocks);
    case Filing::runs:
        return isBlockedByFiledBridge(way, blocks) ||
               m_cells.anyIn(way, [&](int run) { return isBlockedByRun(run, blocks); });
    }
    return true;
}

template <class Test>
bool BridgeBuilder::isBlockedByRun(int run, Test blocks) const
{
    const auto [first, end] = m_borderRuns[run];
    return isBlockedByBorders(first, end, blocks);
}

template <class Test>
bool BridgeBuilder::isBlockedByBorders(int first, int end, Test blocks) const
{
    return std::any_of(m_borders.data() + first, m_borders.data() + end, blocks);
}

template <class Test>
bool BridgeBuilder::isBlockedByFiledBridge(const FlatBox& way, Test blocks) const
{
    return m_cells.anyCell(m_cells.cellsOf(way), [&](int cell) {
        for (int filed = m_lastBridgeInCell[cell]; filed != kNoBridge; filed = m_filedBridges[filed].before) {
            if (blocks(m_bridges[m_filedBridges[filed].bridge]))
                return true;
        }
        return false;
    });
}

void BridgeBuilder::addBridge(const Point2d& from, const Point2d& to)
{
    m_bridges.emplace_back(from, to);
    const int bridge = static_cast<int>(m_bridges.size()) - 1;
    if (m_filing != Filing::none)
        fileBridge(bridge);
}

void BridgeBuilder::fileBridge(int bridge)
{
    m_cells.forEachCell(m_cells.cellsOf(reachOf(m_bridges[bridge])), [&](int cell) {
        m_filedBridges.push_back({bridge, m_lastBridgeInCell[cell]});
        m_lastBridgeInCell[cell] = static_cast<int>(m_filedBridges.size()) - 1;
    });
}

} // namespace Polykern::bridging
