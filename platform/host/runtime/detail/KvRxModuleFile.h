#pragma once

#include "KvRxEntryPoint.h"

#include <memory>
#include <string>

/// A module's file, open for as long as this object lives.
class KvRxModuleFile
{
public:
    /// Throws `std::runtime_error` when the file is missing, cannot be opened or is no module.
    explicit KvRxModuleFile(const wchar_t* fileName);

    const std::string& path() const { return m_path; }
    KvRx::AppRetCode send(KvRx::AppMsgCode message) const { return m_entryPoint(message, m_handle.get()); }

private:
    std::string m_path;
    std::unique_ptr<void, int (*)(void*)> m_handle;
    decltype(&kvrxEntryPoint) m_entryPoint = nullptr;
};
