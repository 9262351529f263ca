#include "ZelServiceModule.h"
#include "detail/ZelxSvFeature.h"

namespace {

class ZELXFeatureModule : public ZelServiceModule<ZelxSvFeature>
{
public:
    ZELXFeatureModule() : ZelServiceModule(L"ZELX_SRV_FEATURE", ZELTCONTEXT_FORMWORK, ZELX_SRV_FEATURE) {}

    void LoadModules(void* packet) override
    {
        ZelServiceModule::LoadModules(packet);
        m_moduleLoad.Load(L"ZELXRoot.nmx", false);
    }
};

} // namespace

ZELT_MODULE_ENTRY_POINT(ZELXFeatureModule)
