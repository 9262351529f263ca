#pragma once

#include "PolykernBody.h"

#include "bridging/Mending.h"
#include "detail/FarHoleLoops.h"
#include "detail/FarParts.h"
#include "detail/FarPartsReturn.h"
#include "detail/IndexMap.h"
#include "detail/OrientedBox.h"
#include "detail/ResultFaces.h"
#include "detail/ResultFacesByPlane.h"
#include "detail/StandIns.h"
#include "detail/StretchStandIns.h"
#include "detail/Topology.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The steps of putting far parts back, shared by the sources that hold them: placing the far holes and the
// whole in FarPartsReturn.cpp, releasing the near parts in FarPartsReturnRelease.cpp, and bridging the
// result's faces and mending their loops in FarPartsReturnMending.cpp.
namespace Polykern {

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

    bool run();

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
        int inPlane;          ///< The number of the faces in its plane among `m_resultFaces`.
        const Face* onlyFace; ///< Where there is one face alone in the plane; else null.
        int lastTarget = kNoFace;
    };

    static constexpr int kNoFace = -1;
    static constexpr int kNoHolder = -1;

    /// The holder of the far groups' number `number`, the face `face`, noted the first time.
    Holder& holderOf(int number, const Face* face);

    /// The face of the result that takes a far hole of `holder`: the only one in its plane, or the one there
    /// that holds the middle of the hole's first edge. The faces of a boolean's result that look the same
    /// way in one plane are cells of one overlay, which don't overlap, so no other holds it. Null where there
    /// is no such face. A hole of the band's holder that no face holds goes to the face that took its
    /// outline.
    const Face* targetOf(const Holder& holder, const FarParts::Hole& hole);

    /// Finds the face of the result that takes each far hole, and decides on the bridges into them that the
    /// walks pass over: by holder, where each that holds far holes has one face alone in its plane, so that
    /// only the bridges filed near the tool are looked at; else hole by hole.
    bool placeHoles();

    /// Where each face that holds far holes has a face of the result alone in its plane, gives it their
    /// holes. False where some has none, with those before it given theirs, as hole by hole they would be.
    bool placeByHolders();

    /// Decides on the bridges that the walks pass over at the far holes filed near the tool, with the
    /// bridges at their corners: the others lie clear of it, and are kept.
    void decideOnEntriesNearTool();

    /// Finds for each far hole in turn the face of the result that takes it, and decides on the bridge into
    /// it where the walks pass over that bridge.
    bool placeEachHole();

    /// Notes that the face of index `target` takes holes of `holder`.
    void noteTargetOfHolder(Holder& holder, int target);

    /// Decides, before the walks, on a bridge that they pass over: the first into a far hole from a far hole,
    /// which no walk goes into, as no lone vertex lies in a face that the last boolean bridged. It is kept
    /// where it lies clear of the tool, else taken out after the walks.
    void decideOnEntryPassedOver(int number, const FarGroups::Hole& hole);

    /// Releases every part that the far parts do not use. A vertex that both use lies on a far hole,
    /// since a far face meets the faces that are not far only there, and is not released: the half-edges
    /// released that start at such a vertex are bridges, which are told apart as they are. The vertices
    /// that stay are cleared of their flags, as the new vertices of a boolean are, unless none has any.
    void releaseNearParts();

    /// Releases the half-edges of a face that is not far, but for those of its far holes and the bridges
    /// kept. `near` gets the vertex of each half-edge released that no far hole holds, once or more. Where
    /// the walks may pass over far holes, a face with holes has its outline and its holes that are not far
    /// walked each alone; otherwise its loop is walked.
    void releaseNearEdgesOf(Face& face, std::vector<Vertex*>& near);

    /// Releases a half-edge that is not far, and gives its vertex to `near`. Small and called in the
    /// release loops for each half-edge, so taken into them.
    [[gnu::always_inline]] void releaseNear(Edge* edge, std::vector<Vertex*>& near)
    {
        near.push_back(edge->vertex());
        m_topology.release(edge);
    }

    void releaseHalf(Edge* bridge, Fate fate, std::vector<Vertex*>& near);

    /// Releases the outline of a face with holes and its holes that are not far, each walked alone, with
    /// the bridges that leave their corners. Each bridge is decided on from its half that leads away from the
    /// outline, and both halves go where the bridge leads to a far hole, or to a lone vertex that no walk
    /// reaches; otherwise each half goes with the contour it leaves, and the bridge is decided on from one of
    /// them. The far holes, and the bridges between them, are not walked: those near the tool were decided
    /// on before.
    void releaseNearContoursOf(const Face& face, std::vector<Vertex*>& near);

    /// Whether a bridge that leaves the kept outline of `face` for the far hole at `farCorner` stays as it
    /// is: where it lies clear of the tool and the face that takes the outline takes that hole too, so that
    /// the hole's piece comes back joined to the outline. Notes the hole where it does.
    bool keepsBridgeFromOutline(const Face& face, const Edge* bridge, const Edge* farCorner);

    /// Makes each piece of far holes and the bridges kept between them a loop of its own, without the
    /// bridges released: a half-edge that stays and that such a bridge follows is linked to the next that
    /// stays. The bridges released stay linked as they were until their places are taken.
    void closeHoles();

    /// Whether a half-edge of a face with holes stays: it lies on a far hole, or is a bridge not released.
    [[gnu::always_inline]] inline bool isKept(const Edge* edge) const;

    /// The next half-edge that stays, past the bridges released and what hung on them.
    [[gnu::always_inline]] inline Edge* nextKept(const Edge* edge) const;

    /// What becomes of both halves of a bridge of a face with holes, `bridge` first: it is taken out and
    /// noted among those taken out, to be made again where the face's loop is mended. A bridge between two
    /// far holes is met only by a walk of the whole loop, which is taken only where the last boolean did not
    /// make the bridges (the loop of a face it bridged begins on its outline, and the walks of its contours
    /// pass over the far holes), so that such a bridge is never known to lie clear and could not be kept.
    std::array<Fate, 2> decideOn(Edge* bridge);

    void noteTakenOutBetweenFarHoles(Edge* bridge);

    /// Whether a bridge between these ends lies clear of all that the boolean may have changed, as far as
    /// is known: the box of its ends lies apart from the tool's by the clearance along some axis.
    bool isClear(const Point3d& start, const Point3d& end) const
    {
        return m_areBridgesAsMade &&
               m_toolBox.isApartFromSegment(start.asVector(), end.asVector(), m_clearance);
    }

    void noteMadeFaces();

    /// Notes the copied face that took the far holes of each holder, where each took those of one.
    void noteFacesTakingHoles();

    /// Bridges each copied face: one that takes far holes back keeps the bridges that they kept and gets its
    /// loop mended, and the others are bridged afresh; the far holes' half-edges then name the face. The
    /// report tells the faces bridged afresh and the corners of the bridges that mending made.
    void bridgeCopies();

    /// A bridge of a face that held far holes, taken out.
    struct TakenOut
    {
        int holder;   ///< The index of the face.
        bool isClear; ///< Of all that the boolean may have changed.
        bridging::BridgeAgain bridge;
    };

    /// Takes the bridges out of a face's contours and its far holes and bridges them all afresh.
    void bridgeAfresh(std::size_t face);

    /// The number of the far hole that a half-edge of it lies on.
    int holeNumberOf(const Edge* edge) const { return m_holeOfEdge[Topology::indexOf(edge)].holeNumber(); }

    /// Finds the piece of every far hole, where they were placed one by one. Where a piece's holes go into
    /// two faces, neither is mended. Placed by holder, each piece lies in one face, and is found where a
    /// bridge taken out ends on it.
    void notePieces();

    /// Gives each face the bridges taken out, to be made again where they lie clear of the tool (those kept
    /// it got as they were decided on): a bridge with an end on a piece to the face of the piece, and one
    /// between contours that the result took the place of to each face that continues the face that it lay
    /// in. The ends of the bridges taken out, with the holes that they left, mark where the pieces lost them.
    void noteBridgesTakenOut();

    /// Puts the far holes that the bridges kept from an outline lead into in the piece of the face that takes
    /// the outline that lies in its loop already, before any other piece is found.
    void notePiecesOnOutlines();

    Topology& m_topology;
    const FarParts& m_far;
    const Body& m_result;
    const Topology& m_resultTopology;
    ResultFacesByPlane m_resultFaces{m_result};    ///< Found in the planes of the holders.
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
    /// The far holes that a bridge kept from a kept outline leads into, by number.
    std::vector<int> m_enteredFromOutline;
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
    std::optional<StandIns> m_standIns;               ///< Where the band stayed out.
    std::optional<StretchStandIns> m_stretchStandIns; ///< Where all but a stretch of it stayed out.
};

} // namespace Polykern
