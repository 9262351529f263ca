#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace Polykern {

/// A table by the index of a part of a large store, kept from one pass over the store to the next, for
/// passes that set some of its entries: a pass borrows it with every entry `kNone`, and on giving it back
/// clears only the entries that it set, so that it costs what it sets rather than the size of the store.
/// One pass at a time may borrow it. A copy starts empty, as the table holds nothing between passes.
template <class Value, Value kNone = Value{}>
class ScratchTable
{
public:
    ScratchTable() = default;
    ScratchTable(const ScratchTable& /*other*/) {}
    ScratchTable& operator=(const ScratchTable& /*other*/) { return *this; }
    ScratchTable(ScratchTable&&) noexcept = default;
    ScratchTable& operator=(ScratchTable&&) noexcept = default;
    ~ScratchTable() = default;

    /// The table as one pass has it, given back when this goes, however the pass ends.
    class Borrowed
    {
    public:
        explicit Borrowed(ScratchTable& table) : m_table(table) {}
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;
        ~Borrowed() { m_table.clearSet(); }

        /// The entry of `index`, `kNone` where it has not been set yet, to be set.
        Value& operator[](int index) { return m_table.entryToSet(index); }
        /// The entry of `index`, or `kNone`.
        Value find(int index) const { return m_table.m_entries[index]; }

    private:
        ScratchTable& m_table;
    };

    /// Borrows the table for indices below `size`, every entry `kNone`.
    Borrowed borrow(std::size_t size)
    {
        assert(m_set.empty());
        if (m_entries.size() < size)
            m_entries.resize(size, kNone);
        return Borrowed(*this);
    }

private:
    Value& entryToSet(int index)
    {
        Value& entry = m_entries[index];
        if (entry == kNone)
            m_set.push_back(index);
        return entry;
    }

    void clearSet() noexcept
    {
        for (const int index : m_set)
            m_entries[index] = kNone;
        m_set.clear();
    }

    std::vector<Value> m_entries;
    /// The indices of the entries that the pass borrowing the table may have set, perhaps more than once.
    std::vector<int> m_set;
};

} // namespace Polykern
