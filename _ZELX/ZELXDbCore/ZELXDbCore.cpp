/*
 * Registers the database core service as a module of the formwork context and lets clients refresh
 * its transaction interface.
 */
#include "ZELXDbCore.h"

#include "ZelServiceModule.h"
#include "detail/Singleton.h"
#include "detail/ZelxDbTrans.h"
#include "detail/ZelxSvDbService.h"

namespace {

class ZELXDbCoreModule : public ZelServiceModule<ZelxSvDbService>
{
public:
    ZELXDbCoreModule() : ZelServiceModule(L"ZELX_SRV_DBCORE", ZELTCONTEXT_FORMWORK, ZELX_SRV_DBCORE) {}

    void RegisterClasses(void*) override {}
};

} // namespace

ZELT_MODULE_ENTRY_POINT(ZELXDbCoreModule)

void ResetTransService()
{
    // Null when memory for the transaction accessor ran out; then nothing is refreshed.
    if (auto* transactions = Singleton<ZelxDbTrans>())
        transactions->FindHostTransactions();
}
