/*
 * Keeps the chain in a function-local static, made on first use, so a library may link itself
 * during static initialisation.
 */
#include "AfxExtension.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

std::vector<std::unique_ptr<CDynLinkLibrary>>& Chain()
{
    static std::vector<std::unique_ptr<CDynLinkLibrary>> chain;
    return chain;
}

} // namespace

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& module) : m_module(&module)
{
    // The chain takes ownership here, so a link on the stack would be destroyed twice.
    Chain().emplace_back(this);
}

int CDynLinkLibrary::Count()
{
    return static_cast<int>(Chain().size());
}

bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module)
{
    // Sets the flag and tells its old value: true on the first call, false until the record is
    // terminated.
    return !std::exchange(module.bInitialized, true);
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module)
{
    std::erase_if(Chain(), [&](const auto& link) { return link->IsLinkOf(module); });
    module.bInitialized = false;
}
