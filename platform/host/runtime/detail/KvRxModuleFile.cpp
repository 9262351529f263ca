#include "detail/KvRxModuleFile.h"

#include "CString.h"
#include "WinText.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

fs::path LibraryHolding(const void* address)
{
    Dl_info library{};
    return dladdr(address, &library) ? library.dli_fname : "";
}

fs::path FindModuleFile(const wchar_t* fileName)
{
    static const char anchor = 0;
    const fs::path folder = LibraryHolding(&anchor).parent_path();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (CString(std::wstring(name.begin(), name.end())).CompareNoCase(fileName) == 0)
            return entry.path();
    }
    throw std::runtime_error("there is no module " + WideToUtf8(fileName) + " in " + folder.string());
}

/// A plain look-up would also find the entry point of a module that this one links against.
void* FindOwnSymbol(void* handle, const fs::path& path, const char* name)
{
    void* symbol = dlsym(handle, name);
    return symbol && fs::equivalent(LibraryHolding(symbol), path) ? symbol : nullptr;
}

} // namespace

KvRxModuleFile::KvRxModuleFile(const wchar_t* fileName)
    : m_path(FindModuleFile(fileName)), m_handle(dlopen(m_path.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose)
{
    if (!m_handle)
        throw std::runtime_error(dlerror());

    void* entryPoint = FindOwnSymbol(m_handle.get(), m_path, "kvrxEntryPoint");
    if (!entryPoint)
        throw std::runtime_error(m_path + " has no kvrxEntryPoint");
    m_entryPoint = reinterpret_cast<decltype(m_entryPoint)>(entryPoint);
}
