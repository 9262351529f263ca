#pragma once

#include "PolykernBody.h"

#include "detail/BandStretches.h"
#include "detail/OutlineBands.h"
#include "detail/Topology.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// A band's stretch in the copy that a boolean works on: each holder's outline stands as its stretch closed by
// the path, and three faces close the two paths, one for each segment.
namespace Polykern {

/// The faces that close the paths, one for each segment.
inline constexpr int kPathSegments = kPathInnerCorners + 1;

/// Calls `visit(edge)` for each half-edge of the stretch of holder `holder`'s outline, in order.
template <class Visitor>
void forEachStretchEdge(const BandStretch& stretch, int holder, Visitor visit)
{
    for (Edge* edge = stretch.firsts[holder];; edge = nextPastBridges(edge)) {
        visit(edge);
        if (edge == stretch.lasts[holder])
            break;
    }
}

/// The indices of the half-edges of both holders' stretches, sorted.
std::vector<int> stretchEdgesOf(const BandStretch& stretch);

/// The faces of `band` but for those of `stretch`, with their boxes, in their order.
POLYKERNLIB_EXPORT std::shared_ptr<const BandFaces> facesBeyond(const BandFaces& band,
                                                                const BandStretch& stretch);

/// Whether `point`, on a holder's plane, lies inside the contour that stands for that holder's outline: its
/// stretch closed by its path, seen along the top's normal.
bool isInsideStandIn(const OutlineBand& band, const BandStretch& stretch, int holder, const Point3d& point);

/// The points of the path of holder `holder`, in the order its loop runs: from the end of its stretch,
/// by the two inner corners, to the start of its stretch.
std::array<Point3d, kPathSegments + 1> pathPointsOf(const BandStretch& stretch, int holder);

/// By holder: the place along its path of the corner from which the contour standing for its outline has a
/// spike out to where its loop begins, so that the copy's face begins its loop there as the holder does; -1
/// where its loop begins on the stretch. The spike must cross no edge of the contour and lie clear of the
/// tool's points flattened onto the top by `clearance`, as the tool's sections there do: else the overlay
/// would cut it. Nothing where some holder has no such corner.
std::optional<std::array<int, 2>> spikeCornersFor(const OutlineBand& band, const BandStretch& stretch,
                                                  const Body& tool, double clearance);

/// Builds the stand-ins of a band's stretch in a copy: a contour for each holder and the faces closing them.
class BandStretchCopier
{
public:
    BandStretchCopier(const OutlineBand& band, const BandStretch& stretch, std::array<int, 2> spikeCorners,
                      Topology& copy)
        : m_band(band), m_stretch(stretch), m_spikeCorners(spikeCorners), m_copy(copy)
    {}

    /// Adds the path's inner corners, and where a holder's loop begins off its stretch, a vertex where it
    /// begins; after the vertices copied, which keep their order.
    void addVertices();

    /// The half-edges of the contour that stands for a holder's outline: where the face's loop is to begin,
    /// as the holder's does.
    struct StandIn
    {
        Edge* contour;
        Edge* loopStart;
    };

    /// Copies the stretch of holder `holder`'s outline into `face`, each half-edge's copy given to
    /// `noteCopy(edge, copy)`, from the copies of its vertices that `vertexOf` gives, and closes it by the
    /// path. Where the holder's loop begins off the stretch, the contour has a spike from a corner of the
    /// path out to there and back, so that the face, as the holder would, begins its loop there, and so does
    /// the frame in which its plane is overlaid, which thus rounds as it would; the spike's halves cancel.
    template <class VertexOf, class NoteCopy>
    StandIn copyStandIn(int holder, Face* face, VertexOf vertexOf, NoteCopy noteCopy)
    {
        std::vector<Edge*> edges;
        const Edge* holderStart = m_band.holders[holder]->edgeLoop();
        Edge* loopStart = nullptr;
        forEachStretchEdge(m_stretch, holder, [&](Edge* edge) {
            Edge* copy = m_copy.addEdge(vertexOf(edge->vertex()), face, edge->marks());
            noteCopy(edge, copy);
            if (edge == holderStart)
                loopStart = copy;
            edges.push_back(copy);
        });
        std::array<Vertex*, kPathSegments + 1>& path = m_pathVertices[holder];
        path.front() = vertexOf(nextPastBridges(m_stretch.lasts[holder])->vertex());
        path.back() = vertexOf(m_stretch.firsts[holder]->vertex());
        for (int corner = 0; corner < kPathInnerCorners; ++corner)
            path[corner + 1] = m_corners[holder][corner];
        const auto addSpikeAt = [&](int corner) {
            if (m_spikeCorners[holder] != corner)
                return;
            Edge* out = m_copy.addEdge(path[corner], face);
            loopStart = m_copy.addEdge(m_loopStarts[holder], face);
            Topology::pair(out, loopStart);
            edges.push_back(out);
            edges.push_back(loopStart);
        };
        for (int segment = 0; segment < kPathSegments; ++segment) {
            addSpikeAt(segment);
            m_pathEdges[holder][segment] = m_copy.addEdge(path[segment], face);
            edges.push_back(m_pathEdges[holder][segment]);
        }
        addSpikeAt(kPathSegments);
        if (!loopStart) // the holder's loop begins where the path does
            loopStart = m_pathEdges[holder][0];
        for (std::size_t edge = 0; edge < edges.size(); ++edge)
            Topology::link(edges[edge], edges[(edge + 1) % edges.size()]);
        return {edges.front(), loopStart};
    }

    /// Adds the three faces that close the paths, pairing them with the paths and, at the ends, with the
    /// uprights of the stretch's faces, whose copies `edgeOf` gives.
    template <class EdgeOf>
    void close(EdgeOf edgeOf)
    {
        closeWith({edgeOf(m_stretch.uprights[1]), edgeOf(m_stretch.uprights[0])});
    }

    /// Whether `edge` is an upright of the stretch, whose partner lies beyond it and is not copied.
    bool isUpright(const Edge* edge) const
    {
        return edge == m_stretch.uprights[0] || edge == m_stretch.uprights[1];
    }

private:
    /// `ends`: the copies of the upright at the top's path's start and of that at its end.
    void closeWith(const std::array<Edge*, 2>& ends);

    const OutlineBand& m_band;
    const BandStretch& m_stretch;
    std::array<int, 2> m_spikeCorners;
    Topology& m_copy;
    /// By holder: the inner corners of the path in its order, and the vertex where its loop begins, off its
    /// stretch.
    std::array<std::array<Vertex*, kPathInnerCorners>, 2> m_corners{};
    std::array<Vertex*, 2> m_loopStarts{};
    /// By holder: the path's vertices in its order and its half-edges.
    std::array<std::array<Vertex*, kPathSegments + 1>, 2> m_pathVertices{};
    std::array<std::array<Edge*, kPathSegments>, 2> m_pathEdges{};
};

} // namespace Polykern
