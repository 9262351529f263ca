#pragma once

#include "PolykernEntities.h"
#include "PolykernErrorCode.h"
#include "PolykernTransf3d.h"
#include "PolykernVertexData.h"

#include <memory>
#include <span>
#include <vector>

namespace Polykern {

/// A solid bounded by planar faces: any number of lumps, with cavities or without, or nothing at all.
/// Every operation throws `ErrorCode` when it fails and then leaves its operands as they were.
///
/// The builders take a polygon as `count` points and as many vertex data; the array of vertex data or any
/// entry of it may be null. The polygon may run either way round. `normal` need not be its own: it only
/// says which way positive bulges turn.
class POLYKERNLIB_EXPORT Body
{
public:
    using VertexDataArray = const PolygonVertexData* const*;

    Body();
    Body(const Body& other);
    Body(Body&& other) noexcept;
    Body& operator=(const Body& other);
    Body& operator=(Body&& other) noexcept;
    ~Body();

    /// Empties the body. Its parts are freed whatever the flag says.
    void init(bool freeParts = true);
    Body copy() const { return *this; }

    // Builders

    /// The box from `corner` to `corner + size`, square to the world's axes.
    static Body box(const Point3d& corner, const Vector3d& size);
    /// The polygon swept along `vector`, which may be oblique to it.
    static Body extrusion(const Point3d* points, VertexDataArray vertexData, int count,
                          const Vector3d& normal, const Vector3d& vector);
    /// The face of a profile (see `addFace`) swept along `vector`.
    static Body extrusion(const Body& profile, const Vector3d& vector);
    /// From the point of `axis` to the tip of its direction, with `approx` facets.
    static Body cylinder(const Line3d& axis, double radius, int approx);
    /// The same with its end faces across `baseNormal`.
    static Body cylinder(const Line3d& axis, const Vector3d& baseNormal, double radius, int approx);
    /// The polygon turned by `angle`, in radians and at most a full turn, in `approx` steps. It may touch
    /// the axis but not cross it.
    static Body axisRevolution(const Point3d* points, VertexDataArray vertexData, int count,
                               const Vector3d& normal, const Line3d& axis, double angle, int approx);
    /// The face of `profile`, from where it lies, carried along a path of lines and `kArc3d` arcs with
    /// mitred corners. A closed path may repeat its first point or not. Along the way the profile grows
    /// evenly to `scale` times its size about `scaleCenter`, and turns about the path by `twistDegrees`.
    /// A path that runs into itself is not noticed.
    /// `endProfile` must be empty. The result is checked whatever `checkResult` says.
    static Body extrusionAlongPath(const Body& profile, const Body& endProfile, const Point3d* pathPoints,
                                   VertexDataArray pathData, int pathCount, bool isClosed, bool checkResult,
                                   const Point3d& scaleCenter, double scale, double twistDegrees,
                                   const MorphingMap& morphing = MorphingMap::kNull);

    /// Makes an empty body a profile for the sweeps: one face without neighbours, looking to the side of
    /// `normal`. A profile is not a valid solid.
    Face* addFace(const Point3d* points, VertexDataArray vertexData, int count, const Vector3d& normal);
    Face* addFace(const Circle3d& circle, int approx);

    // Queries

    bool isEmpty() const { return faceList() == nullptr; }
    /// Whether the body is closed and consistently oriented, with planar faces and a positive volume; an
    /// empty one is not. Every check runs whatever the level.
    bool isValid(int level = -1) const;
    double volume() const;
    /// Whether `point` lies in the material. Undecided on the boundary.
    bool contains(const Point3d& point) const;

    Face* faceList() const;
    Vertex* vertexList() const;
    int faceCount() const;
    int vertexCount() const;

    /// The connected solids, each with its cavities. Solids that meet only in edges or points are apart.
    /// A void that only touches a face along a line leaves that face, and so the solid, in one piece.
    std::vector<Body> lumps() const;

    // Changes of the whole body

    /// A mirror reverses the loops. A map that distorts circles drops them.
    Body& transform(const Transf3d& map);
    Body& translate(const Vector3d& step) { return transform(Transf3d::translation(step)); }
    Body& rotate(const Line3d& axis, double angle);
    /// Every face, and with `edgesToo` every half-edge, takes the colour, as `Face::setColor` gives it.
    void setColor(Color color, bool edgesToo = false);

    /// Union, subtraction and intersection. Faces within 1e-5 of each other count as flush. Faces and
    /// edges keep their colours, this body's before the tool's; new edges take `gDefaultColor`. A tool
    /// that reaches about 1.7e10 or farther from the origin, where coordinates are too coarse for that
    /// tolerance, is refused with `eInconsistentGeometry`.
    Body& operator+=(const Body& tool);
    Body& operator-=(const Body& tool);
    Body& operator*=(const Body& tool);
    /// Removes what lies on the side that the normal points to, and caps the cut in `gDefaultColor`.
    Body& operator-=(const Plane& plane);

    /// Makes one face of neighbours in one plane, unless `keepColorBorders` is set and their colours
    /// differ. With `joinEdges`, collinear edges of one colour become one too.
    void mergeCoplanarEntities(bool keepColorBorders = false, bool joinEdges = true);

    // Edits in place. The faces, edges and vertices passed must be this body's: an edit given one of another
    // body throws `eBadArgument` and leaves both as they were.

    /// Splits both sides of `edge` at the point of it nearest to `point`, which must not be an end.
    /// `edge` becomes the first piece and the second is returned.
    Edge* splitEdge(Edge* edge, const Point3d& point);
    /// Gives `face` a vertex at `point`: a corner within `tolerance`, or a new one on an edge that near,
    /// or a new one inside, held by a bridge. Returns a half-edge of the face that starts there.
    Edge* addVertex(Face* face, const Point3d& point, double tolerance = 10.0 * gEpsAbs);
    /// Joins the start vertices of two half-edges of one face by an edge across it, unless an edge joins
    /// them already, and returns its half from the first to the second. The face may fall in two, and
    /// its bridges are made anew.
    Edge* addEdge(Edge* from, Edge* to);
    /// Moves each vertex to its point; of a vertex listed twice the first entry holds. Faces that no
    /// longer lie in a plane fall into triangles. The body may be left invalid: ask `isValid`.
    void moveVertices(std::span<Vertex* const> vertices, std::span<const Point3d> points);

private:
    friend class Topology;

    std::unique_ptr<Topology> m_topology;
};

template <class T>
using Darray = std::vector<T>;

/// The faces of `body` that lie in `plane`, whichever way they look.
POLYKERNLIB_EXPORT Darray<Face*> findFace(const Body& body, const Plane& plane);

} // namespace Polykern
