#include "ZelrCatalogService.h"

#include <algorithm>

int ZelrCatalog::FindName(const ZELTString& name, ZELTString& subName) const
{
    const auto item = std::ranges::find(m_items, name, &ZelrCatalogObject::name);
    if (item == m_items.end())
        return ZelrCatalogKey::kNoIndex;

    subName = item->subName;
    return static_cast<int>(item - m_items.begin());
}

int ZelrCatalog::GetItemIndex(const ZELTString& subName) const
{
    const auto item = std::ranges::find(m_items, subName, &ZelrCatalogObject::subName);
    return item == m_items.end() ? ZelrCatalogKey::kNoIndex : static_cast<int>(item - m_items.begin());
}

int ZelrCatalog::GetPartIndex(const ZELTString& subName) const
{
    const auto item = std::ranges::find(m_items, subName, &ZelrCatalogObject::subName);
    if (item == m_items.end() || !item->isPart)
        return ZelrCatalogKey::kNoIndex;
    return static_cast<int>(std::ranges::count_if(m_items.begin(), item, &ZelrCatalogObject::isPart));
}

ZelrCatalogObject* ZelrCatalog::FindObject(const ZelrCatalogKey& key, const KvGeMatrix3d& /*placement*/)
{
    if (key.Kind != ZelrCatalogKey::kItem || key.Index < 0 || key.Index >= std::ssize(m_items))
        return nullptr;

    ZelrCatalogObject& item = m_items[key.Index];
    return item.name == key.Name ? &item : nullptr;
}
