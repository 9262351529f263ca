/*
 * Keeps an attribute's parameters as owned objects, found by number or by position.
 */
#include "ZeltTemplAttribute.h"

#include "detail/OwnedList.h"

namespace ZeltTempl {

Attribute& Attribute::AddParam(long param, long type, long dest, const ZELTString& defValue)
{
    // The parameter gets this attribute as its owner, from which Param::GetAttr reads the number.
    AppendNew(m_params, param, type, dest, defValue, this);
    return *this;
}

Param* Attribute::GetParam(long param) const
{
    return FirstWith<&Param::GetName>(m_params, param);
}

Param* Attribute::GetParamByIndx(long index) const
{
    return PartAt(m_params, index);
}

} // namespace ZeltTempl
