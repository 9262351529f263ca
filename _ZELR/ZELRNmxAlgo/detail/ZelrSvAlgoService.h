/*
 * Declares the class behind the HwISvAlgo interface, which describes bars, follows links to their
 * base, asks the catalogue and creates or updates objects. The operations build on one another:
 * creation reads a source through GetBarDescription and writes a shape through SetBarDescription,
 * so a change to one reaches the others. Several queries exist both for data and for an object id.
 */
#pragma once

#include "HwISvAlgo.h"
#include "ZeltService.h"

/// The reinforcement algorithm service. Its operations are in service/, one topic to a file.
class ZelrSvAlgoService : public ZelrService<HwISvAlgo>
{
public:
    long UpdateBarDirection(HwIData* bar, const KvGeVector3d& direction) override;
    long ExplodeBar(HwIData* bar, HwIData* distribution, const HwBarKey& key) override;
    long SetBarDescription(HwIData* bar, const ZelrBarDescription& description, bool withRealBar) override;
    long JoinBars(HwIData* bar, const std::vector<HwIData*>& bars) override;
    long ExplodeNetBar(HwIData* bar, HwIData* distribution, const HwBarKey& key,
                       const KvGeVector3d& direction) override;
    long CreateBarData(HwIData* bar, HwIData* source, const HwBarKey& key) override;
    long CopyDistributionParams(HwIData* bar, HwIData* distribution, const HwBarKey& key) override;
    long CopyNetSectorData(HwIData* bar, HwIData* distribution, const HwBarKey& key) override;
    // Needs `bar` and the shape service, or nothing is filled. For a bar that is not bound to a
    // shape the status only tells whether its real bar was copied into the one the caller
    // supplied; the other values are filled either way.
    long GetBarDescription(ZelrBarDescription& description, HwIData* bar) override;
    KvGeVector2d GetReferencePoint(HwIData* data) override;
    KvGeVector2d GetReferencePointById(KvDbObjectId entityId) override;
    long GetDistributionShape(KvDbObjectId& shapeId, long& shapeNumber, KvDbObjectId id, int zone) override;
    // On failure `baseId` is null and `mark` is -1. An object that is its own base leaves `mark`
    // as the caller passed it.
    long GetBaseReinforcement(KvDbObjectId& baseId, long& mark, KvDbObjectId id, int index) override;
    long FindShapeAssociation(KvDbObjectId& associationId, KvDbObjectId shapeId, long number) override;
    long CreateBentBarAxis(HwIData* bar, const std::vector<KvGePoint3d>& points,
                           const std::vector<double>& values, double bendDiameter,
                           double endDiameter) override;
    // GetBarDescription uses this answer to choose between copying the real bar and reading the
    // shape binding.
    bool IsBoundToShape(HwIData* data) override;
    bool IsEntityBoundToShape(KvDbObjectId id) override;
    bool ClearShapeGeometryParams(HwIData* data) override;
    bool ClearEntityShapeGeometryParams(KvDbObjectId id) override;
    bool IsVerticalBar(KvDbObjectId id) override;
    bool ResetVerticalBarLevel(KvDbObjectId id, KvGeMatrix3d& lift, bool log) override;
    bool TransformEntityObject(KvDbObjectId id, const KvGeMatrix3d& transform, bool log) override;
    // GetBaseReinforcement follows the link of an object for which this holds, keeping the index.
    bool IsSpatialBar(HwIData* data) override;
    bool IsEntitySpatialBar(KvDbObjectId id) override;
    // Only the name of the entry is looked up; `subName` has no influence on the answer.
    bool IsCatalogItem(HwIData* data, int entry, int subName) override;
    bool IsCatalogItemById(KvDbObjectId id, int entry, int subName) override;
    bool Has3dData(HwIData* data) override;
    bool EntityHas3dData(KvDbObjectId entityId) override;
    ZelrCatalogKey GetCatalogEntry(HwIData* data, int entry, int subName) override;
    ZelrCatalogKey GetCatalogEntryById(KvDbObjectId id, int entry, int subName) override;
    // `subName` picks among the sub-names of entry 0, and the key is of the part kind.
    ZelrCatalogKey GetCatalogEntryAt(HwIData* data, int subName) override;
    ZelrCatalogKey GetCatalogEntryAtById(KvDbObjectId id, int subName) override;
    // Looks the object up under sub-name 0 of the entry; null without a catalogue.
    ZelrCatalogObject* GetCatalogObject(HwIData* data, int entry, int unused) override;
    ZelrCatalogObject* GetCatalogObjectById(KvDbObjectId id, int entry, int unused) override;
    KvDbObjectId GetAttachedObjectId(HwIData* data) override;
    KvDbObjectId GetAttachedObjectIdById(KvDbObjectId id) override;
    KvDbObjectId GetContourFromReinforcement(KvDbObjectId reinforcementId, KvDbObjectId elementId) override;
    KvDbObjectId GetObjectLinkId(HwIData* data, int link) override;
    KvDbObjectId GetObjectLinkIdById(KvDbObjectId entityId, int link) override;
    std::vector<KvDbObjectId> GetEarsByMark(KvDbObjectId id, long mark) override;
    long GetCompoundTabletValue(HwIData* data, int link, int index) override;
    // `count` is 0 when the text holds no count. Both outputs keep their values when the result is
    // false.
    bool ParseCountedValue(ZELTString text, int& count, double& value) override;
    KvDbObjectId GetObjectIdOfEntity(KvDbObjectId entityId) override;
    int GetShapeIndex(KvDbObject* object) override;
    int GetShapeIndexOfData(HwIData* data) override;
    int GetShapeIndexById(KvDbObjectId objectId) override;
    long GetObjectMark(KvDbObject* object, int index) override;
    long SetUpdateFlag(HwIData* data) override;
    bool FillBarFromDescription(HwIData* source, HwIData* target) override;
    bool FillShapeFromDescription(HwIData* source, HwIData* target, bool registerShape) override;
    // Gives the null id on failure, `id` when that object was updated, and otherwise the id of a
    // new object.
    KvDbObjectId CreateOrUpdateBar(HwIData* source, KvDbObjectId id) override;
    KvDbObjectId CreateOrUpdateShape(HwIData* source, KvDbObjectId id, bool registerShape) override;

    /// Describes a shape, or its sub-shape that `key` names, as a bar that is bound to none.
    /// The description borrows the shape's real bar.
    virtual long DescribeShapeBar(ZelrBarDescription& description, HwIData* shape, const HwBarKey& key);

private:
    static long StatusOf(bool succeeded) { return succeeded ? kSuccess : kFailure; }

    // The private counterpart for a shape, which also takes the key that can name a sub-shape.
    bool CreateShapeBarData(HwIData* bar, HwIData* shape, const HwBarKey& key);
};
