#include "AfxExtension.h"

namespace {

/// Keeps the library in the application's chain of extension libraries from its load to its unload.
class ExtensionRegistration
{
public:
    ExtensionRegistration()
    {
        if (AfxInitExtensionModule(m_module))
            new CDynLinkLibrary(m_module); // The chain owns the link.
    }

    ExtensionRegistration(const ExtensionRegistration&) = delete;
    ExtensionRegistration& operator=(const ExtensionRegistration&) = delete;

    ~ExtensionRegistration() { AfxTermExtensionModule(m_module); }

private:
    AFX_EXTENSION_MODULE m_module;
};

ExtensionRegistration registration;

} // namespace
