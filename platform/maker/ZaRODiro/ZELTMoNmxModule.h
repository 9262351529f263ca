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

/// The one object of `Module`, built on the first message and destroyed when the module's file is closed.
template <class Module>
class ZeltModuleInstance
{
public:
    /// At the end of the process the object goes before a host with static storage does. That host's
    /// unload message is then accepted and ignored.
    static KvRx::AppRetCode ProcessAppMsg(KvRx::AppMsgCode message, void* packet)
    {
        if (s_isDestroyed)
            return KvRx::kRetOK;
        static ZeltModuleInstance instance;
        return instance.m_module.ProcessAppMsg(message, packet);
    }

private:
    ~ZeltModuleInstance() { s_isDestroyed = true; }

    static inline bool s_isDestroyed = false;
    Module m_module;
};

/// Defines a module's `kvrxEntryPoint`, which hands every message to the one object of `Module`.
#define ZELT_MODULE_ENTRY_POINT(Module)                                                                      \
    KvRx::AppRetCode kvrxEntryPoint(KvRx::AppMsgCode message, void* packet)                                  \
    {                                                                                                        \
        return ZeltModuleInstance<Module>::ProcessAppMsg(message, packet);                                   \
    }
