/*
 * Decides which attributes a new object starts with, from its kind alone. Every kind gets a common
 * set first; then either the distribution branch or the branch for other kinds adds its own. The
 * same attribute can be a single in one layout and a list in another, so code that reads it must
 * know the kind.
 */
#include "detail/KindLayout.h"

#include "ZelrReUtil.h"

using namespace Zelr;
using namespace ZelrReUtil;

namespace {

void AddBarAttributes(ZelrAttributeStore& store)
{
    store.AddSingles({Steel::kAttribute, Laying::kAttribute, Hooks::kAttribute, kBarDirection.attribute,
                      kShapeData.attribute, kRealBar.attribute, kLapMode.attribute, LineParams::kAttribute});
    store.AddSingles({kBoundShape.attribute, kShapeName.attribute, kShapePlacement.attribute,
                      kGeometryState.attribute, kShapeState.attribute, ShapeUpdate::kAttribute});
    store.AddSingles({Base::kAttribute, Numbers::kAttribute, kSurfaceMark.attribute, Wires::kAttribute,
                      NetSide::kAttribute});
    // These start as lists whose lengths are set later, for example when a polygon is stored.
    store.AddLists({Polygon::kAttribute, ShapeCodes::kAttribute, kLapLengths.attribute, kLineCodes.attribute,
                    ZoneTable::kAttribute, kSectorTables.attribute});
}

void AddDistributionAttributes(ZelrAttributeStore& store, long kind)
{
    store.AddSingles({kReferencePoint.attribute, kShapeData.attribute});
    // Base and Numbers are lists here, whereas a bar has one of each.
    store.AddLists({Base::kAttribute, Numbers::kAttribute, kBaseLine.attribute, kShapeReference.attribute,
                    Zones::kAttribute, Polygon::kAttribute});

    // The first test that matches wins, so the kinds exclude each other here. A distribution that
    // matches none keeps just the attributes added above.
    if (IsSurfaceType(kind))
        store.AddSingles({Steel::kAttribute, Laying::kAttribute, kUpdateRequest.attribute});
    else if (IsDLineType(kind))
        store.AddLists({LineParams::kAttribute, kLineCodes.attribute, ZoneTable::kAttribute});
    else if (kind == ZELR_OBJ_RE_NET)
        store.AddSingles({Net::kAttribute, NetLabel::kAttribute});
    else if (kind == ZELR_OBJ_RE_NET_DISTRIBUTION)
        store.AddSingles({NetDistribution::kAttribute});
}

void AddOwnAttributes(ZelrAttributeStore& store, long kind)
{
    switch (kind) {
    case ZELR_OBJ_POINTSHAPE:
        // The hook list is sized at once, so both of its entries exist before anything is written
        // to them.
        store.AddSingles({Steel::kAttribute})
            .AddLists({HookList::kAttribute})
            .Resize(HookList::kAttribute, 2);
        break;
    case ZELR_OBJ_COMPOUNDTABLET:
        store.AddLists({kTabletValues.attribute});
        break;
    case ZELR_OBJ_AS_TABLETNUMBER:
        store.AddLists({kAssociatedShapes.attribute, Numbers::kAttribute});
        break;
    case ZELR_OBJ_LISTING:
        store.AddSingles({kListMark.attribute}).AddLists({kListedObjects.attribute});
        break;
    // These two kinds need nothing beyond the common set; without their own cases they would fall
    // into the default and become bars.
    case ZELR_OBJ_TABLET:
    case ZELR_OBJ_SLABREINFORCEMENT:
        break;
    // A kind not named above is laid out as a bar, so a new kind that is no bar needs a case of
    // its own.
    default:
        AddBarAttributes(store);
    }
}

} // namespace

ZelrAttributeStore AttributesOfKind(long kind)
{
    ZelrAttributeStore store;
    store.AddSingles({kFrame.attribute, kAttachedObject.attribute, k3dData.attribute});
    store.AddLists({Catalog::kAttribute, kOwnMarks.attribute});
    // Distributions are sorted out first because the other branch would treat an unlisted one as a
    // bar.
    if (IsDistribution(kind))
        AddDistributionAttributes(store, kind);
    else
        AddOwnAttributes(store, kind);
    return store;
}
