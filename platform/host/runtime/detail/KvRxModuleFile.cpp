#include "detail/KvRxModuleFile.h"

#include "detail/KvRxLibrary.h"

#include "CString.h"
#include "WinText.h"

#include <stdexcept>

namespace {

namespace fs = std::filesystem;

fs::path FindModuleFile(const wchar_t* fileName)
{
    const fs::path folder = KvRxLibrary::LoaderFolder();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (CString(KvRxLibrary::FileName(entry.path())).CompareNoCase(fileName) == 0)
            return entry.path();
    }
    throw std::runtime_error("there is no module " + WideToUtf8(fileName) + " in " + folder.string());
}

} // namespace

KvRxModuleFile::KvRxModuleFile(const wchar_t* fileName)
    : m_path(FindModuleFile(fileName)), m_handle(KvRxLibrary::Open(m_path), KvRxLibrary::Close)
{
    void* entryPoint = KvRxLibrary::OwnFunction(m_handle.get(), m_path, "kvrxEntryPoint");
    if (!entryPoint)
        throw std::runtime_error(path() + " has no kvrxEntryPoint");
    m_entryPoint = reinterpret_cast<decltype(m_entryPoint)>(entryPoint);
}

std::string KvRxModuleFile::path() const
{
    return m_path.string();
}
