/*
 * Joins points that lie close together and splits edges at points that lie along them, until as
 * many half-edges run one way as the other between each two points. A first pass joins the points
 * in use; the rounds after it work from the ends of edges still open, at radii that grow. Each
 * step may leave spikes and outdates the grouping, so spikes are removed and the open edges found
 * anew before the next. Edges still open after the last round make it throw.
 */
#include "detail/PointSweep.h"
#include "detail/Stitching.h"

namespace Polykern {
namespace {

/// In tolerances: the radii for the ends of open edges.
constexpr double kGapFactors[] = {kWeldFactor, kWeldFactor, 8.0, 32.0, 128.0};

/// Removes the half-edges without length, and those that the next one runs straight back along.
void removeSpikes(Mesh& mesh)
{
    const int edgeCount = mesh.edgeCount();
    for (int start = 0; start < edgeCount; ++start) {
        int edge = start;
        // A removal brings new neighbours together, so the walk steps back and tests again: in a
        // loop A B C B D, B-C goes with C-B, then A-B is tested against B-D.
        while (mesh.isLive(edge)) {
            const Mesh::HalfEdge& current = mesh.edges[edge];
            const int from = current.from;
            const int next = current.next;
            const int before = current.prev;
            if (from == mesh.edges[next].from) {
                mesh.remove(edge);
            } else if (from == mesh.endOf(next)) {
                mesh.remove(next);
                mesh.remove(edge);
            } else {
                break;
            }
            edge = before;
        }
    }
}

void joinPoints(Mesh& mesh, const std::vector<char>& isCandidate, double radius)
{
    DisjointSets clusters = PointSweep(mesh.points, isCandidate, radius).clusters();
    for (Mesh::HalfEdge& edge : mesh.edges)
        edge.from = clusters.find(edge.from);
    removeSpikes(mesh);
}

/// The half-edges between two points that don't have as many running one way as the other. Leaves the
/// half-edges in `groups`, as `groupEdges` gives them.
std::vector<int> openEdges(const Mesh& mesh, std::vector<KeyedEdge>& groups)
{
    std::vector<int> open;
    groups = groupEdges(mesh);
    forEachGroup(groups, [&](std::span<const KeyedEdge> group) {
        if (isOppositePair(group) || forwardExcess(group) == 0)
            return;
        for (const KeyedEdge& member : group)
            open.push_back(member.edge);
    });
    return open;
}

std::vector<char> endsOf(const Mesh& mesh, const std::vector<int>& edges)
{
    std::vector<char> isEnd(mesh.points.size());
    for (const int edge : edges)
        isEnd[mesh.edges[edge].from] = isEnd[mesh.endOf(edge)] = true;
    return isEnd;
}

void splitAtEachOthersEnds(Mesh& mesh, const std::vector<int>& edges, double radius)
{
    const PointSweep sweep(mesh.points, endsOf(mesh, edges), radius);
    std::vector<PointOnSegment> places;
    for (int edge : edges) {
        sweep.findBetween(mesh.edges[edge].from, mesh.endOf(edge), places);
        // The split gives the piece beyond the place, which the next place must lie on, so the
        // places have to come in order from the edge's start.
        for (const PointOnSegment& place : places)
            edge = mesh.split(edge, place.point);
    }
    removeSpikes(mesh);
}

} // namespace

double weld(Mesh& mesh, double tolerance, std::vector<KeyedEdge>& groups)
{
    std::vector<char> isUsed(mesh.points.size());
    for (const Mesh::HalfEdge& edge : mesh.edges)
        isUsed[edge.from] = true;
    double radius = kWeldFactor * tolerance;
    joinPoints(mesh, isUsed, radius);

    std::vector<int> open = openEdges(mesh, groups);
    for (const double factor : kGapFactors) {
        if (open.empty())
            break;
        radius = factor * tolerance;
        // Rounds at the welding radius only split, as the points were already joined at it.
        if (factor > kWeldFactor) {
            joinPoints(mesh, endsOf(mesh, open), radius);
            open = openEdges(mesh, groups);
        }
        splitAtEachOthersEnds(mesh, open, radius);
        open = openEdges(mesh, groups);
        if (!open.empty() && factor > kWeldFactor) {
            absorbFlatGaps(mesh, radius);
            removeSpikes(mesh);
            open = openEdges(mesh, groups);
        }
    }
    if (!open.empty())
        throw eInconsistentGeometry;
    // The radius of the last round run: with a tolerance of 0.001, edges that close in the round
    // of factor 8 give 0.008.
    return radius;
}

} // namespace Polykern
