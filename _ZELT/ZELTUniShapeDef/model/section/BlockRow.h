#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZeltShape {

/// A row of small values, such as addresses, in which putting a value in or taking one out at any place
/// moves only the values on the shorter side of it, and no more than a few blocks of them.
///
/// The row is one array, with room at its front, until a value is put in so far from both its ends that
/// more than a few blocks of values would move. From then on it lies in blocks of one length, each a ring
/// whose start can turn: the values of a whole block move by one place when it turns, so a change moves
/// values one by one only in the two blocks at the ends of the shorter side, and one value of each block
/// between them. Reading a value takes a few steps more in blocks than in the array.
///
/// The room for a new value is made before anything moves, so an insertion that cannot get memory
/// throws and leaves the row as it was; taking values out and moving them never allocates. A section's
/// list of contours keeps its addresses in one, which is why this header is installed with it.
template <class Value>
class BlockRow
{
    static_assert(std::is_trivially_copyable_v<Value>);

public:
    BlockRow() = default;
    BlockRow(const BlockRow&) = delete;
    BlockRow& operator=(const BlockRow&) = delete;
    BlockRow(BlockRow&& other) noexcept
        : m_flat(std::move(other.m_flat)), m_blocks(std::move(other.m_blocks)),
          m_first(std::exchange(other.m_first, 0)), m_size(std::exchange(other.m_size, 0))
    {}
    BlockRow& operator=(BlockRow&& other) noexcept
    {
        BlockRow taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~BlockRow() = default;

    void swap(BlockRow& other) noexcept
    {
        m_flat.swap(other.m_flat);
        m_blocks.swap(other.m_blocks);
        std::swap(m_first, other.m_first);
        std::swap(m_size, other.m_size);
    }

    std::size_t size() const { return m_size; }

    Value operator[](std::size_t index) const { return slot(m_first + index); }
    Value& operator[](std::size_t index) { return slot(m_first + index); }

    /// The values, where they lie in one array; otherwise null, as in an array never filled. Any change of
    /// the row moves it.
    const Value* array() const { return m_flat.data() ? m_flat.data() + m_first : nullptr; }
    Value* array() { return m_flat.data() ? m_flat.data() + m_first : nullptr; }

    void reserve(std::size_t count)
    {
        if (isFlat())
            m_flat.reserve(m_first + count);
    }

    void push_back(Value value)
    {
        if (isFlat()) {
            m_flat.push_back(value);
            ++m_size;
            return;
        }
        insert(m_size, value);
    }

    /// Puts `value` at `index`, which may be the size.
    void insert(std::size_t index, Value value)
    {
        if (index == m_size && isFlat()) {
            push_back(value);
            return;
        }
        if (isFlat() && std::min(index, m_size - index) > kLongestFlatMove)
            takeBlocks();
        if (isFlat())
            insertFlat(index, value);
        else
            insertInBlocks(index, value);
        ++m_size;
    }

    /// Takes out the value at `index`, which must be below the size.
    void erase(std::size_t index)
    {
        if (m_size == 1) {
            clear();
            return;
        }
        if (isFlat())
            eraseFlat(index);
        else
            eraseInBlocks(index);
        --m_size;
    }

    /// Puts the value at `from` at `to`, and those between by one place towards `from`. Nothing is
    /// allocated, so it cannot fail.
    void move(std::size_t from, std::size_t to)
    {
        const Value moved = (*this)[from];
        if (from < to)
            moveTowardFront(m_first + from + 1, m_first + to + 1);
        else
            moveTowardBack(m_first + to, m_first + from);
        (*this)[to] = moved;
    }

    /// Keeps the first `count` values, which must be no more than there are.
    void truncate(std::size_t count)
    {
        if (count == 0) {
            clear();
            return;
        }
        m_size = count;
        if (isFlat())
            m_flat.resize(m_first + m_size);
        else
            m_blocks->resize(blockOf(m_first + m_size - 1) + 1);
    }

    /// Calls `visit` with each value, in order.
    template <class Visit>
    void forEach(Visit visit) const
    {
        if (isFlat()) {
            for (const Value value : std::span(m_flat).subspan(m_first))
                visit(value);
            return;
        }
        for (std::size_t position = m_first; position < m_first + m_size; ++position)
            visit(slot(position));
    }

    void clear()
    {
        m_flat.clear();
        m_blocks.reset();
        m_first = 0;
        m_size = 0;
    }

private:
    static constexpr std::size_t kBlockShift = 8;
    static constexpr std::size_t kBlockLength = std::size_t{1} << kBlockShift;
    static constexpr std::size_t kPlaceMask = kBlockLength - 1;
    /// The most values that an insertion moves in the array; one that would move more makes blocks.
    static constexpr std::size_t kLongestFlatMove = 4 * kBlockLength;
    /// The least room made at the front of an array that has none.
    static constexpr std::size_t kFewestFrontSlots = 8;

    /// The values of the positions from `kBlockLength` times its index on, from its start round the ring.
    struct Block
    {
        std::array<Value, kBlockLength> slots;
        std::size_t start = 0;

        Value& at(std::size_t position) { return slots[(position + start) & kPlaceMask]; }
        /// Every value goes one place towards the back; the last comes first.
        void turnTowardBack() { start = (start - 1) & kPlaceMask; }
        /// Every value goes one place towards the front; the first comes last.
        void turnTowardFront() { start = (start + 1) & kPlaceMask; }
        void stepTowardBack(std::size_t fromPosition, std::size_t toPosition);
        void stepTowardFront(std::size_t fromPosition, std::size_t toPosition);
    };

    bool isFlat() const { return !m_blocks; }

    Value& slot(std::size_t position)
    {
        return isFlat() ? m_flat[position] : (*m_blocks)[blockOf(position)]->at(position);
    }
    Value slot(std::size_t position) const
    {
        return isFlat() ? m_flat[position] : (*m_blocks)[blockOf(position)]->at(position);
    }

    static std::size_t blockOf(std::size_t position) { return position >> kBlockShift; }
    static std::size_t startOf(std::size_t block) { return block << kBlockShift; }

    void insertFlat(std::size_t index, Value value);
    void eraseFlat(std::size_t index);
    void makeFrontSlots();
    void takeBlocks();
    void insertInBlocks(std::size_t index, Value value);
    void eraseInBlocks(std::size_t index);
    void moveTowardBack(std::size_t from, std::size_t to);
    void moveTowardFront(std::size_t from, std::size_t to);

    using Blocks = std::vector<std::unique_ptr<Block>>;

    /// The values of a short row, from `m_first` on; those before are free. A long row holds no room in it.
    std::vector<Value> m_flat;
    /// The blocks of a long row; none for a short one.
    std::unique_ptr<Blocks> m_blocks;
    /// The position of the first value: in the array, or in the first block.
    std::size_t m_first = 0;
    std::size_t m_size = 0;
};

/// The values at the positions `fromPosition` to `toPosition`, less one, go one place towards the back,
/// over the value at `toPosition`; all lie in this block.
template <class Value>
void BlockRow<Value>::Block::stepTowardBack(std::size_t fromPosition, std::size_t toPosition)
{
    const std::size_t first = (fromPosition + start) & kPlaceMask;
    const std::size_t last = (toPosition + start) & kPlaceMask;
    Value* const ring = slots.data();
    if (first <= last) {
        std::copy_backward(ring + first, ring + last, ring + last + 1);
        return;
    }
    std::copy_backward(ring, ring + last, ring + last + 1);
    ring[0] = ring[kBlockLength - 1];
    std::copy_backward(ring + first, ring + kBlockLength - 1, ring + kBlockLength);
}

/// The values at the positions `fromPosition` to `toPosition`, less one, go one place towards the front,
/// over the value at `fromPosition` less one; all lie in this block.
template <class Value>
void BlockRow<Value>::Block::stepTowardFront(std::size_t fromPosition, std::size_t toPosition)
{
    const std::size_t first = (fromPosition - 1 + start) & kPlaceMask;
    const std::size_t last = (toPosition - 1 + start) & kPlaceMask;
    Value* const ring = slots.data();
    if (first <= last) {
        std::copy(ring + first + 1, ring + last + 1, ring + first);
        return;
    }
    std::copy(ring + first + 1, ring + kBlockLength, ring + first);
    ring[kBlockLength - 1] = ring[0];
    std::copy(ring + 1, ring + last + 1, ring);
}

/// The values before it move when they are fewer, into room at the front, made when there is none.
template <class Value>
void BlockRow<Value>::insertFlat(std::size_t index, Value value)
{
    const auto first = static_cast<std::ptrdiff_t>(m_first);
    if (2 * index >= m_size) {
        m_flat.insert(m_flat.begin() + first + static_cast<std::ptrdiff_t>(index), value);
        return;
    }
    if (m_first == 0)
        makeFrontSlots();
    const auto values = m_flat.begin() + static_cast<std::ptrdiff_t>(m_first);
    std::move(values, values + static_cast<std::ptrdiff_t>(index), values - 1);
    --m_first;
    m_flat[m_first + index] = value;
}

template <class Value>
void BlockRow<Value>::eraseFlat(std::size_t index)
{
    const auto values = m_flat.begin() + static_cast<std::ptrdiff_t>(m_first);
    if (2 * index >= m_size) {
        m_flat.erase(values + static_cast<std::ptrdiff_t>(index));
        return;
    }
    std::move_backward(values, values + static_cast<std::ptrdiff_t>(index),
                       values + static_cast<std::ptrdiff_t>(index) + 1);
    ++m_first;
}

/// Makes room at the front for as many values as there are, so that a row that grows at the front moves
/// each value a few times in all.
template <class Value>
void BlockRow<Value>::makeFrontSlots()
{
    const std::size_t room = std::max(m_size, kFewestFrontSlots);
    std::vector<Value> flat;
    flat.reserve(room + m_flat.size());
    flat.resize(room);
    flat.insert(flat.end(), m_flat.begin(), m_flat.end());
    m_flat.swap(flat);
    m_first = room;
}

/// The array becomes blocks, with one block to spare at either end.
template <class Value>
void BlockRow<Value>::takeBlocks()
{
    auto blocks = std::make_unique<Blocks>();
    const std::size_t count = m_size / kBlockLength + 2;
    blocks->reserve(2 * count);
    for (std::size_t block = 0; block < count; ++block)
        blocks->push_back(std::make_unique<Block>());
    for (std::size_t index = 0; index < m_size; ++index)
        (*blocks)[blockOf(kBlockLength + index)]->at(kBlockLength + index) = m_flat[m_first + index];
    m_blocks = std::move(blocks);
    std::vector<Value>().swap(m_flat);
    m_first = kBlockLength;
}

template <class Value>
void BlockRow<Value>::insertInBlocks(std::size_t index, Value value)
{
    if (2 * index >= m_size) {
        if (m_first + m_size == startOf(m_blocks->size()))
            m_blocks->push_back(std::make_unique<Block>());
        moveTowardBack(m_first + index, m_first + m_size);
    } else {
        if (m_first == 0) {
            m_blocks->insert(m_blocks->begin(), std::make_unique<Block>());
            m_first = kBlockLength;
        }
        moveTowardFront(m_first, m_first + index);
        --m_first;
    }
    slot(m_first + index) = value;
}

/// One empty block is kept at either end, so that a row that grows and shrinks there does not make and
/// drop blocks in turn. The row must hold two values at least.
template <class Value>
void BlockRow<Value>::eraseInBlocks(std::size_t index)
{
    if (2 * index >= m_size) {
        moveTowardFront(m_first + index + 1, m_first + m_size);
        const std::size_t newLast = m_first + m_size - 2;
        if (m_blocks->size() > blockOf(newLast) + 2)
            m_blocks->pop_back();
        return;
    }
    moveTowardBack(m_first, m_first + index);
    ++m_first;
    if (m_first >= 2 * kBlockLength) {
        m_blocks->erase(m_blocks->begin());
        m_first -= kBlockLength;
    }
}

/// The values at the positions `from` to `to`, less one, go one position towards the back, over the value
/// at `to`, which must exist. Each block between the first and the last turns.
template <class Value>
void BlockRow<Value>::moveTowardBack(std::size_t from, std::size_t to)
{
    if (from == to)
        return;
    if (isFlat()) {
        const auto values = m_flat.begin();
        std::copy_backward(values + static_cast<std::ptrdiff_t>(from),
                           values + static_cast<std::ptrdiff_t>(to),
                           values + static_cast<std::ptrdiff_t>(to) + 1);
        return;
    }
    const std::size_t firstBlock = blockOf(from);
    const std::size_t lastBlock = blockOf(to);
    if (firstBlock == lastBlock) {
        (*m_blocks)[lastBlock]->stepTowardBack(from, to);
        return;
    }
    (*m_blocks)[lastBlock]->stepTowardBack(startOf(lastBlock), to);
    slot(startOf(lastBlock)) = slot(startOf(lastBlock) - 1);
    for (std::size_t block = lastBlock - 1; block > firstBlock; --block) {
        (*m_blocks)[block]->turnTowardBack();
        slot(startOf(block)) = slot(startOf(block) - 1);
    }
    (*m_blocks)[firstBlock]->stepTowardBack(from, startOf(firstBlock + 1) - 1);
}

/// The values at the positions `from` to `to`, less one, go one position towards the front, over the
/// value at `from` less one, which must exist. Each block between the first and the last turns.
template <class Value>
void BlockRow<Value>::moveTowardFront(std::size_t from, std::size_t to)
{
    if (from == to)
        return;
    if (isFlat()) {
        const auto values = m_flat.begin();
        std::copy(values + static_cast<std::ptrdiff_t>(from), values + static_cast<std::ptrdiff_t>(to),
                  values + static_cast<std::ptrdiff_t>(from) - 1);
        return;
    }
    const std::size_t firstBlock = blockOf(from - 1);
    const std::size_t lastBlock = blockOf(to - 1);
    if (firstBlock == lastBlock) {
        (*m_blocks)[firstBlock]->stepTowardFront(from, to);
        return;
    }
    (*m_blocks)[firstBlock]->stepTowardFront(from, startOf(firstBlock + 1));
    slot(startOf(firstBlock + 1) - 1) = slot(startOf(firstBlock + 1));
    for (std::size_t block = firstBlock + 1; block < lastBlock; ++block) {
        (*m_blocks)[block]->turnTowardFront();
        slot(startOf(block + 1) - 1) = slot(startOf(block + 1));
    }
    (*m_blocks)[lastBlock]->stepTowardFront(startOf(lastBlock) + 1, to);
}

} // namespace ZeltShape
