#include "ZelrShapeService.h"

#include "KvDbDatabase.h"
#include "KvDbHostApplicationServices.h"
#include "ZelrObjectClasses.h"

using namespace Zelr;

namespace {

KvDbObjectId AddShapeToDrawing(const ZelrPolygon& polygon)
{
    KvDbDatabase* drawing = kvdbHostApplicationServices()->workingDatabase();
    std::unique_ptr<ZelrObject> shape = ZelrObject::Create(ZELR_OBJ_BAR);
    polygon.StoreIn(shape.get());
    return drawing ? drawing->addClosed(std::move(shape)) : KvDbObjectId();
}

void WriteShapeCodes(ZelrHwIData bar, const std::vector<ReGeSegmentOperations>& segments)
{
    std::vector<ZELTString> names;
    std::vector<double> lengths;
    for (const ReGeSegmentOperations& segment : segments) {
        names.emplace_back(L"L" + std::to_wstring(names.size() + 1));
        lengths.push_back(segment.GetExtends().length);
    }
    bar.SetList(ShapeCodes::kName, names);
    bar.SetList(ShapeCodes::kValue, lengths);
}

} // namespace

KvDbObjectId ZelrShapeService::FindShape(const ZELTString& name) const
{
    const auto entry = m_shapes.find(name.GetString());
    return entry != m_shapes.end() && entry->second.isValid() ? entry->second : KvDbObjectId();
}

bool ZelrShapeService::Bind(KvDbObjectId shapeId, ZelrHwIData bar) const
{
    const auto entry =
        std::ranges::find_if(m_shapes, [&](const auto& named) { return named.second == shapeId; });
    if (entry == m_shapes.end() || !bar.Set(kBoundShape, shapeId))
        return false;

    bar.Set(kShapeName, entry->first);
    if (bar.Count(Polygon::kAttribute) == 0) {
        HwTElementItemManipulator<ZelrReShape> shape;
        shape.SetObjectId(shapeId);
        ZelrPolygon::Of(shape.Open(KvDb::kForRead)).StoreIn(bar);
    }
    return true;
}

bool ZelrShapeService::Register(ZelrHwIData bar, int /*mode*/)
{
    const ZelrPolygon polygon = ZelrPolygon::Of(bar);
    const std::vector<ReGeSegmentOperations> segments = polygon.Segments();
    if (segments.empty() || !bar.Has(kBoundShape.attribute))
        return false;
    if (bar.Get(kBoundShape).isValid())
        return true;

    const ZELTString name = L"S" + std::to_wstring(segments.size());
    if (FindShape(name).isNull())
        AddShape(name, AddShapeToDrawing(polygon));
    WriteShapeCodes(bar, segments);
    return Bind(FindShape(name), bar);
}
