/*
 * Fills a bar's data from the distribution or shape it belongs to. ExplodeBar picks a surface or a
 * line route by the distribution's type; CreateBarData uses the same surface route or builds a
 * description and passes it to SetBarDescription, then scales the result and marks its polygon
 * entries. On the line route the bar is first copied from a shape, then adapted if bars vary, and
 * placed last.
 */
#include "ZELTJobSettings.h"
#include "ZelrExplodeUtils.h"
#include "ZelrHwIDataUtilsBase.h"
#include "ZelrObjectClasses.h"
#include "detail/OpenObject.h"
#include "detail/ShapePlacing.h"
#include "detail/ZelrSvAlgoService.h"

using namespace Zelr;
using ZelrReUtil::GetReObjType;

namespace {

bool ExplodeSurfaceBar(ZelrHwIData bar, ZelrHwIData distribution, const HwBarKey& key)
{
    if (GetReObjType(bar) != ZELR_OBJ_SURFACEPULL)
        return false;

    // Laying and steel values are copied before DoExplode, which then works on a bar that already
    // has them.
    bar.CopyFrom(distribution, Laying::kLengthMode, Laying::kCoverMode, Laying::kCover);
    bar.CopyFrom(distribution, Steel::kType, Steel::kLength, Steel::kDiameter, Steel::kRealDiameter,
                 Steel::kGrade);
    return ZelrSurfaceExplodeUtils(distribution).DoExplode(bar, key);
}

bool CopyShapeToBar(ZelrObject& bar, const ZelrObject& shape)
{
    return bar.copyFrom(&shape) == Kvad::eOk;
}

bool BarFromSubShape(ZelrHwIData bar, ZelrHwIData shape, long shapeNumber)
{
    // Valid numbers run from 0 to the count minus 1: with 3 sub-shapes, 2 is accepted and 3 is
    // refused before the bar is changed.
    if (shapeNumber < 0 || shapeNumber >= SubShapeCount(shape))
        return false;

    bar.CopyFrom(shape, Steel::kLength, Steel::kDiameter, Steel::kGrade, Steel::kType, Laying::kLengthMode);
    return ZelrBarExplodeUtils(shape).Explode(bar, shapeNumber);
}

bool BarFromShape(ZelrObject& bar, ZelrObject* shape, long shapeNumber)
{
    if (GetReObjType(&bar) != ZELR_OBJ_BAR)
        return false;

    // A plain bar shape is copied whole and its shape number plays no part; a lap shape needs the
    // number to pick one of its bars.
    switch (GetReObjType(shape)) {
    case ZELR_OBJ_BAR:
        return CopyShapeToBar(bar, *shape);
    case ZELR_OBJ_BARLAP:
        return BarFromSubShape(&bar, shape, shapeNumber);
    default:
        return false;
    }
}

ZelrIGeometryAdaptor* AdaptorOf(ZelrHwIData distribution)
{
    ZelrObject* object = ZelrObject::Owning(distribution);
    return object ? object->GetGeometryAdaptor() : nullptr;
}

bool ExplodeLineBar(ZelrObject* bar, ZelrHwIData distribution, const HwBarKey& key)
{
    const std::optional<ZelrBarEnds> ends = ZelrReUtil::GetBarEnds(distribution, key, KvGeVector3d());
    const bool barsVary = distribution.Count(Polygon::kAttribute) > 0;
    ZelrIGeometryAdaptor* adaptor = AdaptorOf(distribution);
    // An adaptor is required only if the distribution has polygon entries, which is taken to mean
    // that its bars vary. Testing this here keeps the bar unchanged on failure.
    if (!bar || !ends || (barsVary && !adaptor))
        return false;

    const OpenObject<ZelrReShape> shape(distribution.Get(Base::kShape[key.zone]));
    if (!BarFromShape(*bar, shape.get(), distribution.Get(Numbers::kShapeNumber[key.zone])))
        return false;

    ZelrBarEnds reference = ShapeReferenceOf(distribution);
    if (barsVary) {
        // Adapt can change the bar's geometry, so the reference points are asked for afterwards
        // and replace those of the shape. PlaceBar then maps them to the computed ends.
        adaptor->Adapt(bar, *ends, key.zone);
        reference = adaptor->GetReferencePoints(bar);
    }
    PlaceBar(*bar, reference, *ends);
    return true;
}

void ApplyDrawingScale(ZelrHwIData bar)
{
    if (REINF_JOBSET().scaleMode == ZelrJobSettings::kScaleByFactor)
        ZelrHwIDataUtilsBase(bar).ScaleObject(REINF_JOBSET().scaleFactor);
}

void MarkSegments(ZelrHwIData bar)
{
    // The count comes from the bar itself, so this has to run after the bar has been filled.
    const int count = bar.Count(Polygon::kAttribute);
    for (int index = 0; index < count; ++index)
        bar.Set(Polygon::kIsMarked[index], 1);
}

} // namespace

long ZelrSvAlgoService::ExplodeBar(HwIData* bar, HwIData* distribution, const HwBarKey& key)
{
    if (!bar || !distribution)
        return kFailure;

    const long kind = GetReObjType(distribution);
    if (ZelrReUtil::IsSurfaceType(kind))
        return StatusOf(ExplodeSurfaceBar(bar, distribution, key));
    if (ZelrReUtil::IsDLineType(kind))
        return StatusOf(ExplodeLineBar(ZelrObject::Owning(bar), distribution, key));
    return kSuccess;
}

long ZelrSvAlgoService::CreateBarData(HwIData* bar, HwIData* source, const HwBarKey& key)
{
    const bool filled = ZelrReUtil::IsSurfaceType(GetReObjType(source))
                            ? ExplodeSurfaceBar(bar, source, key)
                            : CreateShapeBarData(bar, source, key);
    if (!filled)
        return kFailure;

    ApplyDrawingScale(bar);
    MarkSegments(bar);
    return kSuccess;
}

bool ZelrSvAlgoService::CreateShapeBarData(HwIData* bar, HwIData* shape, const HwBarKey& key)
{
    ZelrBarDescription description;
    // The chain stops at the first failure, so the bar is written to only if its type fits and the
    // description succeeded. No real bar is requested back.
    return GetReObjType(bar) == ZELR_OBJ_BARPULL && DescribeShapeBar(description, shape, key) >= kSuccess &&
           SetBarDescription(bar, description, false) >= kSuccess;
}
