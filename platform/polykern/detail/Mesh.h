#pragma once

#include "PolykernBody.h"

#include "detail/IndexMap.h"

#include <span>
#include <vector>

namespace Polykern {

/// Loose faces over shared points: the form in which every operation hands its result to the stitching.
/// Marks and surfaces are borrowed, and must outlive the mesh.
struct Mesh
{
    struct HalfEdge
    {
        int from;
        int next;
        int prev;
        int face;               ///< `kNoFace` once it has left its loop.
        const EdgeMarks* marks; ///< Null on an edge that is new.

        /// The face of a half-edge that belongs to none.
        static constexpr int kNoFace = -1;

        bool isRemoved() const { return face == kNoFace; }
        /// Takes it out of its face; unlinking it from its loop, where it is to be, is the caller's.
        void markRemoved() { face = kNoFace; }
    };

    struct Facet
    {
        Plane plane;
        Color color;
        const Surface* surface;
        /// A face of the body that stays as it is, which only frames faces that the stitching joins to it:
        /// it takes no part in films, straight vertices or gaps, and the stitching leaves it as it is.
        bool isFrame = false;
    };

    static constexpr int kNoPoint = -1;

    /// The points of some vertices of a body, by the vertices' places in its store; `kNoPoint` for the
    /// others. Kept for what is set, so that a mesh of a few faces of a large body costs what they do.
    using PointsOfVertices = IndexMap<int, kNoPoint>;

    std::vector<Point3d> points;
    std::vector<HalfEdge> edges;
    std::vector<Facet> faces;

    int edgeCount() const { return static_cast<int>(edges.size()); }
    bool isLive(int edge) const { return !edges[edge].isRemoved(); }
    bool isOnFrame(int edge) const { return faces[edges[edge].face].isFrame; }
    int endOf(int edge) const { return edges[edges[edge].next].from; }

    int addPoint(const Point3d& point);
    /// Returns the index that the body's first vertex gets.
    int addPointsOf(const Body& body);

    /// Appends to the open loop of the last face.
    void addEdge(int from, const EdgeMarks* marks)
    {
        const int index = edgeCount();
        edges.push_back({from, index + 1, index - 1, static_cast<int>(faces.size()) - 1, marks});
    }
    /// Closes the loop that began with the half-edge `first`.
    void closeLoop(int first);
    /// Adds a body's face without its bridges, as the face that it continues. The body's points begin at
    /// `firstPoint`.
    void addFace(const Face& face, int firstPoint);
    /// The same for a body whose vertices have the points that `pointOf` gives. Returns the face's
    /// `areaVector`, measured on the way where the loop has no bridges.
    Vector3d addFace(const Face& face, const PointsOfVertices& pointOf);
    /// Adds a body's face whose loop has no bridges and `loopEdges` half-edges, in one walk that first gives
    /// each vertex without a point in `pointOf` one at the end of `points`, in the order met, and notes in
    /// `metAgain` the point of each vertex that has one, as often as met. Where the loop meets a bridge or
    /// has another number of half-edges, adds nothing, leaves `pointOf` and `metAgain` as they were, and
    /// returns false.
    POLYKERNLIB_EXPORT bool addNumberedLoop(const Face& face, int loopEdges, PointsOfVertices& pointOf,
                                            std::vector<int>& metAgain);
    /// Adds the faces of `source` from `firstFace` up to `endFace`, whose half-edges, all live, run from
    /// `firstEdge` up to `endEdge`, over the same points.
    void addFacesOf(const Mesh& source, int firstFace, int endFace, int firstEdge, int endEdge);
    /// Turns the last face over. Its half-edges begin at `firstEdge`.
    void reverseLastFace(int firstEdge);

    /// The vector about which the loop of `edge` runs counter-clockwise, as long as its area is large.
    Vector3d areaVector(int edge) const;

    /// Ends `edge` at `point`, and returns the new half-edge that runs on from there.
    int split(int edge, int point);
    /// Takes `edge` out of its loop; the half-edge before it runs on to its end.
    void remove(int edge);
};

/// Gives `mesh`, whose half-edges start from points of `source` (not its own), those points alone, in their
/// order there, and renumbers the starts to match: a mesh of a few half-edges over the points of a big body
/// then costs the stitching as little as its half-edges do. What the stitching makes of it stays the same,
/// as it only ever compares the numbers of points.
POLYKERNLIB_EXPORT void takePointsInUse(Mesh& mesh, std::span<const Point3d> source);

} // namespace Polykern
