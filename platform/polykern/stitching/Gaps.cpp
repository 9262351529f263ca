#include "detail/Stitching.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Polykern {
namespace {

/// Half-edges without partners that run round a gap.
using Gap = std::vector<int>;

/// Of the half-edges between two points those that run the more frequent way and are left over, by start.
std::multimap<int, int> surplusEdges(const Mesh& mesh)
{
    std::multimap<int, int> surplus;
    forEachGroup(groupEdges(mesh), [&](std::span<const KeyedEdge> group) {
        int excess = forwardExcess(group);
        for (const KeyedEdge& member : group) {
            if (excess == 0 || member.isForward != (excess > 0))
                continue;
            surplus.emplace(mesh.edges[member.edge].from, member.edge);
            excess += member.isForward ? -1 : 1;
        }
    });
    return surplus;
}

/// As many surplus half-edges leave each point as reach it, so they fall into simple cycles.
/// Where several leave the point reached, the walk goes on along the one filed first.
std::vector<Gap> findGaps(const Mesh& mesh)
{
    std::multimap<int, int> waiting = surplusEdges(mesh);
    std::vector<Gap> gaps;
    Gap walk;
    while (!waiting.empty()) {
        const auto step = walk.empty() ? waiting.begin() : waiting.lower_bound(mesh.endOf(walk.back()));
        walk.push_back(waiting.extract(step).mapped());
        const int reached = mesh.endOf(walk.back());
        const auto cycle = std::find_if(walk.begin(), walk.end(),
                                        [&](int edge) { return mesh.edges[edge].from == reached; });
        if (cycle != walk.end()) {
            gaps.emplace_back(cycle, walk.end());
            walk.erase(cycle, walk.end());
        }
    }
    return gaps;
}

/// The position in `gap` of an edge of the largest neighbouring face whose plane holds the whole gap. A frame
/// is never moved.
std::optional<std::size_t> findHost(const Mesh& mesh, const Gap& gap, double tolerance)
{
    std::optional<std::size_t> host;
    double largestArea = 0.0;
    for (std::size_t index = 0; index < gap.size(); ++index) {
        if (mesh.isOnFrame(gap[index]))
            continue;
        const Plane& plane = mesh.faces[mesh.edges[gap[index]].face].plane;
        const bool holdsGap = std::all_of(gap.begin(), gap.end(), [&](int edge) {
            return std::abs(plane.signedDistanceTo(mesh.points[mesh.edges[edge].from])) <= tolerance;
        });
        const double area = holdsGap ? mesh.areaVector(gap[index]).length() : 0.0;
        if (area > largestArea) {
            largestArea = area;
            host = index;
        }
    }
    return host;
}

/// Leads the host's edge the other way round the gap.
void absorb(Mesh& mesh, const Gap& gap, std::size_t host)
{
    int edge = gap[host];
    for (std::size_t back = 1; back + 1 < gap.size(); ++back)
        edge = mesh.split(edge, mesh.edges[gap[(host + gap.size() - back) % gap.size()]].from);
}

} // namespace

void absorbFlatGaps(Mesh& mesh, double tolerance)
{
    for (const Gap& gap : findGaps(mesh)) {
        if (const std::optional<std::size_t> host = findHost(mesh, gap, tolerance))
            absorb(mesh, gap, *host);
    }
}

} // namespace Polykern
