#pragma once

#include "KvGePoint2d.h"

#include <algorithm>
#include <cstddef>
#include <vector>

/// A stretch of an extended edge.
struct ZelxExtEdgePiece
{
    /// What kind of edge has set an end.
    enum EndFlag : short
    {
        eUnflagged = 0,
        eFlagged = 1,
        eMoved = 2, ///< A flagged end that an unflagged edge has moved once.
    };

    KvGePoint2d m_ptStart;
    KvGePoint2d m_ptEnd;
    EndFlag m_nStartFlag = eUnflagged;
    EndFlag m_nEndFlag = eUnflagged;
};

/// The pieces of an extended edge in their order, counted from 0. They are held in blocks of a bounded
/// size, so that putting a piece in or taking a run of them out costs one block and a step per block.
class ZelxExtEdgeBlocks
{
    struct Block
    {
        int first = 0; ///< The index of the block's first piece.
        std::vector<ZelxExtEdgePiece> pieces;
    };
    using Blocks = std::vector<Block>;

public:
    using Piece = ZelxExtEdgePiece;

    /// Visits the pieces in their order.
    class const_iterator
    {
    public:
        const_iterator(Blocks::const_iterator block, int offset) : m_block(block), m_offset(offset) {}

        const Piece& operator*() const { return m_block->pieces[m_offset]; }
        const Piece* operator->() const { return &**this; }
        const_iterator& operator++()
        {
            if (++m_offset == static_cast<int>(m_block->pieces.size())) {
                ++m_block;
                m_offset = 0;
            }
            return *this;
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        Blocks::const_iterator m_block;
        int m_offset;
    };

    int size() const { return m_blocks.empty() ? 0 : m_blocks.back().first + BlockSize(m_blocks.back()); }
    bool empty() const { return m_blocks.empty(); }
    const Piece& front() const { return m_blocks.front().pieces.front(); }
    const Piece& back() const { return m_blocks.back().pieces.back(); }
    const Piece& operator[](int index) const;
    Piece& operator[](int index);

    const_iterator begin() const { return {m_blocks.begin(), 0}; }
    const_iterator end() const { return {m_blocks.end(), 0}; }
    /// The piece at `index`, or `end()` when it is the count.
    const_iterator IteratorAt(int index) const;

    /// Puts `piece` before the piece at `index`, or last when `index` is the count.
    void Insert(int index, const Piece& piece);
    /// Takes out the pieces from `first` up to, not including, `last`.
    void Erase(int first, int last);
    /// Takes out every piece for which `isErased` holds; the others keep their order.
    template <class Predicate>
    void EraseIf(Predicate isErased);

    /// The number of ends, counting each piece's start and then its end, before the first end for which
    /// `isBefore` does not hold. `isBefore` must hold for the leading ends and for no end after them.
    template <class Predicate>
    int PartitionPointOfEnds(Predicate isBefore) const;

private:
    static int BlockSize(const Block& block) { return static_cast<int>(block.pieces.size()); }
    /// The block that holds the piece at `index`; the last block for the index just beyond the last piece.
    std::size_t BlockOf(int index) const;
    /// Sets the index of the first piece of each block from `fromBlock` on, after the sizes before it.
    void Renumber(std::size_t fromBlock);
    /// Moves the back half of `block` into a new block after it when it holds more than a block may.
    void SplitIfOverfull(std::size_t block);
    /// Joins each block from `fromBlock` up to `toBlock` with the next one while both hold few pieces.
    void JoinSparseNeighbours(std::size_t fromBlock, std::size_t toBlock);
    /// Replaces all pieces by `pieces`, in half-filled blocks.
    void Assign(const std::vector<Piece>& pieces);

    Blocks m_blocks; ///< None is empty; two neighbours together hold more than half the most a block holds.
};

template <class Predicate>
void ZelxExtEdgeBlocks::EraseIf(Predicate isErased)
{
    std::vector<Piece> kept;
    kept.reserve(static_cast<std::size_t>(size()));
    for (const Piece& piece : *this) {
        if (!isErased(piece))
            kept.push_back(piece);
    }
    Assign(kept);
}

template <class Predicate>
int ZelxExtEdgeBlocks::PartitionPointOfEnds(Predicate isBefore) const
{
    const auto block = std::partition_point(m_blocks.begin(), m_blocks.end(), [&](const Block& candidate) {
        return isBefore(candidate.pieces.back().m_ptEnd);
    });
    if (block == m_blocks.end())
        return 2 * size();

    int end = 0;
    for (int beyond = 2 * BlockSize(*block); end < beyond;) {
        const int middle = end + (beyond - end) / 2;
        const Piece& piece = block->pieces[static_cast<std::size_t>(middle / 2)];
        if (isBefore(middle % 2 == 0 ? piece.m_ptStart : piece.m_ptEnd))
            end = middle + 1;
        else
            beyond = middle;
    }
    return 2 * block->first + end;
}
