/*
 * Answers catalogue questions about reinforcement data and tells whether data carries a 3D text. A
 * catalogue question goes through AskBase, which redirects it to the base of the data or object if
 * there is one, and then runs one of the small query functions on a CatalogReference. The queries
 * look the catalogue up anew each time and answer without an entry when it is missing.
 */
#include "ZelrCatalogService.h"
#include "Zelt3dDataService.h"
#include "detail/BaseResolution.h"
#include "detail/OpenObject.h"
#include "detail/ZelrSvAlgoService.h"

#include <algorithm>

using namespace Zelr;

namespace {

/// The data whose catalogue entries are meant, and where in them.
struct CatalogReference
{
    ZelrHwIData data;
    int entry;
    int subName;
};

ZelrCatalog* FindCatalog()
{
    ZelrCatalogService* service = ZelrCatalogService::Find();
    return service ? service->GetCatalog() : nullptr;
}

bool IsKnownCatalogName(const CatalogReference& reference)
{
    const ZELTString name = reference.data.Get(Catalog::kName[reference.entry]);
    const ZelrCatalog* catalog = FindCatalog();
    // FindName needs somewhere to put a sub-name; only its index counts here.
    ZELTString firstSubName;
    return !name.IsEmpty() && catalog && catalog->FindName(name, firstSubName) >= 0;
}

ZelrCatalogKey NoEntry(int kind)
{
    return {ZELTString(), ZelrCatalogKey::kNoIndex, kind};
}

ZelrCatalogKey MakeKey(ZelrHwIData data, int entry, int subNameIndex, int kind)
{
    const ZELTString name = data.Get(Catalog::kName[entry]);
    const ZELTString subName = data.Get(Catalog::kSubNames[entry].Element(subNameIndex));
    const ZelrCatalog* catalog = FindCatalog();
    // Both names must be present, since the key carries the name and takes its index from the
    // sub-name.
    if (name.IsEmpty() || subName.IsEmpty() || !catalog)
        return NoEntry(kind);

    const bool isItem = kind == ZelrCatalogKey::kItem;
    return {name, isItem ? catalog->GetItemIndex(subName) : catalog->GetPartIndex(subName), kind};
}

ZelrCatalogKey MakeCatalogKey(const CatalogReference& reference)
{
    // Negative indices stand for the first entry, so -1 and -1 read entry 0 with sub-name 0.
    return MakeKey(reference.data, std::max(reference.entry, 0), std::max(reference.subName, 0),
                   ZelrCatalogKey::kItem);
}

/// The first index, which is a base's shape number, picks the sub-name here.
ZelrCatalogKey MakeCatalogKeyAt(const CatalogReference& reference)
{
    const ZelrCatalogKey key = MakeKey(reference.data, 0, reference.entry, ZelrCatalogKey::kPart);
    // An unknown part loses its name as well, whereas MakeCatalogKey keeps the name whatever index
    // the lookup gives.
    return key.Index >= 0 ? key : NoEntry(ZelrCatalogKey::kPart);
}

template <class Query>
auto AskObject(Query query, const ZelrBase& object)
{
    // The opened object is a temporary that lives until the query has returned, so a query must
    // not hand out anything that points into it.
    return query({OpenBehind(object.id).get(), object.shapeNumber, object.subIndex});
}

/// What `query` answers for the base of `data`, or for `data` itself when it has none.
template <class Query>
auto AskBase(Query query, HwIData* data, int entry, int subName)
{
    // A base replaces the caller's indices too: entry 3 asked of data whose base has shape number
    // 1 and sub-index 2 becomes entry 1 with sub-name 2.
    const std::optional<ZelrBase> base = ResolveBase(data);
    return base && base->id.isValid() ? AskObject(query, *base) : query({data, entry, subName});
}

/// What `query` answers for the base of an object, or for the object when its kind has no base.
template <class Query>
auto AskBase(Query query, KvDbObjectId id, int entry, int subName)
{
    return AskObject(query, ResolveBaseOfId(id).value_or(ZelrBase{id, entry, subName}));
}

} // namespace

bool ZelrSvAlgoService::IsCatalogItem(HwIData* data, int entry, int subName)
{
    return AskBase(IsKnownCatalogName, data, entry, subName);
}

bool ZelrSvAlgoService::IsCatalogItemById(KvDbObjectId id, int entry, int subName)
{
    return AskBase(IsKnownCatalogName, id, entry, subName);
}

ZelrCatalogKey ZelrSvAlgoService::GetCatalogEntry(HwIData* data, int entry, int subName)
{
    return AskBase(MakeCatalogKey, data, entry, subName);
}

ZelrCatalogKey ZelrSvAlgoService::GetCatalogEntryById(KvDbObjectId id, int entry, int subName)
{
    return AskBase(MakeCatalogKey, id, entry, subName);
}

ZelrCatalogKey ZelrSvAlgoService::GetCatalogEntryAt(HwIData* data, int subName)
{
    // `subName` travels in the entry slot because MakeCatalogKeyAt reads the sub-name index from
    // there, where a base puts its shape number.
    return AskBase(MakeCatalogKeyAt, data, subName, 0);
}

ZelrCatalogKey ZelrSvAlgoService::GetCatalogEntryAtById(KvDbObjectId id, int subName)
{
    return AskBase(MakeCatalogKeyAt, id, subName, 0);
}

ZelrCatalogObject* ZelrSvAlgoService::GetCatalogObject(HwIData* data, int entry, int /*unused*/)
{
    ZelrCatalog* catalog = FindCatalog();
    return catalog ? catalog->FindObject(GetCatalogEntry(data, entry, 0), KvGeMatrix3d()) : nullptr;
}

ZelrCatalogObject* ZelrSvAlgoService::GetCatalogObjectById(KvDbObjectId id, int entry, int unused)
{
    // The data needs to be open only while the key is built; the result comes from the catalogue.
    return GetCatalogObject(OpenBehind(id).get(), entry, unused);
}

bool ZelrSvAlgoService::Has3dData(HwIData* data)
{
    const Zelt3dDataService* service = Zelt3dDataService::Find();
    if (!data || !service)
        return false;

    ZELTString text;
    service->Get3dText(text, ZelrHwIData(data).Get(k3dData), 0);
    return !text.IsEmpty();
}

bool ZelrSvAlgoService::EntityHas3dData(KvDbObjectId entityId)
{
    // Opens the entity itself, without the redirection to a base that the catalogue queries use.
    // Has3dData answers false for a null pointer.
    return Has3dData(OpenObject<ZelrEntity>(entityId).get());
}
