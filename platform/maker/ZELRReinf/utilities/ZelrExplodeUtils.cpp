#include "ZelrExplodeUtils.h"

namespace {

bool GivePolygon(ZelrHwIData bar, const ZelrPolygon& polygon)
{
    ZelrObject* object = ZelrObject::Owning(bar);
    if (!object || polygon.Points().empty())
        return false;

    polygon.StoreIn(bar);
    object->Update();
    return true;
}

} // namespace

bool ZelrSurfaceExplodeUtils::DoExplode(ZelrHwIData bar, const HwBarKey& key) const
{
    const std::optional<ZelrBarEnds> ends = ZelrReUtil::GetBarEnds(m_distribution, key, KvGeVector3d());
    return ends && GivePolygon(bar, ZelrPolygon({ends->start, ends->end}));
}

bool ZelrBarExplodeUtils::Explode(ZelrHwIData bar, long subShape) const
{
    return m_shape && GivePolygon(bar, m_shape->GetSubShape(static_cast<int>(subShape)));
}
