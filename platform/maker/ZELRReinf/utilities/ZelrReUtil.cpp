#include "ZelrReUtil.h"

#include "KvGeLines.h"
#include "ZelrEntity.h"

using namespace Zelr;

namespace {

bool IsOneOf(long kind, std::initializer_list<long> kinds)
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

std::optional<double> DistanceAlongBaseLine(ZelrHwIData distribution, const HwBarKey& key)
{
    if (key.zone < 0 || key.bar < 0 || key.bar >= distribution.Get(Zones::kBarCount[key.zone]))
        return std::nullopt;

    double distance = key.bar * distribution.Get(Zones::kSpacing[key.zone]);
    for (int zone = 0; zone < key.zone; ++zone) {
        const auto bars = static_cast<double>(distribution.Get(Zones::kBarCount[zone]));
        distance += bars * distribution.Get(Zones::kSpacing[zone]);
    }
    return distance;
}

std::optional<ZelrBarEnds> ReachTo(const std::vector<KvGePoint3d>& outline, const KvGeRay3d& bar)
{
    for (std::size_t next = 1; next < outline.size(); ++next) {
        if (KvGePoint3d end; bar.intersectWith(KvGeLineSeg3d(outline[next - 1], outline[next]), end))
            return ZelrBarEnds{bar.pointOnLine(), end};
    }
    return std::nullopt;
}

} // namespace

namespace ZelrReUtil {

long GetReObjType(ZelrHwIData data)
{
    return data ? GetObjectMaps(ZELTCONTEXT_REINF)->Obj2Num(data.GetData()->GetName())
                : ZELTObjectMaps::kUnknownNumber;
}

long GetObjectType(KvDbObjectId id)
{
    HwTElementItemManipulator<ZelrEntity> entities;
    entities.SetObjectId(id);
    const ZelrEntity* entity = entities.Open(KvDb::kForRead);

    HwTElementItemManipulator<ZelrObject> objects;
    objects.SetObjectId(entity ? entity->GetObjectId() : id);
    return GetReObjType(objects.Open(KvDb::kForRead));
}

bool IsShape(long kind)
{
    return IsOneOf(kind,
                   {ZELR_OBJ_BAR, ZELR_OBJ_BARLAP, ZELR_OBJ_BARSPIRAL, ZELR_OBJ_BARSPRING_TOP,
                    ZELR_OBJ_BARCHAIR_U, ZELR_OBJ_BARCHAIR_L, ZELR_OBJ_NETSIDE, ZELR_OBJ_DBBARSPRING_TOP});
}

bool IsSurfaceType(long kind)
{
    return IsOneOf(kind, {ZELR_OBJ_RE_SURFACE, ZELR_OBJ_RE_SURFACEFAN, ZELR_OBJ_RE_RADIALSURFACE_RADIAL,
                          ZELR_OBJ_RE_RADIALSURFACE_CIRCLE});
}

bool IsDLineType(long kind)
{
    return IsOneOf(kind, {ZELR_OBJ_RED_VARLINEZONE, ZELR_OBJ_RED_CONSTLINEZONE, ZELR_OBJ_RED_VARLINEMODULE,
                          ZELR_OBJ_RED_CONSTLINEMODULE, ZELR_OBJ_RED_VARLINECAQUOT,
                          ZELR_OBJ_RED_CONSTLINECAQUOT, ZELR_OBJ_RED_CONSTLINEZONE_MULT,
                          ZELR_OBJ_RED_CONSTLINEMODULE_MULT, ZELR_OBJ_RED_CONSTLINECAQUOT_MULT});
}

bool IsDPointType(long kind)
{
    return kind == ZELR_OBJ_RED_POINTREGULAR;
}

bool IsNetType(long kind)
{
    return IsOneOf(kind, {ZELR_OBJ_RE_NET, ZELR_OBJ_RE_NET_DISTRIBUTION});
}

bool IsNetDLineType(long kind)
{
    return kind == ZELR_OBJ_RE_NETSIDE_DCONSTLINE;
}

bool IsDistribution(long kind)
{
    return IsSurfaceType(kind) || IsDLineType(kind) || IsDPointType(kind) || IsNetType(kind) ||
           IsNetDLineType(kind);
}

bool Is3dBar(ZelrHwIData data)
{
    return GetReObjType(data) == ZELR_OBJ_BAR3D;
}

bool Is3dPoint(ZelrHwIData data)
{
    return GetReObjType(data) == ZELR_OBJ_POINT3D;
}

std::optional<ZelrBarEnds> GetBarEnds(ZelrHwIData distribution, const HwBarKey& key,
                                      const KvGeVector3d& direction)
{
    const std::optional<double> distance = DistanceAlongBaseLine(distribution, key);
    const KvGeVector3d along = (distribution.Get(kBaseLine[1]) - distribution.Get(kBaseLine[0])).normal();
    if (!distance || along.isZeroLength())
        return std::nullopt;

    const KvGeRay3d bar(distribution.Get(kBaseLine[0]) + along * *distance,
                        direction.isZeroLength() ? along.perpVector() : direction);
    if (distribution.Count(Polygon::kAttribute) > 0)
        return ReachTo(ZelrPolygon::Of(distribution).Points(), bar);

    const double length =
        distribution.Get(kShapeReference[0]).distanceTo(distribution.Get(kShapeReference[1]));
    return ZelrBarEnds{bar.pointOnLine(), bar.evalPoint(length)};
}

std::optional<int> GetSectorIdx(const HwBarKey& key)
{
    return key.sector < 0 ? std::nullopt : std::optional<int>(key.sector);
}

} // namespace ZelrReUtil
