#include "PolykernFaults.h"

#include "bridging/Bridges.h"
#include "detail/FarHoleLoops.h"
#include "detail/FarPartsReturn.h"
#include "detail/IndexMap.h"
#include "detail/MovedFaces.h"
#include "detail/ResultFaces.h"
#include "detail/StandIns.h"
#include "detail/Topology.h"
#include "detail/VerticesByIndex.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>

namespace Polykern {
namespace {

/// Puts a boolean's result in place of the parts of the body that are not far, in the body's own stores:
/// the far parts stay where they are, and the far holes come back into the result's faces with the
/// bridges between them that lie clear of the tool, in pieces that those faces' loops are mended from.
class FarPartsReturn
{
public:
    FarPartsReturn(Body& body, const FarParts& far, const Body& result)
        : m_topology(Topology::of(body)), m_far(far), m_result(result),
          m_resultTopology(Topology::of(result)), m_groupHoles(far.pickedFrom->holes),
          m_holeOfEdge(far.pickedFrom->holeOfEdge->data()), m_toolBox(far.toolBox), m_clearance(far.clearance)
    {}

    bool run()
    {
        m_areBridgesAsMade = m_far.pickedFrom->areBridgesAsMade;
        if ((m_far.band && !m_standIns.emplace(*m_far.band, m_result).areFound()) ||
            faults::takesFallback(faults::Fallback::farHolesPlaced) || !placeHoles())
            return false;
        // From here on the body changes, and nothing gives up or throws an `ErrorCode`: only bridging could
        // throw, where no contour of a face holds the others. Each face bridged here is one of the result's,
        // whose outline holds its holes and the far holes that it takes: it covered them in the copy, and the
        // tool lies clear of them.
        releaseNearParts();
        closeHoles();
        m_copied = copyUnbridged(m_topology, m_result, m_standIns ? &m_standIns->closingFaces() : nullptr);
        if (m_standIns)
            report.band = m_standIns->putOutlinesBack(m_topology, m_copied, *m_far.pickedFrom, m_mendings);
        bridgeCopies();
        noteMadeFaces();
        closeGapsNoting(m_topology, *m_far.pickedFrom, report, m_far.band ? &*m_far.band : nullptr);
        m_topology.widenTolerance(m_resultTopology.tolerance());
        return true;
    }

    PutBackReport report;

private:
    /// What becomes of a half of a bridge of a face with holes.
    enum class Fate : char
    {
        takenOutFromFar,  ///< Taken out, the half that starts on a far hole.
        takenOutFromNear, ///< Taken out, the half that starts on a contour that is not far.
    };

    /// A face that loses far holes: the faces of the result in its plane, noted while the face still
    /// stands in its place, and the last of them found to take one of its holes.
    struct Holder
    {
        int faceIndex;
        std::vector<const Face*> faces;
        const Face* onlyFace; ///< Where there is one face alone in the plane; else null.
        int lastTarget = kNoFace;
    };

    static constexpr int kNoFace = -1;
    static constexpr int kNoHolder = -1;

    /// The holder of the far groups' number `number`, the face `face`, noted the first time.
    Holder& holderOf(int number, const Face* face)
    {
        int& index = m_holderOfNumber[number];
        if (index == kNoHolder) {
            const int faceIndex = Topology::indexOf(face);
            index = static_cast<int>(m_holders.size());
            m_holderOf[faceIndex] = index;
            std::vector<const Face*> faces = facesInPlaneOf(m_result, *face);
            const Face* onlyFace = faces.size() == 1 ? faces.front() : nullptr;
            m_holders.push_back({faceIndex, std::move(faces), onlyFace});
            const Surface* surface = face->surface();
            report.holders.faces.push_back({faceIndex, face->plane().normal, surface ? *surface : Surface()});
        }
        return m_holders[index];
    }

