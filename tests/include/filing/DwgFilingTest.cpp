#include "DwgFiling.h"
#include "KvDbMemoryDwgFiler.h"
#include "ZELTString.h"

#include <gtest/gtest.h>

namespace {

using Bytes = KvDbMemoryDwgFiler::Bytes;

/// Has a number since version 2.
struct Item
{
    static constexpr short kVersion = 2;
    short number = 0;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer)
    {
        return Dwg::RecordReader(filer, kVersion).ReadSince(2, number);
    }
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const
    {
        return Dwg::WriteRecord(filer, kVersion, number);
    }
};

TEST(DwgFiling, TheTypeOfAFieldPicksItsWidth)
{
    bool flag = true;
    long wideFlag = 5;
    int kind = 200;
    unsigned long id = 0x80000001;
    ZELTString text = L"A";

    KvDbMemoryDwgFiler filer;
    ASSERT_EQ(Dwg::WriteRecord(&filer, short{3}, flag, Dwg::WideBool(wideFlag), Dwg::As<std::uint8_t>(kind),
                               id, text),
              Kvad::eOk);
    EXPECT_EQ(filer.bytes(), (Bytes{3, 0, 1, 1, 0, 0, 0, 200, 1, 0, 0, 0x80, 1, 0, 0, 0, 'A', 0, 0, 0}));

    kind = 0;
    id = 0;
    text.Empty();
    ASSERT_EQ(Dwg::ReadRecord(&filer, short{3}, flag, Dwg::WideBool(wideFlag), Dwg::As<std::uint8_t>(kind),
                              id, text),
              Kvad::eOk);
    EXPECT_EQ(wideFlag, 1);
    EXPECT_EQ(kind, 200);
    EXPECT_EQ(id, 0x80000001);
    EXPECT_STREQ(text.GetString(), L"A");

    kind = 256;
    EXPECT_EQ(Dwg::WriteFields(&filer, Dwg::As<std::uint8_t>(kind)), Kvad::eOutOfRange);
}

TEST(DwgFiling, ANewerNestedRecordEndsTheOuterOne)
{
    KvDbMemoryDwgFiler filer({1, 0, 3, 0, 9, 0, 9, 0});
    Item item{7};
    short after = 7;
    EXPECT_EQ(Dwg::ReadRecord(&filer, short{1}, item, after), Kvad::eNewerVersion);
    EXPECT_EQ(item.number, 7);
    EXPECT_EQ(after, 7);
    EXPECT_EQ(filer.numUnreadBytes(), 4U);
}

TEST(DwgFiling, ANullFilerIsRefused)
{
    Item item;
    EXPECT_EQ(item.dwgInFields(nullptr), Kvad::eNoFiler);
    EXPECT_EQ(item.dwgOutFields(nullptr), Kvad::eNoFiler);
}

TEST(DwgFiling, AFailedBasePartEndsTheRecordWithItsStatus)
{
    const Dwg::BasePart passed{Kvad::eOk};
    const Dwg::BasePart failed{Kvad::eNewerVersion};
    short number = 7;

    KvDbMemoryDwgFiler filer;
    EXPECT_EQ(Dwg::WriteRecord(&filer, failed, short{1}, number), Kvad::eNewerVersion);
    EXPECT_TRUE(filer.bytes().empty());
    ASSERT_EQ(Dwg::WriteRecord(&filer, passed, short{1}, number), Kvad::eOk);
    EXPECT_EQ(filer.bytes(), (Bytes{1, 0, 7, 0}));

    number = 0;
    EXPECT_EQ(Dwg::ReadRecord(&filer, failed, short{1}, number), Kvad::eNewerVersion);
    EXPECT_EQ(filer.numUnreadBytes(), 4U);
    EXPECT_EQ(number, 0);
    ASSERT_EQ(Dwg::ReadRecord(&filer, passed, short{1}, number), Kvad::eOk);
    EXPECT_EQ(number, 7);

    EXPECT_EQ(Dwg::ReadRecord(nullptr, failed, short{1}, number), Kvad::eNewerVersion);
    EXPECT_EQ(Dwg::WriteRecord(nullptr, failed, short{1}, number), Kvad::eNewerVersion);
    EXPECT_EQ(Dwg::WriteRecord(nullptr, passed, short{1}, number), Kvad::eNoFiler);
}

TEST(DwgList, OnlyAReusedListKeepsWhatOldRecordsLack)
{
    const Bytes oneOldItem = {1, 0, 1, 0};
    std::vector<Item> items = {{7}, {8}};

    KvDbMemoryDwgFiler filer(oneOldItem);
    ASSERT_EQ(Dwg::ReadFields(&filer, Dwg::ReusedList<std::int16_t>(items)), Kvad::eOk);
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].number, 7);

    filer = KvDbMemoryDwgFiler(oneOldItem);
    ASSERT_EQ(Dwg::ReadFields(&filer, Dwg::List<std::int16_t>(items)), Kvad::eOk);
    EXPECT_EQ(items.at(0).number, 0);
}

TEST(DwgList, ANegativeCountIsAnEmptyListAndTheReadGoesOn)
{
    KvDbMemoryDwgFiler filer({0xFF, 0xFF, 9, 0});
    std::vector<Item> items(2);
    short after = 0;
    EXPECT_EQ(Dwg::ReadFields(&filer, Dwg::ReusedList<std::int16_t>(items), after), Kvad::eOk);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(after, 9);
}

TEST(DwgList, ACountThatTheDataDoesNotBackAllocatesNothing)
{
    KvDbMemoryDwgFiler filer({0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 9, 0, 2});
    std::vector<Item> items;
    EXPECT_NE(Dwg::ReadFields(&filer, Dwg::List<std::uint32_t>(items)), Kvad::eOk);
    EXPECT_EQ(items.size(), 1U);
    EXPECT_LT(items.capacity(), 10U);
}

TEST(DwgList, AListTooLongForItsCountIsRefused)
{
    std::vector<short> numbers(32767);
    KvDbMemoryDwgFiler filer;
    EXPECT_EQ(Dwg::WriteFields(&filer, Dwg::List<std::int16_t>(numbers)), Kvad::eOk);

    numbers.push_back(0);
    EXPECT_EQ(Dwg::WriteFields(&filer, Dwg::List<std::int16_t>(numbers)), Kvad::eOutOfRange);
    EXPECT_EQ(filer.filerStatus(), Kvad::eOutOfRange);
}

} // namespace
