/*
 * Writes a ZelrBarDescription into a bar's data and recomputes a bar's stored direction.
 * SetBarDescription checks its needs first, writes steel and laying values, and then takes one of
 * two routes: a bound bar is tied to a shape and gets placement and shape codes, while a free bar
 * drops its shape link and takes its segments from the real bar. The real bar is input and output:
 * the bound route can overwrite the one the description points to, and the direction step
 * afterwards reads it. The segment list writers rely on CanWrite having passed.
 */
#include "HwIDataSegmentList.h"
#include "ZelrObject.h"
#include "ZelrShapeService.h"
#include "detail/DescriptionParts.h"
#include "detail/ZelrSvAlgoService.h"

#include <algorithm>

using namespace Zelr;

namespace {

// SmallestCover walks covers and codes with one index, so the four lists must have equal length:
// 3, 3, 3, 3 passes and 3, 3, 2, 3 does not. The shape data must already carry the mode's
// attribute, because WriteSegmentLists writes there without a check.
bool CanWriteSegmentLists(ZelrHwIData bar, const ZelrBarDescription& description)
{
    const std::size_t count = description.SegmentValues615.size();
    const bool equallyLong = description.SegmentValues614.size() == count &&
                             description.SegmentCodes612.size() == count &&
                             description.SegmentCodes613.size() == count;
    const ZelrHwIData shapeData = bar.Get(kShapeData);
    return equallyLong && shapeData.Has(kSegmentMode.attribute) &&
           shapeData.GetAttrNum(SegmentCovers::kAttribute) >= 0;
}

bool CanWrite(ZelrHwIData bar, const ZelrBarDescription& description, bool withRealBar)
{
    // A real bar is demanded only when the caller wants one back, since the later steps then
    // dereference it unchecked.
    if (!bar.Has(Steel::kAttribute) || (withRealBar && !description.RealBar))
        return false;

    // The segment lists are written just for a bound bar or one with a real bar, and just with a
    // non-zero mode. In other cases their lengths don't matter.
    const bool hasSegments = description.BoundToShape || description.RealBar;
    return !hasSegments || description.SegmentMode == 0 || CanWriteSegmentLists(bar, description);
}

/// The first segment's cover counts whether it applies or not.
double SmallestCover(const ZelrBarDescription& description)
{
    // Covers 30, 20, 25 with codes 0, 0, 1 give 25: 30 is the start value, 20 is skipped because
    // its code is 0, and 25 is smaller than 30. An empty list gives 0.
    const std::vector<double>& covers = description.SegmentValues615;
    double smallest = covers.empty() ? 0.0 : covers.front();
    for (std::size_t index = 1; index < covers.size(); ++index) {
        if (description.SegmentCodes612[index] != 0)
            smallest = std::min(smallest, covers[index]);
    }
    return smallest;
}

void WriteSegmentLists(ZelrHwIData bar, const ZelrBarDescription& description)
{
    const ZelrHwIData shapeData = bar.Get(kShapeData);
    shapeData.Set(kSegmentMode, description.SegmentMode);
    shapeData.SetList(SegmentCovers::kCover, description.SegmentValues615);
    shapeData.SetList(SegmentCovers::kSideCover, description.SegmentValues614);
    shapeData.SetList(SegmentCovers::kHasCover, description.SegmentCodes612);
    shapeData.SetList(SegmentCovers::kHasSideCover, description.SegmentCodes613);
    // The bar's single cover is derived from the lists, so it has to be rewritten together with
    // them.
    bar.Set(Laying::kCover, SmallestCover(description));
}

void WriteLaying(ZelrHwIData bar, const ZelrBarDescription& description)
{
    bar.Set(Laying::kLengthMode, description.Value808);
    bar.Set(Laying::kPosition, description.Value889);
    bar.Set(Laying::kCoverMode, description.Value900);
}

void WriteHooks(ZelrHwIData bar, const ZelrBarDescription& description)
{
    bar.Set(Hooks::kStartLength, description.Hook1Value);
    bar.Set(Hooks::kEndLength, description.Hook2Value);
    bar.Set(Hooks::kStartAngle, description.Hook1Angle);
    bar.Set(Hooks::kEndAngle, description.Hook2Angle);
}

void WriteShapeCodes(ZelrHwIData bar, const ZelrBarDescription& description)
{
    const int count = static_cast<int>(description.ShapeCodes.size());
    bar.SetAttrNum(ShapeCodes::kAttribute, count);
    for (int index = 0; index < count; ++index) {
        const auto& [name, value] = description.ShapeCodes[index];
        bar.Set(ShapeCodes::kName[index], name);
        bar.Set(ShapeCodes::kValue[index], value);
    }
    bar.Set(ShapeUpdate::kCodesChanged, 1);
}

HwIDataSegmentList SegmentsOf(HwIData* data, const ZelrBarDescription& description)
{
    return {description.Value918, data, 0, description.Hook1, description.Hook2};
}

void MoveFirstSegmentEndTo(ZelrHwIData bar, const KvGePoint3d& origin)
{
    // The shift is the target minus the nearer end: an end at (100, 0, 0) and an origin at (0, 0,
    // 0) move the object by (-100, 0, 0). With no owning object just the flag below is set.
    if (ZelrObject* object = ZelrObject::Owning(bar))
        object->TransformBy(KvGeMatrix3d::translation(origin - NearerEndOfFirstSegment(bar, origin)));
    bar.Set(ShapeUpdate::kPlacementChanged, 1);
}

void HandBackRealBar(ZelrHwIData bar, ZelrRealBar& receiver)
{
    ZelrObject* object = ZelrObject::Owning(bar);
    if (!object)
        return;

    // Updating first lets the copy reflect the values just written. Without an object or a real
    // bar the receiver keeps its old content.
    object->Update();
    if (const ZelrRealBar* realBar = object->GetRealBar())
        receiver = *realBar;
}

void WriteBoundGeometry(ZelrHwIData bar, const ZelrBarDescription& description, bool withRealBar)
{
    WriteHooks(bar, description);
    bar.Set(kShapePlacement, description.Placement);
    WriteShapeCodes(bar, description);

    if (description.SegmentMode != 0) {
        const HwIDataSegmentList segments = SegmentsOf(bar.GetData(), description);
        WriteSegmentLists(bar, description);
        segments.SetToBound(bar.GetData());
    }
    // The move measures from the bar's first segment, so it has to follow the segment writes.
    if (description.AtFirstSegmentEnd)
        MoveFirstSegmentEndTo(bar, OriginOf(description.Placement));
    if (withRealBar)
        HandBackRealBar(bar, *description.RealBar);
}

void WriteFreeGeometry(ZelrHwIData bar, const ZelrBarDescription& description)
{
    WriteHooks(bar, description);
    // Name, link and placement of an earlier shape are reset even when there is no real bar to
    // take segments from.
    bar.Set(kShapeName, ZELTString());
    bar.Set(kBoundShape, KvDbObjectId());
    bar.Set(kShapePlacement, KvGeMatrix3d());
    if (!description.RealBar)
        return;

    // The list starts without bar data and is filled from the real bar; the bar becomes its target
    // in the calls below.
    HwIDataSegmentList segments = SegmentsOf(nullptr, description);
    segments.Create(description.RealBar, description.Value918);
    segments.SetToAbstr(bar.GetData(), 0);
    if (description.SegmentMode != 0)
        WriteSegmentLists(bar, description);
    segments.SetHooksToAbstr(bar.GetData(), 0);
    segments.SetObject(bar.GetData());
    segments.SetToBound(bar.GetData());
}

void WriteDirection(ZelrHwIData bar, const KvGeVector3d& direction)
{
    // A zero vector leaves the stored direction as it was. Other vectors go through the inverse of
    // the bar's frame, so the stored value is relative to that frame.
    if (!direction.isZeroLength())
        bar.Set(kBarDirection, bar.Get(kFrame).inverse() * direction);
}

} // namespace

