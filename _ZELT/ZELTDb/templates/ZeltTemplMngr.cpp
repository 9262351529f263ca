/*
 * Finds templates by descending from object to attribute to parameter, each level using the one
 * above and passing its null on. The variants by name first turn the name into a number and then
 * take the same path.
 */
#include "ZeltTemplMngr.h"

#include "ZELTContext.h"
#include "ZELTObjectMaps.h"
#include "detail/OwnedList.h"

namespace ZeltTempl {
namespace {

long ObjectTypeOf(const CString& objName)
{
    // Mapped anew at each call, so after a context switch the same name can lead to another
    // number.
    return GetObjectMaps(ZELTContext(nullptr).GetContext())->Obj2Num(objName);
}

} // namespace

Object& Mngr::AddObject(long objType)
{
    return AppendNew(m_objects, objType);
}

Object* Mngr::GetObject(long objType) const
{
    return FirstWith<&Object::GetObjType>(m_objects, objType);
}

Object* Mngr::GetObject(const CString& objName) const
{
    return GetObject(ObjectTypeOf(objName));
}

Attribute* Mngr::GetAttr(long objType, long attr) const
{
    const Object* object = GetObject(objType);
    return object ? object->GetAttr(attr) : nullptr;
}

Attribute* Mngr::GetAttr(const CString& objName, long attr) const
{
    return GetAttr(ObjectTypeOf(objName), attr);
}

Param* Mngr::GetParam(long objType, long attr, long param) const
{
    const Attribute* attribute = GetAttr(objType, attr);
    return attribute ? attribute->GetParam(param) : nullptr;
}

Param* Mngr::GetParam(const CString& objName, long attr, long param) const
{
    // The name is resolved once here, and the whole descent then goes by number.
    return GetParam(ObjectTypeOf(objName), attr, param);
}

} // namespace ZeltTempl
