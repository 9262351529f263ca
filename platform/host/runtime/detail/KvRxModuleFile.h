#pragma once

#include "KvRxEntryPoint.h"

#include <filesystem>
#include <memory>
#include <string>

/// A module's file, open for as long as this object lives.
class KvRxModuleFile
{
public:
    /// Throws `std::runtime_error` when the file is missing, cannot be opened or is no module.
    explicit KvRxModuleFile(const wchar_t* fileName);

    std::string path() const;
    KvRx::AppRetCode send(KvRx::AppMsgCode message) const { return m_entryPoint(message, m_handle.get()); }

private:
    std::filesystem::path m_path;
    std::unique_ptr<void, void (*)(void*)> m_handle;
    decltype(&kvrxEntryPoint) m_entryPoint = nullptr;
};
