#include "ZELTMoNmxModule.h"

namespace {

/// The kernel has nothing to register: it is a module only so that others can have it loaded.
class ZaVEZudoModule : public ZELTMoNmxModule
{
public:
    void RegisterObjectMaps() override {}
};

} // namespace

ZELT_MODULE_ENTRY_POINT(ZaVEZudoModule)
