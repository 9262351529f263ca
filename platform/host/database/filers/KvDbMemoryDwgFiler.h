#pragma once

#include "KvDbDwgFiler.h"

#include <vector>

/// A DWG filer over bytes in memory. Writes append and reads begin at the front, so one filer can read
/// back what it was given.
class KVDB_EXPORT KvDbMemoryDwgFiler : public KvDbDwgFiler
{
public:
    using Bytes = std::vector<std::uint8_t>;

    KvDbMemoryDwgFiler() = default;
    explicit KvDbMemoryDwgFiler(Bytes bytes) : m_bytes(std::move(bytes)) {}

    const Bytes& bytes() const { return m_bytes; }
    std::size_t numUnreadBytes() const { return m_bytes.size() - m_position; }

protected:
    Kvad::ErrorStatus readBytes(std::span<std::uint8_t> bytes) override;
    Kvad::ErrorStatus writeBytes(std::span<const std::uint8_t> bytes) override;

private:
    Bytes m_bytes;
    std::size_t m_position = 0;
};
