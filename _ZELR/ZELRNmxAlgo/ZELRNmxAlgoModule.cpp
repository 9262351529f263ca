/*
 * Runs the reinforcement algorithm service as a module and, after the base class has done its own
 * loading, also loads ZAVEZudo.nmx.
 */
#include "ZelServiceModule.h"
#include "detail/ZelrSvAlgoService.h"

namespace {

class ZELRNmxAlgoModule : public ZelServiceModule<ZelrSvAlgoService>
{
public:
    ZELRNmxAlgoModule() : ZelServiceModule(HwISvAlgo::kName, ZELTCONTEXT_REINF, HwISvAlgo::kNumber) {}

    void LoadModules(void* packet) override
    {
        ZelServiceModule::LoadModules(packet);
        m_moduleLoad.Load(L"ZAVEZudo.nmx", false);
    }
};

} // namespace

ZELT_MODULE_ENTRY_POINT(ZELRNmxAlgoModule)
