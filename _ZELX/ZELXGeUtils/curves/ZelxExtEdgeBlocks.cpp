#include "ZelxExtEdgeBlocks.h"

#include <iterator>

namespace {

/// The most pieces a block holds: a block is split in two when a piece more comes into it.
constexpr int kMostInBlock = 256;
/// Two neighbouring blocks holding no more than this together become one.
constexpr int kJoinedAtMost = kMostInBlock / 2;

} // namespace

const ZelxExtEdgeBlocks::Piece& ZelxExtEdgeBlocks::operator[](int index) const
{
    const Block& block = m_blocks[BlockOf(index)];
    return block.pieces[static_cast<std::size_t>(index - block.first)];
}

ZelxExtEdgeBlocks::Piece& ZelxExtEdgeBlocks::operator[](int index)
{
    Block& block = m_blocks[BlockOf(index)];
    return block.pieces[static_cast<std::size_t>(index - block.first)];
}

ZelxExtEdgeBlocks::const_iterator ZelxExtEdgeBlocks::IteratorAt(int index) const
{
    if (index >= size())
        return end();
    const std::size_t block = BlockOf(index);
    return {m_blocks.begin() + static_cast<std::ptrdiff_t>(block), index - m_blocks[block].first};
}

void ZelxExtEdgeBlocks::Insert(int index, const Piece& piece)
{
    if (m_blocks.empty()) {
        m_blocks.push_back({0, {piece}});
        return;
    }

    const std::size_t block = BlockOf(index);
    std::vector<Piece>& pieces = m_blocks[block].pieces;
    pieces.insert(pieces.begin() + (index - m_blocks[block].first), piece);
    Renumber(block + 1);
    SplitIfOverfull(block);
}

void ZelxExtEdgeBlocks::Erase(int first, int last)
{
    if (first >= last)
        return;

    const std::size_t firstBlock = BlockOf(first);
    std::size_t block = firstBlock;
    int offset = first - m_blocks[block].first;
    for (int left = last - first; left > 0; ++block, offset = 0) {
        std::vector<Piece>& pieces = m_blocks[block].pieces;
        const int taken = std::min(left, BlockSize(m_blocks[block]) - offset);
        pieces.erase(pieces.begin() + offset, pieces.begin() + offset + taken);
        left -= taken;
    }

    const auto touched = m_blocks.begin() + static_cast<std::ptrdiff_t>(firstBlock);
    const auto untouched = m_blocks.begin() + static_cast<std::ptrdiff_t>(block);
    m_blocks.erase(std::remove_if(touched, untouched, [](const Block& each) { return each.pieces.empty(); }),
                   untouched);
    Renumber(firstBlock);
    // Only the blocks at both ends of the run have shrunk: they are now at most two, from `firstBlock` on.
    JoinSparseNeighbours(firstBlock == 0 ? 0 : firstBlock - 1, firstBlock + 2);
}

std::size_t ZelxExtEdgeBlocks::BlockOf(int index) const
{
    const auto beyond = std::partition_point(m_blocks.begin() + 1, m_blocks.end(),
                                             [index](const Block& block) { return block.first <= index; });
    return static_cast<std::size_t>(beyond - m_blocks.begin()) - 1;
}

void ZelxExtEdgeBlocks::Renumber(std::size_t fromBlock)
{
    for (std::size_t block = fromBlock; block < m_blocks.size(); ++block) {
        const Block* before = block == 0 ? nullptr : &m_blocks[block - 1];
        m_blocks[block].first = before ? before->first + BlockSize(*before) : 0;
    }
}

void ZelxExtEdgeBlocks::SplitIfOverfull(std::size_t block)
{
    if (BlockSize(m_blocks[block]) <= kMostInBlock)
        return;

    std::vector<Piece>& pieces = m_blocks[block].pieces;
    const auto middle = pieces.begin() + static_cast<std::ptrdiff_t>(pieces.size() / 2);
    Block back{m_blocks[block].first + static_cast<int>(middle - pieces.begin()), {middle, pieces.end()}};
    pieces.erase(middle, pieces.end());
    m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(block + 1), std::move(back));
}

void ZelxExtEdgeBlocks::JoinSparseNeighbours(std::size_t fromBlock, std::size_t toBlock)
{
    for (std::size_t block = fromBlock; block <= toBlock && block + 1 < m_blocks.size();) {
        std::vector<Piece>& pieces = m_blocks[block].pieces;
        const std::vector<Piece>& next = m_blocks[block + 1].pieces;
        if (BlockSize(m_blocks[block]) + BlockSize(m_blocks[block + 1]) > kJoinedAtMost) {
            ++block;
            continue;
        }
        pieces.insert(pieces.end(), next.begin(), next.end());
        m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(block + 1));
        if (toBlock > block)
            --toBlock;
    }
}

void ZelxExtEdgeBlocks::Assign(const std::vector<Piece>& pieces)
{
    m_blocks.clear();
    for (std::size_t first = 0; first < pieces.size(); first += kJoinedAtMost) {
        const std::size_t beyond = std::min(pieces.size(), first + kJoinedAtMost);
        m_blocks.push_back({static_cast<int>(first),
                            {pieces.begin() + static_cast<std::ptrdiff_t>(first),
                             pieces.begin() + static_cast<std::ptrdiff_t>(beyond)}});
    }
}
