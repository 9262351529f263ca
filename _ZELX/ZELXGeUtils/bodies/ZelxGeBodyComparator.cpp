#include "ZelxGeBodyComparator.h"

#include "Attempt.h"
#include "ZeltGeBodyGeomProcessor.h"
#include "ZelxEpsLength.h"
#include "ZelxGeSurroundingsCreator.h"
#include "detail/FaceMatching.h"

#include <algorithm>
#include <cfloat>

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

/// Whether next to nothing is left of `body` when it is moved by `shift` and `cover` is taken away.
bool IsCovered(MultiBody body, const KvGeVector3d& shift, const MultiBody& cover)
{
    const double volume = body.GetVolume();
    if (shift.length() > FLT_EPSILON)
        body.Transform(KvGeMatrix3d::translation(shift));

    ZeltGe::BodyGeomProcessor processor(&body);
    processor.SetImproveArgs(false);
    return processor.BoolOper(cover, ZeltGe::eSubtract) &&
           body.GetVolume() < kRelativeVolumeTolerance * volume;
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
    if (!HaveEqualVolumes())
        return false;

    const KvGeMatrix3d alignment = align ? AlignB() : KvGeMatrix3d::kIdentity;
    std::vector<KvGeMatrix3d> found;
    if (AreOverlapped(m_bodyA, m_bodyB))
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
    const double volumeA = m_bodyA.GetBody().GetVolume();
    const double volumeB = m_bodyB.GetBody().GetVolume();
    return std::min(volumeA, volumeB) >= kLeastVolume &&
           std::abs(volumeB - volumeA) / volumeA <= kRelativeVolumeTolerance;
}

/// Carries B's system onto A's, then the corner of its extents onto A's, and answers the whole move.
KvGeMatrix3d BodyComparator::AlignB()
{
    KvGeMatrix3d alignment;
    if (m_systemA != m_systemB) {
        alignment = m_systemA * m_systemB.inverse();
        m_bodyB.GetWorkingBody().Transform(alignment);
    }
    MoveToAlign(m_bodyA, m_bodyB, &alignment);
    return alignment;
}

/// Tries each candidate on the aligned B. Answers the whole moves of those that overlap, or of the first.
std::vector<KvGeMatrix3d> BodyComparator::FindOverlaps(const std::vector<KvGeMatrix3d>& candidates,
                                                       const KvGeMatrix3d& alignment, bool all)
{
    std::vector<KvGeMatrix3d> overlaps;
    for (const KvGeMatrix3d& candidate : candidates) {
        ConstBodyContainer turned = m_bodyB;
        turned.GetWorkingBody().Transform(candidate);
        KvGeMatrix3d moves = candidate * alignment;
        MoveToAlign(m_bodyA, turned, &moves);
        if (!AreOverlapped(m_bodyA, turned))
            continue;

        overlaps.push_back(moves);
        if (!all)
            break;
    }
    return overlaps;
}

bool BodyComparator::AreOverlapped(ConstBodyContainer& bodyA, ConstBodyContainer& bodyB) const
{
    ZeltGe::MoveToCSCenterScope nearOrigin(kFarAway);
    if (nearOrigin.IsMoveRequired(bodyA.GetBody())) {
        nearOrigin.AddBody(bodyA.GetWorkingBody());
        nearOrigin.AddBody(bodyB.GetWorkingBody());
        if (nearOrigin.IsMoveRequired())
            nearOrigin.Move();
    }

    KvDbExtents extentsA;
    KvDbExtents extentsB;
    if (!bodyA.GetBody().GetExtents(extentsA) || !bodyB.GetBody().GetExtents(extentsB))
        return false;

    const KvGeVector3d shift = extentsB.minPoint() - extentsA.minPoint();
    return shift.length() < kUnitLength && HaveEqualSizes(extentsA, extentsB) &&
           IsCovered(bodyA.GetBody(), shift, bodyB.GetBody());
}

bool BodyComparator::MoveToAlign(const ConstBodyContainer& bodyA, ConstBodyContainer& bodyB,
                                 KvGeMatrix3d* moves) const
{
    KvDbExtents extentsA;
    KvDbExtents extentsB;
    if (!bodyA.GetBody().GetExtents(extentsA) || !bodyB.GetBody().GetExtents(extentsB))
        return false;

    const KvGeVector3d shift = extentsA.minPoint() - extentsB.minPoint();
    if (shift.length() <= gZelxEpsLength)
        return false;

    const KvGeMatrix3d move = KvGeMatrix3d::translation(shift);
    bodyB.GetWorkingBody().Transform(move);
    if (moves)
        moves->preMultBy(move);
    return true;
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
