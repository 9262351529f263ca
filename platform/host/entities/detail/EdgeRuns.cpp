#include "EdgeRuns.h"

#include <bit>
#include <cstdint>

namespace Near {

Box EdgeBox(const Loop& loop, std::size_t edge)
{
    if (loop[edge].bulge != 0.0)
        return BoxOfEdge(loop, edge);
    return BoxOfChord(loop[edge].point, loop[(edge + 1) % loop.size()].point);
}

namespace {

/// The run of the one edge that leaves the corner.
EdgeRun RunOfEdge(const Loop& loop, std::size_t edge)
{
    const KvGePoint2d& corner = loop[edge].point;
    return {edge,
            1,
            EdgeBox(loop, edge),
            {corner.x, corner.y, corner.x, corner.y},
            ArcReachOf(loop, edge),
            std::bit_cast<std::uint64_t>(loop[edge].bulge) == 0};
}

} // namespace

void Join(EdgeRun& run, const EdgeRun& next)
{
    const auto add = [](Box& box, const Box& other) {
        box = {std::min(box[0], other[0]), std::min(box[1], other[1]), std::max(box[2], other[2]),
               std::max(box[3], other[3])};
    };
    run.count += next.count;
    add(run.box, next.box);
    add(run.corners, next.corners);
    run.arcReach = std::max(run.arcReach, next.arcReach);
    run.isStraight = run.isStraight && next.isStraight;
}

Box BoxOfRuns(const std::vector<EdgeRun>& runs)
{
    EdgeRun all = runs.front();
    for (auto run = runs.begin() + 1; run != runs.end(); ++run)
        Join(all, *run);
    return BoxOfCorners(all.corners, all.arcReach);
}

void AppendRuns(const Loop& loop, std::size_t first, std::size_t end, std::vector<EdgeRun>& runs)
{
    for (std::size_t start = first; start < end; start += kRunEdges) {
        EdgeRun run = RunOfEdge(loop, start);
        for (std::size_t edge = start + 1; edge < std::min(start + kRunEdges, end); ++edge)
            Join(run, RunOfEdge(loop, edge));
        runs.push_back(run);
    }
}

bool CoverAll(const std::vector<EdgeRun>& runs, std::size_t edgeCount)
{
    std::size_t next = 0;
    for (const EdgeRun& run : runs) {
        if (run.first != next || run.count == 0)
            return false;
        next += run.count;
    }
    return next == edgeCount;
}

} // namespace Near
