#pragma once

#include "kvdb_export.h"

#include <compare>
#include <cstddef>
#include <cstdint>

/// The number under which an object is filed; 0 stands for no object. No two objects of a process share one.
class KVDB_EXPORT KvDbHandle
{
public:
    /// The length of the longest text of a handle, with its terminator.
    static constexpr std::size_t kTextSize = 17;

    constexpr KvDbHandle() = default;
    constexpr explicit KvDbHandle(std::uint64_t value) : m_value(value) {}

    constexpr std::uint64_t value() const { return m_value; }

    /// Writes the handle in upper-case hexadecimal digits.
    void getIntoAsciiBuffer(wchar_t (&buffer)[kTextSize]) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
    friend constexpr auto operator<=>(const KvDbHandle&, const KvDbHandle&) = default;

private:
    std::uint64_t m_value = 0;
};

/// Names an object of a database. An id may outlive its database, and is then no longer valid.
/// Ids are ordered as their objects were added.
class KVDB_EXPORT KvDbObjectId
{
public:
    static const KvDbObjectId kNull;

    constexpr KvDbObjectId() = default;
    constexpr explicit KvDbObjectId(KvDbHandle handle) : m_handle(handle) {}

    constexpr KvDbHandle handle() const { return m_handle; }
    constexpr bool isNull() const { return m_handle == KvDbHandle(); }
    constexpr void setNull() { m_handle = KvDbHandle(); }

    /// True when the object is in a database, erased or not.
    bool isValid() const;
    bool isErased() const;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
    friend constexpr auto operator<=>(const KvDbObjectId&, const KvDbObjectId&) = default;

private:
    KvDbHandle m_handle;
};
