#include "ZelxGeBodyComparator.h"

#include "Attempt.h"
#include "ZeltGeBodyGeomProcessor.h"
#include "ZelxEpsLength.h"
#include "ZelxGeSurroundingsCreator.h"
#include "detail/FaceMatching.h"

#include <algorithm>
#include <cfloat>
#include <optional>
#include <utility>

using ZeltGe::ConstBodyContainer;
using ZeltGe::MultiBody;

namespace ZelxGe {
namespace {

constexpr double kRelativeVolumeTolerance = 0.005;
constexpr double kUnitLength = 1.0;
constexpr double kLeastVolume = 10.0 * kUnitLength;
/// Bodies farther from the origin than this are compared near it.
constexpr double kFarAway = 1000000.0;

bool HaveEqualSizes(const KvDbExtents& one, const KvDbExtents& other)
{
    const KvGeVector3d difference = (one.maxPoint() - one.minPoint()) - (other.maxPoint() - other.minPoint());
    return std::max({std::abs(difference.x), std::abs(difference.y), std::abs(difference.z)}) < kUnitLength;
}

/// Whether next to nothing is left of `body`, of `volume`, when it is moved by `shift` and `cover` is taken
/// away.
bool IsCovered(MultiBody body, double volume, const KvGeVector3d& shift, const MultiBody& cover)
{
    if (shift.length() > FLT_EPSILON)
        body.Transform(KvGeMatrix3d::translation(shift));

    ZeltGe::BodyGeomProcessor processor(&body);
    processor.SetImproveArgs(false);
    return processor.BoolOper(cover, ZeltGe::eSubtract) &&
           body.GetVolume() < kRelativeVolumeTolerance * volume;
}

std::optional<KvDbExtents> ExtentsOf(const ConstBodyContainer& body)
{
    KvDbExtents extents;
    return body.GetBody().GetExtents(extents) ? std::optional(extents) : std::nullopt;
}

/// What lies in `region` of each body after `transform`; nothing when a cut fails or a body is missing.
std::optional<std::vector<MultiBody>> CutToRegion(const BodyComparator::BodyList& bodies,
                                                  const KvGeMatrix3d& transform, const MultiBody& region)
{
    std::vector<MultiBody> parts;
    for (const MultiBody* body : bodies) {
        if (!body)
            return std::nullopt;
        MultiBody& part = parts.emplace_back(*body);
        part.Transform(transform);
        if (!ZeltGe::BodyGeomProcessor(&part).BoolOper(region, ZeltGe::eIntersect))
            return std::nullopt;
    }
    return parts;
}

} // namespace

BodyComparator::BodyComparator(const MultiBody* bodyA, const KvGeMatrix3d& systemA, const MultiBody* bodyB,
                               const KvGeMatrix3d& systemB)
    : m_bodyA(bodyA), m_bodyB(bodyB), m_systemA(systemA), m_systemB(systemB)
{}

bool BodyComparator::AreEqual()
{
    return FalseOnThrow([this] { return AreEqual(true, false); });
}

bool BodyComparator::MayBeSurroundingsEqual()
{
    return FalseOnThrow([this] { return AreEqual(true, true); });
}

bool BodyComparator::AreSurroundingsEqual(double reach, const BodyList& aroundA, const BodyList& aroundB)
{
    if (aroundA.size() != aroundB.size() || (!m_hasCollected && !MayBeSurroundingsEqual()))
        return false;
    return aroundA.empty() ||
           FalseOnThrow([&] { return FindTransformOfNeighbours(reach, aroundA, aroundB); });
}

bool BodyComparator::AreEqual(bool align, bool collect)
{
    m_transforms.clear();
    m_hasCollected |= collect;
    m_bodyB.Reset();
    m_a.volume = m_bodyA.GetBody().GetVolume();
    if (!HaveEqualVolumes())
        return false;
    MeasureWhereALies();

    KvGeMatrix3d alignment;
    std::vector<KvGeMatrix3d> found;
    const std::optional<KvDbExtents> extentsB = align ? AlignB(alignment) : ExtentsOf(m_bodyB);
    if (AreOverlapped(m_bodyB, extentsB))
        found.push_back(alignment);

    std::vector<KvGeMatrix3d> candidates;
    if (align && (collect || found.empty()))
        candidates = detail::TransformsBetweenFaces(m_bodyA.GetBody(), m_bodyB.GetBody());
    std::ranges::copy(FindOverlaps(candidates, alignment, collect), std::back_inserter(found));
    if (found.empty())
        return false;

    m_bToA = found.front();
    if (collect) {
        const bool alignmentIsRepeated = !candidates.empty() && found.size() > candidates.size();
        m_transforms.assign(found.begin() + (alignmentIsRepeated ? 1 : 0), found.end());
    }
    return true;
}

bool BodyComparator::HaveEqualVolumes() const
{
    const double volumeA = m_a.volume;
    const double volumeB = m_bodyB.GetBody().GetVolume();
    return std::min(volumeA, volumeB) >= kLeastVolume &&
           std::abs(volumeB - volumeA) / volumeA <= kRelativeVolumeTolerance;
}

/// Carries B's system onto A's, then the corner of its extents onto A's, adds the whole move to `alignment`,
/// and answers the extents of B where it now lies.
std::optional<KvDbExtents> BodyComparator::AlignB(KvGeMatrix3d& alignment)
{
    if (m_systemA != m_systemB) {
        alignment = m_systemA * m_systemB.inverse();
        m_bodyB.GetWorkingBody().Transform(alignment);
    }
    return MoveToAlign(m_bodyB, &alignment);
}

/// Tries each candidate on the aligned B, the last of them on B itself, as nothing reads the aligned B after.
/// Answers the whole moves of those that overlap, or of the first. Leaves B as it was given.
std::vector<KvGeMatrix3d> BodyComparator::FindOverlaps(const std::vector<KvGeMatrix3d>& candidates,
                                                       const KvGeMatrix3d& alignment, bool all)
{
    std::vector<KvGeMatrix3d> overlaps;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const bool isLast = index + 1 == candidates.size();
        ConstBodyContainer turned = isLast ? std::move(m_bodyB) : m_bodyB;
        turned.GetWorkingBody().Transform(candidates[index]);
        KvGeMatrix3d moves = candidates[index] * alignment;
        const std::optional<KvDbExtents> extents = MoveToAlign(turned, &moves);
        if (!AreOverlapped(turned, extents))
            continue;

        overlaps.push_back(moves);
        if (!all)
            break;
    }
    m_bodyB.Reset();
    return overlaps;
}

