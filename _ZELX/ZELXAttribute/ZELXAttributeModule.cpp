#include "ZELTMoNmxModule.h"
#include "ZELTObjectMaps.h"
#include "zelx_attribList.h"
#include "zelx_paramList.h"

namespace {

/// The formwork family's attribute and parameter names.
struct ZelxAttrParTable
{
    static void RegisterIn(ZELTObjectMaps& maps)
    {
        for (const ZeltNamedNumber& attribute : kZelxAttributeNames)
            maps.RegisterAttr(attribute.name, attribute.number);
        for (const ZeltNamedNumber& parameter : kZelxParameterNames)
            maps.RegisterPar(parameter.name, parameter.number);
    }
};

/// Enters the names into the formwork family's object maps, where they stay.
class ZELXAttributeModule : public ZELTMoNmxModule
{
public:
    void RegisterObjectMaps() override { ZelxAttrParTable::RegisterIn(*GetObjectMaps(ZELTCONTEXT_FORMWORK)); }

    // Attributes are plain values, not run-time classes of the host.
    void RegisterClasses(void* /*packet*/) override {}
    void UnRegisterClasses(void* /*packet*/) override {}
};

} // namespace

ZELT_MODULE_ENTRY_POINT(ZELXAttributeModule)