long ZelrSvAlgoService::SetBarDescription(HwIData* bar, const ZelrBarDescription& description,
                                          bool withRealBar)
{
    const ZelrShapeService* shapes = ZelrShapeService::Find();
    // No write happens before these checks pass, so a refused description leaves the bar as it
    // was. The shape service is required for a free bar too.
    if (!shapes || !CanWrite(bar, description, withRealBar))
        return kFailure;

    WriteSteel(bar, description);
    WriteLaying(bar, description);
    if (description.BoundToShape) {
        shapes->Bind(shapes->FindShape(description.ShapeText), bar);
        WriteBoundGeometry(bar, description, withRealBar);
    } else {
        WriteFreeGeometry(bar, description);
    }

    // This follows the geometry so that a bound bar's direction comes from the real bar that
    // HandBackRealBar has just refreshed.
    if (withRealBar) {
        const ZelrHookAngles angles{description.Hook1Angle, description.Hook2Angle};
        WriteDirection(bar, description.RealBar->MakeDirection(angles, description.Direction));
    }
    ZelrObject* object = ZelrObject::Owning(bar);
    if (object && !description.BoundToShape)
        object->UpdateWithLength();
    return kSuccess;
}

// Uses the owning object's current real bar and hook angles. If either the object or its real bar
// is absent, nothing is written and the result is still kSuccess.
long ZelrSvAlgoService::UpdateBarDirection(HwIData* bar, const KvGeVector3d& direction)
{
    ZelrObject* object = ZelrObject::Owning(bar);
    if (const ZelrRealBar* realBar = object ? object->GetRealBar() : nullptr)
        WriteDirection(bar, realBar->MakeDirection(object->GetHookAngles(), direction));
    return kSuccess;
}
