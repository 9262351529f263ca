/*
 * Finds the base reinforcement that an object finally refers to, and the mark that goes with it.
 * FindBase walks from entry to entry: FollowLink gives the next one for objects that stand for
 * others, and BaseIn ends the walk at a shape or a distribution. The mark is passed along by
 * reference, so a later step can replace what an earlier one read. The shape index queries do not
 * walk here but take the number from ResolveBase.
 */
#include "ZelrObjectClasses.h"
#include "detail/BaseResolution.h"
#include "detail/OpenObject.h"
#include "detail/ZelrSvAlgoService.h"

#include <set>

using namespace Zelr;

namespace {

constexpr long kNoMark = -1;

/// An object with the index of one of its entries.
struct Entry
{
    KvDbObjectId id;
    int index;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
    friend auto operator<=>(const Entry&, const Entry&) = default;
};

template <class... Classes>
bool IsAnyOf(const ZelrObject& object)
{
    return (object.isKindOf(Classes::desc()) || ...);
}

// The tablet's sub-index becomes the index of the next entry, and the mark is read at that same
// index. The mark comes from the tablet's object client, not from the reinforcement that the walk
// goes on to.
Entry FollowTablet(ZelrReTablet& tablet, long& mark)
{
    const Entry next{ObjectIdOfEntity(tablet.GetReinforcementId()), tablet.GetSubIndex()};
    HwScopedObject described(tablet.GetObjectClient().GetAccessor());
    const ZelrHwIData object = ZelrObject::cast(described.Open(KvDb::kForRead));
    object.Read(Numbers::kMark[next.index], mark);
    return next;
}

/// Where an object that stands for another one leads, with the mark it gives; nothing for other objects.
std::optional<Entry> FollowLink(HwISvAlgo& service, ZelrObject& object, int index, long& mark)
{
    if (ZelrReTablet* tablet = ZelrReTablet::cast(&object))
        return FollowTablet(*tablet, mark);

    const ZelrHwIData data = &object;
    if (IsAnyOf<ZelrReBarPull, ZelrReBarSpringPull, ZelrReSurfacePull, ZelrReNetSidePull>(object)) {
        // The fallback replaces a mark found earlier on the walk, so an object of these classes
        // without a mark of its own gives -1.
        mark = data.Get(IsAnyOf<ZelrReSurfacePull>(object) ? kSurfaceMark : Numbers::kMark, kNoMark);
        return Entry{data.Get(Base::kLink), 0};
    }
    if (service.IsSpatialBar(&object)) {
        data.Read(Numbers::kMark, mark);
        return Entry{data.Get(Base::kLink), index};
    }
    return std::nullopt;
}

/// The base that an object at the end of the links gives.
std::optional<KvDbObjectId> BaseIn(ZelrObject& object, int index, long& mark)
{
    // Such an object is the base itself, and `mark` stays as the walk left it.
    if (IsAnyOf<ZelrReShape, ZelrRePointShape, ZelrSlabReinforcement>(object))
        return object.objectId();

    const ZelrHwIData data = &object;
    KvDbObjectId baseId;
    // With index 2 a distribution answers with its link 2 and mark 2; without a link at that index
    // the search fails.
    if (!IsAnyOf<ZelrReDistribution>(object) || !data.Read(Base::kLink[index], baseId))
        return std::nullopt;
    data.Read(Numbers::kMark[index], mark);
    return baseId;
}

std::optional<KvDbObjectId> FindBase(HwISvAlgo& service, Entry entry, long& mark)
{
    std::set<Entry> visited;
    // An entry that turns up a second time means the links run in a circle, and the search ends
    // without a base. The same object with another index counts as a new entry.
    while (visited.insert(entry).second) {
        const OpenObject<ZelrObject> object = OpenBehind(entry.id);
        if (!object)
            break;

        const std::optional<Entry> next = FollowLink(service, *object, entry.index, mark);
        if (!next)
            return BaseIn(*object, entry.index, mark);
        entry = *next;
    }
    return std::nullopt;
}

int ShapeNumberOf(const std::optional<ZelrBase>& base)
{
    return base ? base->shapeNumber : ZelrBase::kNone;
}

} // namespace

long ZelrSvAlgoService::GetBaseReinforcement(KvDbObjectId& baseId, long& mark, KvDbObjectId id, int index)
{
    const std::optional<KvDbObjectId> base = FindBase(*this, {id, index}, mark);
    baseId = base.value_or(KvDbObjectId());
    // The walk may have written a mark before it failed.
    if (!base)
        mark = kNoMark;
    return StatusOf(base.has_value());
}

int ZelrSvAlgoService::GetShapeIndex(KvDbObject* object)
{
    return ShapeNumberOf(ResolveBase(ZelrObject::cast(object)));
}

int ZelrSvAlgoService::GetShapeIndexOfData(HwIData* data)
{
    return ShapeNumberOf(ResolveBase(data));
}

int ZelrSvAlgoService::GetShapeIndexById(KvDbObjectId objectId)
{
    return ShapeNumberOf(ResolveBaseOfId(objectId));
}
