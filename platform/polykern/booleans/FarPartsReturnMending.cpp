/*
 * Joins the contours of each copied face into one loop again, together with the far holes it
 * takes, and reports which faces were made. Where the old bridges can be relied on, a face's loop
 * is mended from the pieces that still hang together and from bridges taken out that may serve
 * again. Where they can't, or the mending fails, the face is bridged from its bare contours. The
 * notes on pieces and bridges must be complete before the first face is mended.
 */
#include "detail/FarPartsReturnSteps.h"

#include "PolykernFaults.h"

#include "bridging/Bridges.h"
#include "bridging/Mending.h"
#include "detail/Topology.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

// Putting far parts back: bridging the faces copied from the result, and mending the loops of those that take
// far holes back.
namespace Polykern {

void FarPartsReturn::noteMadeFaces()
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

// Reports takers only where holders and targets pair off one to one. With the pairs (3, 0) and (5,
// 0), the second finds face 0 already taking, and the report's list is left unset.
void FarPartsReturn::noteFacesTakingHoles()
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

void FarPartsReturn::bridgeCopies()
{
    // Where the bridges are not as made, every face starts out unmendable, so those that take far
    // holes go straight to `bridgeAfresh`.
    m_isUnmendable.assign(m_copied.faces.size(), !m_areBridgesAsMade);
    if (!m_isPlacedByHolder)
        notePieces();
    notePiecesOnOutlines();
    noteBridgesTakenOut();
    LoopChanges& loops = report.loops;
    for (std::size_t face = 0; face < m_copied.faces.size(); ++face) {
        if (!m_copied.faces[face])
            continue;
        bridging::Mending& mending = m_mendings[face];
        const std::span<Edge* const> contours = m_copied.contoursOf(face);
        // With no far holes to take, the face has only its copied contours to join, and there is
        // no old loop to mend.
        if (!m_takesHoles[face]) {
            m_contours.assign(contours.begin(), contours.end());
            bridging::bridgeContours(m_topology, m_copied.faces[face], m_contours);
            loops.facesBridgedAfresh.push_back(m_copied.faces[face]);
            continue;
        }
        mending.contours.assign(contours.begin(), contours.end());
        FarHoleLoops::HeldBy held = m_pieces->heldBy(static_cast<int>(face));
        // `held` lives for this round only, so the pointer must not be followed after the face is
        // done.
        mending.holes = &held;
        if (m_isUnmendable[face] ||
            !bridging::mendLoop(m_topology, m_copied.faces[face], mending, loops.madeBridges)) {
            bridgeAfresh(face);
            loops.facesBridgedAfresh.push_back(m_copied.faces[face]);
        }
    }
}

void FarPartsReturn::bridgeAfresh(std::size_t face)
{
    const std::span<Edge* const> copied = m_copied.contoursOf(face);
    std::vector<Edge*> contours(copied.begin(), copied.end());
    m_far.forEachHole([&](int number) {
        if (m_pieces->targetOf(number) == static_cast<int>(face))
            contours.push_back(m_groupHoles[number].hole.first);
    });
    // The far holes still carry their old bridges, which have to go first so that each contour
    // stands alone when the face is bridged.
    bridging::takeBridgesOut(m_topology, contours);
    bridging::bridgeContours(m_topology, m_copied.faces[face], contours);
}

void FarPartsReturn::notePieces()
{
    m_far.forEachHole([&](int number) {
        const int target = m_targetOfHole[number];
        const FarHoleLoops::Piece& piece = m_pieces->pieceOf(number);
        // A piece split between faces spoils both: if it lies in face 2 but one of its holes goes
        // to face 5, neither can be mended.
        if (piece.face != target || faults::takesFallback(faults::Fallback::pieceInOneFace))
            m_isUnmendable[piece.face] = m_isUnmendable[target] = true;
    });
}

void FarPartsReturn::notePiecesOnOutlines()
{
    for (const int number : m_enteredFromOutline)
        m_pieces->hangOnOutline(number);
}

void FarPartsReturn::noteBridgesTakenOut()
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
            // The seed box grows for each far end, even where the bridge itself is dropped below,
            // as the piece has lost a bridge there either way.
            OrientedBox& seed = m_mendings[piece.face].pieceSeeds[piece.place];
            seed = joined(seed, m_groupHoles[hole].box);
            seed.add(takenOut.bridge.ends[end].asVector());
            takenOut.bridge.pieces[end] = piece.place;
            endsInOneFace = endsInOneFace && (!face || *face == piece.face);
            face = piece.face;
        }
        // A bridge whose ends went to two faces, say 2 and 5, can't join anything within one loop.
        if (!takenOut.isClear || !endsInOneFace)
            continue;
        if (face) {
            m_mendings[*face].bridges.push_back(takenOut.bridge);
            continue;
        }
        // Neither end lies on a far hole, so no piece tells the face. The bridge is offered to
        // each face that takes holes of its holder.
        for (const auto& [holder, target] : m_targetsOfHolder) {
            if (holder == takenOut.holder)
                m_mendings[target].bridges.push_back(takenOut.bridge);
        }
    }
}

} // namespace Polykern
