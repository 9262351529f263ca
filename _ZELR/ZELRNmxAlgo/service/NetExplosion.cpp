/*
 * Turns one bar of a net, or of a net laid along a line, into a bar object of its own. For a net
 * the bar becomes a straight polygon between its two computed ends and receives wire data and its
 * side. For a net line the bar is copied from the distribution's shape, cut down to a sub-shape if
 * needed, and placed between the ends. Sector sizes are left at zero here and are filled by
 * CopyNetSectorData.
 */
#include "ZELTJobSettings.h"
#include "ZelrExplodeUtils.h"
#include "ZelrObjectClasses.h"
#include "detail/OpenObject.h"
#include "detail/ShapePlacing.h"
#include "detail/ZelrSvAlgoService.h"

using namespace Zelr;
using ZelrReUtil::GetReObjType;

namespace {

struct WireSizes
{
    double diameter;
    double spacing;
};

constexpr WireSizes kMetricWires{10.0, 150.0};
constexpr WireSizes kImperialWires{0.5, 6.0};

/// For a net that gives no sizes itself.
WireSizes DefaultWireSizes()
{
    const ZelrEpsilon& units = ZELR_EPSILON();
    const WireSizes& sizes = units.unitFlag ? kMetricWires : kImperialWires;
    // Both sizes are scaled by the unit factor: the metric pair 10 and 150 with a factor of 0.1
    // gives 1 and 15.
    return {sizes.diameter * units.unitFactor, sizes.spacing * units.unitFactor};
}

void CopyWires(ZelrHwIData bar, ZelrHwIData net)
{
    const bool isSingleNet = net.Has(Net::kAttribute);
    // A single net and a net distribution store the same fields under different attributes, so the
    // reads below are redirected to the one that applies.
    const long source = isSingleNet ? Net::kAttribute : NetDistribution::kAttribute;
    const WireSizes defaults = DefaultWireSizes();

    bar.Set(Wires::kNetName, net.Get(isSingleNet ? NetLabel::kName : NetDistribution::kName));
    bar.Set(Wires::kGrade, net.Get(Wires::kGrade.In(source)));
    bar.Set(Wires::kSheetLength, net.Get(Net::kSheetLength.In(source)));
    bar.Set(Wires::kSheetWidth, net.Get(Net::kSheetWidth.In(source)));
    for (const DoubleField diameter : {Wires::kMainDiameter, Wires::kCrossDiameter})
        bar.Set(diameter, net.Get(diameter.In(source), defaults.diameter));
    for (const DoubleField spacing : {Wires::kMainSpacing, Wires::kCrossSpacing})
        bar.Set(spacing, net.Get(spacing.In(source), defaults.spacing));
    // Unlike diameters and spacings, edge spacings have no default size passed in.
    for (const DoubleField edgeSpacing : {Wires::kMainEdgeSpacing, Wires::kCrossEdgeSpacing})
        bar.Set(edgeSpacing, net.Get(edgeSpacing.In(source)));
}

void WriteStraightPolygon(ZelrHwIData bar, const ZelrBarEnds& ends)
{
    bar.SetList(Polygon::kPoint, {ends.start, ends.end});
    // The cover is read from the bar, so the bar's laying cover must be set before this runs.
    bar.Set(Polygon::kCover[0], bar.Get(Laying::kCover));
}

void WriteNetSide(ZelrHwIData bar, ZelrHwIData net, const KvGeVector3d& direction)
{
    // A bar parallel to the net's direction gets 0 and others get 1. CopyNetSectorData reads this
    // flag later to decide whether to swap the sector's sides.
    const bool alongNet = direction.isParallelTo(net.Get(NetDistribution::kDirection).asVector());
    bar.Set(NetSide::kIsCrosswise, alongNet ? 0 : 1);
    bar.Set(NetSide::kSectorLength, 0.0);
    bar.Set(NetSide::kSectorWidth, 0.0);
}

bool ExplodeNetTypeBar(ZelrObject* bar, ZelrHwIData net, const HwBarKey& key, const KvGeVector3d& direction)
{
    const std::optional<ZelrBarEnds> ends = ZelrReUtil::GetBarEnds(net, key, direction);
    if (!bar || !ends)
        return false;

    WriteStraightPolygon(bar, *ends);
    bar->SetNetBarMode(1);
    CopyWires(bar, net);
    WriteNetSide(bar, net, direction);
    return true;
}

bool BarFromNetLineShape(ZelrObject& bar, ZelrObject* shape, long shapeNumber)
{
    if (GetReObjType(&bar) != ZELR_OBJ_NETSIDE || GetReObjType(shape) != ZELR_OBJ_NETSIDE)
        return false;

    const int subShapes = SubShapeCount(shape);
    // With at most one sub-shape, a number at or past the count means the whole shape: count 0
    // with number 0, or count 1 with number 1. Count 1 with number 0 is a sub-shape, while count 3
    // with number 3 is refused before anything is copied.
    const bool isWholeShape = subShapes <= 1 && shapeNumber >= subShapes;
    const bool isSubShape = shapeNumber >= 0 && shapeNumber < subShapes;
    if (!(isWholeShape || isSubShape) || bar.copyFrom(shape) != Kvad::eOk)
        return false;
    // The whole shape has already been copied; for a sub-shape, Explode then works on that copy.
    return isWholeShape || ZelrNetExplodeUtils(shape).Explode(&bar, shapeNumber);
}

bool ExplodeNetLineBar(ZelrObject* bar, ZelrHwIData distribution, const HwBarKey& key,
                       const KvGeVector3d& direction)
{
    const std::optional<ZelrBarEnds> ends = ZelrReUtil::GetBarEnds(distribution, key, direction);
    if (!bar || !ends)
        return false;

    // Copying the shape replaces the bar's own link.
    const ZelrHwIData barData = bar;
    const KvDbObjectId ownBase = barData.Get(Base::kLink);
    const long ownShapeNumber = barData.Get(Numbers::kShapeNumber);

    // Shape and number are taken from index 0 whatever the key's zone is, so the key affects just
    // the bar's ends.
    const OpenObject<ZelrReShape> shape(distribution.Get(Base::kShape[0]));
    if (!BarFromNetLineShape(*bar, shape.get(), distribution.Get(Numbers::kShapeNumber[0])))
        return false;

    barData.Set(Base::kLink, ownBase);
    barData.Set(Numbers::kShapeNumber, ownShapeNumber);
    // Placing comes last, because copying the shape brings in the shape's geometry, which must
    // then be moved to the computed ends.
    PlaceBar(*bar, ShapeReferenceOf(distribution), *ends);
    return true;
}

} // namespace

long ZelrSvAlgoService::ExplodeNetBar(HwIData* bar, HwIData* distribution, const HwBarKey& key,
                                      const KvGeVector3d& direction)
{
    if (!bar || !distribution)
        return kFailure;

    const long kind = GetReObjType(distribution);
    if (ZelrReUtil::IsNetType(kind))
        return StatusOf(ExplodeNetTypeBar(ZelrObject::Owning(bar), distribution, key, direction));
    if (ZelrReUtil::IsNetDLineType(kind))
        return StatusOf(ExplodeNetLineBar(ZelrObject::Owning(bar), distribution, key, direction));
    return kSuccess;
}
