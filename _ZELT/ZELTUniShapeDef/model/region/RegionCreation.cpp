// What the section model asks of the host's regions: its shapes as regions, and the validity check.

#include "KvDbRegion.h"
#include "KvGeMatrix3d.h"
#include "KvGePlane.h"
#include "ListIndex.h"
#include "ZELTCrossSection.h"
#include "model/detail/Lists.h"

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

/// Whether the host accepts all outlines, once they are closed.
bool MakeRegions(const ContourList& contours)
{
    std::vector<KvDbPolyline> outlines(contours.size());
    KvArray<const KvDbCurve*> curves;
    for (std::size_t index = 0; index < contours.size(); ++index) {
        contours[index]->getPolyline(outlines[index]);
        outlines[index].setClosed(true);
        curves.append(&outlines[index]);
    }
    return RegionsFrom(curves).status == Kvad::eOk;
}

} // namespace

KvDbRegion* ZELTBaseContour::createRegion() const
{
    if (!m_polyline)
        return nullptr;

    m_polyline->setClosed(true);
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
    if (!MakeRegions(outers))
        return kBadOuterContours;
    return holes.empty() || MakeRegions(holes) ? kDone : kBadHoles;
}
