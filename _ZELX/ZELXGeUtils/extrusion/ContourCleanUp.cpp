/*
 * Cleans contours of gaps, very short segments and needle-like spikes before solids are made from
 * them. AdjustContour derives one tolerance from the size of the contour and runs four passes,
 * each of which relies on the one before. A contour is a closed ring: a segment stores its own
 * start, and a line ends where the next segment starts. A curve also stores its own end, which is
 * why gaps can open only after curves.
 */
#include "ListIndex.h"
#include "ZelxEpsLength.h"
#include "ZelxProfileCtrl.h"
#include "detail/RingWithGap.h"
#include "detail/SegmentChain.h"

#include <algorithm>
#include <optional>

namespace {

// A contour with a diagonal of 5000 gets a tolerance of 0.5, if gZelxEpsLength is not larger. Gaps
// wider than 5 are then bridged, and segments shorter than 2.5 count as short.
constexpr double kTolerancesInDiagonal = 10000.0;
constexpr double kGapFactor = 10.0;
constexpr double kShortSegmentFactor = 5.0;
constexpr double kGapThatStays = Polykern::gEpsAbs / 100.0;
constexpr double kNeedleAngle = 3.0 * KvGe::kRadiansPerDegree;

bool IsStoredAsCurve(const ZelxASegment3d& segment)
{
    return segment.GetDefinitionType() != ZeltGe::eLine;
}

using SegmentRing = ZelxGe::detail::RingWithGap<ZelxASegment3d>;

std::optional<double> CleanUpTolerance(const ZelxContour3d& contour)
{
    KvDbExtents extents;
    if (!contour.GetSimplifiedGeomExtents(extents))
        return std::nullopt;

    const double diagonal = extents.minPoint().distanceTo(extents.maxPoint());
    // The lower bound keeps tiny contours from getting a tolerance finer than the general length
    // tolerance.
    return std::max(diagonal / kTolerancesInDiagonal, gZelxEpsLength);
}

/// The end of the curve before the segment `index`, if that segment starts more than `gap` away from it.
std::optional<KvGePoint3d> LooseEndBefore(const ZelxContour3d& contour, size_t index, double gap)
{
    // The ring closes here: for index 0 the previous segment is the last one.
    const ZelxASegment3d& previous = contour[PreviousIndex(contour, index)];
    const KvGePoint3d& end = previous.GetCircleThirdPoint();
    if (IsStoredAsCurve(previous) && end.distanceTo(contour[index].GetFirstPoint()) > gap)
        return end;
    return std::nullopt;
}

void BridgeGapsAfterCurves(ZelxContour3d& contour, double widestGap)
{
    ZelxContour3d bridged;
    for (size_t index = 0; index < contour.size(); ++index) {
        // The new line starts exactly at the end of the curve and runs to the start of the segment
        // appended next.
        if (const std::optional<KvGePoint3d> end = LooseEndBefore(contour, index, widestGap))
            AppendLine(bridged, *end);
        bridged.push_back(contour[index]);
    }
    contour.swap(bridged);
}

void SnapToCurveEnds(ZelxContour3d& contour)
{
    for (size_t index = 0; index < contour.size(); ++index) {
        // Moving the start of the following segment is enough, since the curve keeps its own end.
        // Gaps up to kGapThatStays are left alone.
        if (const std::optional<KvGePoint3d> end = LooseEndBefore(contour, index, kGapThatStays))
            contour[index].SetPoint(ZeltGe::eFirstPoint, *end);
    }
}

/// Of two segments that start at nearly one point the first stays, unless the second is a curve.
void RemoveShortSegments(ZelxContour3d& chain, double leastLength)
{
    SegmentRing contour(chain);
    size_t index = 0;
    while (index < contour.size() && contour.size() > 1) {
        const size_t previous = PreviousIndex(contour, index);
        const ZelxASegment3d& segment = contour[index];
        const auto isNearStart = [&](const KvGePoint3d& point) {
            return point.distanceTo(segment.GetFirstPoint()) < leastLength;
        };
        const bool followsShortSegment = isNearStart(contour[previous].GetFirstPoint());

        // A curve carries shape that a line does not, so here the short predecessor goes instead
        // of the curve. Erasing it shifts the curve down by one, and index already names the next
        // segment. Only when the predecessor was the last of the ring does nothing shift, and
        // index has to be advanced.
        if (followsShortSegment && IsStoredAsCurve(segment)) {
            contour.erase(previous);
            if (previous > index)
                ++index;
        } else if (followsShortSegment ||
                   (IsStoredAsCurve(segment) && isNearStart(segment.GetCircleThirdPoint()))) {
            // The following segment moves into this place, so index stays and that segment is
            // tested next.
            contour.erase(index);
        } else {
            ++index;
        }
    }
}

/// The chord from vertex `index` to the next.
KvGeVector3d Chord(const SegmentRing& contour, size_t index)
{
    return contour[NextIndex(contour, index)].GetFirstPoint() - contour[index].GetFirstPoint();
}

bool StartsNeedle(const SegmentRing& contour, size_t index)
{
    const size_t next = NextIndex(contour, index);
    if (IsStoredAsCurve(contour[index]) || IsStoredAsCurve(contour[next]))
        return false;

    const KvGeVector3d toTip = Chord(contour, index).normal();
    const KvGeVector3d fromTip = Chord(contour, next).normal();
    // Two unit vectors that run exactly against each other have the product -1. The limit of about
    // -0.9986 is passed when the way back deviates by less than 3 degrees from the way there.
    return toTip.dotProduct(fromTip) < -std::cos(kNeedleAngle);
}

void RemoveNeedles(ZelxContour3d& chain)
{
    SegmentRing contour(chain);
    size_t index = 0;
    while (index < contour.size() && contour.size() >= 3) {
        // Only the tip is erased, and index stays, because the new chord from the same vertex may
        // form another needle.
        if (StartsNeedle(contour, index))
            contour.erase(NextIndex(contour, index));
        else
            ++index;
    }
}

} // namespace

void ZelxProfileCtrl::AdjustProfile()
{
    for (ZelxProfile3d& profile : m_Profile) {
        AdjustContour(profile.Contour());
        for (ZelxContour3d& hole : profile.Holes())
            AdjustContour(hole);
    }
    // AdjustContour is const and cannot reset the cached extents, so whoever changes contours of
    // m_Profile through it must do so.
    m_bExtentsValid = false;
}

void ZelxProfileCtrl::AdjustContour(ZelxContour3d& contour) const
{
    const std::optional<double> tolerance = CleanUpTolerance(contour);
    if (!tolerance || contour.size() < 2)
        return;

    // Wide gaps get a line first; the snap that follows would otherwise drag a distant start to
    // the curve's end and distort the next segment. Short segments go before needles are sought,
    // so that the directions of chords are not taken from tiny pieces.
    BridgeGapsAfterCurves(contour, kGapFactor * *tolerance);
    SnapToCurveEnds(contour);
    RemoveShortSegments(contour, kShortSegmentFactor * *tolerance);
    RemoveNeedles(contour);
}