    /// The face of the result that takes a far hole of `holder`: the only one in its plane, or the one there
    /// that holds the middle of the hole's first edge. The faces of a boolean's result that look the same
    /// way in one plane are cells of one overlay, which don't overlap, so no other holds it. Null where there
    /// is no such face. A hole of the band's holder that no face holds goes to the face that took its
    /// outline.
    const Face* targetOf(const Holder& holder, const FarParts::Hole& hole) const
    {
        if (holder.onlyFace)
            return holder.onlyFace;
        const Point3d middle = hole.first->point() + hole.first->vector() / 2.0;
        const auto holds = [&middle](const Face* face) { return face->contains(middle); };
        const auto target = std::find_if(holder.faces.begin(), holder.faces.end(), holds);
        if (target == holder.faces.end() && m_standIns)
            return m_standIns->takerFor(hole.face);
        return target == holder.faces.end() ? nullptr : *target;
    }

    /// Finds the face of the result that takes each far hole, and decides on the bridges into them that the
    /// walks pass over: by holder, where each that holds far holes has one face alone in its plane, so that
    /// only the bridges filed near the tool are looked at; else hole by hole.
    bool placeHoles()
    {
        m_holderOfNumber.assign(m_far.pickedFrom->holders.size(), kNoHolder);
        m_mendings.resize(m_result.faceCount());
        m_takesHoles.assign(m_mendings.size(), false);
        m_isPlacedByHolder = m_areBridgesAsMade && placeByHolders();
        m_pieces.emplace(m_far, m_mendings, m_isPlacedByHolder ? m_targetOfHolder : m_targetOfHole,
                         m_isPlacedByHolder);
        if (m_isPlacedByHolder) {
            decideOnEntriesNearTool();
            return true;
        }
        return placeEachHole();
    }

    /// Where each face that holds far holes has a face of the result alone in its plane, gives it their
    /// holes. False where some has none, with those before it given theirs, as hole by hole they would be.
    bool placeByHolders()
    {
        const FarGroups& groups = *m_far.pickedFrom;
        m_targetOfHolder.assign(groups.holders.size(), kNoFace);
        for (int number = 0; number < std::ssize(m_far.farHoleCountOfHolder); ++number) {
            if (m_far.farHoleCountOfHolder[number] == 0)
                continue;
            Holder& holder = holderOf(number, groups.holders[number]);
            if (!holder.onlyFace)
                return false;
            m_targetOfHolder[number] = Topology::indexOf(holder.onlyFace);
            noteTargetOfHolder(holder, m_targetOfHolder[number]);
        }
        return true;
    }

    /// Decides on the bridges that the walks pass over at the far holes filed near the tool, with the
    /// bridges at their corners: the others lie clear of it, and are kept.
    void decideOnEntriesNearTool()
    {
        m_pieces->forEachUndecidedNear(m_toolBox, m_clearance, [&](int number) {
            decideOnEntryPassedOver(number, m_groupHoles[number]);
        });
    }

    /// Finds for each far hole in turn the face of the result that takes it, and decides on the bridge into
    /// it where the walks pass over that bridge.
    bool placeEachHole()
    {
        m_targetOfHole.resize(m_groupHoles.size());
        const std::span<int> targets(m_targetOfHole); // read once rather than for each hole
        bool isEachPlaced = true;
        m_far.forEachHole([&](int number) {
            const FarGroups::Hole& hole = m_groupHoles[number];
            Holder& holder = holderOf(hole.holder, hole.hole.face);
            const Face* target = isEachPlaced ? targetOf(holder, hole.hole) : nullptr;
            if (!target || faults::takesFallback(faults::Fallback::holePlaced)) {
                isEachPlaced = false;
                return;
            }
            const int targetIndex = Topology::indexOf(target);
            targets[number] = targetIndex;
            if (targetIndex != holder.lastTarget)
                noteTargetOfHolder(holder, targetIndex);
            if (m_areBridgesAsMade)
                decideOnEntryPassedOver(number, hole);
        });
        return isEachPlaced;
    }

