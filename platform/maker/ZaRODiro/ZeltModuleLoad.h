#pragma once

#include "ZELTString.h"

#include <vector>

/// Loads modules on behalf of its owner and remembers them, to unload them again.
class ZARODIRO_EXPORT ZeltModuleLoad
{
public:
    /// Loads "NAME.nmx", unless this loader already has. With `showError`, a failure is also shown
    /// in a message box.
    bool Load(const ZELTString& fileName, bool showError);

    /// False when this loader did not load the module. It stays while others still use it.
    bool Unload(const ZELTString& fileName);

    /// Unloads in the reverse order of loading.
    void UnloadAll();

private:
    std::vector<ZELTString>::iterator Find(const ZELTString& fileName);

    std::vector<ZELTString> m_loaded;
};
