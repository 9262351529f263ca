#pragma once

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Polykern {

/// The parts of one kind that a body owns, in the order in which they were added. As in a deque, a part
/// never moves once it is made; the memory comes in blocks that double in size, so that a large body takes
/// few of them and a small one little room.
template <class Part>
class PartStore
{
    static constexpr std::size_t kFirstBlockSize = 8;

    struct Slot
    {
        alignas(Part) std::byte bytes[sizeof(Part)];
    };

    /// Block k holds the parts from 8 (2^k - 1) on, 8 2^k of them.
    static std::pair<std::size_t, std::size_t> placeOf(std::size_t index)
    {
        const std::size_t block = std::bit_width(index / kFirstBlockSize + 1) - 1;
        return {block, index - kFirstBlockSize * ((std::size_t{1} << block) - 1)};
    }

public:
    /// Walks the parts in their order, a block at a time: only the step into the next block looks the
    /// block up. A part added later leaves an iterator at the end behind, as a vector's would be, while
    /// those at parts stay valid.
    template <class Store, class Value>
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Part;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        Iterator(Store* store, std::size_t index) : m_store(store), m_index(index) { findSlot(); }

        reference operator*() const { return *std::launder(reinterpret_cast<Value*>(m_slot->bytes)); }
        pointer operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++m_index;
            if (++m_slot == m_blockEnd)
                findSlot();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        /// Finds the slot of the part at the index, and the end of its block; none past the last part.
        void findSlot()
        {
            if (m_index >= m_store->size())
                return;
            const auto [block, offset] = placeOf(m_index);
            Slot* blockStart = m_store->m_blocks[block].get();
            m_slot = blockStart + offset;
            m_blockEnd = blockStart + (kFirstBlockSize << block);
        }

        Store* m_store = nullptr;
        std::size_t m_index = 0;
        Slot* m_slot = nullptr;
        Slot* m_blockEnd = nullptr;
    };

    using iterator = Iterator<PartStore, Part>;
    using const_iterator = Iterator<const PartStore, const Part>;

    PartStore() = default;
    /// Delegates, so that the parts copied so far are destroyed if a copy throws.
    PartStore(const PartStore& other) : PartStore()
    {
        for (const Part& part : other)
            emplace_back(part);
    }
    PartStore& operator=(const PartStore&) = delete;
    ~PartStore()
    {
        for (Part& part : *this)
            part.~Part();
    }

    /// Makes a part at the end. Without arguments the part is default-initialised, not cleared first: each
    /// member of a body's parts has an initialiser of its own.
    template <class... Arguments>
    Part& emplace_back(Arguments&&... arguments)
    {
        if (m_free == m_freeEnd)
            addBlock();
        Part* part = nullptr;
        if constexpr (sizeof...(Arguments) == 0)
            part = new (m_free->bytes) Part;
        else
            part = new (m_free->bytes) Part(std::forward<Arguments>(arguments)...);
        ++m_free;
        ++m_size;
        return *part;
    }

    /// Destroys the last part. Not on an empty store.
    void pop_back()
    {
        back().~Part();
        --m_free;
        --m_size;
        // The place of the next part stays just past the last one, in that part's block.
        if (m_size > 0 && m_free == m_blocks.back().get()) {
            m_blocks.pop_back();
            m_free = m_blocks.back().get() + (kFirstBlockSize << (m_blocks.size() - 1));
            m_freeEnd = m_free;
        }
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    Part& operator[](std::size_t index) { return *partAt(index); }
    const Part& operator[](std::size_t index) const { return *partAt(index); }
    Part& front() { return (*this)[0]; }
    const Part& front() const { return (*this)[0]; }
    /// Not on an empty store. The last part lies just before the place of the next.
    Part& back() { return *std::launder(reinterpret_cast<Part*>(m_free[-1].bytes)); }
    const Part& back() const { return *std::launder(reinterpret_cast<const Part*>(m_free[-1].bytes)); }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, m_size}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

private:
    Part* partAt(std::size_t index) const
    {
        const auto [block, offset] = placeOf(index);
        return std::launder(reinterpret_cast<Part*>(m_blocks[block][offset].bytes));
    }

    /// Called when the last block is full; the new one is twice its size.
    void addBlock()
    {
        const std::size_t size = kFirstBlockSize << m_blocks.size();
        m_blocks.push_back(std::make_unique_for_overwrite<Slot[]>(size));
        m_free = m_blocks.back().get();
        m_freeEnd = m_free + size;
    }

    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    std::size_t m_size = 0;
    Slot* m_free = nullptr;    ///< Where the next part goes.
    Slot* m_freeEnd = nullptr; ///< Just past the room of the last block.
};

} // namespace Polykern