void BodyComparator::MeasureA()
{
    m_a.volume = m_bodyA.GetBody().GetVolume();
    MeasureWhereALies();
}

void BodyComparator::MeasureWhereALies()
{
    m_a.extents = ExtentsOf(m_bodyA);
    m_a.isFarAway = ZeltGe::MoveToCSCenterScope(kFarAway).IsMoveRequired(m_bodyA.GetBody());
}

bool BodyComparator::AreOverlapped(ConstBodyContainer& bodyB, const std::optional<KvDbExtents>& extentsB)
{
    if (!m_a.isFarAway)
        return AreOverlappedWhereTheyLie(bodyB, extentsB);
    const bool areOverlapped = AreOverlappedNearOrigin(bodyB);
    // A was moved there and back.
    MeasureA();
    return areOverlapped;
}

bool BodyComparator::AreOverlappedNearOrigin(ConstBodyContainer& bodyB)
{
    ZeltGe::MoveToCSCenterScope nearOrigin(kFarAway);
    nearOrigin.AddBody(m_bodyA.GetWorkingBody());
    nearOrigin.AddBody(bodyB.GetWorkingBody());
    if (nearOrigin.IsMoveRequired())
        nearOrigin.Move();
    MeasureA();
    return AreOverlappedWhereTheyLie(bodyB, ExtentsOf(bodyB));
}

bool BodyComparator::AreOverlappedWhereTheyLie(const ConstBodyContainer& bodyB,
                                               const std::optional<KvDbExtents>& extentsB) const
{
    if (!m_a.extents || !extentsB)
        return false;

    const KvGeVector3d shift = extentsB->minPoint() - m_a.extents->minPoint();
    return shift.length() < kUnitLength && HaveEqualSizes(*m_a.extents, *extentsB) &&
           IsCovered(m_bodyA.GetBody(), m_a.volume, shift, bodyB.GetBody());
}

std::optional<KvDbExtents> BodyComparator::MoveToAlign(ConstBodyContainer& bodyB, KvGeMatrix3d* moves) const
{
    const std::optional<KvDbExtents> extentsB = ExtentsOf(bodyB);
    if (!m_a.extents || !extentsB)
        return extentsB;

    const KvGeVector3d shift = m_a.extents->minPoint() - extentsB->minPoint();
    if (shift.length() <= gZelxEpsLength)
        return extentsB;

    const KvGeMatrix3d move = KvGeMatrix3d::translation(shift);
    bodyB.GetWorkingBody().Transform(move);
    if (moves)
        moves->preMultBy(move);
    return ExtentsOf(bodyB);
}

bool BodyComparator::FindTransformOfNeighbours(double reach, const BodyList& aroundA, const BodyList& aroundB)
{
    SurroundingsCreator creator;
    creator.AddBody(m_bodyA.GetBody());
    creator.SetDim(reach);
    MultiBody region;
    if (!creator.MakeSurroundings(region, ZeltSurroundingsCreator::eBox))
        return false;

    const auto partsA = CutToRegion(aroundA, KvGeMatrix3d::kIdentity, region);
    if (!partsA)
        return false;

    for (const KvGeMatrix3d& transform : m_transforms) {
        auto partsB = CutToRegion(aroundB, transform, region);
        if (!partsB)
            return false;
        if (CoincideInPairs(*partsA, std::move(*partsB))) {
            m_bToA = transform;
            return true;
        }
    }
    return false;
}

bool BodyComparator::CoincideInPairs(const std::vector<MultiBody>& bodiesA, std::vector<MultiBody> bodiesB)
{
    for (const MultiBody& bodyA : bodiesA) {
        const auto partner = std::ranges::find_if(bodiesB, [&](const MultiBody& bodyB) {
            return BodyComparator(&bodyA, {}, &bodyB, {}).AreEqual(false, false);
        });
        if (partner == bodiesB.end())
            return false;
        bodiesB.erase(partner);
    }
    return true;
}

} // namespace ZelxGe
