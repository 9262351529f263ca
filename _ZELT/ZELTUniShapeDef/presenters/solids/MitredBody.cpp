// Faceted bodies of straight pieces, mitred at the corners.

#include "Attempt.h"
#include "ListIndex.h"
#include "ZELT3DPresenter.h"
#include "ZeltGeConvert.h"
#include "presenters/detail/ContourFace.h"
#include "presenters/detail/SectionParts.h"
#include "presenters/detail/SweepGeometry.h"

#include <algorithm>

using namespace ZeltShape;

namespace {

using Points = KvArray<KvGePoint3d>;

// Ten times the modeller's absolute tolerance, for points and vectors alike. The corner search,
// the mitres and the carrying of `up` share it, so they agree on what counts as straight.
KvGeTol PathTolerance()
{
    constexpr double kDistance = 10.0 * Polykern::gEpsAbs;
    KvGeTol tolerance;
    tolerance.setEqualPoint(kDistance);
    tolerance.setEqualVector(kDistance);
    return tolerance;
}

// Codirectional, not merely parallel: a point where the path doubles back remains a corner.
bool RunsStraightThrough(const KvGePoint3d& before, const KvGePoint3d& point, const KvGePoint3d& after)
{
    return (point - before).isCodirectionalTo(after - point, PathTolerance());
}

// Two equal points alone do not make a closed path; there must be at least one other entry between
// the ends.
bool IsClosed(const Points& points)
{
    return points.length() > 2 && points.first().isEqualTo(points.last(), PathTolerance());
}

/// The ends and the true corners. A closed path starts and ends in a corner.
Points CornersOf(Points points)
{
    // Walking backwards keeps the indices still to be visited valid after a removal. Repeats are
    // dropped before the direction test, so neither vector in it is zero. From (0,0), (5,0),
    // (5,0), (10,0), (10,10) the second (5,0) goes as a repeat and the first as straight, leaving
    // three corners.
    for (int index = points.length() - 1; index > 0; --index) {
        const bool isLast = index == points.length() - 1;
        if (points[index].isEqualTo(points[index - 1], PathTolerance()) ||
            (!isLast && RunsStraightThrough(points[index - 1], points[index], points[index + 1])))
            points.removeAt(index);
    }

    const int last = points.length() - 1;
    // A closed path may start in the middle of a side. The last true corner then becomes both
    // first and last point: a square begun at (5,0), between (0,0) and (10,0), is made to begin
    // and end at (0,0).
    if (IsClosed(points) && RunsStraightThrough(points[last - 1], points.first(), points[1])) {
        points.first() = points[last - 1];
        points.removeAt(last);
    }
    return points;
}

// Needs at least two corners: with no runs, the unsigned joint count of an open path would wrap
// round.
std::vector<MitredRun> RunsBetween(const Points& corners, double reach)
{
    std::vector<MitredRun> runs;
    for (int index = 1; index < corners.length(); ++index)
        runs.push_back({corners[index - 1], corners[index], std::nullopt, std::nullopt});

    // On a closed path the last run also meets the first. A square has four runs and four joints,
    // an open path of four runs only three.
    const std::size_t jointCount = IsClosed(corners) ? runs.size() : runs.size() - 1;
    for (std::size_t joint = 0; joint < jointCount; ++joint) {
        MitredRun& before = runs[joint];
        MitredRun& after = runs[NextIndex(runs, joint)];
        before.endMitre = MitreAt(before.end, before.vector(), after.vector(), reach, PathTolerance());
        // Both neighbours get the same plane, so their cut faces coincide.
        after.startMitre = before.endMitre;
    }
    return runs;
}

/// `up` as it is after the path has turned from one direction into another.
KvGeVector3d CarriedRound(KvGeVector3d up, const KvGeVector3d& incoming, const KvGeVector3d& outgoing)
{
    const KvGeVector3d axis = incoming.crossProduct(outgoing.normal());
    if (!axis.isZeroLength(PathTolerance()))
        return up.rotateBy(incoming.angleTo(outgoing), axis);
    // Straight on, nothing changes. Straight back there is no single axis to turn about; negating
    // `up` amounts to a half turn about the section's Y axis, provided `up` is square to the path.
    return incoming.dotProduct(outgoing) > 0.0 ? up : -up;
}

void CutMitres(ZeLTBody& piece, const MitredRun& run)
{
    // Subtracting a plane takes away the side its normal points to, so the start plane is turned
    // backwards and the end plane is not. The signs are therefore the reverse of those for slicing
    // a host solid.
    if (run.startMitre)
        piece -= Polykern::Plane(run.startMitre->corner, -run.startMitre->normal);
    if (run.endMitre)
        piece -= Polykern::Plane(run.endMitre->corner, run.endMitre->normal);
}

} // namespace

