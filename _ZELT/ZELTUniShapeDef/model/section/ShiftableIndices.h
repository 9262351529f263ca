#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace ZeltShape {

/// Rising indices into a list, for a list that items are put in and taken out of in the middle.
///
/// The indices lie in blocks of a few dozen, each with an offset of its own, so moving all
/// indices from one on, as an item comes or goes before them, changes the indices of one block and the
/// offsets of the blocks behind it rather than every index. Finding an index by its rank or by its value
/// looks at each block once. A section keeps the places of its outer contours in one, which is why this
/// header is installed with it.
class ShiftableIndices
{
public:
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    /// The index of rank `rank`, which must be below the size.
    std::size_t operator[](std::size_t rank) const
    {
        const Place place = placeOfRank(rank);
        return m_blocks[place.block].at(place.position);
    }
    std::size_t back() const { return m_blocks.back().last(); }

    /// The rank of the first index that is not below `index`, or the size.
    std::size_t lowerBound(std::size_t index) const
    {
        return rankOf(placeWhere([&](std::size_t held) { return held < index; }));
    }

    /// The rank of the first index for which `isBefore` is false, or the size. It must be true for the
    /// indices up to some rank and false from there on.
    template <class IsBefore>
    std::size_t partitionPoint(IsBefore isBefore) const
    {
        return rankOf(placeWhere(isBefore));
    }

    /// The first index for which `isBefore` is false, which must be below the size, as in `partitionPoint`.
    template <class IsBefore>
    std::size_t firstNotBefore(const IsBefore& isBefore) const
    {
        const Place place = placeWhere(isBefore);
        return m_blocks[place.block].at(place.position);
    }

    /// The last index that meets `predicate`, or none.
    template <class Predicate>
    std::optional<std::size_t> findLast(Predicate predicate) const
    {
        for (std::size_t block = m_blocks.size(); block-- > 0;) {
            const Block& searched = m_blocks[block];
            for (std::size_t position = searched.held.size(); position-- > 0;) {
                if (predicate(searched.at(position)))
                    return searched.at(position);
            }
        }
        return std::nullopt;
    }

    /// Puts `index` at `rank`, which may be the size; the indices must still rise.
    void insert(std::size_t rank, std::size_t index)
    {
        if (m_blocks.empty() || (rank == m_size && m_blocks.back().held.size() >= kLongestBlock)) {
            m_blocks.emplace_back();
            m_blocks.back().insert(0, index);
            ++m_size;
            return;
        }
        const Place place =
            rank == m_size ? Place{m_blocks.size() - 1, m_blocks.back().held.size()} : placeOfRank(rank);
        m_blocks[place.block].insert(place.position, index);
        ++m_size;
        if (m_blocks[place.block].held.size() > kLongestBlock)
            splitBlock(place.block);
    }
    void push_back(std::size_t index) { insert(m_size, index); }

    /// Adds `offset` to every index from `first` on. The indices must still rise.
    void shiftFrom(std::size_t first, std::ptrdiff_t offset)
    {
        if (m_blocks.empty() || back() < first)
            return;
        const Place place = placeWhere([&](std::size_t held) { return held < first; });
        Block& block = m_blocks[place.block];
        for (auto held = block.held.begin() + static_cast<std::ptrdiff_t>(place.position);
             held != block.held.end(); ++held)
            *held += offset;
        for (std::size_t later = place.block + 1; later < m_blocks.size(); ++later)
            m_blocks[later].offset += offset;
    }

private:
    static constexpr std::size_t kLongestBlock = 64;

    /// Indices as held, each less the offset of its block.
    struct Block
    {
        std::vector<std::ptrdiff_t> held;
        std::ptrdiff_t offset = 0;

        std::size_t at(std::size_t position) const
        {
            return static_cast<std::size_t>(held[position] + offset);
        }
        std::size_t last() const { return at(held.size() - 1); }
        void insert(std::size_t position, std::size_t index)
        {
            held.insert(held.begin() + static_cast<std::ptrdiff_t>(position),
                        static_cast<std::ptrdiff_t>(index) - offset);
        }
    };

    /// A block and a position in it; past the last block for the end.
    struct Place
    {
        std::size_t block = 0;
        std::size_t position = 0;
    };

    Place placeOfRank(std::size_t rank) const
    {
        Place place;
        while (rank >= m_blocks[place.block].held.size()) {
            rank -= m_blocks[place.block].held.size();
            ++place.block;
        }
        place.position = rank;
        return place;
    }

    std::size_t rankOf(const Place& place) const
    {
        std::size_t rank = place.position;
        for (std::size_t block = 0; block < place.block; ++block)
            rank += m_blocks[block].held.size();
        return rank;
    }

    /// The place of the first index for which `isBefore` is false: its block is found by halving the
    /// blocks by their last indices, and then the index in the block.
    template <class IsBefore>
    Place placeWhere(const IsBefore& isBefore) const
    {
        const auto block = std::partition_point(m_blocks.begin(), m_blocks.end(),
                                                [&](const Block& each) { return isBefore(each.last()); });
        if (block == m_blocks.end())
            return {m_blocks.size(), 0};
        const auto held =
            std::partition_point(block->held.begin(), block->held.end(), [&](std::ptrdiff_t each) {
                return isBefore(static_cast<std::size_t>(each + block->offset));
            });
        return {static_cast<std::size_t>(block - m_blocks.begin()),
                static_cast<std::size_t>(held - block->held.begin())};
    }

    void splitBlock(std::size_t full)
    {
        Block back;
        back.offset = m_blocks[full].offset;
        std::vector<std::ptrdiff_t>& held = m_blocks[full].held;
        const auto middle = held.begin() + static_cast<std::ptrdiff_t>(held.size() / 2);
        back.held.assign(middle, held.end());
        held.erase(middle, held.end());
        m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(full) + 1, std::move(back));
    }

    std::vector<Block> m_blocks;
    std::size_t m_size = 0;
};

} // namespace ZeltShape
