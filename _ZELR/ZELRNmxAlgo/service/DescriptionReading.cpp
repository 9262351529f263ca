/*
 * Fills a ZelrBarDescription from the data of a bar or shape. GetBarDescription reads the main
 * values, hooks and segment lists, then takes either the real bar or the shape binding.
 * DescribeShapeBar builds on it: it picks the whole shape or a sub-shape, then overwrites the
 * parts that must come from there. The order counts, because the hook flags are derived from
 * values read before and in turn decide which hook fields are read again.
 */
#include "HwBarKey.h"
#include "ZELTJobSettings.h"
#include "ZelrReUtil.h"
#include "ZelrRealBar.h"
#include "ZelrShapeService.h"
#include "detail/DescriptionParts.h"
#include "detail/ZelrSvAlgoService.h"

#include <cmath>

using namespace Zelr;

namespace {

void ReadMainValues(ZelrHwIData bar, ZelrBarDescription& description)
{
    bar.Read(Steel::kDiameter, description.Value805);
    bar.Read(Steel::kRealDiameter, description.Value918);
    bar.Read(Steel::kGrade, description.Text806);
    bar.Read(Steel::kType, description.Value803);
    bar.Read(Laying::kLengthMode, description.Value808);
    bar.Read(Laying::kPosition, description.Value889);
}

void ReadHooks(ZelrHwIData bar, ZelrBarDescription& description)
{
    // The four `Hooks` fields count only as a complete set. Reading stops at the first that is
    // missing, and the list fields are then read over all four values.
    const bool complete = bar.Read(Hooks::kStartLength, description.Hook1Value) &&
                          bar.Read(Hooks::kEndLength, description.Hook2Value) &&
                          bar.Read(Hooks::kStartAngle, description.Hook1Angle) &&
                          bar.Read(Hooks::kEndAngle, description.Hook2Angle);
    if (complete)
        return;

    bar.Read(HookList::kLength[0], description.Hook1Value);
    bar.Read(HookList::kLength[1], description.Hook2Value);
    bar.Read(HookList::kAngle[0], description.Hook1Angle);
    bar.Read(HookList::kAngle[1], description.Hook2Angle);
}

// Both values must be above their tolerance: an angle without a length is no hook, nor is a length
// without an angle. The sign of the angle does not matter.
bool IsHook(double angle, double length)
{
    return std::abs(angle) > ZELR_EPSILON().angle && length > ZELR_EPSILON().vector;
}

void SetHookFlags(ZelrBarDescription& description)
{
    description.Hook1 = IsHook(description.Hook1Angle, description.Hook1Value);
    description.Hook2 = IsHook(description.Hook2Angle, description.Hook2Value);
}

void SetHookFlagsFromRealBar(ZelrBarDescription& description)
{
    const ZelrHwIData realBar = description.RealBar;
    const long startType = realBar.Get(RealHooks::kType[0]);
    description.Hook1 = startType >= 1;
    // Without a type of its own the end takes that of the start, so a start type of 2 alone flags
    // both hooks.
    description.Hook2 = realBar.Get(RealHooks::kType[1], startType) >= 1;
}

void ReadFlaggedHooks(ZelrHwIData shape, ZelrBarDescription& description)
{
    if (description.Hook1) {
        shape.Read(Hooks::kStartAngle, description.Hook1Angle);
        shape.Read(Hooks::kStartLength, description.Hook1Value);
    }
    if (description.Hook2) {
        shape.Read(Hooks::kEndAngle, description.Hook2Angle);
        shape.Read(Hooks::kEndLength, description.Hook2Value);
    }
}

template <class Value>
void ReadIntoList(ZelrHwIData data, Field<Value> field, std::vector<Value>& list)
{
    const int count = data.Count(field.attribute);
    // The list takes the size of the stored attribute, so entries left from an earlier use of the
    // description do not survive beyond it.
    list.resize(count);
    for (int index = 0; index < count; ++index)
        data.Read(field[index], list[index]);
}

void ReadSegmentLists(ZelrHwIData shapeData, ZelrBarDescription& description)
{
    ReadIntoList(shapeData, SegmentCovers::kCover, description.SegmentValues615);
    ReadIntoList(shapeData, SegmentCovers::kSideCover, description.SegmentValues614);
    ReadIntoList(shapeData, SegmentCovers::kHasCover, description.SegmentCodes612);
    ReadIntoList(shapeData, SegmentCovers::kHasSideCover, description.SegmentCodes613);
}

void ReadSegmentListsInUse(ZelrHwIData shapeData, ZelrBarDescription& description)
{
    if (!shapeData)
        return;

    shapeData.Read(kSegmentMode, description.SegmentMode);
    // In mode 0 the lists in the description stay as they were.
    if (description.SegmentMode != 0)
        ReadSegmentLists(shapeData, description);
}

ZelrRealBar* RealBarAt(ZelrHwIData data, DataField field)
{
    // Gives null when the field holds some other kind of object.
    return dynamic_cast<ZelrRealBar*>(data.Get(field));
}

bool ReadRealBar(ZelrHwIData bar, ZelrBarDescription& description)
{
    const ZelrRealBar* realBar = RealBarAt(bar, kRealBar);
    // The geometry is copied into a real bar that the caller must supply; without one the result
    // is false and the direction stays unset.
    if (!realBar || !description.RealBar)
        return false;

    *description.RealBar = *realBar;
    description.Direction = description.RealBar->GetDirection();
    return true;
}

void ReadShapeCodes(ZelrHwIData bar, ZelrBarDescription& description)
{
    const int count = bar.Count(ShapeCodes::kAttribute);
    description.ShapeCodes.resize(count);
    for (int index = 0; index < count; ++index) {
        auto& [name, value] = description.ShapeCodes[index];
        bar.Read(ShapeCodes::kName[index], name);
        bar.Read(ShapeCodes::kValue[index], value);
    }
}

void ReadShapeBinding(ZelrHwIData bar, ZelrBarDescription& description)
{
    bar.Read(kShapeName, description.ShapeText);
    ReadShapeCodes(bar, description);
    bar.Read(kShapePlacement, description.Placement);
    if (!description.AtFirstSegmentEnd)
        return;

    const KvGePoint3d origin = OriginOf(description.Placement);
    const KvGeVector3d toSegmentEnd = NearerEndOfFirstSegment(bar, origin) - origin;
    // The translation is applied after the placement, so it moves in the outer coordinates. With
    // the origin at (100, 0, 0) and the nearer end at (130, 0, 0), the placement shifts by (30, 0,
    // 0).
    description.Placement = KvGeMatrix3d::translation(toSegmentEnd) * description.Placement;
}

/// The nested data of a whole shape or of one of its sub-shapes.
struct ShapePart
{
    ZelrRealBar* realBar;
    ZelrHwIData shapeData;
    bool isSubShape;
};

ShapePart FindShapePart(ZelrHwIData shape, int subShape)
{
    const ShapePart whole{RealBarAt(shape, kRealBar), shape.Get(kShapeData), false};
    const ZelrHwIData wholeRealBar = whole.realBar;
    // A shape without sub-shapes is described as a whole, whatever index the key carries.
    if (wholeRealBar.GetAttrNum(kSubShapes.attribute) < 0)
        return whole;
    // A shape with sub-shapes needs the key to name one. The empty part makes DescribeShapeBar
    // fail.
    if (subShape < 0)
        return {nullptr, nullptr, true};
    // The same index selects the real bar and the segment data, so the two lists must run in
    // parallel.
    return {RealBarAt(wholeRealBar, kSubShapes[subShape]), whole.shapeData.Get(kSubShapes[subShape]), true};
}

} // namespace

