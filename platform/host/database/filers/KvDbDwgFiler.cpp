#include "KvDbDwgFiler.h"

#include "KvutText.h"
#include "WinText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <string_view>
#include <utility>

static_assert(std::endian::native == std::endian::little, "values are filed as they lie in memory");

namespace {

template <class Filed>
using BytesOf = std::array<std::uint8_t, sizeof(Filed)>;

} // namespace

template <class Filed, class Value>
Kvad::ErrorStatus KvDbDwgFiler::readAs(Value& value)
{
    BytesOf<Filed> bytes{};
    if (filerStatus() == Kvad::eOk)
        setFilerStatus(readBytes(bytes));
    value = filerStatus() == Kvad::eOk ? static_cast<Value>(std::bit_cast<Filed>(bytes)) : Value();
    return filerStatus();
}

template <class Filed, class Value>
Kvad::ErrorStatus KvDbDwgFiler::writeAs(Value value)
{
    if constexpr (std::is_integral_v<Filed>) {
        if (!std::in_range<Filed>(value))
            setFilerStatus(Kvad::eOutOfRange);
    }
    if (filerStatus() == Kvad::eOk)
        setFilerStatus(writeBytes(std::bit_cast<BytesOf<Filed>>(static_cast<Filed>(value))));
    return filerStatus();
}

Kvad::ErrorStatus KvDbDwgFiler::readUInt8(std::uint8_t& value)
{
    return readAs<std::uint8_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::readInt16(std::int16_t& value)
{
    return readAs<std::int16_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::readInt32(std::int32_t& value)
{
    return readAs<std::int32_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::readInt32(long& value)
{
    return readAs<std::int32_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::readUInt32(std::uint32_t& value)
{
    return readAs<std::uint32_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::writeUInt8(long long value)
{
    return writeAs<std::uint8_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::writeInt16(long long value)
{
    return writeAs<std::int16_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::writeInt32(long long value)
{
    return writeAs<std::int32_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::writeUInt32(long long value)
{
    return writeAs<std::uint32_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::readBool(bool& value)
{
    return readAs<std::uint8_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::writeBool(bool value)
{
    return writeUInt8(value ? 1 : 0);
}

Kvad::ErrorStatus KvDbDwgFiler::readBoolean(bool& value)
{
    return readAs<std::int32_t>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::writeBoolean(bool value)
{
    return writeInt32(value ? 1 : 0);
}

Kvad::ErrorStatus KvDbDwgFiler::readDouble(double& value)
{
    return readAs<double>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::writeDouble(double value)
{
    return writeAs<double>(value);
}

Kvad::ErrorStatus KvDbDwgFiler::readPoint2d(KvGePoint2d& point)
{
    return readAs<KvGePoint2d>(point);
}

Kvad::ErrorStatus KvDbDwgFiler::writePoint2d(const KvGePoint2d& point)
{
    return writeAs<KvGePoint2d>(point);
}

Kvad::ErrorStatus KvDbDwgFiler::readPoint3d(KvGePoint3d& point)
{
    return readAs<KvGePoint3d>(point);
}

Kvad::ErrorStatus KvDbDwgFiler::writePoint3d(const KvGePoint3d& point)
{
    return writeAs<KvGePoint3d>(point);
}

Kvad::ErrorStatus KvDbDwgFiler::readVector3d(KvGeVector3d& vector)
{
    return readAs<KvGeVector3d>(vector);
}

Kvad::ErrorStatus KvDbDwgFiler::writeVector3d(const KvGeVector3d& vector)
{
    return writeAs<KvGeVector3d>(vector);
}

Kvad::ErrorStatus KvDbDwgFiler::readString(wchar_t*& text)
{
    std::uint32_t length = 0;
    readUInt32(length);

    // The text grows as it is read, so that a damaged length allocates nothing.
    std::wstring characters;
    char32_t character = 0;
    for (std::uint32_t count = 0; count < length && readAs<char32_t>(character) == Kvad::eOk; ++count) {
        if (!AppendCharacter(characters, character))
            setFilerStatus(Kvad::eOutOfRange);
    }

    text = nullptr;
    if (filerStatus() == Kvad::eOk)
        kvutNewString(characters.c_str(), text);
    return filerStatus();
}

Kvad::ErrorStatus KvDbDwgFiler::writeString(const wchar_t* text)
{
    const std::u32string characters = WideToUtf32(text ? text : L"");
    // Only a text of 32-bit wchar_t can hold a code above the last character, which no reader takes.
    if (std::ranges::any_of(characters, [](char32_t character) { return character > kLastCharacter; }))
        setFilerStatus(Kvad::eOutOfRange);
    writeAs<std::uint32_t>(characters.size());
    for (const char32_t character : characters)
        writeUInt32(character);
    return filerStatus();
}

Kvad::ErrorStatus KvDbDwgFiler::readHardPointerId(KvDbObjectId& id)
{
    return readPointer(PointerKind::Hard, id);
}

Kvad::ErrorStatus KvDbDwgFiler::writeHardPointerId(KvDbObjectId id)
{
    return writePointer(PointerKind::Hard, id);
}

Kvad::ErrorStatus KvDbDwgFiler::readSoftPointerId(KvDbObjectId& id)
{
    return readPointer(PointerKind::Soft, id);
}

Kvad::ErrorStatus KvDbDwgFiler::writeSoftPointerId(KvDbObjectId id)
{
    return writePointer(PointerKind::Soft, id);
}

Kvad::ErrorStatus KvDbDwgFiler::readPointer(PointerKind kind, KvDbObjectId& id)
{
    PointerKind filedKind{};
    readAs<PointerKind>(filedKind);
    if (filedKind != kind)
        setFilerStatus(Kvad::eInvalidInput);

    KvDbHandle handle;
    readAs<std::uint64_t>(handle);
    id = KvDbObjectId(handle);
    return filerStatus();
}

Kvad::ErrorStatus KvDbDwgFiler::writePointer(PointerKind kind, KvDbObjectId id)
{
    writeAs<PointerKind>(kind);
    return writeAs<std::uint64_t>(id.handle().value());
}
