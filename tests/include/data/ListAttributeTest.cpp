#include "ListAttribute.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>

namespace {

/// An element whose making fails, as when the heap is exhausted, once `budget` elements are made.
struct Costly : HwIAttribute
{
    Costly()
    {
        if (budget-- <= 0)
            throw std::bad_alloc();
    }
    Costly(const Costly&) = default;
    Costly& operator=(const Costly&) = default;

    int mark = 0;
    static inline int budget = std::numeric_limits<int>::max();
};

class ListAttributeTest : public testing::Test
{
protected:
    ListAttributeTest() { m_list[1].mark = 7; }
    ~ListAttributeTest() override { Costly::budget = std::numeric_limits<int>::max(); }

    void ExpectUnchanged() const
    {
        ASSERT_EQ(m_list.size(), 2U);
        EXPECT_EQ(m_list[1].mark, 7);
    }

    std::vector<Costly> m_list = std::vector<Costly>(2);
};

TEST_F(ListAttributeTest, WhatTheHeapCannotHoldIsRefusedAndChangesNothing)
{
    Costly::budget = 2;
    EXPECT_FALSE(ListAttribute::Resize<std::uint32_t>(m_list, 5));
    ExpectUnchanged();

    Costly::budget = 0;
    EXPECT_FALSE(ListAttribute::Insert<std::uint32_t>(m_list, 1, 1));
    ExpectUnchanged();
    EXPECT_TRUE(ListAttribute::Resize<std::uint32_t>(m_list, 1));
}

TEST_F(ListAttributeTest, ALengthBeyondTheFiledCountIsRefused)
{
    EXPECT_FALSE(ListAttribute::Resize<std::int16_t>(m_list, 32768));
    EXPECT_FALSE(ListAttribute::Insert<std::int16_t>(m_list, 0, 32766));
    ExpectUnchanged();

    EXPECT_TRUE(ListAttribute::Insert<std::int16_t>(m_list, 1, 32765));
    EXPECT_EQ(m_list.size(), 32767U);
    EXPECT_EQ(m_list.back().mark, 7);
    EXPECT_FALSE(ListAttribute::Resize<std::int16_t>(m_list, -1));
}

TEST_F(ListAttributeTest, AnUnsignedCountIsBoundByTheLengthThatAnIntCanReport)
{
    EXPECT_FALSE(ListAttribute::Insert<std::uint32_t>(m_list, 0, std::numeric_limits<int>::max() - 1));
    ExpectUnchanged();
}

TEST_F(ListAttributeTest, InsertingOneAtATimeMovesTheListOnlyNowAndThen)
{
    constexpr int kInsertions = 1000;
    constexpr int kMostMoves = 12; // doubling from 2 reaches 2,048 in 10 moves

    int moves = 0;
    for (int inserted = 0; inserted < kInsertions; ++inserted) {
        const std::size_t room = m_list.capacity();
        ASSERT_TRUE(ListAttribute::Insert<std::int16_t>(m_list, inserted % 2, 1));
        moves += m_list.capacity() != room ? 1 : 0;
    }
    EXPECT_EQ(m_list.size(), 2U + kInsertions);
    EXPECT_EQ(m_list.back().mark, 7);
    EXPECT_LE(moves, kMostMoves);
}

TEST_F(ListAttributeTest, TheRoomToSpareStopsAtTheLongestList)
{
    ASSERT_TRUE(ListAttribute::Insert<std::int16_t>(m_list, 1, 20000));
    ASSERT_TRUE(ListAttribute::Insert<std::int16_t>(m_list, 1, 10000));
    EXPECT_LE(m_list.capacity(), 32767U);
    EXPECT_EQ(m_list.back().mark, 7);
}

} // namespace
