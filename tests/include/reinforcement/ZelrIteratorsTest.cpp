#include "ZelrTAssociationIdIterator.h"
#include "support/Reinforcement.h"

namespace {

using testing::ElementsAre;
using ZelrIterators = ReinforcementTest;
using Associations = ZelrTAssociationIdIterator<ZelrAsTabletNumber>;

struct AllBut final : ZelrITypeFilter<KvDbObjectId>
{
    explicit AllBut(KvDbObjectId id) : refused(id) {}
    bool Accept(KvDbObjectId id) override { return id != refused; }

    KvDbObjectId refused;
};

std::vector<KvDbObjectId> Rest(ZelrITypeIterator<KvDbObjectId>& iterator)
{
    std::vector<KvDbObjectId> ids;
    for (; iterator.More(); iterator.Next())
        ids.push_back(iterator.CurrentItem());
    return ids;
}

TEST_F(ZelrIterators, ThereAreNoAssociationsWithoutTheirDictionaryOrTheService)
{
    Associations associations;
    EXPECT_FALSE(associations.More());
    AddToDictionary(ZELR_OBJ_AS_TABLETNUMBER);
    associations.Init();
    EXPECT_TRUE(associations.More());

    StopService(HwISvDb::kNumber);
    associations.Init();
    EXPECT_FALSE(associations.More());
    associations.Next();
    EXPECT_TRUE(associations.Current().isNull());
}

TEST_F(ZelrIterators, FiltersSkipAtOnceAndClearingThemDoesNotMoveBack)
{
    const KvDbObjectId first = AddToDictionary(ZELR_OBJ_AS_TABLETNUMBER).id;
    const KvDbObjectId second = AddToDictionary(ZELR_OBJ_AS_TABLETNUMBER).id;
    const KvDbObjectId third = AddToDictionary(ZELR_OBJ_AS_TABLETNUMBER).id;
    AllBut notFirst(first);
    AllBut notThird(third);

    Associations associations;
    associations.AddFilter(nullptr);
    associations.AddFilter(&notThird);
    associations.AddFilter(&notFirst);
    EXPECT_THAT(Rest(associations), ElementsAre(second));
    associations.Next();
    EXPECT_TRUE(associations.Current().isNull());

    associations.ClearFilters();
    EXPECT_FALSE(associations.More());
    associations.First();
    EXPECT_THAT(Rest(associations), ElementsAre(first, second, third));
}

TEST(ZelrIteratorBase, SkipsALongRunOfRejectedItems)
{
    static constexpr int kLast = 1'000'000;
    struct Numbers final : ZelrIteratorBase<int>
    {
        bool More() const override { return number <= kLast; }
        int Current() const override { return number; }
        void Restart() override { number = 0; }
        void Step() override { ++number; }
        int number = 0;
    } numbers;
    struct OnlyLast final : ZelrITypeFilter<int>
    {
        bool Accept(int number) override { return number == kLast; }
    } onlyLast;

    numbers.AddFilter(&onlyLast);
    EXPECT_EQ(numbers.Current(), kLast);
}

} // namespace
