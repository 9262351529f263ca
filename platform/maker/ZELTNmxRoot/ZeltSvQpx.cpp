/*
 * Supplies the transaction service, whose interface forwards its calls to the host's transaction
 * manager. The forwarding object has no state of its own, so one instance serves all service
 * objects.
 */
#include "KvDbHostApplicationServices.h"
#include "ZeltISvQpx.h"
#include "ZeltService.h"

namespace {

class HostTransactions final : public ZeltITransactions
{
public:
    KvDbTransaction* ActiveTransaction() override { return Manager().topTransaction(); }
    KvDbTransaction* StartTransaction() override { return Manager().startTransaction(); }
    Kvad::ErrorStatus EndTransaction() override { return Manager().endTransaction(); }
    Kvad::ErrorStatus AbortTransaction() override { return Manager().abortTransaction(); }

    Kvad::ErrorStatus GetObject(KvDbObject*& object, KvDbObjectId id, KvDb::OpenMode mode,
                                bool openErased) override
    {
        return Manager().getObject(object, id, mode, openErased);
    }

    void* Query() override { return &Manager(); }

private:
    // Looked up anew on each call, so no manager is remembered here. The host's application
    // services must be in place before the first call.
    static KvDbTransactionManager& Manager() { return *kvdbHostApplicationServices()->transactionManager(); }
};

class ZeltSvQpx : public ZeltService<ZeltISvQpx>
{
public:
    ZeltITransactions* GetTransactions() override
    {
        // Static, so that the borrowed pointer survives the service object.
        static HostTransactions transactions;
        return &transactions;
    }
};

} // namespace

std::unique_ptr<KvRxService> CreateQpxService()
{
    return std::make_unique<ZeltSvQpx>();
}
