/*
 * Gathers the common object templates into one array and adds them to the template manager in a
 * single call.
 */
#include "detail/Families.h"
#include "detail/ZeltOthers.h"
#include "detail/ZeltSymbolStyles.h"

namespace TemplateTable::Common {

/// Every template of the family, in the order of addition.
constexpr ObjectRow kObjects[] = {
    kObject1,
    kObject3000,
    kSymbolStyleAxis,
    kObject3002,
    kSymbolStyleCote,
    kObject3008,
    kSymbolStyleLevel,
    kSymbolStylesTemp,
    kSymbolStyleSection,
    kObject3003,
    kObject3004,
    kObject4003,
    kObject4004,
    kSymbolStyleHole,
    kSymbolStyleHolecast,
    kSymbolStyleVerticalSection,
    kSymbolStyleDetail,
    kSymbolStylePlateMainDirection,
};

} // namespace TemplateTable::Common

void ZeltInitObjTemplates(ZeltTempl::Mngr* pObjTemplateMngr)
{
    // The manager pointer is dereferenced here, so the caller has to pass one that is not null.
    TemplateTable::AddObjects(*pObjTemplateMngr, TemplateTable::Common::kObjects);
}