// Builds one piece per straight run, longer than the run, trims it at the mitres and adds it to
// the body. `up` is carried from run to run instead of being projected afresh, so the section does
// not flip where a later run lies along the original `up`.
bool ZELT3DPresenter::extrudeBody(ZeLTBody& body, const KvArray<KvGePoint3d>& points, const KvGeVector3d& up)
{
    body.init(true);
    const std::optional<ZELTCrossSection> crossSection = placedCrossSection();
    const Points corners = CornersOf(points);
    if (!crossSection || corners.length() < 2)
        return false;

    const std::vector<ZELTSection> sections = SectionsOf(*crossSection);
    const std::vector<MitredRun> runs = RunsBetween(corners, ReachOf(*crossSection));
    KvGeVector3d direction = runs.front().vector();
    KvGeVector3d sectionUp = FrameAcross(corners.first(), direction, up) * KvGeVector3d::kXAxis;
    for (const MitredRun& run : runs) {
        // In the first round both directions are the same, so `up` passes through unchanged.
        sectionUp = CarriedRound(sectionUp, direction, run.vector());
        direction = run.vector();
        // Must be set before extrudeSection, because extrudeContour places its face with this
        // member.
        m_transform = ZeltGe::Convert(FrameAcross(run.uncutStart(), direction, sectionUp));

        ZeLTBody piece;
        for (const ZELTSection& section : sections)
            piece += extrudeSection(section, run.uncutVector());
        CutMitres(piece, run);
        body += piece;
    }

    // Each end is given with a direction that points out of the body, hence the minus at the
    // start.
    unmarkEnds(body, {corners.first(), -runs.front().vector()}, {corners.last(), runs.back().vector()});
    return true;
}

ZeLTBody ZELT3DPresenter::extrudeSection(const ZELTSection& section, const KvGeVector3d& vector) const
{
    std::vector<ZELTContour> contours = ContoursOf(section);
    // Outer contours go first, so that there is material for the holes to be taken from. The
    // partition is stable and keeps the section's order within both groups.
    std::stable_partition(contours.begin(), contours.end(),
                          [](const ZELTContour& contour) { return !contour.getIsHole(); });

    ZeLTBody body;
    for (const ZELTContour& contour : contours)
        combine(body, extrudeContour(contour, vector), contour.getIsHole());
    return body;
}

ZeLTBody ZELT3DPresenter::extrudeContour(const ZELTContour& contour, const KvGeVector3d& vector) const
{
    ZeLTBody body;
    const bool extruded = Attempt<Polykern::ErrorCode>([&] {
        const ZeLTBody face = ContourFace(contour, Polykern::Vector3d::kZDir, m_transform, m_slices);
        if (!face.GetBody()->isEmpty())
            body.CreateExtrusionAlongLine(face, vector);
    });
    // A modeller error may leave a half-built body; it is reset, and the other contours still
    // count. An empty face is no error and simply yields an empty body.
    if (!extruded)
        body.init(true);
    return body;
}
