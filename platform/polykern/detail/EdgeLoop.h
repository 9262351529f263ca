#pragma once

#include "PolykernEntities.h"

#include <vector>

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

/// Calls `visit(edge)` for each half-edge of the loop of `first`, from `first` on, as `EdgeLoop` gives
/// them, in a walk that tests only for the way back to `first`. The loop must not change during the walk.
template <class Visitor>
void forEachEdgeOfLoop(Edge* first, Visitor visit)
{
    Edge* edge = first;
    do {
        visit(edge);
        edge = edge->next();
    } while (edge != first);
}

/// The next half-edge of the same contour, past any bridges.
inline Edge* nextPastBridges(const Edge* edge)
{
    Edge* next = edge->next();
    while (next->isBridge())
        next = next->partner()->next();
    return next;
}

/// Calls `visit(edge)` for each half-edge of the contour of `first`, from `first` on, passing over the
/// bridges. `visit` may link a half-edge to the next of its contour.
template <class Visitor>
void forEachEdgeOfContour(Edge* first, Visitor visit)
{
    Edge* edge = first;
    do {
        visit(edge);
        edge = nextPastBridges(edge);
    } while (edge != first);
}

/// Goes into every contour.
struct EntersEvery
{
    bool operator()(const Edge* /*bridge*/, int /*contour*/, int /*from*/) const { return true; }
};

/// Calls `visit(edge, contour)` for each half-edge of `face` that is no bridge, in the order of the
/// face's loop, with the number of its contour: 0 for the contour on which the loop begins, and the next
/// number for each contour when a bridge first leads into it. A contour without half-edges of its own, as
/// a lone vertex, has a number but no visit.
///
/// Each time a bridge first leads into a contour, `enters(bridge, contour, from)` is asked with the
/// contour's number and that of the contour the bridge leaves. Where it answers false, the walk passes
/// over that contour and every contour that the loop reaches through it, on to the bridge back, as the
/// part of the loop between a bridge and its partner is all that hangs on the bridge. The contours
/// passed over have no visits, and those after them not the numbers that a walk of all gives.
template <class Visitor, class Enters = EntersEvery>
void forEachContourEdge(const Face& face, Visitor visit, Enters enters = {})
{
    struct OpenContour
    {
        int number;
        const Edge* exit;
    };
    std::vector<OpenContour> open{{0, nullptr}};
    int contourCount = 1;
    Edge* const first = face.edgeLoop();
    Edge* edge = first;
    do {
        if (!edge->isBridge()) {
            visit(edge, open.back().number);
        } else if (edge == open.back().exit) {
            open.pop_back();
        } else {
            const int contour = contourCount++;
            if (enters(edge, contour, open.back().number))
                open.push_back({contour, edge->partner()});
            else
                edge = edge->partner();
        }
        edge = edge->next();
    } while (edge != first);
}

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
