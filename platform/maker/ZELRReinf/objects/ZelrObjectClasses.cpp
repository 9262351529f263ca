/*
 * Maps a kind to the class that represents it and holds the small behaviours particular to those
 * classes. Create tests the shape and distribution groups before single kinds. A distribution also
 * acts as the geometry adaptor for its bars, resizing one through its polygon, while tablets and
 * elements just record which objects they belong to.
 */
#include "ZelrObjectClasses.h"

#include "ZelrReUtil.h"

KVRX_DEFINE_MEMBERS(ZelrReShape, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrRePointShape, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrSlabReinforcement, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrReBarPull, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrReBarSpringPull, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrReSurfacePull, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrReNetSidePull, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrReCompoundTablet, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrAssociation, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrReDistribution, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrReTablet, ZelrObject)
KVRX_DEFINE_MEMBERS(ZelrAsTabletNumber, ZelrAssociation)
KVRX_DEFINE_MEMBERS(ZelrEar, KvDbObject)
KVRX_DEFINE_MEMBERS(ZelrElement, KvDbObject)

std::unique_ptr<ZelrObject> ZelrObject::Create(long kind)
{
    // The group tests come first, so a kind that one of them accepts never reaches the switch.
    if (ZelrReUtil::IsShape(kind))
        return std::make_unique<ZelrReShape>(kind);
    if (ZelrReUtil::IsDistribution(kind))
        return std::make_unique<ZelrReDistribution>(kind);

    switch (kind) {
    case ZELR_OBJ_POINTSHAPE:
        return std::make_unique<ZelrRePointShape>(kind);
    case ZELR_OBJ_SLABREINFORCEMENT:
        return std::make_unique<ZelrSlabReinforcement>(kind);
    case ZELR_OBJ_BARPULL:
        return std::make_unique<ZelrReBarPull>(kind);
    case ZELR_OBJ_BARSPRINGPULL:
        return std::make_unique<ZelrReBarSpringPull>(kind);
    case ZELR_OBJ_SURFACEPULL:
        return std::make_unique<ZelrReSurfacePull>(kind);
    case ZELR_OBJ_NETSIDEPULL:
        return std::make_unique<ZelrReNetSidePull>(kind);
    case ZELR_OBJ_COMPOUNDTABLET:
        return std::make_unique<ZelrReCompoundTablet>(kind);
    case ZELR_OBJ_TABLET:
        // Takes no kind from here, so the class itself has to supply it, as does the one for
        // tablet numbers.
        return std::make_unique<ZelrReTablet>();
    case ZELR_OBJ_AS_TABLETNUMBER:
        return std::make_unique<ZelrAsTabletNumber>();
    // Any other kind gets the plain base class, and its attributes still follow from the kind.
    default:
        return std::make_unique<ZelrObject>(kind);
    }
}

void ZelrReDistribution::Adapt(ZelrHwIData bar, const ZelrBarEnds& ends, int /*zone*/)
{
    ZelrPolygon polygon = ZelrPolygon::Of(bar);
    // Only the distance between the ends counts: (0,0) and (3,4) make the first segment 5 long.
    // The bar's first corner stays put, and the corners after the segment shift along with its
    // end.
    polygon.Stretch(0, ends.start.distanceTo(ends.end));
    polygon.StoreIn(bar);
}

ZelrBarEnds ZelrReDistribution::GetReferencePoints(ZelrHwIData bar) const
{
    const std::vector<KvGePoint3d> points = ZelrPolygon::Of(bar).Points();
    // The ends of the first segment, the same one that Adapt stretches. A bar with fewer than two
    // corners answers two default points, so callers can't tell it from a real answer by a status.
    return points.size() < 2 ? ZelrBarEnds() : ZelrBarEnds{points[0], points[1]};
}

void ZelrReTablet::SetReinforcement(KvDbObjectId entityId, int shapeIndex, int subIndex)
{
    // The three values together name one reinforcement, so they are replaced as a set.
    m_reinforcementId = entityId;
    m_shapeIndex = shapeIndex;
    m_subIndex = subIndex;
}

void ZelrElement::SetContour(KvDbObjectId reinforcementId, KvDbObjectId contourId)
{
    // There is one contour for each reinforcement; setting it again replaces the earlier one.
    m_contours[reinforcementId] = contourId;
}

KvDbObjectId ZelrElement::GetContourFromReinforcement(KvDbObjectId reinforcementId) const
{
    // Looks up without inserting, so asking about an unknown reinforcement adds no entry and gives
    // the null id.
    const auto entry = m_contours.find(reinforcementId);
    return entry == m_contours.end() ? KvDbObjectId() : entry->second;
}
