#pragma once

// The parameter lists that steel templates of several topics have in common.

#include "detail/TemplateTable.h"
#include "zels_units.h"

namespace TemplateTable::Steel {

constexpr Params kAttr612Params = {
    {7052, D_LONG},
    {7053, D_DOUBLE, ZeLSUnit::eLinear},
    {7054, D_DOUBLE, ZeLSUnit::eAngle},
    {7055, D_DOUBLE, ZeLSUnit::eLinear},
};

} // namespace TemplateTable::Steel
