#pragma once

#include "KvDbFiler.h"
#include "KvDbObjectId.h"
#include "KvGePoint2d.h"
#include "KvGePoint3d.h"
#include "KvGeVector3d.h"

#include <cstdint>
#include <span>

/// Files values as a stream of bytes: fixed widths, little-endian, no padding.
///
/// Every operation answers the filer's status. After a failure nothing more is written and every read
/// gives zero; a read past the end fails with `eEndOfFile`.
class KVDB_EXPORT KvDbDwgFiler : public KvDbFiler
{
public:
    Kvad::ErrorStatus readUInt8(std::uint8_t& value);
    Kvad::ErrorStatus readInt16(std::int16_t& value);
    Kvad::ErrorStatus readInt32(std::int32_t& value);
    Kvad::ErrorStatus readInt32(long& value);
    Kvad::ErrorStatus readUInt32(std::uint32_t& value);

    /// An integer that does not fit the width fails with `eOutOfRange`.
    Kvad::ErrorStatus writeUInt8(long long value);
    Kvad::ErrorStatus writeInt16(long long value);
    Kvad::ErrorStatus writeInt32(long long value);
    Kvad::ErrorStatus writeUInt32(long long value);

    /// A boolean of one byte.
    Kvad::ErrorStatus readBool(bool& value);
    Kvad::ErrorStatus writeBool(bool value);

    /// A boolean of four bytes.
    Kvad::ErrorStatus readBoolean(bool& value);
    Kvad::ErrorStatus writeBoolean(bool value);

    Kvad::ErrorStatus readDouble(double& value);
    Kvad::ErrorStatus writeDouble(double value);
    Kvad::ErrorStatus readPoint2d(KvGePoint2d& point);
    Kvad::ErrorStatus writePoint2d(const KvGePoint2d& point);
    Kvad::ErrorStatus readPoint3d(KvGePoint3d& point);
    Kvad::ErrorStatus writePoint3d(const KvGePoint3d& point);
    Kvad::ErrorStatus readVector3d(KvGeVector3d& vector);
    Kvad::ErrorStatus writeVector3d(const KvGeVector3d& vector);

    /// Points `text` at a new buffer, which the caller frees with `kvutDelBuffer`, or at null on failure.
    /// A buffer that it pointed at before is not freed. A code above U+10FFFF fails with `eOutOfRange`.
    Kvad::ErrorStatus readString(wchar_t*& text);

    /// Filed as a 32-bit length and that many UTF-32 characters. Null is filed as the empty text. A
    /// text with a code above U+10FFFF fails with `eOutOfRange` and files nothing.
    Kvad::ErrorStatus writeString(const wchar_t* text);

    /// Filed as one byte for the kind and the 64-bit handle. Reading the other kind is `eInvalidInput`.
    Kvad::ErrorStatus readHardPointerId(KvDbObjectId& id);
    Kvad::ErrorStatus writeHardPointerId(KvDbObjectId id);
    Kvad::ErrorStatus readSoftPointerId(KvDbObjectId& id);
    Kvad::ErrorStatus writeSoftPointerId(KvDbObjectId id);

protected:
    /// Fills all of `bytes` from the stream, or fails.
    virtual Kvad::ErrorStatus readBytes(std::span<std::uint8_t> bytes) = 0;
    virtual Kvad::ErrorStatus writeBytes(std::span<const std::uint8_t> bytes) = 0;

private:
    enum class PointerKind : std::uint8_t
    {
        Hard = 'H',
        Soft = 'S',
    };

    template <class Filed, class Value>
    Kvad::ErrorStatus readAs(Value& value);
    template <class Filed, class Value>
    Kvad::ErrorStatus writeAs(Value value);
    Kvad::ErrorStatus readPointer(PointerKind kind, KvDbObjectId& id);
    Kvad::ErrorStatus writePointer(PointerKind kind, KvDbObjectId id);
};
