/*
 * Gathers the formwork object templates into one array and adds them to the template manager in a
 * single call. The array sets the order, not the headers: kBasePlane comes first in ZelxMembers.h
 * but is listed after kObject2500. A template defined in a header has to be listed here as well to
 * be added.
 */
#include "detail/Families.h"
#include "detail/ZelxAnnotations.h"
#include "detail/ZelxMembers.h"
#include "detail/ZelxOpenings.h"
#include "detail/ZelxOthers.h"

namespace TemplateTable::Formwork {

/// Every template of the family, in the order of addition.
constexpr ObjectRow kObjects[] = {
    kObject1,
    kTemp,
    kWall,
    kColumn,
    kBeam,
    kPlate,
    kDimgroup,
    kSectionModel,
    kDimcut,
    kElevationModel,
    kObject703,
    kCavityWall,
    kStylesTemp,
    kDescStyle,
    kObject603,
    kWindowOpening,
    kDoorWay,
    kCavityPlate,
    kFooting,
    kSpotFooting,
    kDimTemp,
    kDimArc,
    kObject606,
    kSlabFoundation,
    kGroundBeam,
    kLintel,
    kObject2501,
    kObject2502,
    kObject2503,
    kObject2500,
    kBasePlane,
    kObject2504,
    kPrefabricated,
    kStairs,
    kCavityBeam,
    kObject607,
    kObject608,
    kObject611,
    kObject609,
    kObject2505,
    kObject2506,
    kRingBeam,
    kObject610,
};

} // namespace TemplateTable::Formwork

void ZelxInitObjTemplates(ZeltTempl::Mngr* pObjTemplateMngr)
{
    TemplateTable::AddObjects(*pObjTemplateMngr, TemplateTable::Formwork::kObjects);
}
