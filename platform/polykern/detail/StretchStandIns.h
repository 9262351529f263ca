#pragma once

#include "bridging/Mending.h"
#include "detail/BandStretchCopy.h"
#include "detail/CornersByPoint.h"
#include "detail/FarParts.h"
#include "detail/OutlineBands.h"
#include "detail/ResultFaces.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Polykern {

/// The paths that closed a band's stretch in the copy that a boolean worked on, as its result holds them,
/// and the rest of the band, which stayed in the body, put back in their places.
class StretchStandIns
{
public:
    /// Finds the paths among the contours of `result`, the faces that close them, and the uprights of the
    /// result's faces at the stretch's ends. What the body's outlines keep beyond the stretch is noted now,
    /// before the body changes.
    StretchStandIns(const FarParts& far, const Body& result);

    /// Whether the result holds each path once, its segments from corner to corner, the three faces that
    /// close them with no other corners, and at both ends of the top's path a face of the result whose
    /// upright meets a closing face: only then did the boolean leave them as they went in.
    bool areFound() const { return m_areFound; }
    /// By the index of a face of the result: whether it closes the paths, and is to be left out.
    const std::vector<char>& closingFaces() const { return m_isClosing; }
    /// The face of the result whose outline takes the rest of that of `holder`, where it is a holder.
    const Face* takerFor(const Face* holder) const;
    /// Whether `vertex`, of the body, is one at an end of the stretches, which the rest of the band keeps.
    bool isKeptEnd(const Vertex* vertex) const;

    /// Splices the rest of each holder's outline into the face of `copied`, the result copied into
    /// `topology`, that holds its path, in the path's place, and releases the path; the half-edges copied
    /// that start at the stretch's ends start at the body's vertices there, and the uprights of the faces
    /// copied at its ends pair with those of the faces beyond. Tells each such face's mending, by copied face
    /// in `mendings`, which contour is the outline. Returns what the record is to keep of the band: the faces
    /// that took the outlines; closing the gaps adds the faces beyond the stretch.
    std::shared_ptr<KnownBand> putOutlinesBack(Topology& topology, UnbridgedCopy& copied,
                                               std::vector<bridging::Mending>& mendings) const;

private:
    /// A path found in the result copied: its face and contour, its first half-edge and the half-edge after
    /// it, and its holder.
    struct FoundPath
    {
        std::size_t face;
        std::size_t slot;
        Edge* first;
        Edge* after;
        int holder;
    };

    /// Notes the ends of the stretch of holder `holder`, what lies beyond them and its path's corners.
    void noteEndsOf(const FarParts& far, int holder);
    std::vector<FoundPath> pathsIn(const UnbridgedCopy& copied) const;
    /// Makes the half-edges copied that start at the stretch's ends start at the body's vertices there, and
    /// releases the copies.
    void pointAtKeptEnds(Topology& topology, const UnbridgedCopy& copied,
                         const std::vector<FoundPath>& paths) const;
    /// Puts the rest of the outline in the place of `path`, releasing its segments and inner corners.
    void splice(Topology& topology, UnbridgedCopy& copied, const FoundPath& path) const;
    /// Whether each face across an edge of `face` is one of `takers`, a face beyond the uprights or one that
    /// `reach` takes in, and no corner of `face` lies between two faces alone.
    template <class Reach>
    bool reachesBandOnly(const Face& face, const std::array<const Face*, 2>& takers, Reach reach) const;
    /// The first half-edge of the path of a holder in the contour of `first`, and which holder's.
    std::optional<std::pair<Edge*, int>> pathIn(Edge* first) const;
    /// Whether `edge` leads out to where the loop of holder `holder` begins: the first half of the spike that
    /// the copy gave its contour, where the overlay left it.
    bool startsSpike(const Edge* edge, int holder) const;
    /// The half-edge after `edge` along its contour, past such a spike.
    Edge* nextPastSpike(const Edge* edge, int holder) const;
    /// The half-edge before `edge` along its contour, past such a spike.
    Edge* previousPastSpike(const Edge* edge, int holder) const;
    /// The faces of `copied` that stand in the stretch's place as the band's do, by index in order: those
    /// reached from the runs of the holders' outlines that the result made, which begin at `newRuns`, and
    /// from each other, without holes and without a corner between two faces alone, reaching nothing but
    /// each other, the holders and the faces beyond the uprights. Nothing where some face is otherwise.
    std::optional<std::vector<int>> madeBandFaces(const UnbridgedCopy& copied,
                                                  const std::array<Edge*, 2>& newRuns) const;
    /// Whether the uprights at both ends of the result's top path, of `pathStart`, meet closing faces.
    bool areUprightsFound(const Edge* pathStart) const;

    /// The corners of the paths, each with its holder and place along the path.
    CornersByPoint m_corners;
    std::array<const Face*, 2> m_holders{};
    /// By holder: the body's half-edges of its outline just beyond the stretch's end and before its start,
    /// the vertices there, and where its loop is to begin.
    std::array<Edge*, 2> m_afterLast{};
    std::array<Edge*, 2> m_beforeFirst{};
    std::array<std::array<Vertex*, 2>, 2> m_ends{};
    std::array<Edge*, 2> m_loopStarts{};
    std::array<Point3d, 2> m_loopStartPoints{}; ///< Where the holders' loops begin, as the spikes reach.
    std::array<bool, 2> m_hasSpike{};
    /// The half-edges of the faces beyond the stretch across its uprights: at the top's stretch's start,
    /// and at its end.
    std::array<Edge*, 2> m_beyond{};
    std::vector<char> m_isClosing;
    int m_closingFaceCount = 0;
    std::array<const Face*, 2> m_takers{};
    bool m_areFound = false;
};

} // namespace Polykern
