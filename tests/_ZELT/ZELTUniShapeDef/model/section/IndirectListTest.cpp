/*
 * Runs a list that owns its items through the same edits as a vector of plain integers and
 * compares the two after each phase. The items count how many of them are alive, which shows leaks
 * and items deleted too early or kept too long. Two further tests make a chosen heap allocation
 * fail and check that a copy cleans up after itself and that an insertion changes nothing. Random
 * positions come from generators with fixed seeds, so a failing run can be repeated.
 */
#include "IndirectList.h"
#include "support/EachFailure.h"
#include "support/FailingHeapOperators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {

using ZeltShape::IndirectList;

/// A value that counts how many of its kind are alive.
struct Counted
{
    // One count is shared by all tests, so each test has to end with no item alive or the exact
    // counts in the others would be off. Each constructor adds one and the destructor takes one
    // away; assignment leaves the count alone.
    static inline int alive = 0;
    int value = 0;

    Counted() { ++alive; }
    explicit Counted(int held) : value(held) { ++alive; }
    Counted(const Counted& other) : value(other.value) { ++alive; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --alive; }
    bool operator==(const Counted& other) const { return value == other.value; }
};

/// Where a sequence of edits puts its items and takes them from.
enum class Place
{
    kFront,
    kBack,
    kMiddle,
    kAnywhere,
};

// The result can equal size, which is right for an insertion but one past the last item for a
// removal.
std::size_t IndexAt(Place place, std::size_t size, std::mt19937& random)
{
    switch (place) {
    case Place::kFront:
        return 0;
    case Place::kBack:
        return size;
    case Place::kMiddle:
        return size / 2;
    case Place::kAnywhere:
        break;
    }
    return std::uniform_int_distribution<std::size_t>(0, size)(random);
}

/// Every value read back by index, forwards and backwards, as a vector holds them.
void ExpectHolds(const IndirectList<Counted>& list, const std::vector<int>& values, const std::string& where)
{
    // A fatal failure leaves only this helper, and the calling test goes on. Stopping here keeps
    // the indexing below from running past the end of a list that is too short.
    ASSERT_EQ(list.size(), values.size()) << where;
    std::vector<int> forwards;
    std::vector<int> backwards;
    for (const Counted& item : list)
        forwards.push_back(item.value);
    for (auto item = list.rbegin(); item != list.rend(); ++item)
        backwards.insert(backwards.begin(), item->value);
    EXPECT_EQ(forwards, values) << where;
    EXPECT_EQ(backwards, values) << where;
    for (std::size_t index = 0; index < values.size(); ++index)
        ASSERT_EQ(list[index].value, values[index]) << where << ", index " << index;
}

} // namespace

TEST(IndirectList, EditsAtEitherEndAndInTheMiddleKeepTheOrderOfAVector)
{
    // Each list grows to thousands, so that edits far from both ends happen in lists of every layout, then
    // gives up items and moves them, and shrinks to nothing.
    for (const Place place : {Place::kFront, Place::kBack, Place::kMiddle, Place::kAnywhere}) {
        const std::string where = "place " + std::to_string(static_cast<int>(place));
        std::mt19937 random(5);
        IndirectList<Counted> list;
        std::vector<int> values;
        for (int value = 0; value < 3000; ++value) {
            const std::size_t index = IndexAt(place, values.size(), random);
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), Counted(value));
            values.insert(values.begin() + static_cast<std::ptrdiff_t>(index), value);
        }
        ExpectHolds(list, values, where + ", grown");

        std::uniform_int_distribution<std::size_t> anywhere(0, values.size() - 1);
        for (int move = 0; move < 300; ++move) {
            const std::size_t from = anywhere(random);
            const std::size_t to = anywhere(random);
            // The target index is the item's place once the move is done, as the erase followed by
            // an insert on the vector shows: in a, b, c, d, moving 0 to 2 gives b, c, a, d.
            list.moveItem(from, to);
            const int moved = values[from];
            values.erase(values.begin() + static_cast<std::ptrdiff_t>(from));
            values.insert(values.begin() + static_cast<std::ptrdiff_t>(to), moved);
        }
        ExpectHolds(list, values, where + ", moved");

        while (!values.empty()) {
            // Place::kBack yields the size itself, so the index is brought back to the last item.
            const std::size_t index = std::min(IndexAt(place, values.size(), random), values.size() - 1);
            // The released item belongs to the returned temporary and dies with it at the end of
            // the statement, so its value has to be read in the same expression.
            EXPECT_EQ(list.release(list.begin() + static_cast<std::ptrdiff_t>(index))->value, values[index]);
            values.erase(values.begin() + static_cast<std::ptrdiff_t>(index));
            if (values.size() % 250 == 0)
                ExpectHolds(list, values, where + ", shrunk to " + std::to_string(values.size()));
        }
    }
    // Each list has been emptied and destroyed within its own round, so anything still alive here
    // has leaked.
    EXPECT_EQ(Counted::alive, 0);
}