    /// Notes that the face of index `target` takes holes of `holder`.
    void noteTargetOfHolder(Holder& holder, int target)
    {
        holder.lastTarget = target;
        const std::pair holderAndTarget(holder.faceIndex, target);
        if (std::ranges::find(m_targetsOfHolder, holderAndTarget) != m_targetsOfHolder.end())
            return;
        m_targetsOfHolder.push_back(holderAndTarget);
        m_takesHoles[target] = true;
    }

    /// Decides, before the walks, on a bridge that they pass over: the first into a far hole from a far hole,
    /// which no walk goes into, as no lone vertex lies in a face that the last boolean bridged. It is kept
    /// where it lies clear of the tool, else taken out after the walks.
    void decideOnEntryPassedOver(int number, const FarGroups::Hole& hole)
    {
        if (hole.from.kind != FarGroups::Source::Kind::hole || !m_far.isFarHole[hole.from.hole])
            return;
        if (!isClear(hole.entry->point(), hole.entry->partner()->point())) {
            m_entriesTakenOut.push_back(number);
            m_pieces->takeOut(number);
            return;
        }
        m_pieces->keep(number, hole.from.hole);
    }

    /// Releases every part that the far parts do not use. A vertex that both use lies on a far hole,
    /// since a far face meets the faces that are not far only there, and is not released: the half-edges
    /// released that start at such a vertex are bridges, which are told apart as they are. The vertices
    /// that stay are cleared of their flags, as the new vertices of a boolean are, unless none has any.
    void releaseNearParts()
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
        for (auto index = std::ssize(near) - 1; index >= 0; --index)
            m_topology.release(near[index]);
    }

    /// Releases the half-edges of a face that is not far, but for those of its far holes and the bridges
    /// kept. `near` gets the vertex of each half-edge released that no far hole holds, once or more. Where
    /// the walks may pass over far holes, a face with holes has its outline and its holes that are not far
    /// walked each alone; otherwise its loop is walked.
    void releaseNearEdgesOf(Face& face, std::vector<Vertex*>& near)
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
        using RunVisit =
            std::variant<std::remove_const_t<decltype(keep)>, std::remove_const_t<decltype(release)>>;
        // The half-edges between two bridges lie on one contour, so the first of them tells for all.
        const auto visitRun = [&](const Edge* first) {
            return isOnFarHole(first) || m_far.isOnKeptOutline(first) ? RunVisit(keep) : RunVisit(release);
        };
        forEachRunOfLoop(face.edgeLoop(), visitBridge, visitRun);
    }

    void releaseNear(Edge* edge, std::vector<Vertex*>& near)
    {
        near.push_back(edge->vertex());
        m_topology.release(edge);
    }

    void releaseHalf(Edge* bridge, Fate fate, std::vector<Vertex*>& near)
    {
        m_releasedBridges.push_back(bridge);
        if (fate == Fate::takenOutFromFar || m_far.startsOnKeptOutline(bridge))
            m_topology.release(bridge);
        else
            releaseNear(bridge, near);
    }

