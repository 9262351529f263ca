#include "KvDbMemoryDwgFiler.h"

#include <algorithm>

Kvad::ErrorStatus KvDbMemoryDwgFiler::readBytes(std::span<std::uint8_t> bytes)
{
    if (bytes.size() > numUnreadBytes())
        return Kvad::eEndOfFile;

    std::copy_n(m_bytes.data() + m_position, bytes.size(), bytes.begin());
    m_position += bytes.size();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbMemoryDwgFiler::writeBytes(std::span<const std::uint8_t> bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return Kvad::eOk;
}
