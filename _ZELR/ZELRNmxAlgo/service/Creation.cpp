/*
 * Creates or updates bars and shapes from the values of another object. CreateOrUpdate opens the
 * object or makes a new one and hands its data to a fill function, which describes the source and
 * writes that description to the target. A new object is accepted only after the fill has
 * succeeded. Shapes are written as a straight polygon and can also be registered with the shape
 * service.
 */
#include "ZelrEditorScope.h"
#include "ZelrKinds.h"
#include "ZelrShapeService.h"
#include "detail/DescriptionParts.h"
#include "detail/ZelrSvAlgoService.h"

using namespace Zelr;

namespace {

/// The values of `source`, without the geometry of a bar that is not bound to a shape; nothing when
/// they cannot be read.
std::optional<ZelrBarDescription> Describe(HwISvAlgo& service, HwIData* source)
{
    // These are the two cases in which GetBarDescription fills nothing. Ruling them out first is
    // what allows its status to be ignored.
    if (!source || !ZelrShapeService::Find())
        return std::nullopt;

    // The status says nothing here: without a real bar to fill it is a failure for every unbound bar.
    ZelrBarDescription description;
    service.GetBarDescription(description, source);
    return description;
}

struct HookFields
{
    DoubleField length;
    DoubleField angle;
};

// A hook without its flag is not cleared: the target keeps whatever length and angle it had, which
// matters when an existing object is updated.
void WriteFlaggedHooks(ZelrHwIData target, const ZelrBarDescription& description, HookFields start,
                       HookFields end)
{
    if (description.Hook1) {
        target.Set(start.length, description.Hook1Value);
        target.Set(start.angle, description.Hook1Angle);
    }
    if (description.Hook2) {
        target.Set(end.length, description.Hook2Value);
        target.Set(end.angle, description.Hook2Angle);
    }
}

void WriteStraightShape(ZelrHwIData shape, double length)
{
    // The polygon has two points, and both cover lists get one value for each of them.
    shape.SetList(Polygon::kPoint, {KvGePoint3d::kOrigin, KvGePoint3d(length, 0.0, 0.0)});
    shape.SetList(Polygon::kCover, {0.0, 0.0});
    shape.SetList(Polygon::kSideCover, {0.0, 0.0});
}

bool RegisterStraightShape(ZelrHwIData shape, double length)
{
    ZelrShapeService* shapes = ZelrShapeService::Find();
    // The length goes into code 0, so the registered shape must have exactly one code. Any other
    // count makes the whole fill fail.
    if (!shapes || !shapes->Register(shape.GetData(), 1) || shape.Count(ShapeCodes::kAttribute) != 1)
        return false;

    shape.Set(ShapeCodes::kLength[0], length);
    shape.Set(ShapeUpdate::kCodesChanged, 1);
    return true;
}

template <class Fill>
KvDbObjectId CreateOrUpdate(ZelrEditorScope scope, KvDbObjectId id, Fill fill)
{
    if (id.isValid())
        scope.Open(id, KvDb::kForWrite);

    // Must be asked before Create, which would hide the difference. A valid id that gives no data
    // on opening leads to a new object with a new id.
    const bool exists = scope.GetData() != nullptr;
    if (!exists)
        scope.Create();
    // Returning here skips Accept, so a new object that could not be filled is not accepted.
    if (!fill(scope.GetData()))
        return {};
    return exists ? id : scope.Accept();
}

} // namespace

bool ZelrSvAlgoService::FillBarFromDescription(HwIData* source, HwIData* target)
{
    const std::optional<ZelrBarDescription> description = Describe(*this, source);
    if (!description || !target)
        return false;

    // A bound bar has its length in the first shape code, an unbound one in the steel values.
    const DoubleField lengthField = description->BoundToShape ? ShapeCodes::kLength[0] : Steel::kLength;
    const double length = ZelrHwIData(source).Get(lengthField);

    WriteSteel(target, *description);
    WriteFlaggedHooks(target, *description, {HookList::kLength[0], HookList::kAngle[0]},
                      {HookList::kLength[1], HookList::kAngle[1]});
    // Set after WriteSteel, so this is the length that stays.
    ZelrHwIData(target).Set(Steel::kLength, length);
    return true;
}

bool ZelrSvAlgoService::FillShapeFromDescription(HwIData* source, HwIData* target, bool registerShape)
{
    const std::optional<ZelrBarDescription> description = Describe(*this, source);
    if (!description || !target)
        return false;

    // Unlike FillBarFromDescription, this takes the steel length even for a source that is bound
    // to a shape.
    const double length = ZelrHwIData(source).Get(Steel::kLength);
    WriteStraightShape(target, length);
    if (SetBarDescription(target, *description, false) < kSuccess)
        return false;

    // Follows SetBarDescription so that the flagged hooks have the last word. A shape holds them
    // in the `Hooks` fields, while a bar gets them in `HookList`.
    WriteFlaggedHooks(target, *description, {Hooks::kStartLength, Hooks::kStartAngle},
                      {Hooks::kEndLength, Hooks::kEndAngle});
    ZelrHwIData(target).Set(kShapeState, 0);
    // Without registration the fill is complete here; with it, a failed registration fails the
    // fill.
    return !registerShape || RegisterStraightShape(target, length);
}

KvDbObjectId ZelrSvAlgoService::CreateOrUpdateBar(HwIData* source, KvDbObjectId id)
{
    if (!source)
        return {};
    return CreateOrUpdate({ZELR_OBJ_POINTSHAPE, ZelrEditorScope::kEditValues, 0}, id,
                          [&](HwIData* bar) { return FillBarFromDescription(source, bar); });
}

KvDbObjectId ZelrSvAlgoService::CreateOrUpdateShape(HwIData* source, KvDbObjectId id, bool registerShape)
{
    if (!source)
        return {};
    return CreateOrUpdate({ZELR_OBJ_BAR, ZelrEditorScope::kEditGeometry, 0}, id, [&](HwIData* shape) {
        return FillShapeFromDescription(source, shape, registerShape);
    });
}
