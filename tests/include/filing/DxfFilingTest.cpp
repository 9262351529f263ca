#include "DxfFiling.h"
#include "KvDbMemoryDxfFiler.h"

#include <gtest/gtest.h>

namespace {

using Groups = KvDbMemoryDxfFiler::Groups;

const KvDbDxfGroup kMarker{100, L"PAIR"};
const KvDbDxfGroup kVersion{90, 1};
const KvDbDxfGroup kFirst{40, 1.5};
const KvDbDxfGroup kSecond{41, 2.5};
const KvDbDxfGroup kForeign{1, L"next"};

struct Case
{
    Groups groups;
    int status;
    double first;
    double second;
    std::size_t numUnread;
    const wchar_t* message;
};

template <class Reader>
void ExpectReadings(const std::vector<Case>& cases)
{
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases.data());
        KvDbMemoryDxfFiler filer(expected.groups);
        double first = 0.0;
        double second = 0.0;
        Reader record(&filer, L"PAIR", 1);
        record.Read(Dxf::Group(40, first), Dxf::Group(41, second));

        EXPECT_EQ(record.Status(), expected.status);
        EXPECT_EQ(first, expected.first);
        EXPECT_EQ(second, expected.second);
        EXPECT_EQ(filer.numUnreadGroups(), expected.numUnread);
        EXPECT_EQ(filer.errorMessage(), expected.message);
    }
}

TEST(DxfFiling, TheOrderedReaderStopsAtTheFirstWrongGroup)
{
    ExpectReadings<Dxf::OrderedReader>({
        {{kMarker, kVersion, kFirst, kSecond, kForeign}, 0, 1.5, 2.5, 1, L""},
        {{kMarker, {90, -3}, kFirst, kSecond}, 0, 1.5, 2.5, 0, L""},
        {{{100, L"OTHER"}, kVersion, kFirst}, 0, 0, 0, 3, L""},
        {{kMarker, {90, 2}, kFirst, kSecond}, 301, 0, 0, 2, L""},
        {{kMarker, kFirst, kSecond}, 50, 0, 0, 2, L"\nError: expected group code 90"},
        {{kMarker, kVersion, kSecond, kFirst}, 50, 0, 0, 2, L"\nError: expected group code 40"},
        {{kMarker, kVersion, kFirst, kForeign}, 50, 1.5, 0, 1, L"\nError: expected group code 41"},
        {{kMarker, kVersion, kFirst}, 50, 1.5, 0, 0, L"\nError: expected group code 41"},
    });
}

TEST(DxfFiling, TheCollectingReaderTakesItsGroupsInAnyOrder)
{
    ExpectReadings<Dxf::CollectingReader>({
        {{kMarker, kVersion, kSecond, kFirst, kForeign}, 41, 1.5, 2.5, 1, L""},
        {{kMarker, kVersion, kFirst, kSecond, {40, 9.0}}, 41, 9.0, 2.5, 0, L""},
        {{{100, L"OTHER"}, kVersion, kFirst}, 0, 0, 0, 3, L""},
        {{kMarker, {90, 2}, kFirst, kSecond}, 301, 0, 0, 2, L""},
        {{kMarker, kFirst}, 50, 0, 0, 1, L"\nError: expected group code 90 (version)"},
        {{kMarker}, 50, 0, 0, 0, L"\nError: expected group code 90 (version)"},
        {{kMarker, kVersion}, 48, 0, 0, 0, L"\nMissing DXF group code: 40"},
        {{kMarker, kVersion, kFirst, kForeign, kSecond}, 48, 1.5, 0, 2, L"\nMissing DXF group code: 41"},
    });
}

TEST(DxfFiling, TheCollectingReaderTellsABrokenFileFromTheEndOfTheData)
{
    struct BrokenFiler : KvDbMemoryDxfFiler
    {
        using KvDbMemoryDxfFiler::KvDbMemoryDxfFiler;

        Kvad::ErrorStatus readGroup(KvDbDxfGroup& group) override
        {
            return numUnreadGroups() > 0 ? KvDbMemoryDxfFiler::readGroup(group) : Kvad::eInvalidInput;
        }
    };

    BrokenFiler filer({kMarker, kVersion, kFirst});
    double first = 0.0;
    EXPECT_EQ(Dxf::ReadCollectedRecord(&filer, L"PAIR", 1, Dxf::Group(40, first)), Kvad::eInvalidResBuf);
}

} // namespace
