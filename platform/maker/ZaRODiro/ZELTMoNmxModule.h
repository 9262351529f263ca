#pragma once

#include "KvRxEntryPoint.h"
#include "ZeltModuleLoad.h"

/// The base of every module object: turns the host's messages into steps that a module overrides.
/// A step without a contract of its own does nothing here.
class ZARODIRO_EXPORT ZELTMoNmxModule
{
public:
    ZELTMoNmxModule() = default;
    ZELTMoNmxModule(const ZELTMoNmxModule&) = delete;
    ZELTMoNmxModule& operator=(const ZELTMoNmxModule&) = delete;
    virtual ~ZELTMoNmxModule();

    /// Runs `RegisterModule`, `RegisterObjectMaps`, `LoadModules`, `RegisterClasses`,
    /// `RegisterClassServants` and `RegisterServices`, in that order.
    virtual bool InitApplication(void* packet);
    /// Runs the steps that undo those of `InitApplication`, in reverse order.
    virtual void UnloadApplication(void* packet);
    /// Runs `InitApplication` or `UnloadApplication`; other messages are accepted and ignored.
    virtual KvRx::AppRetCode ProcessAppMsg(KvRx::AppMsgCode message, void* packet);

    virtual void RegisterModule(void* /*packet*/) {}
    virtual void RegisterObjectMaps() = 0;
    virtual void LoadModules(void* /*packet*/) {}
    /// Unloads what was loaded through `m_moduleLoad`.
    virtual void UnLoadModules(void* packet);
    virtual void RegisterClasses(void* /*packet*/) {}
    virtual void UnRegisterClasses(void* /*packet*/) {}
    virtual void RegisterClassServants(void* /*packet*/) {}
    virtual void UnRegisterClassServants(void* /*packet*/) {}
    virtual void RegisterServices(void* /*packet*/) {}
    virtual void UnRegisterServices(void* /*packet*/) {}

protected:
    ZeltModuleLoad m_moduleLoad;
};

/// Defines a module's `kvrxEntryPoint`, which hands every message to the one static `Module`,
/// built on the first message and destroyed when the module's file is closed.
#define ZELT_MODULE_ENTRY_POINT(Module)                                                                      \
    KvRx::AppRetCode kvrxEntryPoint(KvRx::AppMsgCode message, void* packet)                                  \
    {                                                                                                        \
        static Module module;                                                                                \
        return module.ProcessAppMsg(message, packet);                                                        \
    }
