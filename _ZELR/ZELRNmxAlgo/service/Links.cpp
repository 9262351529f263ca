/*
 * Follows links between entities, objects, ears and distributions and returns the ids or values
 * found at the end. Variants that take an id open what is behind it and pass its data to the
 * variant that takes data. GetEarsByMark goes from object to ear to attached distribution entity
 * to distribution object, where the mark is compared.
 */
#include "ZelrObjectClasses.h"
#include "ZelrReUtil.h"
#include "detail/OpenObject.h"
#include "detail/ZelrSvAlgoService.h"

using namespace Zelr;

namespace {

struct DistributionIds
{
    KvDbObjectId entity;
    KvDbObjectId object;
};

/// Null ids when no distribution entity hangs on the ear.
DistributionIds DistributionOnEar(KvDbObjectId earId)
{
    const OpenObject<ZelrEar> ear(earId);
    if (!ear)
        return {};

    HwScopedObject attached(ear->GetObjectClient().GetAccessor());
    const ZelrEnDistribution* entity = ZelrEnDistribution::cast(attached.Open(KvDb::kForRead));
    if (!entity)
        return {};
    // Plain ids are returned, so the caller doesn't depend on the entity opened here.
    return {entity->objectId(), entity->GetObjectId()};
}

bool HasMark(KvDbObjectId distributionId, long mark)
{
    const OpenObject<ZelrReDistribution> distribution(distributionId);
    const ZelrHwIData data = distribution.get();
    // The attribute is tested first, so a distribution without numbers doesn't match by way of a
    // default value.
    return data.Has(Numbers::kAttribute) && data.Get(Numbers::kMark) == mark;
}

} // namespace

KvDbObjectId ZelrSvAlgoService::GetObjectIdOfEntity(KvDbObjectId entityId)
{
    return ObjectIdOfEntity(entityId);
}

KvDbObjectId ZelrSvAlgoService::GetAttachedObjectId(HwIData* data)
{
    return ZelrHwIData(data).Get(kAttachedObject);
}

KvDbObjectId ZelrSvAlgoService::GetAttachedObjectIdById(KvDbObjectId id)
{
    // The id is tried as a reinforcement entity first; if that doesn't open, it is taken as the id
    // of the object itself.
    if (const OpenObject<ZelrEnReinforcement> entity(id); entity)
        return GetAttachedObjectId(entity.get());
    return GetAttachedObjectId(OpenObject<ZelrObject>(id).get());
}

KvDbObjectId ZelrSvAlgoService::GetContourFromReinforcement(KvDbObjectId reinforcementId,
                                                            KvDbObjectId elementId)
{
    const OpenObject<ZelrElement> element(elementId);
    return element ? element->GetContourFromReinforcement(reinforcementId) : KvDbObjectId();
}

KvDbObjectId ZelrSvAlgoService::GetObjectLinkId(HwIData* data, int link)
{
    const ZelrObject* object = ZelrObject::Owning(data);
    return object ? object->GetLinkId(link) : KvDbObjectId();
}

KvDbObjectId ZelrSvAlgoService::GetObjectLinkIdById(KvDbObjectId entityId, int link)
{
    return AskThroughEntity<ZelrEntity>(entityId, [&](HwIData* data) { return GetObjectLinkId(data, link); });
}

std::vector<KvDbObjectId> ZelrSvAlgoService::GetEarsByMark(KvDbObjectId id, long mark)
{
    const OpenObject<ZelrObject> object = OpenBehind(id);
    if (!object)
        return {};

    std::vector<KvDbObjectId> entityIds;
    for (const KvDbObjectId earId : object->GetEars()) {
        const DistributionIds distribution = DistributionOnEar(earId);
        // The match is made on the distribution object, but the entity's id is collected, so the
        // result holds neither ear ids nor object ids.
        if (HasMark(distribution.object, mark))
            entityIds.push_back(distribution.entity);
    }
    return entityIds;
}

long ZelrSvAlgoService::GetCompoundTabletValue(HwIData* data, int link, int index)
{
    // Data of other kinds yields 0, which a caller can't tell from a stored 0.
    if (!ZelrReUtil::IsSurfaceType(ZelrReUtil::GetReObjType(data)))
        return 0;

    // The link gives an entity id, which must be turned into the id of its object before the
    // tablet can be opened.
    const OpenObject<ZelrReCompoundTablet> tablet(GetObjectIdOfEntity(GetObjectLinkId(data, link)));
    return ZelrHwIData(tablet.get()).Get(kTabletValues[index]);
}
