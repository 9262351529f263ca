#pragma once

#include "ZELTPDLText.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace ZeltPdl {

/// Entries by name. Every name that a run meets is looked up in several tables, so a miss must cost next
/// to nothing: the hash reads only the length and the two ends of a name. No name may be empty.
template <class Entry>
class NameTable
{
public:
    NameTable() = default;
    NameTable(std::initializer_list<std::pair<std::wstring_view, Entry>> entries)
    {
        for (const auto& [name, entry] : entries)
            add(name, entry);
    }

    /// Null when there is none. Valid until the table changes.
    const Entry* find(std::wstring_view name) const
    {
        for (Link link = m_buckets[bucketOf(name)]; link != kNoNode; link = m_nodes[link - 1].next) {
            if (IsSameName(m_nodes[link - 1].name.view(), name))
                return &m_nodes[link - 1].entry;
        }
        return nullptr;
    }

    Entry* find(std::wstring_view name) { return const_cast<Entry*>(std::as_const(*this).find(name)); }

    /// Cuts `name` to the longest that a text can have. An earlier entry of that name stays as it is.
    void add(std::wstring_view name, const Entry& entry)
    {
        name = name.substr(0, kMaxNameLength);
        if (find(name))
            return;
        Link& first = m_buckets[bucketOf(name)];
        m_nodes.push_back({Name(name), entry, first});
        first = static_cast<Link>(m_nodes.size());
    }

    void clear()
    {
        m_nodes.clear();
        m_buckets.fill(kNoNode);
    }

private:
    /// The index of a node plus one.
    using Link = std::uint32_t;
    static constexpr Link kNoNode = 0;
    static constexpr std::size_t kBucketCount = 128;

    struct Node
    {
        Name name;
        Entry entry;
        Link next;
    };

    static std::size_t bucketOf(std::wstring_view name)
    {
        constexpr std::size_t kMultiplier = 9;
        return ((name.size() * kMultiplier + name.front()) * kMultiplier + name.back()) % kBucketCount;
    }

    std::vector<Node> m_nodes;
    std::array<Link, kBucketCount> m_buckets{};
};

} // namespace ZeltPdl
