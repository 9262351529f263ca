#include "detail/Families.h"
#include "detail/ZelsDescriptions.h"
#include "detail/ZelsDimensionStyle.h"
#include "detail/ZelsMachining.h"
#include "detail/ZelsOthers.h"
#include "detail/ZelsParts.h"

namespace TemplateTable::Steel {

/// Every template of the family, in the order of addition.
constexpr ObjectRow kObjects[] = {
    kPrf,
    kPlt,
    kWf,
    kObject20,
    kObject3,
    kObject24,
    kObject38,
    kObject14,
    kObject4,
    kObject5,
    kJ2j,
    kFitobj,
    kDrill,
    kBolt,
    kObject28,
    kObject29,
    kObject30,
    kObject31,
    kObject36,
    kObject15,
    kObject1,
    kDimstyle,
    kDimdesc,
    kCussym,
    kPosit,
    kObject37,
    kWeld,
    kObject63,
    kObject64,
    kObject65,
    kObject66,
    kPrs,
    kObject61,
    kObject39,
    kObject62,
    kObject68,
    kObject69,
    kObject71,
    kObject70,
    kObject72,
    kObject73,
    kObject75,
    kChamf,
    kObject78,
    kGrate,
    kObject86,
    kObject87,
    kObject88,
    kObject94,
    kObject89,
    kObject90,
    kObject91,
    kObject92,
    kObject93,
    kObject95,
};

} // namespace TemplateTable::Steel

void ZelsInitObjTemplates(ZeltTempl::Mngr* pObjTemplateMngr)
{
    TemplateTable::AddObjects(*pObjTemplateMngr, TemplateTable::Steel::kObjects);
}
