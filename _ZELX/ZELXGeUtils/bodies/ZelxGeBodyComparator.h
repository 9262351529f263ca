#pragma once

#include "ZELXGeUtils_export.h"
#include "ZeltGeConstBodyContainer.h"
#include "ZeltGeScopes.h"

#include <optional>
#include <vector>

namespace ZelxGe {

/// Decides whether a body B is the body A moved and turned, and whether their neighbours are then alike too.
///
/// Bodies are equal when their extents differ by less than 1 and B covers all but 0.5 % of A. A body of a
/// volume below 10 equals nothing. The turn is found from the two coordinate systems or from flat faces.
/// No query throws: a failure of the modeller answers false.
class ZELXGEUTILS_EXPORT BodyComparator
{
public:
    using BodyList = std::vector<const ZeltGe::MultiBody*>;

    /// The bodies are borrowed and never changed.
    BodyComparator(const ZeltGe::MultiBody* bodyA, const KvGeMatrix3d& systemA,
                   const ZeltGe::MultiBody* bodyB, const KvGeMatrix3d& systemB);

    /// Forgets the transforms that were collected for `AreSurroundingsEqual`, which then finds no
    /// neighbours equal until `MayBeSurroundingsEqual` has run again.
    bool AreEqual();
    /// Answers as `AreEqual`, and collects every transform that carries B onto A.
    bool MayBeSurroundingsEqual();
    /// Whether one of the collected transforms carries each neighbour of B onto its own neighbour of A, as
    /// far as they lie within `reach` of A's extents. A neighbour that lies wholly beyond matches nothing.
    /// It collects the transforms unless that was done before; two empty lists are then equal whatever
    /// that earlier run answered.
    bool AreSurroundingsEqual(double reach, const BodyList& aroundA, const BodyList& aroundB);

    /// What the last successful comparison found; the identity before.
    KvGeMatrix3d GetB2ATransform() const { return m_bToA; }

private:
    bool AreEqual(bool align, bool collect);
    bool HaveEqualVolumes() const;
    std::optional<KvDbExtents> AlignB(KvGeMatrix3d& alignment);
    /// Measures A as it now lies, for the tests below: all of it, or only where it lies.
    void MeasureA();
    void MeasureWhereALies();
    /// Whether B, of extents `extentsB` where it lies, has A's extents within 1 and covers A, near the
    /// origin where A lies far from it.
    bool AreOverlapped(ZeltGe::ConstBodyContainer& bodyB, const std::optional<KvDbExtents>& extentsB);
    bool AreOverlappedNearOrigin(ZeltGe::ConstBodyContainer& bodyB);
    bool AreOverlappedWhereTheyLie(const ZeltGe::ConstBodyContainer& bodyB,
                                   const std::optional<KvDbExtents>& extentsB) const;
    /// Moves B so that the low corner of its extents meets A's, unless it does already, adds the move to
    /// `moves`, and answers B's extents where it now lies.
    std::optional<KvDbExtents> MoveToAlign(ZeltGe::ConstBodyContainer& bodyB, KvGeMatrix3d* moves) const;
    std::vector<KvGeMatrix3d> FindOverlaps(const std::vector<KvGeMatrix3d>& candidates,
                                           const KvGeMatrix3d& alignment, bool all);

    bool FindTransformOfNeighbours(double reach, const BodyList& aroundA, const BodyList& aroundB);
    static bool CoincideInPairs(const std::vector<ZeltGe::MultiBody>& bodiesA,
                                std::vector<ZeltGe::MultiBody> bodiesB);

    ZeltGe::ConstBodyContainer m_bodyA;
    ZeltGe::ConstBodyContainer m_bodyB;
    /// What was measured of A last, where it lay then.
    struct Measures
    {
        std::optional<KvDbExtents> extents; ///< Nothing where it has no vertex.
        double volume = 0.0;
        bool isFarAway = false; ///< From the origin, so that it is compared near it.
    };
    Measures m_a;
    KvGeMatrix3d m_systemA;
    KvGeMatrix3d m_systemB;
    std::vector<KvGeMatrix3d> m_transforms;
    bool m_hasCollected = false;
    KvGeMatrix3d m_bToA;
    ZeltGe::GPScope m_precision;
};

} // namespace ZelxGe
