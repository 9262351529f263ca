#pragma once

// How single fields of a DWG record are filed. A field's type picks the filer's operation:
//
//   bool (one byte), std::uint8_t, short, int and long (32 bits), unsigned and unsigned long (32 bits),
//   double, KvGePoint2d, KvGePoint3d, KvGeVector3d, a text such as ZELTString, a std::array of these,
//   and, as a nested record, anything with `dwgInFields` and `dwgOutFields`.
//
// Where the type does not say enough, wrap the field: `HardPointer`, `SoftPointer`, `WideBool`, `As`.

#include "KvDbDwgFiler.h"
#include "KvutText.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace Dwg {

/// An object id, filed as a hard pointer.
template <class Id>
struct HardPointer
{
    explicit HardPointer(Id& member) : id(member) {}
    Id& id;
};

/// An object id, filed as a soft pointer.
template <class Id>
struct SoftPointer
{
    explicit SoftPointer(Id& member) : id(member) {}
    Id& id;
};

/// A flag of any integer type, filed as a boolean of four bytes.
template <class Flag>
struct WideBool
{
    explicit WideBool(Flag& member) : flag(member) {}
    Flag& flag;
};

template <class Filed, class Value>
struct Converted
{
    Value& value;
};

/// An integer or an enumeration, filed as the integer type `Filed`. One that does not fit is an error.
template <class Filed, class Value>
Converted<Filed, Value> As(Value& value)
{
    return {value};
}

template <class Text>
concept TextField = requires(const Text& text)
{
    text.GetString();
};

// clang-format off
inline void ReadField(KvDbDwgFiler& filer, bool& value) { filer.readBool(value); }
inline void ReadField(KvDbDwgFiler& filer, std::uint8_t& value) { filer.readUInt8(value); }
inline void ReadField(KvDbDwgFiler& filer, std::int16_t& value) { filer.readInt16(value); }
inline void ReadField(KvDbDwgFiler& filer, std::int32_t& value) { filer.readInt32(value); }
inline void ReadField(KvDbDwgFiler& filer, long& value) { filer.readInt32(value); }
inline void ReadField(KvDbDwgFiler& filer, std::uint32_t& value) { filer.readUInt32(value); }
inline void ReadField(KvDbDwgFiler& filer, double& value) { filer.readDouble(value); }
inline void ReadField(KvDbDwgFiler& filer, KvGePoint2d& value) { filer.readPoint2d(value); }
inline void ReadField(KvDbDwgFiler& filer, KvGePoint3d& value) { filer.readPoint3d(value); }
inline void ReadField(KvDbDwgFiler& filer, KvGeVector3d& value) { filer.readVector3d(value); }
inline void ReadField(KvDbDwgFiler& filer, HardPointer<KvDbObjectId> field) { filer.readHardPointerId(field.id); }
inline void ReadField(KvDbDwgFiler& filer, SoftPointer<KvDbObjectId> field) { filer.readSoftPointerId(field.id); }

inline void WriteField(KvDbDwgFiler& filer, bool value) { filer.writeBool(value); }
inline void WriteField(KvDbDwgFiler& filer, std::uint8_t value) { filer.writeUInt8(value); }
inline void WriteField(KvDbDwgFiler& filer, std::int16_t value) { filer.writeInt16(value); }
inline void WriteField(KvDbDwgFiler& filer, std::int32_t value) { filer.writeInt32(value); }
inline void WriteField(KvDbDwgFiler& filer, long value) { filer.writeInt32(value); }
inline void WriteField(KvDbDwgFiler& filer, std::uint32_t value) { filer.writeUInt32(value); }
inline void WriteField(KvDbDwgFiler& filer, unsigned long value) { filer.writeUInt32(static_cast<long long>(value)); }
inline void WriteField(KvDbDwgFiler& filer, double value) { filer.writeDouble(value); }
inline void WriteField(KvDbDwgFiler& filer, const KvGePoint2d& value) { filer.writePoint2d(value); }
inline void WriteField(KvDbDwgFiler& filer, const KvGePoint3d& value) { filer.writePoint3d(value); }
inline void WriteField(KvDbDwgFiler& filer, const KvGeVector3d& value) { filer.writeVector3d(value); }
// clang-format on

template <class Id>
void WriteField(KvDbDwgFiler& filer, HardPointer<Id> field)
{
    filer.writeHardPointerId(field.id);
}

template <class Id>
void WriteField(KvDbDwgFiler& filer, SoftPointer<Id> field)
{
    filer.writeSoftPointerId(field.id);
}

template <class Flag>
void ReadField(KvDbDwgFiler& filer, WideBool<Flag> field)
{
    bool stored = false;
    filer.readBoolean(stored);
    field.flag = stored;
}

template <class Flag>
void WriteField(KvDbDwgFiler& filer, WideBool<Flag> field)
{
    filer.writeBoolean(field.flag != 0);
}

template <class Filed, class Value>
void ReadField(KvDbDwgFiler& filer, Converted<Filed, Value> field)
{
    Filed stored = 0;
    ReadField(filer, stored);
    field.value = static_cast<Value>(stored);
}

template <class Filed, class Value>
void WriteField(KvDbDwgFiler& filer, Converted<Filed, Value> field)
{
    const auto stored = static_cast<Filed>(field.value);
    if (static_cast<long long>(stored) == static_cast<long long>(field.value))
        WriteField(filer, stored);
    else
        filer.setFilerStatus(Kvad::eOutOfRange);
}

inline void ReadField(KvDbDwgFiler& filer, unsigned long& value)
{
    ReadField(filer, As<std::uint32_t>(value));
}

template <TextField Text>
void ReadField(KvDbDwgFiler& filer, Text& text)
{
    wchar_t* buffer = nullptr;
    filer.readString(buffer);
    const KvutTextPtr owner(buffer);
    text = owner.get();
}

template <TextField Text>
void WriteField(KvDbDwgFiler& filer, const Text& text)
{
    filer.writeString(text.GetString());
}

template <class Value, std::size_t kCount>
void ReadField(KvDbDwgFiler& filer, std::array<Value, kCount>& values)
{
    for (Value& value : values)
        ReadField(filer, value);
}

template <class Value, std::size_t kCount>
void WriteField(KvDbDwgFiler& filer, const std::array<Value, kCount>& values)
{
    for (const Value& value : values)
        WriteField(filer, value);
}

} // namespace Dwg
