/*
 * Sets up what modules run in: services first, then a drawing that is both the working database
 * and an open document. Starting, replacing and ending a drawing share one closing path. Teardown
 * unregisters the recorded service names, so only what this host registered is removed.
 */
#include "Host.h"

#include "KvApDocManager.h"
#include "KvDbHostApplicationServices.h"
#include "ZelServices.h"
#include "ZelrServices.h"
#include "ZeltISvQpx.h"
#include "ZeltISvUnits.h"
#include "ZelxISvActionState.h"

#include <stdexcept>
#include <utility>

namespace {

bool hostIsRunning = false;

} // namespace

Host::Host()
{
    // Tests and claims the flag in one step. A refused second host never runs its destructor, so
    // the first one's claim stands.
    if (std::exchange(hostIsRunning, true))
        throw std::logic_error("a host is already running");
    StartBaseServices();
    NewDrawing();
}

Host::~Host()
{
    // Deleting the drawing runs its objects' destructors, whose code may lie in a module that must
    // still be loaded.
    CloseDrawing();
    m_modules.UnloadAll();
    for (const ZELTString& name : m_serviceNames)
        UnregisterService(name);
    hostIsRunning = false;
}

void Host::Load(const ZELTString& fileName)
{
    if (m_modules.Load(fileName, false))
        return;
    const KvRxDynamicLinker* linker = kvrxDynamicLinker();
    throw std::runtime_error(linker ? linker->lastError() : "the host has no dynamic linker");
}

bool Host::Unload(const ZELTString& fileName)
{
    return m_modules.Unload(fileName);
}

KvDbDatabase& Host::NewDrawing()
{
    CloseDrawing();
    m_drawing = std::make_unique<KvDbDatabase>();
    kvdbHostApplicationServices()->setWorkingDatabase(m_drawing.get());
    kvDocManagerPtr()->newDocument();
    return *m_drawing;
}

void Host::StartBaseServices()
{
    StartService(ZeltISvUnits::kName, CreateUnitsService());
    StartService(ZeltISvQpx::kName, CreateQpxService());
    StartService(ZelxISvActionState::kName, CreateActionStateService());
    for (auto& [name, service] : CreateReinforcementServices())
        StartService(name, std::move(service));
}

void Host::StartService(const ZELTString& name, std::unique_ptr<KvRxService> service)
{
    // A refused name is not recorded, so the destructor leaves that service alone.
    if (RegisterService(name, std::move(service)))
        m_serviceNames.push_back(name);
}

void Host::CloseDrawing()
{
    KvDbTransactionManager* transactions = kvdbHostApplicationServices()->transactionManager();
    // Nested transactions are aborted one by one while the drawing's objects still exist.
    while (transactions->numActiveTransactions() > 0)
        transactions->abortTransaction();

    kvDocManagerPtr()->closeDocument();
    kvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_drawing.reset();
}
