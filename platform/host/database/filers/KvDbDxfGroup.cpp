#include "KvDbDxfGroup.h"

namespace {

template <class Type>
Type valueOrZero(const KvDbDxfGroup::Value& value)
{
    const Type* held = std::get_if<Type>(&value);
    return held ? *held : Type();
}

} // namespace

std::int32_t KvDbDxfGroup::asInt32() const
{
    return valueOrZero<std::int32_t>(value);
}

double KvDbDxfGroup::asDouble() const
{
    return valueOrZero<double>(value);
}

KvGePoint2d KvDbDxfGroup::asPoint2d() const
{
    const KvGePoint3d point = asPoint3d();
    return {point.x, point.y};
}

KvGePoint3d KvDbDxfGroup::asPoint3d() const
{
    const auto [x, y, z] = valueOrZero<Coordinates>(value);
    return {x, y, z};
}

KvGeVector3d KvDbDxfGroup::asVector3d() const
{
    return asPoint3d().asVector();
}

const wchar_t* KvDbDxfGroup::asText() const
{
    const auto* text = std::get_if<std::wstring>(&value);
    return text ? text->c_str() : L"";
}

KvDbHandle KvDbDxfGroup::asEntityName() const
{
    return valueOrZero<KvDbHandle>(value);
}

Kvad::ErrorStatus kvdbGetObjectId(KvDbObjectId& id, KvDbHandle entityName)
{
    id = KvDbObjectId(entityName);
    return id.isNull() ? Kvad::eNullObjectId : Kvad::eOk;
}
