#include "ZELTMoNmxModule.h"

namespace {

/// The formwork family's entities need no names in the object maps.
class ZELXRootModule : public ZELTMoNmxModule
{
public:
    void RegisterObjectMaps() override {}
};

} // namespace

ZELT_MODULE_ENTRY_POINT(ZELXRootModule)
