#pragma once

#include "KvDbDictionary.h"
#include "ZelInterface.h"

#include <algorithm>
#include <memory>
#include <vector>

template <class Item>
class ZEL_INTERFACE ZelrITypeFilter
{
public:
    virtual bool Accept(Item item) = 0;

protected:
    ~ZelrITypeFilter() = default;
};

/// Walks the items that all its filters accept. A new iterator stands at the first one.
template <class Item>
class ZEL_INTERFACE ZelrITypeIterator
{
public:
    virtual ~ZelrITypeIterator() = default;

    virtual void First() = 0;
    virtual bool More() const = 0;
    virtual void Next() = 0;

    /// The null item when there are no more.
    virtual Item Current() const = 0;
    virtual Item CurrentItem() const = 0;

    /// Borrows `filter`, and moves on at once when it refuses the current item. Null is ignored.
    virtual void AddFilter(ZelrITypeFilter<Item>* filter) = 0;
    /// Does not move: skipped items come back only with `First`.
    virtual void ClearFilters() = 0;
};

/// Adds the filters to an unfiltered walk.
template <class Item>
class ZEL_INTERFACE ZelrIteratorBase : public ZelrITypeIterator<Item>
{
public:
    void First() final
    {
        Restart();
        SkipRejected();
    }

    void Next() final
    {
        Step();
        SkipRejected();
    }

    Item CurrentItem() const final { return this->Current(); }

    void AddFilter(ZelrITypeFilter<Item>* filter) final
    {
        if (filter)
            m_filters.push_back(filter);
        SkipRejected();
    }

    void ClearFilters() final { m_filters.clear(); }

private:
    virtual void Restart() = 0;
    virtual void Step() = 0;

    bool Accepts(Item item) const
    {
        return std::ranges::all_of(m_filters, [&](auto* filter) { return filter->Accept(item); });
    }

    void SkipRejected()
    {
        while (this->More() && !Accepts(this->Current()))
            Step();
    }

    std::vector<ZelrITypeFilter<Item>*> m_filters;
};

/// Walks the ids of a borrowed dictionary; none when that is null.
class ZEL_INTERFACE ZelrIdIterator final : public ZelrIteratorBase<KvDbObjectId>
{
public:
    explicit ZelrIdIterator(const KvDbDictionary* dictionary) : m_dictionary(dictionary) { First(); }

    bool More() const override { return m_entries && !m_entries->done(); }
    KvDbObjectId Current() const override { return m_entries ? m_entries->objectId() : KvDbObjectId(); }

private:
    void Restart() override { m_entries.reset(m_dictionary ? m_dictionary->newIterator() : nullptr); }

    void Step() override
    {
        if (m_entries)
            m_entries->next();
    }

    const KvDbDictionary* m_dictionary;
    std::unique_ptr<KvDbDictionaryIterator> m_entries;
};
