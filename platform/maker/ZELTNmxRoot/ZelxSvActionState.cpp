/*
 * Creates the service that holds the running flag. Each service object has its own, which starts
 * at 0 and is changed through the returned pointer.
 */
#include "ZELTObjectMaps.h"
#include "ZeltService.h"
#include "ZelxISvActionState.h"

namespace {

class ZelxSvActionState : public ZelxService<ZelxISvActionState>
{
public:
    int* GetRunningFlag() override { return &m_running; }

private:
    int m_running = 0;
};

} // namespace

std::unique_ptr<KvRxService> CreateActionStateService()
{
    GetObjectMaps(ZELTCONTEXT_FORMWORK)->RegisterSrv(ZelxISvActionState::kName, ZelxISvActionState::kNumber);
    return std::make_unique<ZelxSvActionState>();
}