    /// Releases the outline of a face with holes and its holes that are not far, each walked alone, with
    /// the bridges that leave their corners. Each bridge is decided on from its half that leads away from the
    /// outline, and both halves go where the bridge leads to a far hole, or to a lone vertex that no walk
    /// reaches; otherwise each half goes with the contour it leaves, and the bridge is decided on from one of
    /// them. The far holes, and the bridges between them, are not walked: those near the tool were decided
    /// on before.
    void releaseNearContoursOf(const Face& face, std::vector<Vertex*>& near)
    {
        const FarHoleTest isOnFarHole = m_far.isOnFarHole();
        // `bridge` leaves the contour walked, into which the loop leads by `entry`, null on the outline.
        const auto releaseBridge = [&](Edge* bridge, const Edge* entry) {
            const Edge* across = contourEdgeLeaving(bridge->partner());
            const bool isToNear = across && !isOnFarHole(across);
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
        const auto releaseContour = [&](Edge* first, const Edge* entry, bool isContourKept) {
            Edge* edge = first;
            do {
                Edge* next = edge->next();
                for (; next->isBridge(); next = next->partner()->next())
                    releaseBridge(next, entry);
                if (!isContourKept)
                    releaseNear(edge, near);
                edge = next;
            } while (edge != first);
        };
        releaseContour(face.edgeLoop(), nullptr, m_far.band && m_far.band->holderNumberOf(&face));
        m_far.forEachNearHoleOf(Topology::indexOf(&face), [&](int number) {
            releaseContour(m_groupHoles[number].hole.first, m_groupHoles[number].entry, false);
        });
    }

    /// Makes each piece of far holes and the bridges kept between them a loop of its own, without the
    /// bridges released: a half-edge that stays and that such a bridge follows is linked to the next that
    /// stays. The bridges released stay linked as they were until their places are taken.
    void closeHoles()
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

    /// Whether a half-edge of a face with holes stays: it lies on a far hole, or is a bridge not released.
    bool isKept(const Edge* edge) const
    {
        if (edge->isBridge())
            return !std::binary_search(m_releasedIndices.begin(), m_releasedIndices.end(),
                                       Topology::indexOf(edge));
        return m_far.isOnFarHole()(edge) || m_far.isOnKeptOutline(edge);
    }

    /// The next half-edge that stays, past the bridges released and what hung on them.
    Edge* nextKept(const Edge* edge) const
    {
        Edge* next = edge->next();
        while (next->isBridge() && !isKept(next))
            next = next->partner()->next();
        return next;
    }

    /// What becomes of both halves of a bridge of a face with holes, `bridge` first: it is taken out and
    /// noted among those taken out, to be made again where the face's loop is mended. A bridge between two
    /// far holes is met only by a walk of the whole loop, which is taken only where the last boolean did not
    /// make the bridges (the loop of a face it bridged begins on its outline, and the walks of its contours
    /// pass over the far holes), so that such a bridge is never known to lie clear and could not be kept.
    std::array<Fate, 2> decideOn(Edge* bridge)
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

    void noteTakenOutBetweenFarHoles(Edge* bridge)
    {
        const std::array<Point3d, 2> ends{bridge->point(), bridge->partner()->point()};
        const std::array<Edge*, 2> corners{contourEdgeLeaving(bridge), contourEdgeLeaving(bridge->partner())};
        m_takenOut.push_back({Topology::indexOf(bridge->face()), false, {ends, corners, {0, 0}}});
    }

    /// Whether a bridge between these ends lies clear of all that the boolean may have changed, as far as
    /// is known: the box of its ends lies apart from the tool's by the clearance along some axis.
    bool isClear(const Point3d& start, const Point3d& end) const
    {
        return m_areBridgesAsMade &&
               m_toolBox.isApartFromSegment(start.asVector(), end.asVector(), m_clearance);
    }

    void noteMadeFaces()
    {
        report.madeFaces.reserve(m_copied.faces.size());
        for (const Face* face : m_copied.faces)
            report.madeFaces.push_back(face ? Topology::indexOf(face) : kNoFace);
        std::erase(report.madeFaces, kNoFace);
        std::sort(report.madeFaces.begin(), report.madeFaces.end());
        report.loops.newContours = m_copied.contours;
        report.loops.beginsPiece = m_pieces->takeBeginsPiece();
        noteFacesTakingHoles();
    }

    /// Notes the copied face that took the far holes of each holder, where each took those of one.
    void noteFacesTakingHoles()
    {
        std::vector<int> takenBy(m_holders.size(), kNoFace);
        std::vector<char> isTaking(m_copied.faces.size(), false);
        for (const auto& [holderFace, target] : m_targetsOfHolder) {
            int& taker = takenBy[m_holderOf.find(holderFace)];
            if (taker != kNoFace || isTaking[target])
                return;
            taker = Topology::indexOf(m_copied.faces[target]);
            isTaking[target] = true;
        }
        report.holders.takenBy = std::move(takenBy);
    }

    /// Bridges each copied face: one that takes far holes back keeps the bridges that they kept and gets its
    /// loop mended, and the others are bridged afresh; the far holes' half-edges then name the face. The
    /// report tells the faces bridged afresh and the corners of the bridges that mending made.
    void bridgeCopies()
    {
        m_isUnmendable.assign(m_copied.faces.size(), !m_areBridgesAsMade);
        if (!m_isPlacedByHolder)
            notePieces();
        noteBridgesTakenOut();
        LoopChanges& loops = report.loops;
        for (std::size_t face = 0; face < m_copied.faces.size(); ++face) {
            if (!m_copied.faces[face])
                continue;
            bridging::Mending& mending = m_mendings[face];
            const std::span<Edge* const> contours = m_copied.contoursOf(face);
            if (!m_takesHoles[face]) {
                m_contours.assign(contours.begin(), contours.end());
                bridging::bridgeContours(m_topology, m_copied.faces[face], m_contours);
                loops.facesBridgedAfresh.push_back(m_copied.faces[face]);
                continue;
            }
            mending.contours.assign(contours.begin(), contours.end());
            FarHoleLoops::HeldBy held = m_pieces->heldBy(static_cast<int>(face));
            mending.holes = &held;
            if (m_isUnmendable[face] ||
                !bridging::mendLoop(m_topology, m_copied.faces[face], mending, loops.madeBridges)) {
                bridgeAfresh(face);
                loops.facesBridgedAfresh.push_back(m_copied.faces[face]);
            }
        }
    }

    /// A bridge of a face that held far holes, taken out.
    struct TakenOut
    {
        int holder;   ///< The index of the face.
        bool isClear; ///< Of all that the boolean may have changed.
        bridging::BridgeAgain bridge;
    };

    /// Takes the bridges out of a face's contours and its far holes and bridges them all afresh.
    void bridgeAfresh(std::size_t face)
    {
        const std::span<Edge* const> copied = m_copied.contoursOf(face);
        std::vector<Edge*> contours(copied.begin(), copied.end());
        m_far.forEachHole([&](int number) {
            if (m_pieces->targetOf(number) == static_cast<int>(face))
                contours.push_back(m_groupHoles[number].hole.first);
        });
        bridging::takeBridgesOut(m_topology, contours);
        bridging::bridgeContours(m_topology, m_copied.faces[face], contours);
    }

    /// The number of the far hole that a half-edge of it lies on.
    int holeNumberOf(const Edge* edge) const { return m_holeOfEdge[Topology::indexOf(edge)].holeNumber(); }

    /// Finds the piece of every far hole, where they were placed one by one. Where a piece's holes go into
    /// two faces, neither is mended. Placed by holder, each piece lies in one face, and is found where a
    /// bridge taken out ends on it.
    void notePieces()
    {
        m_far.forEachHole([&](int number) {
            const int target = m_targetOfHole[number];
            const FarHoleLoops::Piece& piece = m_pieces->pieceOf(number);
            if (piece.face != target || faults::takesFallback(faults::Fallback::pieceInOneFace))
                m_isUnmendable[piece.face] = m_isUnmendable[target] = true;
        });
    }

    /// Gives each face the bridges taken out, to be made again where they lie clear of the tool (those kept
    /// it got as they were decided on): a bridge with an end on a piece to the face of the piece, and one
    /// between contours that the result took the place of to each face that continues the face that it lay
    /// in. The ends of the bridges taken out, with the holes that they left, mark where the pieces lost them.
    void noteBridgesTakenOut()
    {
        for (TakenOut& takenOut : m_takenOut) {
            std::optional<int> face; // of the pieces that the bridge ends on
            bool endsInOneFace = true;
            for (int end = 0; end < 2; ++end) {
                const Edge* corner = takenOut.bridge.corners[end];
                if (!corner)
                    continue;
                const int hole = holeNumberOf(corner);
                const FarHoleLoops::Piece& piece = m_pieces->pieceOf(hole); // where it now lies
                OrientedBox& seed = m_mendings[piece.face].pieceSeeds[piece.place];
                seed = joined(seed, m_groupHoles[hole].box);
                seed.add(takenOut.bridge.ends[end].asVector());
                takenOut.bridge.pieces[end] = piece.place;
                endsInOneFace = endsInOneFace && (!face || *face == piece.face);
                face = piece.face;
            }
            if (!takenOut.isClear || !endsInOneFace)
                continue;
            if (face) {
                m_mendings[*face].bridges.push_back(takenOut.bridge);
                continue;
            }
            for (const auto& [holder, target] : m_targetsOfHolder) {
                if (holder == takenOut.holder)
                    m_mendings[target].bridges.push_back(takenOut.bridge);
            }
        }
    }

    Topology& m_topology;
    const FarParts& m_far;
    const Body& m_result;
    const Topology& m_resultTopology;
    std::span<const FarGroups::Hole> m_groupHoles; ///< The holes of the far groups, by number.
    const ContourOfEdge* m_holeOfEdge;             ///< The far groups' `holeOfEdge`.
    const OrientedBox m_toolBox; ///< The far parts', read once rather than for each hole, as the next two.
    const double m_clearance;
    IndexMap<int, kNoHolder> m_holderOf;  ///< By the index of a face of the body, before any is released.
    std::vector<Holder> m_holders;        ///< In the order of the first far hole of each.
    std::vector<int> m_holderOfNumber;    ///< In `m_holders`, by the far groups' number of a holder.
    std::vector<Edge*> m_releasedBridges; ///< Of the near faces, linked still as they were.
    std::vector<int> m_releasedIndices;   ///< Theirs, in order.
    std::vector<int> m_entriesTakenOut;   ///< The far holes whose bridges passed over are taken out.
    /// The index of the result's face that takes each far hole, by its number, or the holes of each holder,
    /// by the holder's number, where they are placed by holder.
    std::vector<int> m_targetOfHole;
    std::vector<int> m_targetOfHolder;
    UnbridgedCopy m_copied;        ///< Of the result.
    std::vector<Edge*> m_contours; ///< Of the copy being bridged afresh.
    /// By copied face, what it is mended from. The bridges kept go to the face that takes their far holes.
    std::vector<bridging::Mending> m_mendings;
    std::vector<TakenOut> m_takenOut;
    std::optional<FarHoleLoops> m_pieces; ///< Once the holes are placed.
    std::vector<char> m_takesHoles;       ///< By copied face: whether it takes far holes.
    /// Whether each face that held far holes gave them all to one face, noted by holder rather than by hole.
    bool m_isPlacedByHolder = false;
    std::vector<char> m_isUnmendable; ///< By copied face: whether it is bridged afresh whatever the pieces.
    /// Whether the bridges of the faces with holes are those that the last boolean made, but for a move,
    /// a mirror too: only then is their view known to be clear, and only then are they kept and made again,
    /// and the walks pass over the far holes, as no lone vertex lies in a face with holes.
    bool m_areBridgesAsMade = false;
    /// The faces that held far holes, by index, each with the index of a copied face that takes some: few.
    std::vector<std::pair<int, int>> m_targetsOfHolder;
    std::optional<StandIns> m_standIns; ///< Where the band stayed out.
};

} // namespace

std::optional<PutBackReport> putBackFarParts(Body& body, const FarParts& far, const Body& result)
{
    FarPartsReturn putBack(body, far, result);
    if (!putBack.run())
        return std::nullopt;
    return std::move(putBack.report);
}

} // namespace Polykern
