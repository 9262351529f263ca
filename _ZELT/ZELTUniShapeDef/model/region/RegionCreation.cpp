// What the section model asks of the host's regions: its shapes as regions, and the validity check.

#include "KvDbRegion.h"
#include "KvGeMatrix3d.h"
#include "KvGePlane.h"
#include "ListIndex.h"
#include "ZELTCrossSection.h"
#include "model/detail/Lists.h"

#include <algorithm>
#include <memory>

using namespace ZeltShape;

namespace {

using RegionPtr = std::unique_ptr<KvDbRegion>;
using ContourList = std::vector<const ZELTBaseContour*>;

struct HostRegions
{
    Kvad::ErrorStatus status;
    std::vector<RegionPtr> regions;
};

HostRegions RegionsFrom(const KvArray<const KvDbCurve*>& curves)
{
    KvArray<KvDbRegion*> regions;
    const Kvad::ErrorStatus status = KvDbRegion::createFromCurves(curves, regions);
    return {status, std::vector<RegionPtr>(regions.begin(), regions.end())};
}

/// The host is free to give a region either normal of its plane.
void MatchNormal(KvDbRegion& region, const KvDbPolyline& polyline)
{
    KvGeVector3d normal;
    region.getNormal(normal);
    if (normal == polyline.normal())
        return;

    KvGePlane plane;
    polyline.getPlane(plane);
    region.transformBy(KvGeMatrix3d::mirroring(plane));
}

/// The regions of `parts` put together in order, each by the operation that `operationOf` gives for it.
template <class Part, class OperationOf>
KvDbRegion* CombineRegions(const std::vector<Part>& parts, OperationOf operationOf)
{
    if (parts.empty())
        return nullptr;

    auto combined = std::make_unique<KvDbRegion>();
    for (const Part& part : parts) {
        if (const RegionPtr region{part.createRegion()})
            combined->booleanOper(operationOf(part), region.get());
    }
    return combined.release();
}

/// Whether the host accepts the outline, once it is closed.
bool MakesRegion(const ZELTBaseContour& contour)
{
    KvDbPolyline outline;
    contour.getPolyline(outline);
    outline.setClosed(true);
    return RegionsFrom({&outline}).status == Kvad::eOk;
}

} // namespace

KvDbRegion* ZELTBaseContour::createRegion() const
{
    if (!m_polyline)
        return nullptr;

    if (!m_polyline->isClosed()) {
        // The closing segment may enclose more.
        m_polyline->setClosed(true);
        m_kept.area.reset();
    }
    HostRegions made = RegionsFrom({m_polyline.get()});
    if (made.status != Kvad::eOk || made.regions.size() != 1)
        return nullptr;

    MatchNormal(*made.regions.front(), *m_polyline);
    return made.regions.front().release();
}

KvDbRegion* ZELTBaseSection::createRegion() const
{
    return CombineRegions(m_contours, [](const ZELTBaseContour& contour) {
        return contour.getIsHole() ? KvDb::kBoolSubtract : KvDb::kBoolUnite;
    });
}

KvDbRegion* ZELTCrossSection::createRegion() const
{
    return CombineRegions(m_sections, [](const ZELTBaseSection&) { return KvDb::kBoolUnite; });
}

int ZELTBaseSection::isContourValid(const ZELTBaseContour* candidate, int index) const
{
    ContourList outers;
    ContourList holes;
    const auto collect = [&](const ZELTBaseContour& contour) {
        (contour.getIsHole() ? holes : outers).push_back(&contour);
    };
    for (int present = 0; present < numContours(); ++present)
        collect(candidate && present == index ? *candidate : m_contours[present]);
    if (candidate && !HasIndex(m_contours, index))
        collect(*candidate);

    if (outers.empty())
        return kNoOuterContour;
    if (!allMakeRegions(outers))
        return kBadOuterContours;
    return allMakeRegions(holes) ? kDone : kBadHoles;
}

bool ZELTBaseSection::allMakeRegions(const std::vector<const ZELTBaseContour*>& contours)
{
    // The host makes the region of each closed outline of a list alone, so it accepts the list when it
    // accepts each outline, and that answer is kept with the outline.
    return std::ranges::all_of(contours, [](const ZELTBaseContour* contour) {
        if (!contour->m_kept.makesRegion)
            contour->m_kept.makesRegion = MakesRegion(*contour);
        return *contour->m_kept.makesRegion;
    });
}
