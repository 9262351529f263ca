#include "detail/PlanarGeometry.h"
#include "detail/Stitching.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <tuple>

namespace Polykern {
namespace {

/// Faces that coincide, or cross within these angles, are taken to have a gap between them, not material.
constexpr double kBackwardBiases[] = {1e-12, 1e-6};

/// A face where it meets others in one edge.
struct Blade
{
    double angle;
    KeyedEdge side;
};

const Vector3d& normalOf(const Mesh& mesh, int edge)
{
    return mesh.faces[mesh.edges[edge].face].plane.normal;
}

/// The faces in their order round the edge, beginning with one whose half-edge runs forward. Faces at the
/// same angle come in the order of their half-edges' indices.
std::vector<Blade> sortRoundEdge(const Mesh& mesh, std::span<const KeyedEdge> group, double backwardBias)
{
    const int first =
        std::find_if(group.begin(), group.end(), [](const KeyedEdge& side) { return side.isForward; })->edge;
    const Vector3d axis = (mesh.points[mesh.endOf(first)] - mesh.points[mesh.edges[first].from]).normalize();
    std::vector<Blade> blades;
    for (const KeyedEdge& side : group) {
        const Vector3d normal = side.isForward ? normalOf(mesh, side.edge) : -normalOf(mesh, side.edge);
        const double angle =
            normalOf(mesh, first).angleAbout(normal, axis) + (side.isForward ? 0.0 : backwardBias);
        blades.push_back({angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle, side});
    }
    std::sort(blades.begin(), blades.end(), [](const Blade& one, const Blade& other) {
        return std::tie(one.angle, one.side.edge) < std::tie(other.angle, other.side.edge);
    });
    return blades;
}

bool alternate(const std::vector<Blade>& blades)
{
    for (std::size_t index = 0; index < blades.size(); ++index) {
        if (blades[index].side.isForward != (index % 2 == 0))
            return false;
    }
    return true;
}

/// Material lies behind a forward face, so its partner is the face before it.
void pairAcrossMaterial(const Mesh& mesh, std::span<const KeyedEdge> group, std::vector<int>& partners)
{
    for (const double bias : kBackwardBiases) {
        const std::vector<Blade> blades = sortRoundEdge(mesh, group, bias);
        if (!alternate(blades))
            continue;
        for (std::size_t index = 0; index < blades.size(); index += 2) {
            const int forward = blades[index].side.edge;
            const int backward = blades[(index + blades.size() - 1) % blades.size()].side.edge;
            partners[forward] = backward;
            partners[backward] = forward;
        }
        return;
    }
    throw eInconsistentGeometry;
}

bool haveEqualMarks(const Mesh::HalfEdge& first, const Mesh::HalfEdge& second)
{
    const EdgeMarks fresh;
    const EdgeMarks& one = first.marks ? *first.marks : fresh;
    const EdgeMarks& other = second.marks ? *second.marks : fresh;
    return one.color == other.color && one.isKeptSharp == other.isKeptSharp &&
           (one.circle.isEqual(other.circle) || one.circle.isEqual(other.circle.reversed()));
}

bool isOnTriangle(const Mesh& mesh, int edge)
{
    return mesh.edges[mesh.edges[edge].next].next == mesh.edges[edge].prev;
}

/// A frame's half-edges may follow each other on different faces of the body that it stands for.
bool startsAtStraightVertex(const Mesh& mesh, const std::vector<int>& partners, int edge, double tolerance)
{
    const int before = mesh.edges[edge].prev;
    return mesh.edges[partners[edge]].next == partners[before] && !isOnTriangle(mesh, edge) &&
           !isOnTriangle(mesh, partners[edge]) && haveEqualMarks(mesh.edges[before], mesh.edges[edge]) &&
           haveEqualMarks(mesh.edges[partners[before]], mesh.edges[partners[edge]]) &&
           fractionOnSegment(mesh.points[mesh.edges[before].from], mesh.points[mesh.endOf(edge)],
                             mesh.points[mesh.edges[edge].from], tolerance) &&
           !mesh.isOnFrame(edge) && !mesh.isOnFrame(partners[edge]);
}

/// Longer runs than this are left to `std::sort`.
constexpr std::size_t kLongestInsertionRun = 16;

/// Orders the half-edges of `run`, which come in the order of their indices, by their keys, and those of
/// equal keys by their indices. The short runs round most points are ordered by insertion in place, which
/// keeps the order that they came in.
void sortByKey(std::span<KeyedEdge> run)
{
    if (run.size() > kLongestInsertionRun) {
        std::sort(run.begin(), run.end(), [](const KeyedEdge& one, const KeyedEdge& other) {
            return std::tie(one.key, one.edge) < std::tie(other.key, other.edge);
        });
        return;
    }
    for (std::size_t next = 1; next < run.size(); ++next) {
        const KeyedEdge moved = run[next];
        std::size_t place = next;
        for (; place > 0 && moved.key < run[place - 1].key; --place)
            run[place] = run[place - 1];
        run[place] = moved;
    }
}

} // namespace

std::vector<KeyedEdge> groupEdges(const Mesh& mesh)
{
    // A counting sort by the lower point leaves only short runs to sort by the higher.
    std::vector<int> runEnds(mesh.points.size() + 1);
    for (int edge = 0; edge < mesh.edgeCount(); ++edge) {
        if (mesh.isLive(edge))
            ++runEnds[std::min(mesh.edges[edge].from, mesh.endOf(edge)) + 1];
    }
    std::partial_sum(runEnds.begin(), runEnds.end(), runEnds.begin());

    const std::uint64_t pointCount = mesh.points.size();
    std::vector<KeyedEdge> keyed(runEnds.back());
    for (int edge = 0; edge < mesh.edgeCount(); ++edge) {
        if (!mesh.isLive(edge))
            continue;
        const int from = mesh.edges[edge].from;
        const int to = mesh.endOf(edge);
        const std::uint64_t lower = std::min(from, to);
        keyed[runEnds[lower]++] = {lower * pointCount + std::max(from, to), edge, from < to};
    }

    int runStart = 0;
    for (const int runEnd : runEnds) {
        if (runEnd - runStart > 2)
            sortByKey(std::span(keyed).subspan(runStart, runEnd - runStart));
        runStart = runEnd;
    }
    return keyed;
}

std::vector<int> pairEdges(const Mesh& mesh)
{
    return pairEdges(mesh, groupEdges(mesh));
}

std::vector<int> pairEdges(const Mesh& mesh, std::span<const KeyedEdge> groups)
{
    std::vector<int> partners(mesh.edges.size());
    forEachGroup(groups, [&](std::span<const KeyedEdge> group) {
        if (isOppositePair(group)) {
            partners[group[0].edge] = group[1].edge;
            partners[group[1].edge] = group[0].edge;
            return;
        }
        if (forwardExcess(group) != 0)
            throw eInconsistentGeometry;
        pairAcrossMaterial(mesh, group, partners);
    });
    return partners;
}

void dropStraightVertices(Mesh& mesh, std::vector<int>& partners, double tolerance)
{
    for (int edge = 0; edge < mesh.edgeCount(); ++edge) {
        if (!mesh.isLive(edge) || !startsAtStraightVertex(mesh, partners, edge, tolerance))
            continue;
        const int before = mesh.edges[edge].prev;
        const int opposite = partners[edge];
        mesh.remove(edge);
        mesh.remove(partners[before]);
        partners[before] = opposite;
        partners[opposite] = before;
    }
}

} // namespace Polykern
