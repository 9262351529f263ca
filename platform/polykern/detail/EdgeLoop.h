#pragma once

#include "PolykernEntities.h"
#include "PolykernFaults.h"

#include "detail/OrientedBox.h"

#include <utility>
#include <variant>
#include <vector>

namespace Polykern {

/// A walk round a vertex, from one half-edge that leaves it to the next, gives up after this many steps: a
/// vertex on more edges than that is a fault of the body.
inline constexpr int kMostStepsRoundVertex = 1 << 16;

/// The steps that a walk round a vertex may take: `kMostStepsRoundVertex`, or none where a test armed
/// `faults::Fallback::stepsRoundVertex`, so that the walk gives up as it would round a vertex of a faulty
/// body.
inline int mostStepsRoundVertex()
{
    return faults::takesFallback(faults::Fallback::stepsRoundVertex) ? 0 : kMostStepsRoundVertex;
}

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

/// The half-edge of a contour that leaves the start of `bridge`, past the other bridges that leave there,
/// or null where that is a lone vertex.
inline Edge* contourEdgeLeaving(const Edge* bridge)
{
    Edge* edge = bridge->partner()->next();
    while (edge->isBridge() && edge != bridge)
        edge = edge->partner()->next();
    return edge == bridge ? nullptr : edge;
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

template <class Value>
inline constexpr bool kIsVariant = false;

template <class... Alternatives>
inline constexpr bool kIsVariant<std::variant<Alternatives...>> = true;

/// Walks the loop of `first` from `first` on, a run of the half-edges between two bridges at a time. Each
/// bridge goes to `visitBridge(bridge)`, which returns where the walk goes on after it: the bridge itself,
/// or its partner to pass over all that hangs on it. Each run goes to `visitRun(first)`, with its first
/// half-edge, which returns what is then called with each half-edge of the run, `first` included, in
/// order: one callable, or a variant of callables, of which the one it holds is picked once for the run.
/// Either may release the half-edges it is given, as long as they stay linked.
template <class BridgeVisitor, class RunVisitor>
void forEachRunOfLoop(Edge* first, BridgeVisitor visitBridge, RunVisitor visitRun)
{
    Edge* edge = first;
    const auto walkRun = [&](auto& visit) {
        do {
            visit(edge);
            edge = edge->next();
        } while (edge != first && !edge->isBridge());
    };
    do {
        if (edge->isBridge()) {
            edge = visitBridge(edge)->next();
            continue;
        }
        auto visit = visitRun(edge);
        if constexpr (kIsVariant<decltype(visit)>)
            std::visit(walkRun, visit);
        else
            walkRun(visit);
    } while (edge != first);
}

/// Calls `visitRun(first, contour)` for each run of half-edges of `face` between two bridges, in the
/// order of the face's loop, with the number of the contour that the run lies on: 0 for the contour on
/// which the loop begins, and the next number for each contour when a bridge first leads into it. It
/// returns what is then called with each half-edge of the run, `first` included, in order. A contour
/// without half-edges of its own, as a lone vertex, has a number but no run.
///
/// Each time a bridge first leads into a contour, `enters(bridge, contour, from)` is asked with the
/// contour's number and that of the contour the bridge leaves. Where it answers false, the walk passes
/// over that contour and every contour that the loop reaches through it, on to the bridge back, as the
/// part of the loop between a bridge and its partner is all that hangs on the bridge. The contours
/// passed over have no runs, and those after them not the numbers that a walk of all gives.
template <class RunVisitor, class Enters = EntersEvery>
void forEachContourRun(const Face& face, RunVisitor visitRun, Enters enters = {})
{
    struct OpenContour
    {
        int number;
        const Edge* exit;
    };
    // The contour the walk is in, and below it those it came through: a face without holes, as most are,
    // allocates nothing.
    OpenContour current{0, nullptr};
    std::vector<OpenContour> below;
    int contourCount = 1;
    const auto visitBridge = [&](Edge* bridge) {
        if (bridge == current.exit) {
            current = below.back();
            below.pop_back();
            return bridge;
        }
        const int contour = contourCount++;
        if (!enters(bridge, contour, current.number))
            return bridge->partner();
        below.push_back(std::exchange(current, OpenContour{contour, bridge->partner()}));
        return bridge;
    };
    forEachRunOfLoop(face.edgeLoop(), visitBridge,
                     [&](Edge* first) { return visitRun(first, current.number); });
}

/// `forEachContourRun` for a visit of each half-edge that is no bridge: `visit(edge, contour)`.
template <class Visitor, class Enters = EntersEvery>
void forEachContourEdge(const Face& face, Visitor visit, Enters enters = {})
{
    const auto visitRun = [&](const Edge* /*first*/, int contour) {
        return [&visit, contour](Edge* edge) { visit(edge, contour); };
    };
    forEachContourRun(face, visitRun, enters);
}

/// Calls `visit(first)` with a half-edge of each contour of `face`, each once.
template <class Visitor>
void forEachContourStart(const Face& face, Visitor visit)
{
    std::vector<char> isVisited;
    forEachContourRun(face, [&](Edge* first, int contour) {
        if (contour >= std::ssize(isVisited))
            isVisited.resize(contour + 1, false);
        if (!isVisited[contour]) {
            isVisited[contour] = true;
            visit(first);
        }
        return [](const Edge* /*edge*/) {};
    });
}

/// Whether the face has holes: bridges join them to its outline.
inline bool hasBridges(const Face& face)
{
    for (const Edge* edge : EdgeLoop(face)) {
        if (edge->isBridge())
            return true;
    }
    return false;
}

/// The box round the points of the face's loop.
inline OrientedBox boxOf(const Face& face)
{
    OrientedBox box;
    for (const Edge* edge : EdgeLoop(face))
        box.add(edge->point().asVector());
    return box;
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