long ZelrSvAlgoService::GetBarDescription(ZelrBarDescription& description, HwIData* bar)
{
    const ZelrShapeService* shapes = ZelrShapeService::Find();
    if (!bar || !shapes)
        return kFailure;

    description.JobText = REINF_JOBSET().text;
    description.ServiceText = shapes->GetText();
    ReadMainValues(bar, description);
    ReadHooks(bar, description);
    // Needs the hook values from ReadHooks.
    SetHookFlags(description);
    description.BoundToShape = IsBoundToShape(bar);
    ReadSegmentListsInUse(ZelrHwIData(bar).Get(kShapeData), description);

    // An unbound bar without a usable real bar gives kFailure, yet everything read above remains
    // in the description.
    if (!description.BoundToShape)
        return StatusOf(ReadRealBar(bar, description));
    ReadShapeBinding(bar, description);
    return kSuccess;
}

long ZelrSvAlgoService::DescribeShapeBar(ZelrBarDescription& description, HwIData* shape, const HwBarKey& key)
{
    const long kind = ZelrReUtil::GetReObjType(shape);
    const ShapePart part = FindShapePart(shape, key.subShape);
    // Checked before anything is written, so a failure leaves the description untouched.
    if (!ZelrReUtil::IsShape(kind) || !part.realBar || !part.shapeData)
        return kFailure;

    // Only the values matter here, not whether the description had a real bar to receive the geometry.
    if (kind != ZELR_OBJ_BARLAP)
        GetBarDescription(description, shape);

    // Set only after GetBarDescription, which copies the whole shape's real bar into the one the
    // description points to. Set earlier, a sub-shape's real bar could be overwritten by that
    // copy.
    description.RealBar = part.realBar;
    if (part.isSubShape)
        SetHookFlagsFromRealBar(description);
    else
        SetHookFlags(description);

    ReadMainValues(shape, description);
    // Comes after the flags, since it reads only the hooks they name.
    ReadFlaggedHooks(shape, description);
    // From here on, what GetBarDescription found is replaced: the result counts as unbound, and
    // the segment lists come from the chosen part whatever mode the shape stores.
    description.BoundToShape = false;
    description.SegmentMode = 1;
    ReadSegmentLists(part.shapeData, description);
    description.Direction = KvGeVector3d::kZAxis;
    return kSuccess;
}
