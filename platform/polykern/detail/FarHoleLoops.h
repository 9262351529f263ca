#pragma once

#include "bridging/Mending.h"
#include "detail/EdgeLoop.h"
#include "detail/FarParts.h"

#include <vector>

namespace Polykern {

/// The pieces in which the far holes come back into the faces of a boolean's result: loops of far holes
/// that the bridges kept join, each from a hole whose bridge in was taken out. The bridges kept join a
/// piece's holes as a tree, as the loop first leads into each hole by one bridge.
class FarHoleLoops
{
public:
    static constexpr int kNoHole = -1;

    /// A piece: the index of the face of the result that takes it, and its place among that face's pieces.
    struct Piece
    {
        int face;
        int place;
    };

    /// For the far parts `far`, whose faces of the result get their pieces in `mendings`, and `targets`, the
    /// index of the face that takes each far hole: by holder where `isPlacedByHolder`, and then a bridge into
    /// a far hole not decided on is kept, as it was passed over clear of the tool; else by hole, each bridge
    /// to be decided on. Both tables are read as they come to be filled.
    FarHoleLoops(const FarParts& far, std::vector<bridging::Mending>& mendings,
                 const std::vector<int>& targets, bool isPlacedByHolder);

    /// The index of the face of the result that takes the far hole `hole`.
    int targetOf(int hole) const
    {
        return m_targets[m_isPlacedByHolder ? m_groups.holes[hole].holder : hole];
    }

    /// Calls `visit(hole)` for each far hole not yet decided on that lies near `box`, as the far groups'
    /// holes filed by place within `gap` of it and those at the other ends of the bridges at their corners
    /// tell: every far hole into which a bridge comes within `gap` of the box.
    template <class Visitor>
    void forEachUndecidedNear(const OrientedBox& box, double gap, Visitor visit)
    {
        const auto visitOnce = [&](int hole) {
            if (m_far.isFarHole[hole] && !m_isDecided[hole])
                visit(hole);
        };
        const std::vector<ContourOfEdge>& holeOfEdge = *m_groups.holeOfEdge;
        m_groups.forEachHoleNear(box, gap, m_found, [&](int hole) {
            if (!m_far.isFarHole[hole])
                return;
            visitOnce(hole);
            forEachEdgeOfContour(m_groups.holes[hole].hole.first, [&](const Edge* edge) {
                for (const Edge* bridge = edge->next(); bridge->isBridge();
                     bridge = bridge->partner()->next()) {
                    const ContourOfEdge across =
                        holeOfEdge[Topology::indexOf(contourEdgeLeaving(bridge->partner()))];
                    if (across.isHole())
                        visitOnce(across.holeNumber());
                }
            });
        });
    }
    /// The bridge into the far hole `hole`, from the far hole `parent`, stays.
    void keep(int hole, int parent) { decide(hole, parent); }
    /// The bridge into the far hole `hole` goes.
    void takeOut(int hole) { decide(hole, kNoHole); }

    /// The piece of the far hole `hole`, noted for it and the holes up the bridges kept from it: a new one
    /// of the face that takes it, noted with a half-edge of it, where none up there has one. Only once every
    /// bridge into a far hole that is not kept is known.
    const Piece& pieceOf(int hole);

    /// Notes that a bridge kept from the outline of the face that takes the far hole `hole` leads into it,
    /// before any piece is found: the hole and those that hang on it go into one piece of that face with all
    /// such holes, which its mending is told lies in the outline's loop already.
    void hangOnOutline(int hole);

    /// The far holes that a face takes, as mending finds them by place, while the pieces stand.
    class HeldBy final : public bridging::HeldHoles
    {
    public:
        HeldBy(FarHoleLoops& pieces, int face) : m_pieces(pieces), m_face(face) {}

        void holesMeeting(const OrientedBox& box, std::vector<bridging::HeldHole>& found) override;

    private:
        FarHoleLoops& m_pieces;
        int m_face;
    };

    /// The far holes that the face of index `face` takes. The face must take some, and the pieces must all
    /// be noted.
    HeldBy heldBy(int face) { return {*this, face}; }

    /// By the number of a far hole: whether it begins its piece. Once, when all is done.
    std::vector<char> takeBeginsPiece() { return std::move(m_beginsPiece); }

private:
    static constexpr int kNoPiece = -1;

    void decide(int hole, int keptParent)
    {
        m_keptParent[hole] = keptParent;
        m_isDecided[hole] = true;
    }

    /// The far hole that the bridge kept into `hole` leaves, or `kNoHole`.
    int keptParentOf(int hole) const;

    const FarParts& m_far;
    const FarGroups& m_groups;
    std::vector<bridging::Mending>& m_mendings;
    const std::vector<int>& m_targets;
    bool m_isPlacedByHolder;
    std::vector<int> m_keptParent;   ///< By the number of a far hole, once decided on.
    std::vector<char> m_isDecided;   ///< By the number of a far hole.
    std::vector<int> m_pieceOfHole;  ///< By the number of a far hole, once found.
    std::vector<char> m_beginsPiece; ///< By the number of a far hole.
    std::vector<Piece> m_pieces;
    std::vector<int> m_found; ///< By the last search of the far groups' holes by place.
    /// By the index of a face of the result: its piece of the holes that hang on its outline, where it has
    /// one.
    std::vector<int> m_outlinePieceOfFace;
};

} // namespace Polykern
