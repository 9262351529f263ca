#include "KvRxRegistry.h"

namespace {

struct SystemRegistry
{
    SystemRegistry()
    {
        entries.atPut(kKvrxServiceDictionary, &services);
        entries.atPut(kKvrxDynamicLinker, &linker);
    }

    KvRxDictionary entries;
    KvRxDictionary services;
    KvRxDynamicLinker linker;
};

} // namespace

KvRxDictionary* kvrxSysRegistry()
{
    // Never destroyed: modules that are still loaded at exit may yet use it.
    static auto* registry = new SystemRegistry;
    return &registry->entries;
}

KvRxDictionary* kvrxServiceDictionary()
{
    return KvRxDictionary::cast(kvrxSysRegistry()->at(kKvrxServiceDictionary));
}

KvRxDynamicLinker* kvrxDynamicLinker()
{
    return KvRxDynamicLinker::cast(kvrxSysRegistry()->at(kKvrxDynamicLinker));
}

bool kvrxServiceIsRegistered(const wchar_t* name)
{
    const KvRxDictionary* services = kvrxServiceDictionary();
    return name && services && services->at(name);
}
