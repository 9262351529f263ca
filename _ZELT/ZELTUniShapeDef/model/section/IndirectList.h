#pragma once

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
/// in the middle or taking one out moves only the addresses of those behind it, so items that are costly
/// to move stay where they are. An item keeps its address as long as it is in the list. A section holds its
/// contours in one, which is why this header is installed with it.
template <class Item>
class IndirectList
{
    template <bool isConst>
    class Cursor
    {
        using Address = std::conditional_t<isConst, Item* const*, Item**>;

    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<isConst, const Item&, Item&>;
        using pointer = std::conditional_t<isConst, const Item*, Item*>;

        Cursor() = default;
        explicit Cursor(Address address) : m_address(address) {}
        // NOLINTNEXTLINE(google-explicit-constructor): as a vector's iterator turns into a const one.
        operator Cursor<true>() const { return Cursor<true>(m_address); }

        reference operator*() const { return **m_address; }
        pointer operator->() const { return *m_address; }
        reference operator[](difference_type offset) const { return *m_address[offset]; }

        Cursor& operator++() { return *this += 1; }
        Cursor& operator--() { return *this -= 1; }
        Cursor operator++(int) { return std::exchange(*this, *this + 1); }
        Cursor operator--(int) { return std::exchange(*this, *this - 1); }
        Cursor& operator+=(difference_type offset)
        {
            m_address += offset;
            return *this;
        }
        Cursor& operator-=(difference_type offset) { return *this += -offset; }
        friend Cursor operator+(Cursor cursor, difference_type offset) { return cursor += offset; }
        friend Cursor operator+(difference_type offset, Cursor cursor) { return cursor += offset; }
        friend Cursor operator-(Cursor cursor, difference_type offset) { return cursor -= offset; }
        friend difference_type operator-(const Cursor& end, const Cursor& start)
        {
            return end.m_address - start.m_address;
        }
        friend bool operator==(const Cursor& first, const Cursor& second) = default;
        friend std::strong_ordering operator<=>(const Cursor& first, const Cursor& second)
        {
            return first.m_address <=> second.m_address;
        }

        Address address() const { return m_address; }

    private:
        Address m_address = nullptr;
    };

public:
    using value_type = Item;
    using size_type = std::size_t;
    using iterator = Cursor<false>;
    using const_iterator = Cursor<true>;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    IndirectList() = default;
    IndirectList(const IndirectList& other)
    {
        m_items.reserve(other.size());
        for (const Item& item : other)
            push_back(item);
    }
    IndirectList(IndirectList&& other) noexcept : m_items(std::exchange(other.m_items, {})) {}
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
    ~IndirectList() { clear(); }

    void swap(IndirectList& other) noexcept { m_items.swap(other.m_items); }

    friend bool operator==(const IndirectList& first, const IndirectList& second)
    {
        return std::equal(first.begin(), first.end(), second.begin(), second.end());
    }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void reserve(std::size_t count) { m_items.reserve(count); }

    Item& operator[](std::size_t index) { return *m_items[index]; }
    const Item& operator[](std::size_t index) const { return *m_items[index]; }
    Item& front() { return *m_items.front(); }
    const Item& front() const { return *m_items.front(); }
    Item& back() { return *m_items.back(); }
    const Item& back() const { return *m_items.back(); }

    iterator begin() { return iterator(m_items.data()); }
    iterator end() { return iterator(m_items.data() + m_items.size()); }
    const_iterator begin() const { return const_iterator(m_items.data()); }
    const_iterator end() const { return const_iterator(m_items.data() + m_items.size()); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    template <class... Arguments>
    Item& emplace_back(Arguments&&... arguments)
    {
        return *insert(end(), std::make_unique<Item>(std::forward<Arguments>(arguments)...));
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
        const auto index = place - begin();
        m_items.insert(m_items.begin() + index, item.get());
        // The list owns it now.
        static_cast<void>(item.release());
        return begin() + index;
    }

    /// Hands the item at `place` over and closes its gap.
    std::unique_ptr<Item> release(const_iterator place)
    {
        const auto index = place - begin();
        std::unique_ptr<Item> released(m_items[index]);
        m_items.erase(m_items.begin() + index);
        return released;
    }

    /// Puts the item at index `from` at index `to`, and those between by one place towards `from`; only
    /// their addresses move.
    void moveItem(std::size_t from, std::size_t to)
    {
        const auto items = m_items.begin();
        if (from < to)
            std::rotate(items + from, items + from + 1, items + to + 1);
        else if (to < from)
            std::rotate(items + to, items + from, items + from + 1);
    }

    iterator erase(const_iterator place)
    {
        const auto index = place - begin();
        release(place);
        return begin() + index;
    }

    /// Puts the items in `order`, which must hold each of them once.
    void arrange(std::vector<Item*> order) { m_items = std::move(order); }

    /// Deletes the items for which `predicate` holds, keeping the order of the others, and answers
    /// how many it deleted.
    template <class Predicate>
    std::size_t eraseIf(Predicate predicate)
    {
        std::size_t kept = 0;
        for (Item* item : m_items) {
            if (predicate(std::as_const(*item)))
                delete item;
            else
                m_items[kept++] = item;
        }
        const std::size_t erased = m_items.size() - kept;
        m_items.resize(kept);
        return erased;
    }

    /// Deletes the items from `count` on, or adds default items up to it.
    void resize(std::size_t count)
    {
        if (count < m_items.size()) {
            for (std::size_t index = count; index < m_items.size(); ++index)
                delete m_items[index];
            m_items.resize(count);
        }
        while (m_items.size() < count)
            emplace_back();
    }

    void clear()
    {
        for (Item* item : m_items)
            delete item;
        m_items.clear();
    }

private:
    std::vector<Item*> m_items;
};

} // namespace ZeltShape
