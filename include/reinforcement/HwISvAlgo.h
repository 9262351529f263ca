#pragma once

#include "HwIData.h"
#include "ZelServices.h"
#include "ZelrBarDescription.h"
#include "ZelrCatalogKey.h"

#include <vector>

class KvDbObject;
struct HwBarKey;
struct ZelrCatalogObject;

/// The reinforcement algorithm service, which "ZELRNmxAlgo.nmx" offers. It keeps no state and leaves
/// nothing open.
///
/// A status is `kSuccess` or `kFailure`. Null data, an id that does not open and a missing outside
/// service give an operation's not-found answer: false, the null id, an empty list or `kFailure`.
/// Unless an operation says otherwise, an id may name an entity or the object behind it.
class ZEL_INTERFACE HwISvAlgo
{
public:
    static constexpr const wchar_t* kName = L"ZELR_SRV_DBALGO";
    /// In the object maps of `ZELTCONTEXT_REINF`.
    static constexpr long kNumber = 14;

    static constexpr long kSuccess = 0;
    static constexpr long kFailure = -1;
    static constexpr long kBarsDoNotJoin = -4;

    /// The service; null while its module is not loaded.
    static HwISvAlgo* Find() { return FindServiceByNumber<HwISvAlgo>(ZELTCONTEXT_REINF, kNumber); }

    /// Stores, in the bar's frame, the direction that its real bar makes of `direction`; nothing when
    /// that is the zero vector. Always succeeds.
    virtual long UpdateBarDirection(HwIData* bar, const KvGeVector3d& direction) = 0;

    /// Fills `bar` with the key's bar of a surface or a line distribution, in its place. A point
    /// distribution and any other kind succeed and leave the bar as it is.
    virtual long ExplodeBar(HwIData* bar, HwIData* distribution, const HwBarKey& key) = 0;

    /// Writes a description into a bar. `withRealBar` also stores the bar's direction and, for a bar bound
    /// to a shape, hands its geometry back through `RealBar`, which must then be set.
    /// A failure writes nothing.
    virtual long SetBarDescription(HwIData* bar, const ZelrBarDescription& description, bool withRealBar) = 0;

    /// Makes `bar` the chain of `bars`, each of which starts on the one before it, with their lengths
    /// and overlaps. A bar drawn backwards is reversed, and stays so even when the join then fails.
    /// A failure is `kBarsDoNotJoin` and leaves `bar` as it was.
    virtual long JoinBars(HwIData* bar, const std::vector<HwIData*>& bars) = 0;

    /// Fills `bar` with the key's bar along `direction` of a net or a net-line distribution. Any other
    /// kind succeeds and leaves the bar as it is.
    virtual long ExplodeNetBar(HwIData* bar, HwIData* distribution, const HwBarKey& key,
                               const KvGeVector3d& direction) = 0;

    /// Fills a pull from a surface distribution or a shape, in the job's drawing scale, and marks all
    /// its segments.
    virtual long CreateBarData(HwIData* bar, HwIData* source, const HwBarKey& key) = 0;

    /// Copies the parameters of the key's zone and the zone table of a line distribution; nothing for any
    /// other kind. Always succeeds.
    virtual long CopyDistributionParams(HwIData* bar, HwIData* distribution, const HwBarKey& key) = 0;

    /// Copies the size and the link of the key's sector of a net or a net-line distribution. Any other
    /// kind succeeds and leaves the bar as it is.
    virtual long CopyNetSectorData(HwIData* bar, HwIData* distribution, const HwBarKey& key) = 0;

    /// Reads a bar; what it lacks keeps its value in the description. The geometry of a bar that is not
    /// bound to a shape is assigned to `*RealBar`: without one the rest is read and the answer is `kFailure`.
    virtual long GetBarDescription(ZelrBarDescription& description, HwIData* bar) = 0;

    /// The object's reference point, or (0, 0). For a net-line distribution it is the perpendicular of
    /// the base line.
    virtual KvGeVector2d GetReferencePoint(HwIData* data) = 0;
    /// Needs the id of a reinforcement entity.
    virtual KvGeVector2d GetReferencePointById(KvDbObjectId entityId) = 0;

    /// The shape that a distribution uses in a zone. An output that cannot be found is left as it is.
    virtual long GetDistributionShape(KvDbObjectId& shapeId, long& shapeNumber, KvDbObjectId id,
                                      int zone) = 0;

    /// Follows tablets, pulls and spatial bars to the shape or slab reinforcement behind them, or to
    /// entry `index` of a distribution. `mark` is the last one met on the way, and is left as it is when
    /// there is none. A failure gives the null id and the mark -1.
    virtual long GetBaseReinforcement(KvDbObjectId& baseId, long& mark, KvDbObjectId id, int index) = 0;

    /// Finds the tablet-number association that names a shape with a shape number.
    virtual long FindShapeAssociation(KvDbObjectId& associationId, KvDbObjectId shapeId, long number) = 0;

    /// Replaces the bar's polygon by the axis of the bar bent round `points`, in their XY plane, with
    /// one of `values` for each point and the given diameters at the bends and at the ends.
    /// The sides on which the axis passes follow fixed rules, so a mirrored bar need not give the mirrored
    /// axis. Fewer than two points empty the polygon. Too few values, or bends too close for the axis to
    /// pass, fail and leave it.
    virtual long CreateBentBarAxis(HwIData* bar, const std::vector<KvGePoint3d>& points,
                                   const std::vector<double>& values, double bendDiameter,
                                   double endDiameter) = 0;

    virtual bool IsBoundToShape(HwIData* data) = 0;
    virtual bool IsEntityBoundToShape(KvDbObjectId id) = 0;

