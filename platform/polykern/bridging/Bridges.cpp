/*
 * Turns the separate contours of a face into one loop and back again. Joining picks the outline by
 * signed area, leaves the bridges to `BridgeBuilder`, and hands the loop to the face last. Taking
 * apart closes each contour on itself and gives every vertex left on none a half-edge of its own.
 */
#include "bridging/Bridges.h"

#include "bridging/BridgeBuilder.h"

#include <algorithm>
#include <set>

namespace Polykern::bridging {
std::size_t largestContour(const std::vector<Edge*>& contours, const Vector3d& normal)
{
    std::vector<double> areas;
    areas.reserve(contours.size());
    for (Edge* contour : contours)
        areas.push_back(areaVector(contour) % normal);
    // Areas of 4, 9 and 9 give 1, and an empty list gives 0.
    return static_cast<std::size_t>(std::max_element(areas.begin(), areas.end()) - areas.begin());
}

Edge* connectCorners(Topology& topology, Edge*& from, Edge*& to, bool isBridge)
{
    // Asked before connecting, which changes the links that the answer rests on.
    const bool isFromLone = isLone(from);
    const bool isToLone = isLone(to);
    Edge* forth = topology.connect(from, to, isBridge);
    const auto skip = [](Edge*& lone) {
        Topology::link(lone->prev(), lone->next());
        lone = lone->next();
    };
    if (isFromLone)
        skip(from);
    if (isToLone)
        skip(to);
    return forth;
}

void bridgeContours(Topology& topology, Face* face, const std::vector<Edge*>& contours)
{
    Edge* outline = contours.front();
    if (contours.size() > 1) {
        outline = contours[largestContour(contours, face->plane().normal)];
        BridgeBuilder(topology, *face, contours).run();
    }
    Topology::setLoop(face, outline);
}

std::vector<Edge*> unbridge(Topology& topology, const Face* face)
{
    // Copied before relinking, which cuts the bridges out of the loop.
    const std::vector<Edge*> edges = face->edges();
    std::vector<Edge*> loops;
    std::set<int> held;
    for (const std::vector<Edge*>& contour : face->contours()) {
        Edge* previous = contour.back();
        for (Edge* edge : contour) {
            // Starting from the last edge closes the ring.
            Topology::link(std::exchange(previous, edge), edge);
            held.insert(Topology::indexOf(edge->vertex()));
        }
        loops.push_back(contour.front());
    }
    for (const Edge* edge : edges) {
        // A lone vertex with two bridges comes up twice, but only its first insertion succeeds.
        if (held.insert(Topology::indexOf(edge->vertex())).second)
            loops.push_back(topology.addEdge(edge->vertex(), edge->face()));
    }
    return loops;
}

} // namespace Polykern::bridging
