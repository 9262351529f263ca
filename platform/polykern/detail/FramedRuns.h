#pragma once

#include "detail/Mesh.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Polykern {

/// Whether a point of a mesh lies clear of all that a boolean changed, by more than the stitching reaches.
using IsClearOfChanges = std::function<bool(const Point3d& point)>;

/// A run of a face's half-edges that the body made holds as one half-edge, its chord: the run is back to
/// back with the frame's half-edges from `frameFirst` to `frameLast` (places in the frame's order),
/// `length` of them, the first of which meets the run's last. The frame's chord stands for them all.
struct FramedChord
{
    Edge* chord;
    int frameFirst;
    int frameLast;
    int length;
};

/// A half-edge of a mesh that stands for `length` half-edges of a loop, as a chord made before the stitching.
struct StandingEdge
{
    int edge;
    int length;
};

/// The runs of a framed mesh's half-edges that the stitching need not look at: where a face runs back to
/// back with a frame, as a big face does along the far part of its loop, through points that no other
/// half-edge uses and that lie clear of all change. Each run is stitched as one chord, which the body made
/// keeps: whoever takes that body puts the half-edges that the frame stands for in its place.
class FramedRuns
{
public:
    /// Finds the runs of `mesh`, whose faces with more than one loop keep theirs whole; each of `standing`
    /// counts as the half-edges it stands for.
    FramedRuns(const Mesh& mesh, const IsClearOfChanges& isClear,
               std::span<const StandingEdge> standing = {});

    bool isEmpty() const { return m_runs.empty(); }
    /// Whether each of `standing` lies in a chord that the pinched mesh keeps: as its first half-edge, or
    /// left out.
    bool holds(std::span<const StandingEdge> standing) const;
    /// The mesh with each run, on the face and on the frame, cut short to its first half-edge, which runs
    /// on to the run's end; the other half-edges keep their order, and the points that they start from
    /// theirs.
    Mesh pinched() const;
    /// The half-edge of the body made from `pinched()` for each of the mesh's, where `made` holds the one
    /// made for each of its own: none for those that the chords stand for. Nothing where a chord came out
    /// paired otherwise than with its frame's.
    std::optional<std::vector<Edge*>> edgesOf(const std::vector<Edge*>& made) const;
    /// The chords of the face's side of the runs in the body that `edgesOf` gave `edges` for, with the places
    /// in the frame's order, by half-edge of the mesh, in `placeInFrame`.
    std::vector<FramedChord> chordsOf(const std::vector<Edge*>& edges,
                                      const std::vector<int>& placeInFrame) const;

private:
    /// A face's half-edges from `faceFirst` on, `length` of them, and the frame's that run back to back with
    /// them, from `frameFirst` on in the frame's order, which meets the last of the face's first, to
    /// `frameLast`, which meets the face's first.
    struct Run
    {
        int faceFirst;
        int frameFirst;
        int frameLast;
        int length;
        int steps; ///< Its half-edges in the mesh, fewer than `length` where some stand for more.
    };

    void findRuns(const IsClearOfChanges& isClear);
    std::vector<int> frameEdgeLeaving() const;
    std::vector<char> loneLoopFaces() const;
    std::vector<char> passablePoints(const IsClearOfChanges& isClear) const;
    void addRunsOfLoop(int first, const std::vector<int>& frameOf, const std::vector<char>& isPassable);
    void addRun(int first, int steps, const std::vector<int>& frameOf);
    int lengthOf(int edge) const { return m_lengths.empty() ? 1 : m_lengths[edge]; }
    void settleRuns();
    void setDropped(const std::vector<char>& isKept);
    bool keepsLoopsOpen(const Run& run) const;
    int nextKept(int edge) const;
    int prevKept(int edge) const;

    /// The place of a half-edge that the pinched mesh leaves out.
    static constexpr int kNotPlaced = -1;

    const Mesh& m_mesh;
    std::vector<int> m_lengths; ///< By half-edge: how many of its loop's it stands for; empty where all one.
    std::vector<Run> m_runs;
    std::vector<char> m_isDropped; ///< By half-edge: whether the pinched mesh leaves it out.
    std::vector<int> m_places;     ///< By half-edge: its index in the pinched mesh, or `kNotPlaced`.
};

} // namespace Polykern
