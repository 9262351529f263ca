#pragma once

#include "BlockRow.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZeltShape {

/// A list of items that it owns each on its own, with the interface of a vector of them. Putting an item
/// in the middle or taking one out moves only addresses, those on the shorter side of it, in blocks, so
/// items that are costly to move stay where they are, and the list grows at either end at no cost but that
/// of growing. An item keeps its address as long as it is in the list. A section holds its contours in
/// one, which is why this header is installed with it.
template <class Item>
class IndirectList
{
    using Addresses = BlockRow<Item*>;

    /// A place in the list. While the addresses lie in one array, it reads them there directly.
    template <bool isConst>
    class Cursor
    {
        using Row = std::conditional_t<isConst, const Addresses*, Addresses*>;
        using Array = std::conditional_t<isConst, Item* const*, Item**>;

    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<isConst, const Item&, Item&>;
        using pointer = std::conditional_t<isConst, const Item*, Item*>;

        Cursor() = default;
        /// `array` may be null even where there is one: the cursor then reads through the row.
        Cursor(Row row, Array array, std::size_t index)
            : m_row(row), m_array(array), m_index(static_cast<difference_type>(index))
        {}
        // NOLINTNEXTLINE(google-explicit-constructor): as a vector's iterator turns into a const one.
        operator Cursor<true>() const
        {
            return Cursor<true>(m_row, m_array, static_cast<std::size_t>(m_index));
        }

        reference operator*() const { return *address(); }
        pointer operator->() const { return address(); }
        reference operator[](difference_type offset) const { return *(*this + offset); }

        Cursor& operator++() { return *this += 1; }
        Cursor& operator--() { return *this -= 1; }
        Cursor operator++(int) { return std::exchange(*this, *this + 1); }
        Cursor operator--(int) { return std::exchange(*this, *this - 1); }
        Cursor& operator+=(difference_type offset)
        {
            m_index += offset;
            return *this;
        }
        Cursor& operator-=(difference_type offset) { return *this += -offset; }
        friend Cursor operator+(Cursor cursor, difference_type offset) { return cursor += offset; }
        friend Cursor operator+(difference_type offset, Cursor cursor) { return cursor += offset; }
        friend Cursor operator-(Cursor cursor, difference_type offset) { return cursor -= offset; }
        friend difference_type operator-(const Cursor& end, const Cursor& start)
        {
            return end.m_index - start.m_index;
        }
        friend bool operator==(const Cursor& first, const Cursor& second)
        {
            return first.m_index == second.m_index;
        }
        friend std::strong_ordering operator<=>(const Cursor& first, const Cursor& second)
        {
            return first.m_index <=> second.m_index;
        }

    private:
        Item* address() const
        {
            return m_array ? m_array[m_index] : (*m_row)[static_cast<std::size_t>(m_index)];
        }

