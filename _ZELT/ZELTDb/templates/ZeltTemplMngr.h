#pragma once

#include "ZeltTemplObject.h"

#include <memory>
#include <vector>

namespace ZeltTempl {

/// The object templates of one family. What it hands out stays valid as long as it lives.
///
/// A look-up takes the first entry of a number at each level and answers null when a level has none.
/// An object name is mapped to its number in the application context that is current at the call.
class ZELTDB_EXPORT Mngr
{
public:
    Mngr() = default;
    Mngr(const Mngr&) = delete;
    Mngr& operator=(const Mngr&) = delete;

    /// Appends an object without attributes, even one whose number is there already.
    Object& AddObject(long objType);

    Object* GetObject(long objType) const;
    Object* GetObject(const CString& objName) const;

    Attribute* GetAttr(long objType, long attr) const;
    Attribute* GetAttr(const CString& objName, long attr) const;

    Param* GetParam(long objType, long attr, long param) const;
    Param* GetParam(const CString& objName, long attr, long param) const;

private:
    std::vector<std::unique_ptr<Object>> m_objects;
};

} // namespace ZeltTempl
