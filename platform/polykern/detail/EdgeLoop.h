#pragma once

#include "PolykernEntities.h"

namespace Polykern {

/// The half-edges of one loop as a range. The loop must not change during the walk.
class EdgeLoop
{
public:
    struct Iterator
    {
        Edge* first;
        Edge* current;

        Edge* operator*() const { return current; }
        void operator++() { current = current->next() == first ? nullptr : current->next(); }
        bool operator!=(const Iterator& other) const { return current != other.current; }
    };

    explicit EdgeLoop(Edge* first) : m_first(first) {}
    explicit EdgeLoop(const Face& face) : m_first(face.edgeLoop()) {}

    Iterator begin() const { return {m_first, m_first}; }
    Iterator end() const { return {m_first, nullptr}; }

private:
    Edge* m_first;
};

/// The vector about which the loop runs counter-clockwise, as long as its area is large.
inline Vector3d areaVector(Edge* loop)
{
    Vector3d doubled;
    for (const Edge* edge : EdgeLoop(loop))
        doubled += (edge->point() - loop->point()).cross(edge->vector());
    return doubled / 2.0;
}

/// How far the vertex of `face` that is farthest from `plane` lies off it.
inline double largestDistance(const Face& face, const Plane& plane)
{
    double largest = 0.0;
    for (const Edge* edge : EdgeLoop(face))
        largest = std::max(largest, std::abs(plane.signedDistanceTo(edge->point())));
    return largest;
}

/// The signed volume of the pyramid from `apex` to `face`.
inline double pyramidVolume(const Face& face, const Point3d& apex)
{
    return areaVector(face.edgeLoop()) % (face.edgeLoop()->point() - apex) / 3.0;
}

} // namespace Polykern
