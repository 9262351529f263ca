#pragma once

#include "detail/FramedRuns.h"
#include "detail/Mesh.h"

#include <cstdint>
#include <optional>
#include <span>

/// The steps from loose faces to a body. Each throws `eInconsistentGeometry` if the faces don't allow it.
namespace Polykern {

/// A live half-edge under a key that it shares with all others between the same two points.
struct KeyedEdge
{
    std::uint64_t key;
    int edge;
    bool isForward; ///< From the lower point index to the higher.
};

/// All live half-edges, those between the same two points next to each other in the order of their indices.
std::vector<KeyedEdge> groupEdges(const Mesh& mesh);

/// How many more of the half-edges run forward than back.
inline int forwardExcess(std::span<const KeyedEdge> group)
{
    int excess = 0;
    for (const KeyedEdge& member : group)
        excess += member.isForward ? 1 : -1;
    return excess;
}

/// Whether the group is two half-edges that run opposite ways, as nearly all groups are.
inline bool isOppositePair(std::span<const KeyedEdge> group)
{
    return group.size() == 2 && group[0].isForward != group[1].isForward;
}

/// Calls `visit` with each run of equal keys.
template <class Visitor>
void forEachGroup(std::span<const KeyedEdge> edges, Visitor visit)
{
    for (std::size_t first = 0, end = 0; first < edges.size(); first = end) {
        const std::uint64_t key = edges[first].key;
        end = first + 1;
        while (end < edges.size() && edges[end].key == key)
            ++end;
        visit(edges.subspan(first, end - first));
    }
}

/// In tolerances: the radius within which welding joins all points, and splits the edges left open first.
inline constexpr double kWeldFactor = 2.0;

/// Joins points and splits edges until every half-edge has an opposite. Of points that are joined the one
/// with the lowest index stays. Returns the largest gap that it was ready to close, and leaves the
/// half-edges of the welded mesh in `groups`, as `groupEdges` gives them.
double weld(Mesh& mesh, double tolerance, std::vector<KeyedEdge>& groups);

/// Closes each gap that lies in the plane of a face beside it by moving that face's border. Two faces that
/// meet at a very flat angle leave such a gap, as they disagree widely on the line in which they meet.
POLYKERNLIB_EXPORT void absorbFlatGaps(Mesh& mesh, double tolerance);

/// For each half-edge of a welded mesh its partner. Where more than two meet, partners enclose material.
POLYKERNLIB_EXPORT std::vector<int> pairEdges(const Mesh& mesh);
/// The same for the half-edges that `groupEdges` gave for the mesh as it stands.
std::vector<int> pairEdges(const Mesh& mesh, std::span<const KeyedEdge> groups);

/// Removes the shells that are on average no thicker than `tolerance`, and those that closing a `gap` may
/// have turned inside out. Refuses a sheet without thickness that hangs on a solid.
void dropFilms(Mesh& mesh, const std::vector<int>& partners, double tolerance, double gap);

/// Makes one edge of two that run straight on between the same two faces and have equal marks.
void dropStraightVertices(Mesh& mesh, std::vector<int>& partners, double tolerance);

/// The body of a paired mesh, with a vertex for each fan of faces, bridges, seams and rims.
Body assemble(const Mesh& mesh, const std::vector<int>& partners);

/// Settles the seam flags and the circles of both halves of an edge from their marks and their faces.
void settleMarks(Edge& edge);
/// Whether `settleMarks` would leave the marks of the edge as they are. It has a partner.
bool hasSettledMarks(const Edge& edge);

/// Welds, pairs and assembles.
Body stitch(Mesh& mesh, double tolerance);

/// A body stitched within a frame, and the half-edge made for each of the frame's, in the order of the mesh:
/// none for those that a chord stands for.
struct FramedBody
{
    Body body;
    std::vector<Edge*> frame;
    std::vector<FramedChord> chords;
};

/// `stitch` for faces that a frame holds (`Mesh::Facet::isFrame`): faces that stand for the rest of a body,
/// along whose border the faces are to join it. The frame's faces come into the body made like the others,
/// and each half-edge of theirs runs between the same points as before, paired with a half-edge of the
/// others. Throws `eInconsistentGeometry` where the welding or the pairing would change the frame. Where a
/// face runs back to back with the frame through points that `isClear` tells clear of all change, which
/// lie apart from all others by more than the weld's reach, as a stitched body's do, those half-edges
/// cost little more than being copied: the body made keeps each such run as a chord (`FramedRuns`).
POLYKERNLIB_EXPORT FramedBody stitchFramed(Mesh& mesh, double tolerance, const IsClearOfChanges& isClear);

/// `stitchFramed` of a mesh in which each of `chords`, chords made before the stitching, stands for some
/// half-edges of a face or of the frame: nothing, and the mesh as it was, where that would not take each
/// as part of a chord that it keeps, or would stitch every half-edge. The body made, its frame and its
/// chords are then what `stitchFramed` makes of the mesh with the half-edges that the chords stand for.
std::optional<FramedBody> stitchFramedKeeping(const Mesh& mesh, double tolerance,
                                              const IsClearOfChanges& isClear,
                                              std::span<const StandingEdge> chords);

} // namespace Polykern
