#pragma once

#include "PolykernCircle3d.h"
#include "PolykernSurface.h"

#include <cstdint>
#include <vector>

/// The parts of a body, which owns them. They keep their addresses when the body is moved, transformed
/// or edited in place; booleans, sections and merging replace them all.
namespace Polykern {

class Edge;
class Face;
class Topology;

class POLYKERNLIB_EXPORT Vertex
{
public:
    const Point3d& point() const { return m_point; }
    /// The next vertex of the body; null after the last.
    Vertex* next() const { return m_next; }

    /// Scratch space for clients, 0 in a new vertex. A union or a subtraction of two bodies that are not
    /// empty leaves it 0 in every vertex.
    std::uint32_t flags() const { return m_flags; }
    void setFlags(std::uint32_t flags);

private:
    friend class Topology;

    Point3d m_point;
    Vertex* m_next = nullptr;
    std::uint32_t m_flags = 0;
    int m_index = 0;
};

/// What a half-edge hands down to the edges that are made of it.
struct EdgeMarks
{
    Color color = gDefaultColor;
    bool isApprox = false;
    bool isKeptSharp = false; ///< A client switched `isApprox` off.
    Circle3d circle;
};

/// A half-edge: one side of an edge, running counter-clockwise round its face.
class POLYKERNLIB_EXPORT Edge
{
public:
    Edge* next() const { return m_next; }
    Edge* prev() const { return m_prev; }
    /// The half-edge that runs the other way, on the neighbouring face; null only on a profile's face.
    Edge* partner() const { return m_partner; }
    Face* face() const { return m_face; }
    /// Where the half-edge starts.
    Vertex* vertex() const { return m_vertex; }

    const Point3d& point() const { return m_vertex->point(); }
    const Point3d& endPoint() const { return m_next->point(); }
    Vector3d vector() const { return endPoint() - point(); }
    /// The plane of its face.
    const Plane& plane() const;
    /// The interior angle, through the material: pi/2 on a box, 3 pi/2 in a re-entrant corner.
    double angleBetweenFaces() const;

    /// True for exactly one half-edge of a pair.
    bool isEulerEdge() const { return !m_partner || m_index < m_partner->m_index; }
    Edge* eulerEdge() const { return isEulerEdge() ? const_cast<Edge*>(this) : m_partner; }

    /// Whether it only joins a hole to the rest of the loop; its partner lies on the same face.
    bool isBridge() const { return m_isBridge; }
    /// Whether it is a seam between two facets of one curved surface.
    bool isApprox() const { return m_marks.isApprox; }
    /// Sets the flag on both half-edges.
    void setApproxFlag(bool isApprox);

    /// Whether it is a chord of a rim, or a part of such a chord.
    bool isOnCircle() const { return m_marks.circle.radius > 0.0; }
    /// The half-edge runs counter-clockwise about the axis. The radius is 0 unless `isOnCircle`.
    const Circle3d& circle() const { return m_marks.circle; }

    Color color() const { return m_marks.color; }
    void setColor(Color color, bool partnerToo = false);

    const EdgeMarks& marks() const { return m_marks; }

private:
    friend class Topology;

    Edge* m_next = nullptr;
    Edge* m_prev = nullptr;
    Edge* m_partner = nullptr;
    Face* m_face = nullptr;
    Vertex* m_vertex = nullptr;
    EdgeMarks m_marks;
    int m_index = 0;
    bool m_isBridge = false;
};

/// A planar face with one loop, which runs counter-clockwise about the outward normal. Holes run
/// clockwise and are joined to it by bridges.
class POLYKERNLIB_EXPORT Face
{
public:
    const Plane& plane() const { return m_plane; }
    /// The first half-edge of the loop. It starts at a true corner of the outline.
    Edge* edgeLoop() const { return m_edgeLoop; }
    /// The next face of the body; null after the last.
    Face* next() const { return m_next; }
    /// The curved surface that this face is a facet of; null for a flat face.
    const Surface* surface() const { return m_surface.kind == Surface::kNone ? nullptr : &m_surface; }

    /// The half-edges in the order of the loop, bridges included.
    std::vector<Edge*> edges() const;
    /// The outline and then each hole, without the bridges.
    std::vector<std::vector<Edge*>> contours() const;
    double area() const;
    /// Whether `point`, projected onto the plane, lies in the face. Undecided on its border.
    bool contains(const Point3d& point) const;

    Color color() const { return m_color; }
    void setColor(Color color, bool edgesToo = false, bool partnersToo = false);

private:
    friend class Topology;

    Plane m_plane;
    Surface m_surface;
    Edge* m_edgeLoop = nullptr;
    Face* m_next = nullptr;
    Color m_color = 0;
    int m_index = 0;
};

inline const Plane& Edge::plane() const
{
    return m_face->plane();
}

} // namespace Polykern
