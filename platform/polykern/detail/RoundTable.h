#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Polykern {

/// A table by index that forgets every entry at once without going over them, for work that notes a few
/// places of a large store again and again: each entry notes the round in which it was set and reads as
/// unset in any later one. A copy starts empty, as it holds nothing that outlasts a round.
template <class Value>
class RoundTable
{
public:
    RoundTable() = default;
    RoundTable(const RoundTable&) {}
    RoundTable& operator=(const RoundTable& /*other*/) { return *this = RoundTable(); }
    RoundTable(RoundTable&&) noexcept = default;
    RoundTable& operator=(RoundTable&&) noexcept = default;
    ~RoundTable() = default;

    /// Forgets every entry and makes room for the indices below `size`.
    void startRound(std::size_t size)
    {
        if (++m_round == 0) {
            // The rounds have come full circle: entries of long ago would read as set again.
            m_entries.assign(m_entries.size(), Entry{});
            m_round = 1;
        }
        if (m_entries.size() < size)
            m_entries.resize(size);
    }

    void set(std::size_t index, const Value& value) { m_entries[index] = {m_round, value}; }

    /// What was set at `index` in this round, or `Value{}`; within the room made.
    Value operator[](std::size_t index) const
    {
        const Entry& entry = m_entries[index];
        return entry.round == m_round ? entry.value : Value{};
    }

private:
    struct Entry
    {
        std::uint32_t round = 0;
        Value value{};
    };

    std::vector<Entry> m_entries;
    std::uint32_t m_round = 0;
};

} // namespace Polykern
