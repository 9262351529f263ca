#pragma once

// Finding and registering services. Nothing is cached, and what a look-up answers is borrowed:
// it is valid until the module that offers it is unloaded.

#include "KvRxRegistry.h"
#include "ZELTObjectMaps.h"

#include <memory>

/// The `Interface` of the service of that name; null when there is none or it has another interface.
template <class Interface>
Interface* FindService(const wchar_t* name)
{
    if (!kvrxServiceIsRegistered(name))
        return nullptr;
    return dynamic_cast<Interface*>(kvrxServiceDictionary()->at(name));
}

/// As `FindService`, for the name that `number` has in the object maps of `context`.
template <class Interface>
Interface* FindServiceByNumber(ZELTCONTEXT_TYPE context, long number)
{
    const ZELTString& name = GetObjectMaps(context)->Num2Srv(number);
    if (name.View() == ZELTObjectMaps::kUnknownName)
        return nullptr;
    return FindService<Interface>(name.GetString());
}

/// Hands `service` to the host until `UnregisterService`. When the host has no dynamic linker or
/// refuses the name, the service is deleted and the answer is false.
inline bool RegisterService(const ZELTString& name, std::unique_ptr<KvRxService> service)
{
    KvRxDynamicLinker* linker = kvrxDynamicLinker();
    if (!linker || !linker->registerService(name.GetString(), service.get()))
        return false;
    [[maybe_unused]] const KvRxService* heldByHost = service.release();
    return true;
}

/// Takes the service of that name from the host and deletes it. Does nothing when there is none.
inline void UnregisterService(const ZELTString& name)
{
    if (KvRxDictionary* services = kvrxServiceDictionary())
        delete services->remove(name.View());
}
