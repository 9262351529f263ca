// Host solids, extruded from the region of the whole cross section.

#include "KvDb3dSolid.h"
#include "ZELT3DPresenter.h"
#include "ZELTCrossSection.h"
#include "ZeLTPath.h"
#include "presenters/detail/PathPolyline.h"
#include "presenters/detail/SweepGeometry.h"

using namespace ZeltShape;

namespace {

constexpr double kNoTaper = 0.0;

bool ExtrudeAlongPlanarPath(KvDb3dSolid& solid, const KvDbRegion& region, const ZeLTPath& path)
{
    // The handle must outlive the extrusion, which reads the path through the pointer taken from
    // it.
    const Opened<KvDbPolyline> polyline = OpenPathPolyline();
    return polyline && path.getPolyline(*polyline) == Kvad::eOk &&
           solid.extrudeAlongPath(&region, polyline.get(), kNoTaper) == Kvad::eOk;
}

/// Extrudes `region`, which lies at the start of `run`, square to the run and past both its mitres.
bool ExtrudeUncut(KvDb3dSolid& piece, const KvDbRegion& region, const MitredRun& run,
                  const KvGeTol& tolerance)
{
    KvGeVector3d normal;
    region.getNormal(normal);
    KvGeMatrix3d placement;
    // The turn is about the run's start, where the region lies. A region already parallel to the
    // run needs none, and the cross product would give no axis for it.
    if (!normal.isParallelTo(run.vector(), tolerance))
        placement.setToRotation(normal.angleTo(run.vector()), normal.crossProduct(run.vector()), run.start);
    // Multiplying from the left applies the shift after the turn, so it is measured along the run
    // and not along the region's old normal.
    placement.preMultBy(KvGeMatrix3d::translation(run.uncutStart() - run.start));

    // A copy is moved, because the caller still needs the region at the unextended start to carry
    // it on to the next run.
    KvDbRegion profile;
    profile.copyFrom(&region);
    profile.transformBy(placement);
    return piece.extrude(&profile, run.uncutVector().length(), kNoTaper) == Kvad::eOk;
}

void CutMitres(KvDb3dSolid& piece, const MitredRun& run)
{
    // Stays null: the slices are told not to hand back the half that is cut away.
    KvDb3dSolid* noOffcut = nullptr;
    // A slice keeps the side its normal points to. Mitre normals point forward, so the start keeps
    // what lies ahead, and the end plane is reversed to keep what lies behind.
    if (run.startMitre)
        piece.getSlice(KvGePlane(run.startMitre->corner, run.startMitre->normal), false, noOffcut);
    if (run.endMitre)
        piece.getSlice(KvGePlane(run.endMitre->corner, -run.endMitre->normal), false, noOffcut);
}

/// Carries `region` from sample to sample. After a piece that cannot be extruded it stays where it is.
bool ExtrudeAlongSamples(KvDb3dSolid& solid, KvDbRegion& region, const ZeLTPath& path, int slices,
                         double reach)
{
    KvArray<KvGeMatrix3d> steps(path.getApproxCount(slices));
    path.getSampleTransforms(slices, steps);
    if (steps.isEmpty())
        return false;

    bool hasPiece = false;
    // Each step carries one sample to the next, so the first step applied to the path's first
    // point gives the end of the first run.
    MitredRun run{path.first().point, steps.first() * path.first().point, std::nullopt, std::nullopt};
    for (int step = 0; step < steps.length(); ++step) {
        const bool isLast = step == steps.length() - 1;
        // On the last step the next point is the run's own end. The outgoing vector is then zero,
        // MitreAt gives nothing, and the body ends square.
        const KvGePoint3d next = isLast ? run.end : steps[step + 1] * run.end;
        run.endMitre = MitreAt(run.end, run.vector(), next - run.end, reach, path.tolerance());

        KvDb3dSolid piece;
        if (!ExtrudeUncut(piece, region, run, path.tolerance()))
            continue;
        CutMitres(piece, run);
        // One united piece is enough for success; a piece that fails to unite does not stop the
        // rest.
        if (solid.booleanOper(KvDb::kBoolUnite, &piece) == Kvad::eOk)
            hasPiece = true;

        // The region may move on only after the piece is made, since ExtrudeUncut expects it at
        // the start of the current run.
        region.transformBy(steps[step]);
        run = run.continuedTo(next);
    }
    return hasPiece;
}

} // namespace

// Places the region of the whole section at the start of the path, then chooses the extrusion by
// the path's shape: straight, planar along a polyline, or otherwise in mitred pieces from sample
// to sample. It answers false without a cross section, a start direction or a region.
bool ZELT3DPresenter::createACISBody(KvDb3dSolid& solid, const ZeLTPath& path, const KvGeVector3d& up) const
{
    const std::optional<ZELTCrossSection> crossSection = placedCrossSection();
    const std::optional<KvGeVector3d> direction = StartDirection(path);
    if (!crossSection || !direction)
        return false;

    const std::unique_ptr<KvDbRegion> region(crossSection->createRegion());
    if (!region || region->transformBy(FrameAcross(path.first().point, *direction, up)) != Kvad::eOk)
        return false;

    switch (path.planarity()) {
    case ZeLTPath::kUnusable:
        return false;
    case ZeLTPath::kStraight:
    case ZeLTPath::kStraightWithRepeats:
        // The height is the length of the start derivative, not a distance measured between the
        // path's ends.
        return solid.extrude(region.get(), direction->length(), kNoTaper) == Kvad::eOk;
    case ZeLTPath::kPlanar:
        return ExtrudeAlongPlanarPath(solid, *region, path);
    default:
        return ExtrudeAlongSamples(solid, *region, path, m_pathSlices, ReachOf(*crossSection));
    }
}

bool ZELT3DPresenter::createACISBody(KvDb3dSolid& solid, const KvDbPolyline& path,
                                     const KvGeVector3d& up) const
{
    return createACISBody(solid, ZeLTPath(path), up);
}
