#include "bridging/Bridges.h"

#include "bridging/BridgeBuilder.h"

#include <algorithm>
#include <set>

namespace Polykern {
bool opensTowards(const Edge* corner, const Point3d& target)
{
    return bridging::opensTowardsAbout(corner, target, corner->plane().normal);
}

Edge* connectCorners(Topology& topology, Edge*& from, Edge*& to, bool isBridge)
{
    const bool isFromLone = bridging::isLone(from);
    const bool isToLone = bridging::isLone(to);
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

void bridgeContours(Topology& topology, Face* face, const std::vector<Edge*>& contours, const Face* earlier,
                    std::size_t firstUntouched)
{
    if (contours.size() == 1) {
        Topology::setBridgeRecord(face, nullptr);
        Topology::setLoop(face, contours.front());
        return;
    }
    const BridgeRecord* record = earlier ? Topology::bridgeRecordOf(earlier) : nullptr;
    bridging::Bridging bridging = bridging::bridgeAll(topology, *face, contours, record, firstUntouched);
    Topology::setBridgeRecord(face, std::move(bridging.record));
    Topology::setLoop(face, bridging.outline);
}

std::shared_ptr<const BridgeRecord> movedBridgeRecord(const BridgeRecord& record, const Plane& plane,
                                                      const Transf3d& map)
{
    auto moved = std::make_shared<BridgeRecord>();
    moved->plane = plane;
    moved->corners = UnsetRow<Point3d>(record.corners.size());
    for (std::size_t corner = 0; corner < record.corners.size(); ++corner)
        moved->corners[corner] = map * record.corners[corner];
    if (record.cornerEdges) {
        moved->cornerEdges = std::make_unique_for_overwrite<Edge*[]>(record.corners.size());
        std::copy_n(record.cornerEdges.get(), record.corners.size(), moved->cornerEdges.get());
    }
    moved->topologySerial = record.topologySerial;
    moved->contourEnds = record.contourEnds;
    moved->bridges = record.bridges;
    moved->bridgeContours = record.bridgeContours;
    moved->takenOverCount = record.takenOverCount;
    bridging::BridgeBuilder::measureContours(*moved);
    return moved;
}

std::vector<Edge*> unbridge(Topology& topology, const Face* face)
{
    const std::vector<Edge*> edges = face->edges();
    std::vector<Edge*> loops;
    std::set<const Vertex*> held;
    for (const std::vector<Edge*>& contour : face->contours()) {
        Edge* previous = contour.back();
        for (Edge* edge : contour) {
            Topology::link(std::exchange(previous, edge), edge);
            held.insert(edge->vertex());
        }
        loops.push_back(contour.front());
    }
    for (const Edge* edge : edges) {
        if (held.insert(edge->vertex()).second)
            loops.push_back(topology.addEdge(edge->vertex(), edge->face()));
    }
    return loops;
}

} // namespace Polykern