        Row m_row = nullptr;
        Array m_array = nullptr;
        difference_type m_index = 0;
    };

public:
    using value_type = Item;
    using size_type = std::size_t;
    using iterator = Cursor<false>;
    using const_iterator = Cursor<true>;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    IndirectList() = default;
    // Delegating, so that the items copied so far are deleted if one cannot be.
    IndirectList(const IndirectList& other) : IndirectList()
    {
        reserve(other.size());
        other.m_addresses.forEach([this](const Item* item) { append(std::make_unique<Item>(*item)); });
    }
    IndirectList(IndirectList&& other) noexcept : m_addresses(std::move(other.m_addresses)) {}
    IndirectList& operator=(const IndirectList& other)
    {
        if (this != &other) {
            IndirectList copy(other);
            swap(copy);
        }
        return *this;
    }
    IndirectList& operator=(IndirectList&& other) noexcept
    {
        IndirectList taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~IndirectList()
    {
        // Lists that were moved from are destroyed often, and cost nothing this way.
        if (!empty())
            deleteItems();
    }

    void swap(IndirectList& other) noexcept { m_addresses.swap(other.m_addresses); }

    friend bool operator==(const IndirectList& first, const IndirectList& second)
    {
        return std::equal(first.begin(), first.end(), second.begin(), second.end());
    }

    std::size_t size() const { return m_addresses.size(); }
    bool empty() const { return size() == 0; }
    void reserve(std::size_t count) { m_addresses.reserve(count); }

    Item& operator[](std::size_t index) { return *m_addresses[index]; }
    const Item& operator[](std::size_t index) const { return *m_addresses[index]; }
    Item& front() { return (*this)[0]; }
    const Item& front() const { return (*this)[0]; }
    Item& back() { return (*this)[size() - 1]; }
    const Item& back() const { return (*this)[size() - 1]; }

    iterator begin() { return iterator(&m_addresses, m_addresses.array(), 0); }
    const_iterator begin() const { return const_iterator(&m_addresses, m_addresses.array(), 0); }
    // The end is seldom read through, so it does not look for the array.
    iterator end() { return iterator(&m_addresses, nullptr, size()); }
    const_iterator end() const { return const_iterator(&m_addresses, nullptr, size()); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    template <class... Arguments>
    Item& emplace_back(Arguments&&... arguments)
    {
        return append(std::make_unique<Item>(std::forward<Arguments>(arguments)...));
    }
    void push_back(const Item& item) { emplace_back(item); }
    void push_back(Item&& item) { emplace_back(std::move(item)); }

    iterator insert(const_iterator place, Item&& item)
    {
        return insert(place, std::make_unique<Item>(std::move(item)));
    }

    /// Takes `item` over; if there is no room for its address, it is deleted.
    iterator insert(const_iterator place, std::unique_ptr<Item> item)
    {
        const auto index = static_cast<std::size_t>(place - begin());
        m_addresses.insert(index, item.get());
        // The list owns it now.
        static_cast<void>(item.release());
        return begin() + static_cast<std::ptrdiff_t>(index);
    }

    /// Hands the item at `place` over and closes its gap.
    std::unique_ptr<Item> release(const_iterator place)
    {
        const auto index = static_cast<std::size_t>(place - begin());
        std::unique_ptr<Item> released(m_addresses[index]);
        m_addresses.erase(index);
        return released;
    }

    /// Puts the item at index `from` at index `to`, and those between by one place towards `from`; only
    /// their addresses move.
    void moveItem(std::size_t from, std::size_t to) { m_addresses.move(from, to); }

    iterator erase(const_iterator place)
    {
        const auto index = place - begin();
        release(place);
        return begin() + index;
    }

    /// Puts the items in `order`, which must hold each of them once.
    void arrange(const std::vector<Item*>& order)
    {
        for (std::size_t index = 0; index < order.size(); ++index)
            m_addresses[index] = order[index];
    }

    /// Deletes the items for which `predicate` holds, keeping the order of the others, and answers
    /// how many it deleted.
    template <class Predicate>
    std::size_t eraseIf(Predicate predicate)
    {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < size(); ++index) {
            Item* item = m_addresses[index];
            if (predicate(std::as_const(*item)))
                delete item;
            else
                m_addresses[kept++] = item;
        }
        const std::size_t erased = size() - kept;
        m_addresses.truncate(kept);
        return erased;
    }

    /// Deletes the items from `count` on, or adds default items up to it.
    void resize(std::size_t count)
    {
        if (count < size()) {
            for (std::size_t index = count; index < size(); ++index)
                delete m_addresses[index];
            m_addresses.truncate(count);
        }
        while (size() < count)
            emplace_back();
    }

    void clear()
    {
        deleteItems();
        m_addresses.clear();
    }

private:
    void deleteItems()
    {
        m_addresses.forEach([](Item* item) { delete item; });
    }

    /// Takes `item` over at the end; if there is no room for its address, it is deleted.
    Item& append(std::unique_ptr<Item> item)
    {
        m_addresses.push_back(item.get());
        return *item.release();
    }

    /// The addresses of the items, in list order.
    Addresses m_addresses;
};

} // namespace ZeltShape
