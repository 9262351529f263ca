/*
 * Builds an expected DWG record by writing each value through the same kind of in-memory filer
 * that `DwgBytesOf` uses. Calls chain on one object, and their order is the order of the fields in
 * the bytes.
 */
#pragma once

#include "support/Filing.h"

/// A DWG record spelled out field by field, against which a class's filing is pinned.
class DwgRecord
{
public:
    // clang-format off
    DwgRecord& UInt8(int value) { m_filer.writeUInt8(value); return *this; }
    DwgRecord& Int16(int value) { m_filer.writeInt16(value); return *this; }
    DwgRecord& Int32(long value) { m_filer.writeInt32(value); return *this; }
    DwgRecord& UInt32(long long value) { m_filer.writeUInt32(value); return *this; }
    DwgRecord& Double(double value) { m_filer.writeDouble(value); return *this; }
    DwgRecord& Text(const wchar_t* text) { m_filer.writeString(text); return *this; }
    DwgRecord& HardPointer(KvDbObjectId id) { m_filer.writeHardPointerId(id); return *this; }
    DwgRecord& SoftPointer(KvDbObjectId id) { m_filer.writeSoftPointerId(id); return *this; }
    // clang-format on

    /// A point or a vector.
    DwgRecord& Point(double x, double y) { return Double(x).Double(y); }
    DwgRecord& Point(double x, double y, double z) { return Point(x, y).Double(z); }

    // Appends a finished record's bytes as they are, with no length or marker before them.
    DwgRecord& Nested(const DwgBytes& record)
    {
        for (const std::uint8_t byte : record)
            UInt8(byte);
        return *this;
    }

    // Refers into this record, so copy the bytes if they must outlive a temporary chain.
    const DwgBytes& Bytes() const { return m_filer.bytes(); }
    // Lets a chain be passed straight to `ReadDwg`.
    operator const DwgBytes&() const { return Bytes(); }

private:
    KvDbMemoryDwgFiler m_filer;
};
