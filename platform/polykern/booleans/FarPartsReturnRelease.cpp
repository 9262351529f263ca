#include "detail/FarPartsReturnSteps.h"

#include "detail/EdgeLoop.h"
#include "detail/Topology.h"
#include "detail/VerticesByIndex.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <variant>
#include <vector>

// Putting far parts back: releasing the parts that are not far, and deciding on the bridges that go with
// them.
namespace Polykern {

void FarPartsReturn::releaseNearParts()
{
    std::vector<Vertex*> near;
    // About one for each half-edge of the near faces, which the result has some more of.
    near.reserve(m_resultTopology.storedEdgeCount());
    // The faces are released last to first, and so are the vertices, so that the lowest places are
    // taken first.
    for (auto index = std::ssize(m_far.nearFaces) - 1; index >= 0; --index) {
        Face* face = m_far.nearFaces[index];
        releaseNearEdgesOf(*face, near);
        m_topology.release(face);
    }
    for (const int number : m_entriesTakenOut) {
        Edge* entry = m_groupHoles[number].entry->partner()->partner(); // the same half, to be released
        noteTakenOutBetweenFarHoles(entry);
        for (Edge* half : {entry, entry->partner()}) {
            m_releasedBridges.push_back(half);
            m_topology.release(half);
        }
    }
    if (!m_far.pickedFrom->hasNoVertexFlags) {
        Vertex* first = m_topology.vertices().empty() ? nullptr : &m_topology.vertices().front();
        for (Vertex* vertex = first; vertex; vertex = vertex->next())
            Topology::clearFlags(vertex);
    }
    sortOnceByIndex(near, m_topology.vertices());
    for (auto index = std::ssize(near) - 1; index >= 0; --index) {
        // The vertices at the stretch's ends stay with the rest of the band.
        if (!m_stretchStandIns || !m_stretchStandIns->isKeptEnd(near[index]))
            m_topology.release(near[index]);
    }
}

void FarPartsReturn::releaseNearEdgesOf(Face& face, std::vector<Vertex*>& near)
{
    if (!m_far.hasHoles(&face)) {
        forEachEdgeOfLoop(face.edgeLoop(), [&](Edge* edge) { releaseNear(edge, near); });
        return;
    }
    if (m_areBridgesAsMade && !face.edgeLoop()->isBridge()) {
        releaseNearContoursOf(face, near);
        return;
    }
    const FarHoleTest isOnFarHole = m_far.isOnFarHole();
    const auto release = [&](Edge* edge) { releaseNear(edge, near); };
    // The way back out of each contour that the walk is in but for the first, and what becomes of it.
    struct Exit
    {
        const Edge* bridge;
        Fate fate;
    };
    std::vector<Exit> exits;
    const auto visitBridge = [&](Edge* bridge) {
        if (!exits.empty() && bridge == exits.back().bridge) {
            releaseHalf(bridge, exits.back().fate, near);
            exits.pop_back();
            return bridge;
        }
        const std::array<Fate, 2> fates = decideOn(bridge);
        releaseHalf(bridge, fates[0], near);
        exits.push_back({bridge->partner(), fates[1]});
        return bridge;
    };
    const auto keep = [](const Edge* /*edge*/) {};
    // A run of a holder's outline may hold some of the band's stretch, which goes, and some of the rest.
    const auto releaseInStretch = [&](Edge* edge) {
        if (m_far.isInStretch(edge))
            releaseNear(edge, near);
    };
    using RunVisit = std::variant<std::remove_const_t<decltype(keep)>, std::remove_const_t<decltype(release)>,
                                  std::remove_const_t<decltype(releaseInStretch)>>;
    // The half-edges between two bridges lie on one contour, so the first of them tells for all.
    const auto visitRun = [&](const Edge* first) {
        if (isOnFarHole(first))
            return RunVisit(keep);
        if (!m_far.isOnHoldersOutline(first))
            return RunVisit(release);
        return m_far.stretch ? RunVisit(releaseInStretch) : RunVisit(keep);
    };
    forEachRunOfLoop(face.edgeLoop(), visitBridge, visitRun);
}

void FarPartsReturn::releaseHalf(Edge* bridge, Fate fate, std::vector<Vertex*>& near)
{
    m_releasedBridges.push_back(bridge);
    if (fate == Fate::takenOutFromFar || m_far.startsOnKeptOutline(bridge))
        m_topology.release(bridge);
    else
        releaseNear(bridge, near);
}

void FarPartsReturn::releaseNearContoursOf(const Face& face, std::vector<Vertex*>& near)
{
    const FarHoleTest isOnFarHole = m_far.isOnFarHole();
    // `bridge` leaves the contour walked, into which the loop leads by `entry`, null on the outline.
    const auto releaseBridge = [&](Edge* bridge, const Edge* entry, bool isContourKept) {
        const Edge* across = contourEdgeLeaving(bridge->partner());
        const bool isToNear = across && !isOnFarHole(across);
        if (isContourKept && !entry && across && !isToNear && keepsBridgeFromOutline(face, bridge, across))
            return;
        Edge* away = bridge->partner() == entry ? bridge->partner() : bridge;
        if (!isToNear) {
            const std::array<Fate, 2> fates = decideOn(away);
            releaseHalf(away, fates[0], near);
            releaseHalf(away->partner(), fates[1], near);
            return;
        }
        if (away == bridge)
            decideOn(away);
        releaseHalf(bridge, Fate::takenOutFromNear, near);
    };
    // `isReleased(edge)` tells which half-edges of the contour go; where none go, `keepsBridges` tells
    // whether the bridges from it that the cut does not reach may stay.
    const auto releaseContour = [&](Edge* first, const Edge* entry, auto isReleased, bool keepsBridges) {
        Edge* edge = first;
        do {
            Edge* next = edge->next();
            for (; next->isBridge(); next = next->partner()->next())
                releaseBridge(next, entry, keepsBridges);
            if (isReleased(edge))
                releaseNear(edge, near);
            edge = next;
        } while (edge != first);
    };
    const auto all = [](const Edge* /*edge*/) { return true; };
    // A holder's outline stays but for the band's stretch, if any.
    if (!m_far.band || !m_far.band->holderNumberOf(&face))
        releaseContour(face.edgeLoop(), nullptr, all, false);
    else if (m_far.stretch)
        releaseContour(
            face.edgeLoop(), nullptr, [&](const Edge* edge) { return m_far.isInStretch(edge); }, false);
    else
        releaseContour(
            face.edgeLoop(), nullptr, [](const Edge* /*edge*/) { return false; }, true);
    m_far.forEachNearHoleOf(Topology::indexOf(&face), [&](int number) {
        releaseContour(m_groupHoles[number].hole.first, m_groupHoles[number].entry, all, false);
    });
}

bool FarPartsReturn::keepsBridgeFromOutline(const Face& face, const Edge* bridge, const Edge* farCorner)
{
    if (!m_isPlacedByHolder || !isClear(bridge->point(), bridge->partner()->point()))
        return false;
    const int number = holeNumberOf(farCorner);
    const Face* taker = m_standIns ? m_standIns->takerFor(&face) : nullptr;
    if (!taker || m_targetOfHolder[m_groupHoles[number].holder] != Topology::indexOf(taker))
        return false;
    m_enteredFromOutline.push_back(number);
    return true;
}

void FarPartsReturn::closeHoles()
{
    m_releasedIndices.reserve(m_releasedBridges.size());
    for (const Edge* bridge : m_releasedBridges)
        m_releasedIndices.push_back(Topology::indexOf(bridge));
    std::sort(m_releasedIndices.begin(), m_releasedIndices.end());
    for (const Edge* bridge : m_releasedBridges) {
        Edge* before = bridge->prev();
        if (isKept(before))
            Topology::link(before, nextKept(before));
    }
}

bool FarPartsReturn::isKept(const Edge* edge) const
{
    if (edge->isBridge())
        return !std::binary_search(m_releasedIndices.begin(), m_releasedIndices.end(),
                                   Topology::indexOf(edge));
    return m_far.isOnFarHole()(edge) || m_far.isOnKeptOutline(edge);
}

Edge* FarPartsReturn::nextKept(const Edge* edge) const
{
    Edge* next = edge->next();
    while (next->isBridge() && !isKept(next))
        next = next->partner()->next();
    return next;
}

std::array<FarPartsReturn::Fate, 2> FarPartsReturn::decideOn(Edge* bridge)
{
    const std::array<Edge*, 2> halves{bridge, bridge->partner()};
    std::array<Edge*, 2> farCorners{}; // where an end lies on a far hole, the half-edge that leaves it
    for (int end = 0; end < 2; ++end) {
        Edge* corner = contourEdgeLeaving(halves[end]);
        farCorners[end] = corner && m_far.isOnFarHole()(corner) ? corner : nullptr;
    }
    const std::array<Point3d, 2> ends{halves[0]->point(), halves[1]->point()};
    if (farCorners[1]) // the far hole that the bridge leads into
        m_pieces->takeOut(holeNumberOf(farCorners[1]));
    if (farCorners[0] && farCorners[1]) {
        noteTakenOutBetweenFarHoles(bridge);
        return {Fate::takenOutFromFar, Fate::takenOutFromFar};
    }
    m_takenOut.push_back(
        {Topology::indexOf(bridge->face()), isClear(ends[0], ends[1]), {ends, farCorners, {0, 0}}});
    const auto fateOfHalf = [&](int end) {
        return farCorners[end] ? Fate::takenOutFromFar : Fate::takenOutFromNear;
    };
    return {fateOfHalf(0), fateOfHalf(1)};
}

void FarPartsReturn::noteTakenOutBetweenFarHoles(Edge* bridge)
{
    const std::array<Point3d, 2> ends{bridge->point(), bridge->partner()->point()};
    const std::array<Edge*, 2> corners{contourEdgeLeaving(bridge), contourEdgeLeaving(bridge->partner())};
    m_takenOut.push_back({Topology::indexOf(bridge->face()), false, {ends, corners, {0, 0}}});
}

} // namespace Polykern
