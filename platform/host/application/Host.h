#pragma once

#include "KvDbDatabase.h"
#include "KvRxService.h"
#include "ZelHost_export.h"
#include "ZeltModuleLoad.h"

#include <memory>
#include <vector>

/// The running host application: its base services, a working drawing and the loaded modules.
/// There is one at a time. When it ends, the drawing goes first, then the modules in reverse order.
class ZELHOST_EXPORT Host
{
public:
    /// Throws `std::logic_error` while another host is running.
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Loads the module "NAME.nmx" (of any case), unless this host already has.
    /// Throws `std::runtime_error`, with nothing changed, when it cannot.
    void Load(const ZELTString& fileName);

    /// False when this host did not load the module. Objects of the module's classes, those in the
    /// drawing too, must be gone by then.
    bool Unload(const ZELTString& fileName);

    /// The working drawing.
    KvDbDatabase& Drawing() const { return *m_drawing; }

    /// Discards the working drawing and its open transactions, and starts an empty one.
    KvDbDatabase& NewDrawing();

private:
    void StartBaseServices();
    void StartService(const ZELTString& name, std::unique_ptr<KvRxService> service);
    void CloseDrawing();

    std::vector<ZELTString> m_serviceNames;
    ZeltModuleLoad m_modules;
    std::unique_ptr<KvDbDatabase> m_drawing;
};
