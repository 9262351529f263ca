/*
 * Keeps the derived data of a reinforcement object in step with its stored attributes. Polygon,
 * hooks and frame are the source; Update derives the shape data and the real bar from them, and
 * UpdateWithLength adds the length. Changing a source attribute or the frame does not refresh what
 * is derived, so an update has to follow.
 */
#include "ZelrObject.h"

#include "HwIDataSegmentList.h"
#include "ListIndex.h"
#include "ZELTObjectMaps.h"
#include "detail/KindLayout.h"

#include <stdexcept>

using namespace Zelr;

KVRX_DEFINE_MEMBERS(ZelrObject, ZeltObject)

namespace {

HwIDataSegmentList SegmentsOf(ZelrHwIData bar)
{
    // A hook counts only if its length is above zero, whatever its angle. The radius is 0 because
    // the callers here never ask for lengths along the bends.
    return {0.0, bar.GetData(), 0, bar.Get(Hooks::kStartLength) > 0.0, bar.Get(Hooks::kEndLength) > 0.0};
}

void FitToShapeCodes(ZelrHwIData bar)
{
    const std::vector<double> lengths = bar.GetList(ShapeCodes::kValue);
    const bool changed = bar.Get(kBoundShape).isValid() && bar.Get(ShapeUpdate::kCodesChanged) != 0;
    // Each length belongs to one segment, so 4 corners need exactly 3 values; with any other count
    // the polygon stays as it is.
    if (!changed || std::ssize(lengths) != bar.Count(Polygon::kAttribute) - 1)
        return;

    ZelrPolygon polygon = ZelrPolygon::Of(bar);
    // Stretching moves all later corners along, so segments already fitted keep their lengths.
    for (std::size_t segment = 0; segment < lengths.size(); ++segment)
        polygon.Stretch(segment, lengths[segment]);
    polygon.StoreIn(bar);
}

/// The first sub-shape has the start hook of the whole and the last one its end hook.
ZelrRealBar MakeRealBar(ZelrObject& object, const HwIDataSegmentList& segments)
{
    ZelrRealBar whole(ZelrPolygon::Of(&object), segments.HasHook1(), segments.HasHook2());
    const int count = ZelrHwIData(ZelrHwIData(&object).Get(kShapeData)).Count(kSubShapes.attribute);
    // The slots must exist before the loop stores a part in each.
    if (count > 0)
        whole.Attributes().AddLists({kSubShapes.attribute}).Resize(kSubShapes.attribute, count);

    for (int index = 0; index < count; ++index) {
        // Of three parts, part 0 can get the start hook, part 2 the end hook and part 1 neither; a
        // single part can get both.
        ZelrRealBar part(object.GetSubShape(index), segments.HasHook1() && index == 0,
                         segments.HasHook2() && index == count - 1);
        ZelrHwIData(&whole).Set(kSubShapes[index], &part);
    }
    return whole;
}

} // namespace

ZelrObject::ZelrObject(long kind) : m_kind(kind)
{
    Attributes() = AttributesOfKind(kind);
}

const wchar_t* ZelrObject::GetName() const
{
    return GetObjectMaps(ZELTCONTEXT_REINF)->Num2Obj(m_kind).GetString();
}

Kvad::ErrorStatus ZelrObject::copyFrom(const KvRxObject* source)
{
    if (!isWriteEnabled())
        return Kvad::eNotOpenForWrite;
    const ZelrObject* other = cast(source);
    // Attribute layouts depend on the kind, so copying from another kind would leave this object
    // with the wrong set.
    if (!other || other->m_kind != m_kind)
        return Kvad::eWrongObjectType;

    // Links, ears, the modify log and the net bar mode are not copied.
    Attributes() = other->Attributes();
    return Kvad::eOk;
}

void ZelrObject::TransformBy(const KvGeMatrix3d& transform)
{
    RequireWriteAccess();
    const ZelrHwIData data = this;
    // The polygon is stored relative to the frame, so it moves along without being rewritten.
    // Multiplying from the left applies the transform in the world.
    data.Set(kFrame, transform * data.Get(kFrame));
}

void ZelrObject::Update()
{
    RequireWriteAccess();
    // Fitting has to come first, since the segments and the real bar are both read from the
    // polygon it may rewrite.
    FitToShapeCodes(this);
    const HwIDataSegmentList segments = SegmentsOf(this);
    segments.SetToBound(this);
    // The existing real bar is overwritten in place, so the pointer held by the attribute remains
    // the same.
    if (ZelrRealBar* realBar = GetRealBar())
        *realBar = MakeRealBar(*this, segments);
}

void ZelrObject::UpdateWithLength()
{
    Update();
    std::vector<double> segmentLengths;
    // The segments are built again because Update may have changed the polygon. The length
    // includes the hooks and runs up to the sharp corners.
    ZelrHwIData(this).Set(Steel::kLength, SegmentsOf(this).GetLength(segmentLengths, true));
}

KvDbObjectId ZelrObject::GetLinkId(int index) const
{
    return HasIndex(m_links, index) ? m_links[index] : KvDbObjectId();
}

ZelrRealBar* ZelrObject::GetRealBar()
{
    return dynamic_cast<ZelrRealBar*>(ZelrHwIData(this).Get(kRealBar));
}

ZelrHookAngles ZelrObject::GetHookAngles()
{
    const ZelrHwIData data = this;
    return {data.Get(Hooks::kStartAngle), data.Get(Hooks::kEndAngle)};
}

void ZelrObject::AddSubShape(const ZelrPolygon& polygon)
{
    ZelrData subShape = ZelrData::ShapeData();
    polygon.StoreIn(&subShape);

    const ZelrHwIData shapeData = ZelrHwIData(this).Get(kShapeData);
    // The count before growing is the index of the new last slot.
    const int index = shapeData.Count(kSubShapes.attribute);
    shapeData.SetAttrNum(kSubShapes.attribute, index + 1);
    shapeData.Set(kSubShapes[index], &subShape);
}

ZelrPolygon ZelrObject::GetSubShape(int index)
{
    const ZelrHwIData data = this;
    const ZelrHwIData shapeData = data.Get(kShapeData);
    if (index < 0)
        return {};
    // The stored polygon is relative to the object, so the object's frame is applied on top to
    // reach the world.
    return ZelrPolygon::Of(shapeData.Get(kSubShapes[index])).TransformBy(data.Get(kFrame));
}

void ZelrObject::RequireWriteAccess() const
{
    // Called before the first change, so a refused operation leaves the object as it was.
    if (!isWriteEnabled())
        throw std::logic_error("the reinforcement object is not open for write");
}
