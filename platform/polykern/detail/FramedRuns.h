#pragma once

#include "detail/Mesh.h"

#include <functional>
#include <optional>
#include <vector>

namespace Polykern {

/// Whether a point of a mesh lies clear of all that a boolean changed, by more than the stitching reaches.
using IsClearOfChanges = std::function<bool(const Point3d& point)>;

/// The runs of a framed mesh's half-edges that the stitching need not look at: where a face runs back to
/// back with a frame, as a big face does along the far part of its loop, through points that no other
/// half-edge uses and that lie clear of all change. Each run is stitched as one chord and its half-edges are
/// put back in the body made, which then holds what stitching every half-edge would have made.
class FramedRuns
{
public:
    /// Finds the runs of `mesh`, whose faces with more than one loop keep theirs whole.
    FramedRuns(const Mesh& mesh, const IsClearOfChanges& isClear);

    bool isEmpty() const { return m_runs.empty(); }
    /// The mesh with each run, on the face and on the frame, cut short to its first half-edge, which runs
    /// on to the run's end; the other half-edges keep their order.
    Mesh pinched() const;
    /// Puts the runs back into `body`, made from `pinched()`, where `made` holds the half-edge made for each
    /// of its own. Returns the half-edge of the body for each of the mesh's, or nothing where a chord came
    /// out paired otherwise than with its frame's.
    std::optional<std::vector<Edge*>> putBack(Body& body, const std::vector<Edge*>& made) const;

private:
    /// A face's half-edges from `faceFirst` on, `length` of them, and the frame's that run back to back with
    /// them, from `frameFirst` on in the frame's order, which meets the last of the face's first.
    struct Run
    {
        int faceFirst;
        int frameFirst;
        int length;
    };

    void findRuns(const IsClearOfChanges& isClear);
    std::vector<int> frameEdgeLeaving() const;
    std::vector<char> loneLoopFaces() const;
    std::vector<char> passablePoints(const IsClearOfChanges& isClear) const;
    void addRunsOfLoop(int first, const std::vector<int>& frameOf, const std::vector<char>& isPassable);
    void addRun(int first, int length, const std::vector<int>& frameOf);
    void settleRuns();
    void setDropped(const std::vector<char>& isKept);
    bool keepsLoopsOpen(const Run& run) const;
    int nextKept(int edge) const;
    int prevKept(int edge) const;
    void putBackRun(Body& body, const Run& run, std::vector<Edge*>& edges) const;

    const Mesh& m_mesh;
    std::vector<Run> m_runs;
    std::vector<char> m_isDropped; ///< By half-edge: whether the pinched mesh leaves it out.
    std::vector<int> m_places;     ///< By half-edge: its index in the pinched mesh, or -1.
};

} // namespace Polykern
