#pragma once

#include "ZeltTemplParam.h"

#include <memory>
#include <vector>

namespace ZeltTempl {

class Object;

/// An attribute of an object template, with its parameters in the order of their addition.
class ZELTDB_EXPORT Attribute
{
public:
    Attribute(long attr, bool isList, Object& owner) : m_name(attr), m_isList(isList), m_owner(owner) {}
    Attribute(const Attribute&) = delete;
    Attribute& operator=(const Attribute&) = delete;

    /// Appends a parameter, even one whose number is there already. `type` is a `DATA_TYPE` value and
    /// `dest` a unit kind.
    Attribute& AddParam(long param, long type, long dest, const ZELTString& defValue);

    /// The object that holds this attribute, on which a chain of builders goes on.
    Object& EndAttr() { return m_owner; }

    /// The attribute number.
    long GetName() const { return m_name; }
    /// Whether a data object holds the attribute as a list.
    bool IsList() const { return m_isList; }

    /// The first parameter with this number, or null.
    Param* GetParam(long param) const;
    /// Null when `index` is out of range.
    Param* GetParamByIndx(long index) const;
    long GetParamCount() const { return static_cast<long>(m_params.size()); }

private:
    std::vector<std::unique_ptr<Param>> m_params;
    long m_name;
    bool m_isList;
    Object& m_owner;
};

} // namespace ZeltTempl
