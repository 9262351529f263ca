// The borders and bridges that may block the way of a bridge, filed in a grid, and the tests of a way.

#include "bridging/BridgeBuilder.h"
#include "bridging/Measures.h"

#include <algorithm>

namespace Polykern::bridging {
// Once the obstacles are filed, a way is tested against those in the cells it passes and no
// others; before that, against each bridge and each border. Both paths share one test, so filing
// changes the cost and not the rule.
bool BridgeBuilder::isBlocked(const Point2d& from, const Point2d& to) const
{
    const FlatBox way = wayOf(from, to);
    const auto blocks = [&](const Obstacle& obstacle) {
        return blocksWay(from, to, way, obstacle.first, obstacle.second);
    };
    if (!isFiled()) {
        return std::any_of(m_bridges.begin(), m_bridges.end(), blocks) ||
               isBlockedByBorders(0, static_cast<int>(m_cornerCount), blocks);
    }
    return isBlockedByFiledBridge(way, blocks) || m_cells.anyIn(way, [&](int run) {
        const auto [first, end] = m_borderRuns[run];
        return isBlockedByBorders(first, end, blocks);
    });
}

template <class Test>
bool BridgeBuilder::isBlockedByBorders(int first, int end, Test blocks) const
{
    return std::any_of(m_borders.get() + first, m_borders.get() + end, blocks);
}

template <class Test>
bool BridgeBuilder::isBlockedByFiledBridge(const FlatBox& way, Test blocks) const
{
    return m_cells.anyCell(m_cells.cellsOf(way), [&](int cell) {
        // The bridges of a cell form a chain through `m_filedBridges`, from the last one filed
        // back to `kNoBridge`. A bridge filed in several cells may be tested more than once, which
        // does not change the answer.
        for (int filed = m_lastBridgeInCell[cell]; filed != kNoBridge; filed = m_filedBridges[filed].before) {
            if (blocks(m_bridges[m_filedBridges[filed].bridge]))
                return true;
        }
        return false;
    });
}

void BridgeBuilder::addBridge(const Point2d& from, const Point2d& to)
{
    m_bridges.push_back({from, to});
    if (!isFiled())
        return;
    const int bridge = static_cast<int>(m_bridges.size()) - 1;
    m_cells.forEachCell(m_cells.cellsOf(reachOf(m_bridges.back())), [&](int cell) {
        // The new entry must take the old head of the cell's chain before the head moves on to it.
        // A bridge that reaches three cells gets three entries, each with its own `before`.
        m_filedBridges.push_back({bridge, m_lastBridgeInCell[cell]});
        m_lastBridgeInCell[cell] = static_cast<int>(m_filedBridges.size()) - 1;
    });
}

} // namespace Polykern::bridging
