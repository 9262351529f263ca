#pragma once

#include "KvGeMatrix3d.h"
#include "ZELRReinf_export.h"
#include "ZelServices.h"
#include "ZelrCatalogKey.h"

#include <deque>
#include <optional>

/// An item of the catalogue.
struct ZelrCatalogObject
{
    ZELTString name;
    ZELTString subName;
    /// Whether it can also be had as a part.
    bool isPart = false;
};

/// Every look-up of an index answers -1 for what the catalogue does not have.
class ZELRREINF_EXPORT ZelrCatalog
{
public:
    void Add(const ZelrCatalogObject& item) { m_items.push_back(item); }

    /// The index of the first item of that name; `subName` receives its sub-name.
    int FindName(const ZELTString& name, ZELTString& subName) const;

    /// The position of a sub-name among all items.
    int GetItemIndex(const ZELTString& subName) const;
    /// The position of a sub-name among the parts.
    int GetPartIndex(const ZELTString& subName) const;

    /// The item that an item key names, or null. The placement has no effect.
    ZelrCatalogObject* FindObject(const ZelrCatalogKey& key, const KvGeMatrix3d& placement);

private:
    std::deque<ZelrCatalogObject> m_items;
};

class ZELRREINF_EXPORT ZelrCatalogService : public KvRxService
{
public:
    static constexpr long kNumber = 19;
    static ZelrCatalogService* Find()
    {
        return FindServiceByNumber<ZelrCatalogService>(ZELTCONTEXT_REINF, kNumber);
    }

    /// Null until one is created.
    ZelrCatalog* GetCatalog() { return m_catalog ? &*m_catalog : nullptr; }

    /// Replaces the catalogue by an empty one.
    ZelrCatalog& CreateCatalog() { return m_catalog.emplace(); }

private:
    std::optional<ZelrCatalog> m_catalog;
};