TEST(IndirectList, ItemsKeepTheirAddressesAndCopiesHoldTheirOwn)
{
    std::mt19937 random(9);
    IndirectList<Counted> list;
    std::vector<const Counted*> addressOf;
    for (int value = 0; value < 4000; ++value) {
        const std::size_t index = IndexAt(Place::kAnywhere, list.size(), random);
        // Values are handed out in rising order, so the address of the item with value v is stored
        // at index v wherever in the list the item went.
        addressOf.push_back(&*list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), Counted(value)));
    }
    for (const Counted& item : list)
        ASSERT_EQ(&item, addressOf[static_cast<std::size_t>(item.value)]);

    const IndirectList<Counted> copy(list);
    EXPECT_EQ(copy, list);
    EXPECT_NE(&copy[0], &list[0]);
    EXPECT_EQ(list.eraseIf([](const Counted& item) { return item.value % 2 == 0; }), 2000U);
    for (const Counted& item : list)
        ASSERT_EQ(item.value % 2, 1);
    list.resize(10);
    // The copy still holds its 4000 items, untouched by the erasing and resizing of the original,
    // which is down to 10.
    EXPECT_EQ(Counted::alive, 4010);
}

TEST(IndirectList, ACopyThatGetsNoMemoryLeavesNoItemBehind)
{
    IndirectList<Counted> list;
    for (int value = 0; value < 5; ++value)
        list.push_back(Counted(value));
    const long failures = ForEachFailure([&](long n) {
        const FailingHeap::Failure failure(n);
        try {
            const IndirectList<Counted> copy(list);
            // A copy that completes must not have met a refused allocation, so a failure cannot be
            // swallowed and leave a partial copy.
            EXPECT_FALSE(failure.HasFailed());
        } catch (const std::bad_alloc&) {
            EXPECT_TRUE(failure.HasFailed());
        }
        // The copy has gone out of scope on either path, so only the five items of the original
        // may be left, whether the copy was finished or broken off halfway.
        EXPECT_EQ(Counted::alive, 5) << n;
        return failure.HasFailed();
    });
    // The room for the addresses, then each item.
    EXPECT_EQ(failures, 6);
}

TEST(IndirectList, AnInsertionThatGetsNoMemoryLeavesTheListAsItWasAndDeletesTheItem)
{
    // Insertions go on until one needs memory, in lists empty, short, and long enough to lie in blocks.
    for (const int length : {0, 1, 300, 3000}) {
        for (const Place place : {Place::kFront, Place::kBack, Place::kMiddle}) {
            const std::string where =
                std::to_string(length) + " items, place " + std::to_string(static_cast<int>(place));
            std::mt19937 random(4);
            IndirectList<Counted> list;
            std::vector<int> values;
            for (int value = 0; value < length; ++value) {
                const std::size_t index = IndexAt(Place::kAnywhere, values.size(), random);
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), Counted(value));
                values.insert(values.begin() + static_cast<std::ptrdiff_t>(index), value);
            }

            bool refused = false;
            // An insertion that finds spare room makes no allocation and simply succeeds, so many
            // may pass before one is refused. The bound of 5000 ends the loop if none ever is, and
            // the check after it then fails.
            for (int value = length; !refused && value < length + 5000; ++value) {
                // The item is created before the failure is armed; otherwise its own allocation
                // would be the one refused, not one made by the list.
                auto item = std::make_unique<Counted>(value);
                const std::size_t index = IndexAt(place, values.size(), random);
                const int aliveBefore = Counted::alive;
                {
                    // The failure is confined to this block, so that the vector and the messages
                    // below can allocate again.
                    const FailingHeap::Failure nextAllocation(1);
                    try {
                        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
                    } catch (const std::bad_alloc&) {
                        refused = true;
                    }
                }
                if (refused)
                    EXPECT_EQ(Counted::alive, aliveBefore - 1) << where;
                else
                    values.insert(values.begin() + static_cast<std::ptrdiff_t>(index), value);
            }
            EXPECT_TRUE(refused) << where;
            // The vector was extended only after insertions that succeeded, so it holds the state
            // just before the refused one.
            ExpectHolds(list, values, where);
        }
    }
}
