#include "KvRxDynamicLinker.h"

#include "CString.h"
#include "KvRxRegistry.h"
#include "detail/KvRxModuleFile.h"

#include <algorithm>
#include <stdexcept>

namespace {

auto FindModule(auto& modules, const CString& fileName)
{
    return std::find_if(modules.begin(), modules.end(),
                        [&](const auto& module) { return fileName.CompareNoCase(module.fileName) == 0; });
}

} // namespace

KVRX_DEFINE_MEMBERS(KvRxDynamicLinker, KvRxObject)

KvRxDynamicLinker::KvRxDynamicLinker() = default;
KvRxDynamicLinker::~KvRxDynamicLinker() = default;

bool KvRxDynamicLinker::registerService(const wchar_t* name, KvRxService* service)
{
    KvRxDictionary* services = kvrxServiceDictionary();
    if (!name || !service || !services || services->at(name))
        return false;
    services->atPut(name, service);
    return true;
}

bool KvRxDynamicLinker::loadModule(const wchar_t* fileName)
{
    if (const auto loaded = FindModule(m_modules, fileName); loaded != m_modules.end()) {
        ++loaded->uses;
        return true;
    }
    try {
        startModule(fileName ? fileName : L"");
        return true;
    } catch (const std::runtime_error& error) {
        m_lastError = error.what();
        return false;
    }
}

void KvRxDynamicLinker::startModule(const wchar_t* fileName)
{
    auto file = std::make_unique<KvRxModuleFile>(fileName);
    if (file->send(KvRx::kInitAppMsg) != KvRx::kRetOK)
        throw std::runtime_error(file->path() + " refused to start");
    m_modules.push_back({fileName, std::move(file)});
}

bool KvRxDynamicLinker::unloadModule(const wchar_t* fileName)
{
    const auto loaded = FindModule(m_modules, fileName);
    if (loaded == m_modules.end())
        return false;
    if (--loaded->uses > 0)
        return true;

    // Off the list first: the module may unload others while it handles the message.
    const std::unique_ptr<KvRxModuleFile> file = std::move(loaded->file);
    m_modules.erase(loaded);
    file->send(KvRx::kUnloadAppMsg);
    return true;
}

bool KvRxDynamicLinker::isModuleLoaded(const wchar_t* fileName) const
{
    return FindModule(m_modules, fileName) != m_modules.end();
}