    /// Resets the two states that tie a bar's geometry to its shape; false when it lacks either.
    virtual bool ClearShapeGeometryParams(HwIData* data) = 0;
    virtual bool ClearEntityShapeGeometryParams(KvDbObjectId id) = 0;

    /// Whether a catalogue item stands parallel to the Z axis. Whatever is no catalogue item, or does
    /// not open, counts as vertical.
    virtual bool IsVerticalBar(KvDbObjectId id) = 0;

    /// Moves a vertical bar to level zero; `lift` receives the translation that was removed.
    /// With `log`, the move of a catalogue item is entered in its modify log.
    virtual bool ResetVerticalBarLevel(KvDbObjectId id, KvGeMatrix3d& lift, bool log) = 0;

    /// Transforms an object. With `log`, the move of a catalogue item is entered in its modify log.
    virtual bool TransformEntityObject(KvDbObjectId id, const KvGeMatrix3d& transform, bool log) = 0;

    /// True for 3D bars and points, and for bars made from a net or a net-line distribution.
    virtual bool IsSpatialBar(HwIData* data) = 0;
    virtual bool IsEntitySpatialBar(KvDbObjectId id) = 0;

    /// Whether the catalogue knows the name in the object's catalogue entry `entry`. Here and in the
    /// key operations a pull or a tablet stands for its base, and gives the indexes itself.
    virtual bool IsCatalogItem(HwIData* data, int entry, int subName) = 0;
    /// Here and in the key operations, a pull or a tablet is resolved only from its object's id.
    virtual bool IsCatalogItemById(KvDbObjectId id, int entry, int subName) = 0;

    virtual bool Has3dData(HwIData* data) = 0;
    /// Asks the entity's own data, not its object's.
    virtual bool EntityHas3dData(KvDbObjectId entityId) = 0;

    /// The item key for a sub-name of a catalogue entry; a negative index stands for 0.
    virtual ZelrCatalogKey GetCatalogEntry(HwIData* data, int entry, int subName) = 0;
    virtual ZelrCatalogKey GetCatalogEntryById(KvDbObjectId id, int entry, int subName) = 0;

    /// The part key for a sub-name of the first catalogue entry.
    virtual ZelrCatalogKey GetCatalogEntryAt(HwIData* data, int subName) = 0;
    virtual ZelrCatalogKey GetCatalogEntryAtById(KvDbObjectId id, int subName) = 0;

    /// The catalogue's object for the first sub-name of an entry, or null. The catalogue owns it.
    virtual ZelrCatalogObject* GetCatalogObject(HwIData* data, int entry, int unused) = 0;
    virtual ZelrCatalogObject* GetCatalogObjectById(KvDbObjectId id, int entry, int unused) = 0;

    virtual KvDbObjectId GetAttachedObjectId(HwIData* data) = 0;
    /// A reinforcement entity answers from its own data, not its object's.
    virtual KvDbObjectId GetAttachedObjectIdById(KvDbObjectId id) = 0;

    /// The contour of an element that belongs to a reinforcement, whose id goes to the element as it is.
    virtual KvDbObjectId GetContourFromReinforcement(KvDbObjectId reinforcementId,
                                                     KvDbObjectId elementId) = 0;

    virtual KvDbObjectId GetObjectLinkId(HwIData* data, int link) = 0;
    /// Needs the id of an entity.
    virtual KvDbObjectId GetObjectLinkIdById(KvDbObjectId entityId, int link) = 0;

    /// The distribution entities with that mark which hang on the object's ears, in the ears' order.
    virtual std::vector<KvDbObjectId> GetEarsByMark(KvDbObjectId id, long mark) = 0;

    /// A value of the compound tablet that a surface distribution links to, or 0.
    virtual long GetCompoundTabletValue(HwIData* data, int link, int index) = 0;

    /// Reads "count*value", or a value alone, whose count is 0. The count is a positive number in its plain
    /// decimal form and the value a unit text. A failure writes neither output.
    virtual bool ParseCountedValue(ZELTString text, int& count, double& value) = 0;

    /// The object behind an entity; the null id for what is no entity.
    virtual KvDbObjectId GetObjectIdOfEntity(KvDbObjectId entityId) = 0;

    /// The number of the shape that a pull or a tablet shows; -1 for anything else.
    virtual int GetShapeIndex(KvDbObject* object) = 0;
    virtual int GetShapeIndexOfData(HwIData* data) = 0;
    /// Needs the id of an object.
    virtual int GetShapeIndexById(KvDbObjectId objectId) = 0;

    /// The mark of the first listing object that names the object, else its own mark `index`, else 0.
    virtual long GetObjectMark(KvDbObject* object, int index) = 0;

    /// Asks a surface distribution to update itself; registers anything else with the shape service.
    /// Always succeeds.
    virtual long SetUpdateFlag(HwIData* data) = 0;

    /// Gives a bar without a polygon the steel, the hooks and the length of `source`.
    virtual bool FillBarFromDescription(HwIData* source, HwIData* target) = 0;

    /// Makes `target` a straight shape along the X axis with the description and the length of `source`.
    /// With `registerShape` it is also registered with the shape service, and must come out with exactly
    /// one dimension; what was written before that fails stays.
    virtual bool FillShapeFromDescription(HwIData* source, HwIData* target, bool registerShape) = 0;

    /// Fills the object `id`, or a new one when that does not open for write, by the two operations above.
    /// Answers the object's id; on failure the null id, and no object is added.
    /// `id` must be the object's own: that of its entity gives a new object.
    virtual KvDbObjectId CreateOrUpdateBar(HwIData* source, KvDbObjectId id) = 0;
    virtual KvDbObjectId CreateOrUpdateShape(HwIData* source, KvDbObjectId id, bool registerShape) = 0;

protected:
    ~HwISvAlgo() = default;
};
