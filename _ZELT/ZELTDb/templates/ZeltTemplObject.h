#pragma once

#include "ZeltTemplAttribute.h"

#include <memory>
#include <vector>

namespace ZeltTempl {

/// The template of one object type, with its attributes in the order of their addition.
class ZELTDB_EXPORT Object
{
public:
    explicit Object(long objType) : m_objType(objType) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Appends an attribute without parameters, even one whose number is there already.
    Attribute& AddAttr(long attr, bool isList);

    long GetObjType() const { return m_objType; }

    /// The first attribute with this number, or null.
    Attribute* GetAttr(long attr) const;
    /// Null when `index` is out of range.
    Attribute* GetAttrByIndx(long index) const;
    long GetAttrCount() const { return static_cast<long>(m_attributes.size()); }

private:
    std::vector<std::unique_ptr<Attribute>> m_attributes;
    long m_objType;
};

} // namespace ZeltTempl
