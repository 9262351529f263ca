#pragma once

#include "KvRxService.h"

#include <memory>
#include <string>
#include <vector>

class KvRxModuleFile;

/// Loads and unloads modules and registers their services.
///
/// A module is named by its file, "NAME.nmx", without regard to case, and is looked for in the
/// folder that holds the host's own libraries.
class KVRX_EXPORT KvRxDynamicLinker : public KvRxObject
{
public:
    KVRX_DECLARE_MEMBERS(KvRxDynamicLinker)

    KvRxDynamicLinker();
    ~KvRxDynamicLinker() override;

    /// Enters `service` into the "ServiceDictionary", which borrows it. False when the name is
    /// taken or there is no such dictionary.
    bool registerService(const wchar_t* name, KvRxService* service);

    /// Opens a module and sends it the start-up message; for a loaded one, counts one more use.
    /// On failure nothing changes and `lastError` tells why.
    bool loadModule(const wchar_t* fileName);

    /// Gives up one use; with the last, sends the unload message and closes the file.
    /// False when the module is not loaded.
    bool unloadModule(const wchar_t* fileName);

    bool isModuleLoaded(const wchar_t* fileName) const;

    /// Why the latest failed load failed.
    const std::string& lastError() const { return m_lastError; }

private:
    struct LoadedModule
    {
        std::wstring fileName;
        std::unique_ptr<KvRxModuleFile> file;
        int uses = 1;
    };

    void startModule(const wchar_t* fileName);

    std::vector<LoadedModule> m_modules;
    std::string m_lastError;
};
