/*
 * Keeps an object template's attributes as owned objects, found by number or by position.
 */
#include "ZeltTemplObject.h"

#include "detail/OwnedList.h"

namespace ZeltTempl {

Attribute& Object::AddAttr(long attr, bool isList)
{
    // Passing the object itself lets Attribute::EndAttr return to it.
    return AppendNew(m_attributes, attr, isList, *this);
}

Attribute* Object::GetAttr(long attr) const
{
    return FirstWith<&Attribute::GetName>(m_attributes, attr);
}

Attribute* Object::GetAttrByIndx(long index) const
{
    return PartAt(m_attributes, index);
}

} // namespace ZeltTempl
