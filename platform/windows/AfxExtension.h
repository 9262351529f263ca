#pragma once

// The start-up of an extension library: it initialises its module record, links it into the
// application's chain with a `CDynLinkLibrary`, and terminates the record when it is unloaded.

#include "zelwindows_export.h"

/// What an extension library keeps about itself.
struct AFX_EXTENSION_MODULE
{
    bool bInitialized = false;
};

/// A link in the application's chain of extension libraries. Made with `new`; the chain owns it.
class ZELWINDOWS_EXPORT CDynLinkLibrary
{
public:
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& module);
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    bool IsLinkOf(const AFX_EXTENSION_MODULE& module) const { return m_module == &module; }

    /// The number of links in the chain.
    static int Count();

private:
    const AFX_EXTENSION_MODULE* m_module;
};

/// False when the record is already initialised.
ZELWINDOWS_EXPORT bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module);

/// Deletes the record's links and leaves it uninitialised.
ZELWINDOWS_EXPORT void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module);
