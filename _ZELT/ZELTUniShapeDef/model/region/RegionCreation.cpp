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
/// Null when the host refuses to combine one of them, as what it combined without it is not the shape.
template <class List, class OperationOf>
KvDbRegion* CombineRegions(const List& parts, OperationOf operationOf)
{
    if (parts.empty())
        return nullptr;

    auto combined = std::make_unique<KvDbRegion>();
    for (const auto& part : parts) {
        const RegionPtr region{part.createRegion()};
        if (region && combined->booleanOper(operationOf(part), region.get()) != Kvad::eOk)
            return nullptr;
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
    const bool closesOutlines =
        std::any_of(m_contours.begin(), m_contours.end(), [](const ZELTBaseContour& contour) {
            return contour.m_polyline && !contour.m_polyline->isClosed();
        });
    KvDbRegion* region = CombineRegions(m_contours, [](const ZELTBaseContour& contour) {
        return contour.getIsHole() ? KvDb::kBoolSubtract : KvDb::kBoolUnite;
    });
    // A closed outline can enclose more than it did open, so the contours may be out of order now.
    if (closesOutlines)
        forgetOrder();
    return region;
}

KvDbRegion* ZELTCrossSection::createRegion() const
{
    return CombineRegions(m_sections, [](const ZELTBaseSection&) { return KvDb::kBoolUnite; });
}

int ZELTBaseSection::isContourValid(const ZELTBaseContour* candidate, int index) const
{
    if (candidate && !HasIndex(m_contours, index)) {
        if (!m_validity)
            m_validity = validityOfAll();
        return m_validity->with(*candidate).result();
    }

    ContourList outers;
    ContourList holes;
    const auto collect = [&](const ZELTBaseContour& contour) {
        (contour.getIsHole() ? holes : outers).push_back(&contour);
    };
    for (int present = 0; present < numContours(); ++present)
        collect(candidate && present == index ? *candidate : m_contours[present]);

    if (outers.empty())
        return kNoOuterContour;
    if (!allMakeRegions(outers))
        return kBadOuterContours;
    return allMakeRegions(holes) ? kDone : kBadHoles;
}

ZELTBaseSection::Validity ZELTBaseSection::validityOfAll() const
{
    Validity validity;
    for (const ZELTBaseContour& contour : m_contours)
        validity = validity.with(contour);
    return validity;
}

void ZELTBaseSection::noteValidityOfAdded(const ZELTBaseContour& added)
{
    // Validation has asked the host about `added` already; without it, asking would cost more than
    // going over the list when validation is next asked for.
    if (m_validity && m_validation)
        m_validity = m_validity->with(added);
    else
        m_validity.reset();
}

ZELTBaseSection::Validity ZELTBaseSection::Validity::with(const ZELTBaseContour& contour) const
{
    // Each outline is asked only while the answer may still depend on it.
    Validity validity = *this;
    if (contour.getIsHole()) {
        validity.holesMakeRegions = holesMakeRegions && makesRegion(contour);
    } else {
        validity.hasOuter = true;
        validity.outersMakeRegions = outersMakeRegions && makesRegion(contour);
    }
    return validity;
}

int ZELTBaseSection::Validity::result() const
{
    if (!hasOuter)
        return kNoOuterContour;
    if (!outersMakeRegions)
        return kBadOuterContours;
    return holesMakeRegions ? kDone : kBadHoles;
}

bool ZELTBaseSection::allMakeRegions(const std::vector<const ZELTBaseContour*>& contours)
{
    // The host makes the region of each closed outline of a list alone, so it accepts the list when it
    // accepts each outline.
    return std::ranges::all_of(contours,
                               [](const ZELTBaseContour* contour) { return makesRegion(*contour); });
}

bool ZELTBaseSection::makesRegion(const ZELTBaseContour& contour)
{
    if (!contour.m_kept.makesRegion)
        contour.m_kept.makesRegion = MakesRegion(contour);
    return *contour.m_kept.makesRegion;
}
