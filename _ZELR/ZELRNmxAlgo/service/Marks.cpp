/*
 * Finds the mark of an object and flags data for update. GetObjectMark walks the listings of the
 * list service and takes the mark of the first one that names the object, falling back to the mark
 * in the object's own data. SetUpdateFlag either sets a request field or registers with the shape
 * service, depending on the data's name.
 */
#include "ZelrListService.h"
#include "ZelrShapeService.h"
#include "detail/OpenObject.h"
#include "detail/ZelrSvAlgoService.h"

#include <algorithm>
#include <array>

using namespace Zelr;

namespace {

bool Lists(ZelrHwIData listing, KvDbObjectId objectId)
{
    return std::ranges::any_of(listing.GetList(kListedObjects), [&](KvDbObjectId listed) {
        // Listed ids are resolved to the object behind them before comparing, so the caller must
        // pass an object's id, not an entity's. Null entries are skipped.
        return !listed.isNull() && ObjectIdBehind(listed) == objectId;
    });
}

std::optional<long> MarkFromListing(const ZelrListService& lists, KvDbObjectId listingId,
                                    KvDbObjectId objectId)
{
    const std::unique_ptr<ZelrDataAccessor> accessor = lists.CreateAccessor(0);
    accessor->SetObjectId(listingId);
    accessor->Open(KvDb::kForRead, 0);

    std::optional<long> mark;
    // The mark is copied out while the accessor is open, and the listing goes out of scope before
    // Close.
    if (const ZelrHwIData listing = accessor->GetData(); Lists(listing, objectId))
        mark = listing.Get(kListMark);
    accessor->Close(1);
    return mark;
}

std::optional<long> MarkFromListings(const ZelrListService& lists, KvDbObjectId objectId)
{
    const std::unique_ptr<ZelrITypeIterator<KvDbObjectId>> listings = lists.CreateIterator();
    for (listings->First(); listings->More(); listings->Next()) {
        // A listing that names the object ends the search even if its mark is 0, since the
        // optional then still holds a value.
        if (const std::optional<long> mark = MarkFromListing(lists, listings->Current(), objectId))
            return mark;
    }
    return std::nullopt;
}

bool UpdatesOnRequest(const HwIData& data)
{
    constexpr std::array kSurfaceNames{L"ZELR_OBJ_RE_SURFACE", L"ZELR_OBJ_RE_SURFACEFAN",
                                       L"ZELR_OBJ_RE_RADIALSURFACE_RADIAL",
                                       L"ZELR_OBJ_RE_RADIALSURFACE_CIRCLE"};
    const ZELTString name = data.GetName();
    return std::ranges::any_of(kSurfaceNames,
                               [&](const wchar_t* surfaceName) { return name.Compare(surfaceName) == 0; });
}

} // namespace

long ZelrSvAlgoService::GetObjectMark(KvDbObject* object, int index)
{
    HwISvDb* database = HwISvDb::Find();
    const ZelrListService* lists = ZelrListService::Find();
    if (!object || !database || !lists)
        return 0;

    const ZelrHwIData data = database->GetData(object);
    // The index matters only for the fallback, where it selects one of the object's own marks.
    return MarkFromListings(*lists, object->objectId()).value_or(data.Get(kOwnMarks[index]));
}

long ZelrSvAlgoService::SetUpdateFlag(HwIData* data)
{
    if (!data)
        return kSuccess;

    // The surface kinds named above get a request field; other data is registered instead. Null
    // data or an absent shape service also ends in kSuccess.
    if (UpdatesOnRequest(*data))
        ZelrHwIData(data).Set(kUpdateRequest, 1);
    else if (ZelrShapeService* shapes = ZelrShapeService::Find())
        shapes->Register(data, 1);
    return kSuccess;
}
