/*
 * Checks the two in-memory filers, binary DWG and grouped DXF, by writing values and comparing
 * bytes or reading them back. Once a DWG read or write has failed, later calls answer that same
 * failure, so a record may file its fields in a row and return just the last status. The DXF filer
 * keeps its first error likewise, but reaching the end of its groups is no failure.
 */
#include "KvutText.h"
#include "support/Filing.h"

namespace {

// Two different bytes, so that their order shows in the filed id: 2, 1 and then zeros.
constexpr KvDbObjectId kSomeId{KvDbHandle(0x0102)};

/// A record with the values that take more than one step to file.
struct Record
{
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const
    {
        filer->writeString(text.c_str());
        filer->writeVector3d(vector);
        return filer->writeSoftPointerId(id);
    }

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer)
    {
        // readString allocates the buffer and leaves it to the caller; KvutTextPtr frees it once
        // the text is copied.
        wchar_t* buffer = nullptr;
        if (filer->readString(buffer) == Kvad::eOk)
            text = KvutTextPtr(buffer).get();
        filer->readVector3d(vector);
        return filer->readSoftPointerId(id);
    }

    std::wstring text;
    KvGeVector3d vector;
    KvDbObjectId id;
};

TEST(KvDbDwgFiler, WritesFixedWidthsLittleEndian)
{
    using Filer = KvDbDwgFiler;
    const struct
    {
        void (*write)(Filer&);
        // Strings are filed as a four-byte count of characters and four bytes for each, so U+1F3D7
        // counts as one even where wchar_t needs two units for it. A null text is filed as an
        // empty one. An id is a letter for its kind, then the handle in eight bytes.
        DwgBytes bytes;
    } cases[] = {
        {[](Filer& filer) { filer.writeUInt8(200); }, {200}},
        {[](Filer& filer) { filer.writeInt16(-2); }, {0xFE, 0xFF}},
        {[](Filer& filer) { filer.writeInt32(0x01020304); }, {4, 3, 2, 1}},
        {[](Filer& filer) { filer.writeUInt32(0xFFFFFFFE); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {[](Filer& filer) { filer.writeBool(true); }, {1}},
        {[](Filer& filer) { filer.writeBoolean(true); }, {1, 0, 0, 0}},
        {[](Filer& filer) { filer.writeDouble(-2.0); }, {0, 0, 0, 0, 0, 0, 0, 0xC0}},
        {[](Filer& filer) { filer.writeString(L"\u20AC"); }, {1, 0, 0, 0, 0xAC, 0x20, 0, 0}},
        {[](Filer& filer) { filer.writeString(L"\U0001F3D7"); }, {1, 0, 0, 0, 0xD7, 0xF3, 1, 0}},
        {[](Filer& filer) { filer.writeString(nullptr); }, {0, 0, 0, 0}},
        {[](Filer& filer) { filer.writeHardPointerId(kSomeId); }, {'H', 2, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        KvDbMemoryDwgFiler filer;
        c.write(filer);
        EXPECT_EQ(filer.bytes(), c.bytes);
    }
}

TEST(KvDbDwgFiler, ReadsBackWholeRecordsOnly)
{
    const Record record{L"Tr\u00E4ger \U0001F3D7", {1.0, -2.5, 1e38}, kSomeId};

    const Record copy = DwgRoundTrip(record);
    EXPECT_EQ(copy.text, record.text);
    EXPECT_EQ(copy.vector, record.vector);
    EXPECT_EQ(copy.id, kSomeId);
    ExpectTruncatedDwgRefused(record);
}

TEST(KvDbDwgFiler, AfterAFailureReadsGiveZeroAndWritesNothing)
{
    KvDbMemoryDwgFiler reader({7, 7});
    long number = 5;
    // Starts as true, and one of the two bytes given would do for a bool; the false afterwards
    // shows that the failed filer reads no further.
    bool flag = true;
    EXPECT_EQ(reader.readInt32(number), Kvad::eEndOfFile);
    EXPECT_EQ(reader.readBool(flag), Kvad::eEndOfFile);
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(flag);

    KvDbMemoryDwgFiler writer;
    // 2^31 is one more than 32 signed bits hold.
    EXPECT_EQ(writer.writeInt32(1LL << 31), Kvad::eOutOfRange);
    EXPECT_EQ(writer.writeBool(true), Kvad::eOutOfRange);
    EXPECT_TRUE(writer.bytes().empty());
}

// A code above U+10FFFF is no character, however wide a wchar_t is. A lone surrogate is no character
// either, but a text may hold one, and it comes back as it was filed.
TEST(KvDbDwgFiler, TakesTheLastCharacterAndRefusesTheCodesAboveIt)
{
    const DwgBytes last = {1, 0, 0, 0, 0xFF, 0xFF, 0x10, 0};
    const DwgBytes loneSurrogate = {1, 0, 0, 0, 0x00, 0xD8, 0, 0};
    // The first character is good, so the refusal comes after part of the text was read.
    const DwgBytes above = {2, 0, 0, 0, 'a', 0, 0, 0, 0x00, 0x00, 0x11, 0};
    wchar_t* text = nullptr;

    KvDbMemoryDwgFiler lastReader(last);
    ASSERT_EQ(lastReader.readString(text), Kvad::eOk);
    EXPECT_EQ(std::wstring(KvutTextPtr(text).get()), L"\U0010FFFF");

    KvDbMemoryDwgFiler surrogateReader(loneSurrogate);
    ASSERT_EQ(surrogateReader.readString(text), Kvad::eOk);
    const std::wstring surrogate(KvutTextPtr(text).get());
    EXPECT_EQ(surrogate, std::wstring(1, wchar_t{0xD800}));
    KvDbMemoryDwgFiler surrogateWriter;
    EXPECT_EQ(surrogateWriter.writeString(surrogate.c_str()), Kvad::eOk);
    EXPECT_EQ(surrogateWriter.bytes(), loneSurrogate);

    KvDbMemoryDwgFiler aboveReader(above);
    EXPECT_EQ(aboveReader.readString(text), Kvad::eOutOfRange);
    // text still held the address of the buffer freed above; the failed read resets it to null, so
    // it cannot be freed twice.
    EXPECT_EQ(text, nullptr);

    // One 16-bit wchar_t cannot hold 0x110000, so the case exists for 32-bit ones alone.
    if constexpr (sizeof(wchar_t) == 4) {
        const wchar_t beyond[] = {L'a', static_cast<wchar_t>(0x110000), L'\0'};
        KvDbMemoryDwgFiler writer;
        EXPECT_EQ(writer.writeString(beyond), Kvad::eOutOfRange);
        EXPECT_TRUE(writer.bytes().empty());
    }
}

TEST(KvDbDwgFiler, AHardPointerIsNotReadAsASoftOne)
{
    KvDbMemoryDwgFiler filer;
    filer.writeHardPointerId(kSomeId);
    KvDbObjectId id = kSomeId;
    EXPECT_EQ(filer.readSoftPointerId(id), Kvad::eInvalidInput);
    EXPECT_TRUE(id.isNull());
}

TEST(KvDbDxfFiler, ReadsGroupsBackAndEndsWithoutFailure)
{
    KvDbMemoryDxfFiler filer;
    filer.writeString(KvDb::kDxfSubclass, L"Beam");
    filer.writeVector3d(210, {1.0, 2.0, 3.0});
    filer.writeObjectId(340, kSomeId);

    // A name that does not match leaves the marker unread, so the next call can still find it.
    EXPECT_FALSE(filer.atSubclassData(L"Wall"));
    EXPECT_TRUE(filer.atSubclassData(L"Beam"));

    KvDbDxfGroup group;
    filer.readGroup(group);
    // Gives the group back, so the next read returns the same one with code 210.
    filer.pushBackGroup();
    EXPECT_EQ(filer.readGroup(group), Kvad::eOk);
    EXPECT_EQ(group.code, 210);
    EXPECT_EQ(group.asVector3d(), KvGeVector3d(1.0, 2.0, 3.0));

    KvDbObjectId id;
    filer.readGroup(group);
    kvdbGetObjectId(id, group.asEntityName());
    EXPECT_EQ(id, kSomeId);

    EXPECT_EQ(filer.readGroup(group), Kvad::eEndOfFile);
    EXPECT_EQ(group.code, KvDb::kDxfNoGroup);
    // The last read found no group, so there is nothing to give back.
    filer.pushBackGroup();
    EXPECT_EQ(filer.numUnreadGroups(), 0U);
    EXPECT_EQ(filer.filerStatus(), Kvad::eOk);
}

TEST(KvDbDxfFiler, KeepsTheFirstErrorReport)
{
    KvDbMemoryDxfFiler filer;
    filer.setError(Kvad::eMissingDxfField, L"missing %d", 40);
    filer.setError(Kvad::eInvalidDxfCode, L"unexpected");

    EXPECT_EQ(filer.filerStatus(), Kvad::eMissingDxfField);
    EXPECT_EQ(filer.errorMessage(), L"missing 40");
}

} // namespace
