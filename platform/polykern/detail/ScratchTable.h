#pragma once

#include "detail/IndexMap.h"

#include <cassert>
#include <cstddef>
#include <vector>

namespace Polykern {

/// A table by the index of a part of a large store, kept from one pass over the store to the next, for
/// passes that set some of its entries: a pass borrows it with every entry `kNone`, and on giving it back
/// clears only the entries that it set, so that it costs what it sets rather than the size of the store.
/// Until the table is first made, a pass that sets few entries for the size of the store keeps them in an
/// `IndexMap` of its own instead, as making the table would cost more than they do. One pass at a time may
/// borrow it. A copy starts empty, as the table holds nothing between passes.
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
        Borrowed(ScratchTable& table, std::size_t expected, bool isInTable)
            : m_table(table), m_entries(isInTable ? table.m_entries.data() : nullptr),
              m_own(isInTable ? 0 : expected)
        {}
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;
        ~Borrowed()
        {
            if (m_entries)
                m_table.clearSet();
        }

        // The lookups are taken into the loops that call them, however large those grow: they are the inner
        // step of each copy, and a call there costs more than the lookup itself.

        /// The entry of `index`, `kNone` where it has not been set yet, to be set.
        [[gnu::always_inline]] Value& operator[](int index)
        {
            if (!m_entries)
                return m_own[index];
            Value& entry = m_entries[index];
            if (entry == kNone)
                m_table.m_set.push_back(index);
            return entry;
        }
        /// The entry of `index`, or `kNone`.
        [[gnu::always_inline]] Value find(int index) const
        {
            return m_entries ? m_entries[index] : m_own.find(index);
        }

    private:
        ScratchTable& m_table;
        Value* m_entries; ///< The table's, which stays where it is while borrowed, or null where not used.
        IndexMap<Value, kNone> m_own; ///< Where the pass does not use the table.
    };

    /// Borrows the table for about `expected` entries of indices below `size`, every entry `kNone`.
    Borrowed borrow(std::size_t size, std::size_t expected)
    {
        assert(m_set.empty());
        const bool isInTable = !m_entries.empty() || IndexMap<Value, kNone>::isTableFor(expected, size);
        if (isInTable && m_entries.size() < size)
            m_entries.resize(size, kNone);
        return Borrowed(*this, expected, isInTable);
    }

private:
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
