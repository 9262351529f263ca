/*
 * Reads single points out of bar data and placements, and writes a bar's steel values from a
 * description.
 */
#include "detail/DescriptionParts.h"

#include "ZelrRnfLibService.h"

using namespace Zelr;

KvGePoint3d NearerEndOfFirstSegment(ZelrHwIData bar, const KvGePoint3d& point)
{
    const ZelrHwIData shapeData = bar.Get(kShapeData);
    const KvGePoint3d start = shapeData.Get(Segments::kStart[0], point);
    // A missing end falls back to the start, so both distances are equal and the start is
    // returned.
    const KvGePoint3d end = shapeData.Get(Segments::kEnd[0], start);
    return end.distanceTo(point) < start.distanceTo(point) ? end : start;
}

KvGePoint3d OriginOf(const KvGeMatrix3d& placement)
{
    return placement * KvGePoint3d::kOrigin;
}

void WriteSteel(ZelrHwIData bar, const ZelrBarDescription& description)
{
    bar.Set(Steel::kDiameter, description.Value805);
    bar.Set(Steel::kRealDiameter, description.Value918);
    bar.Set(Steel::kGrade, description.Text806);
    bar.Set(Steel::kType, description.Value803);

    ZELTString name;
    // Without a library the name stays empty, and an empty name is not written.
    if (const ZelrRnfLibService* library = ZelrRnfLibService::Find())
        library->GetDiameterName(description.Text806, description.Value805, name);
    if (!name.IsEmpty())
        bar.Set(Steel::kDiameterName, name);
}
