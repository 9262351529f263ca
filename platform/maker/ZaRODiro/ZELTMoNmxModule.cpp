/*
 * Turns the host's load and unload messages into a fixed sequence of overridable steps. The object
 * maps are filled before further modules load, and services come last; unloading runs backwards.
 */
#include "ZELTMoNmxModule.h"

ZELTMoNmxModule::~ZELTMoNmxModule() = default;

bool ZELTMoNmxModule::InitApplication(void* packet)
{
    RegisterModule(packet);
    RegisterObjectMaps();
    LoadModules(packet);
    RegisterClasses(packet);
    RegisterClassServants(packet);
    RegisterServices(packet);
    // This base reports no failure; an override must return false to make the load message answer
    // `kRetError`.
    return true;
}

void ZELTMoNmxModule::UnloadApplication(void* packet)
{
    UnRegisterServices(packet);
    UnRegisterClassServants(packet);
    UnRegisterClasses(packet);
    UnLoadModules(packet);
}

KvRx::AppRetCode ZELTMoNmxModule::ProcessAppMsg(KvRx::AppMsgCode message, void* packet)
{
    if (message == KvRx::kInitAppMsg)
        return InitApplication(packet) ? KvRx::kRetOK : KvRx::kRetError;
    if (message == KvRx::kUnloadAppMsg)
        UnloadApplication(packet);
    return KvRx::kRetOK;
}

void ZELTMoNmxModule::UnLoadModules(void*)
{
    m_moduleLoad.UnloadAll();
}
