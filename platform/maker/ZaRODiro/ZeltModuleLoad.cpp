/*
 * Loads modules through the host's dynamic linker and keeps their names in loading order, which
 * `UnloadAll` works through from the back.
 */
#include "ZeltModuleLoad.h"

#include "KvRxRegistry.h"
#include "WinMessageBox.h"

#include <algorithm>

bool ZeltModuleLoad::Load(const ZELTString& fileName, bool showError)
{
    if (Find(fileName) != m_loaded.end())
        return true;

    KvRxDynamicLinker* linker = kvrxDynamicLinker();
    if (linker && linker->loadModule(fileName.GetString())) {
        m_loaded.push_back(fileName);
        return true;
    }
    if (showError)
        MessageBox(fileName.GetString(), L"Cannot load a module");
    return false;
}

bool ZeltModuleLoad::Unload(const ZELTString& fileName)
{
    const auto entry = Find(fileName);
    if (entry == m_loaded.end())
        return false;

    // `UnloadAll` passes a reference to the entry itself, so the name is moved out before `erase`
    // destroys it, and `fileName` is not used afterwards.
    const ZELTString loadedName = std::move(*entry);
    // Forgotten whatever the linker answers; otherwise a refused unload would keep `UnloadAll`
    // looping.
    m_loaded.erase(entry);
    KvRxDynamicLinker* linker = kvrxDynamicLinker();
    return linker && linker->unloadModule(loadedName.GetString());
}

void ZeltModuleLoad::UnloadAll()
{
    while (!m_loaded.empty())
        Unload(m_loaded.back());
}

std::vector<ZELTString>::iterator ZeltModuleLoad::Find(const ZELTString& fileName)
{
    return std::find_if(m_loaded.begin(), m_loaded.end(),
                        [&](const ZELTString& loaded) { return loaded.CompareNoCase(fileName) == 0; });
}
