/*
 * Sorts the far holes of each mended face into pieces, so that holes linked by kept parents share
 * one entry in that face's mending. A piece is made on demand by climbing a hole's parents, while
 * holes hung on the outline share one piece per face. Both ways record the result by hole, and
 * later climbs stop there, so a hole hung after a lookup would leave those below it in their old
 * piece.
 */
#include "detail/FarHoleLoops.h"

namespace Polykern {

FarHoleLoops::FarHoleLoops(const FarParts& far, std::vector<bridging::Mending>& mendings,
                           const std::vector<int>& targets, bool isPlacedByHolder)
    : m_far(far), m_groups(*far.pickedFrom), m_mendings(mendings), m_targets(targets),
      m_isPlacedByHolder(isPlacedByHolder), m_keptParent(m_groups.holes.size(), kNoHole),
      m_isDecided(m_groups.holes.size(), !isPlacedByHolder), m_pieceOfHole(m_groups.holes.size(), kNoPiece),
      m_beginsPiece(m_groups.holes.size(), false), m_outlinePieceOfFace(mendings.size(), kNoPiece)
{}

// Unless holes are placed by their holder, all start out decided with no parent, so each is a root
// of its own.
int FarHoleLoops::keptParentOf(int hole) const
{
    if (m_isDecided[hole])
        return m_keptParent[hole];
    const FarGroups::Source& from = m_groups.holes[hole].from;
    return from.kind == FarGroups::Source::Kind::hole ? from.hole : kNoHole;
}

// With hole 5 under 3 and 3 under none, asking for 5 makes a piece that starts at 5's first edge
// but is begun by 3; a later hole 4 under 3 joins it.
const FarHoleLoops::Piece& FarHoleLoops::pieceOf(int hole)
{
    if (m_pieceOfHole[hole] != kNoPiece)
        return m_pieces[m_pieceOfHole[hole]];
    int top = hole;
    for (int parent = keptParentOf(top); m_pieceOfHole[top] == kNoPiece && parent != kNoHole;
         parent = keptParentOf(top))
        top = parent;
    int piece = m_pieceOfHole[top];
    if (piece == kNoPiece) {
        const int target = targetOf(hole);
        bridging::Mending& mending = m_mendings[target];
        piece = static_cast<int>(m_pieces.size());
        m_pieces.push_back({target, static_cast<int>(mending.pieces.size())});
        mending.pieces.push_back(m_groups.holes[hole].hole.first);
        // Grows in step with `pieces`, so that one place serves both.
        mending.pieceSeeds.emplace_back();
        m_beginsPiece[top] = true;
    }
    for (int up = hole; up != kNoHole && m_pieceOfHole[up] == kNoPiece; up = keptParentOf(up))
        m_pieceOfHole[up] = piece;
    return m_pieces[piece];
}

void FarHoleLoops::hangOnOutline(int hole)
{
    const int target = targetOf(hole);
    int& piece = m_outlinePieceOfFace[target];
    if (piece == kNoPiece) {
        bridging::Mending& mending = m_mendings[target];
        piece = static_cast<int>(m_pieces.size());
        m_pieces.push_back({target, static_cast<int>(mending.pieces.size())});
        mending.piecesOnOutline.push_back(m_pieces.back().place);
        mending.pieces.push_back(m_groups.holes[hole].hole.first);
        mending.pieceSeeds.emplace_back();
    }
    m_pieceOfHole[hole] = piece;
    m_beginsPiece[hole] = true;
}

void FarHoleLoops::HeldBy::holesMeeting(const OrientedBox& box, std::vector<bridging::HeldHole>& found)
{
    FarHoleLoops& pieces = m_pieces;
    // The lookup may add a piece to the mending while the search runs.
    pieces.m_groups.forEachHoleNear(box, 0.0, pieces.m_found, [&](int hole) {
        if (!pieces.m_far.isFarHole[hole] || pieces.targetOf(hole) != m_face)
            return;
        const FarGroups::Hole& held = pieces.m_groups.holes[hole];
        found.push_back({held.hole.first, pieces.pieceOf(hole).place, &held.box});
    });
}

} // namespace Polykern
