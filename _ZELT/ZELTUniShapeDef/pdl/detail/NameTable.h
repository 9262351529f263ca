#pragma once

#include "ZELTPDLText.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace ZeltPdl {

/// Entries by name. Every name that a run meets is looked up in several tables, so a miss must cost next
/// to nothing: the hash of a small table reads only the length and the two ends of a name. Once a table
/// holds more than two names a bucket, as a text of many functions named alike fills one, it spreads them
/// over eight times the buckets, hashed by the whole name. No name may be empty.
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
        if (m_nodes.size() > kNamesPerBucket * m_buckets.size())
            spread(kGrowth * m_buckets.size());
    }

    void clear()
    {
        m_nodes.clear();
        m_buckets.assign(kBucketCount, kNoNode);
    }

private:
    /// The index of a node plus one.
    using Link = std::uint32_t;
    static constexpr Link kNoNode = 0;
    /// The buckets of a table that tells its names apart by their ends, a power of two.
    static constexpr std::size_t kBucketCount = 128;
    /// How many names a bucket holds on average before the table spreads them over more buckets, and
    /// how many times more.
    static constexpr std::size_t kNamesPerBucket = 2;
    static constexpr std::size_t kGrowth = 8;

    struct Node
    {
        Name name;
        Entry entry;
        Link next;
    };

    std::size_t bucketOf(std::wstring_view name) const
    {
        constexpr std::size_t kMultiplier = 9;
        if (m_buckets.size() > kBucketCount)
            return WholeNameHash(name) & (m_buckets.size() - 1);
        return ((name.size() * kMultiplier + name.front()) * kMultiplier + name.back()) % kBucketCount;
    }

    /// FNV-1a over the characters.
    static std::size_t WholeNameHash(std::wstring_view name)
    {
        constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
        constexpr std::uint64_t kPrime = 1099511628211ULL;
        std::uint64_t hash = kOffsetBasis;
        for (const wchar_t character : name) {
            hash ^= static_cast<std::uint64_t>(character);
            hash *= kPrime;
        }
        return static_cast<std::size_t>(hash);
    }

    /// Files every node again over `bucketCount` buckets. A name is filed once, so the order of the nodes
    /// in a bucket does not matter.
    void spread(std::size_t bucketCount)
    {
        m_buckets.assign(bucketCount, kNoNode);
        for (std::size_t node = 0; node < m_nodes.size(); ++node) {
            Link& first = m_buckets[bucketOf(m_nodes[node].name.view())];
            m_nodes[node].next = first;
            first = static_cast<Link>(node + 1);
        }
    }

    std::vector<Node> m_nodes;
    std::vector<Link> m_buckets = std::vector<Link>(kBucketCount, kNoNode);
};

} // namespace ZeltPdl
