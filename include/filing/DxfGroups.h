#pragma once

// How single fields of a DXF record are filed. A field's type picks the filer's operation: long, double,
// KvGePoint2d, KvGePoint3d, KvGeVector3d, KvDbObjectId, or a text such as ZELTString.

#include "KvDbDxfFiler.h"

namespace Dxf {

inline constexpr short kText = 1;
inline constexpr short kPoint = 10;
inline constexpr short kReal = 40;
inline constexpr short kInt32 = 90;
inline constexpr short kSoftPointer = 330;
inline constexpr short kHardPointer = 340;

/// A field with the code of its group. A `std::array` is one group of that code for each element.
template <class Value>
struct Group
{
    Group(short groupCode, Value& member) : code(groupCode), value(member) {}

    short code;
    Value& value;
};

template <class Text>
concept TextField = requires(const Text& text)
{
    text.GetString();
};

// clang-format off
inline void Load(const KvDbDxfGroup& group, long& value) { value = group.asInt32(); }
inline void Load(const KvDbDxfGroup& group, double& value) { value = group.asDouble(); }
inline void Load(const KvDbDxfGroup& group, KvGePoint2d& value) { value = group.asPoint2d(); }
inline void Load(const KvDbDxfGroup& group, KvGePoint3d& value) { value = group.asPoint3d(); }
inline void Load(const KvDbDxfGroup& group, KvGeVector3d& value) { value = group.asVector3d(); }
inline void Load(const KvDbDxfGroup& group, KvDbObjectId& id) { kvdbGetObjectId(id, group.asEntityName()); }

inline void Store(KvDbDxfFiler& filer, short code, long value) { filer.writeInt32(code, value); }
inline void Store(KvDbDxfFiler& filer, short code, double value) { filer.writeDouble(code, value); }
inline void Store(KvDbDxfFiler& filer, short code, const KvGePoint2d& value) { filer.writePoint2d(code, value); }
inline void Store(KvDbDxfFiler& filer, short code, const KvGePoint3d& value) { filer.writePoint3d(code, value); }
inline void Store(KvDbDxfFiler& filer, short code, const KvGeVector3d& value) { filer.writeVector3d(code, value); }
inline void Store(KvDbDxfFiler& filer, short code, KvDbObjectId id) { filer.writeObjectId(code, id); }
// clang-format on

template <TextField Text>
void Load(const KvDbDxfGroup& group, Text& text)
{
    text = group.asText();
}

template <TextField Text>
void Store(KvDbDxfFiler& filer, short code, const Text& text)
{
    filer.writeString(code, text.GetString());
}

template <class Value, std::size_t kCount>
void Store(KvDbDxfFiler& filer, short code, const std::array<Value, kCount>& values)
{
    for (const Value& value : values)
        Store(filer, code, value);
}

} // namespace Dxf
