#pragma once

#include "KvDbObjectId.h"
#include "ZELRReinf_export.h"
#include "ZelServices.h"

#include <map>

/// Keeps the 3D data of objects, as texts.
class ZELRREINF_EXPORT Zelt3dDataService : public KvRxService
{
public:
    static constexpr const wchar_t* kName = L"ZELT_3D_DATA";
    static Zelt3dDataService* Find() { return FindService<Zelt3dDataService>(kName); }

    void Set3dText(KvDbObjectId id, const ZELTString& text) { m_texts[id] = text; }

    /// Leaves `text` as it is for an id without one.
    void Get3dText(ZELTString& text, KvDbObjectId id, int /*mode*/) const
    {
        if (const auto entry = m_texts.find(id); entry != m_texts.end())
            text = entry->second;
    }

private:
    std::map<KvDbObjectId, ZELTString> m_texts;
};
