#include "HwIData.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace {

constexpr long kList = 300;
constexpr long kPar = 7;

/// Keeps texts by parameter index, and a data object.
struct Note : HwIAttribute
{
    using HwIAttribute::GetValue;
    using HwIAttribute::SetValue;

    wchar_t* GetValue(long par, int index) const override
    {
        return par == kPar ? texts[index].data() : nullptr;
    }

    bool SetValue(long par, const wchar_t* value, int index) override
    {
        texts[index] = value;
        return par == kPar;
    }

    bool SetValue(long par, HwIData* value, int /*index*/) override
    {
        data = value;
        return par == kPar;
    }

    mutable std::map<int, std::wstring> texts;
    HwIData* data = nullptr;
};

struct Bare : HwIData
{
    const wchar_t* GetName() const override { return L"BARE"; }
};

struct Notebook : Bare
{
    HwIAttribute* GetAttribute(long attr, int index) override
    {
        return attr == kList && index >= 0 && index < std::ssize(notes) ? &notes[index] : nullptr;
    }

    std::array<Note, 2> notes;
};

/// A missing attribute leaves `preset` alone; one that lacks the parameter zeroes it.
template <class Value>
void ExpectDefaults(const Value& preset)
{
    Notebook notebook;
    Value out = preset;
    EXPECT_FALSE(notebook.GetAttrValue(kList, kPar + 1, out, 2, kSingleValue));
    EXPECT_TRUE(out == preset);
    EXPECT_FALSE(notebook.GetAttrValue(kList, kPar + 1, out, 1, kSingleValue));
    EXPECT_TRUE(out == Value());
    EXPECT_FALSE(notebook.SetAttrValue(kList, kPar, preset, 2, kSingleValue));
    EXPECT_FALSE(notebook.SetAttrValue(kList, kPar + 1, preset, 1, kSingleValue));
}

TEST(HwIData, AnObjectThatOverridesNothingHasNoAttributes)
{
    Bare bare;
    int count = 5;
    EXPECT_EQ(bare.GetAttribute(kList, kSingleValue), nullptr);
    EXPECT_FALSE(bare.GetAttrNum(kList, count));
    EXPECT_EQ(count, -1);
    EXPECT_FALSE(bare.SetAttrNum(kList, 1));
    EXPECT_FALSE(bare.InsertAttr(kList, 0, 1));
    EXPECT_FALSE(bare.DeleteAttr(kList, 0, 1));
}

TEST(HwIAttribute, OneThatOverridesNothingHasNoListsTextsOrWideNumbers)
{
    struct : HwIAttribute
    {
    } attribute;
    int count = 5;
    long long wide = 5;
    EXPECT_FALSE(attribute.GetParamNum(kPar, count));
    EXPECT_EQ(count, -1);
    EXPECT_FALSE(attribute.SetParamNum(kPar, 2));
    EXPECT_EQ(attribute.GetValue(kPar, 0), nullptr);
    EXPECT_FALSE(attribute.SetValue(kPar, L"text", 0));
    EXPECT_FALSE(attribute.SetValue(kPar, wide, 0));
    EXPECT_FALSE(attribute.GetValue(kPar, wide, 0));
    EXPECT_EQ(wide, 0);
}

TEST(HwIData, OnlyAnExistingAttributeTouchesTheOutput)
{
    Bare bare;
    ExpectDefaults(KvDbObjectId(KvDbHandle(9)));
    ExpectDefaults(KvGeMatrix3d::translation(KvGeVector3d(1, 2, 3)));
    ExpectDefaults(KvGeMatrix2d::translation(KvGeVector2d(1, 2)));
    ExpectDefaults(KvGeVector3d(1, 2, 3));
    ExpectDefaults(KvGeVector2d(1, 2));
    ExpectDefaults(KvGePoint3d(1, 2, 3));
    ExpectDefaults(KvGePoint2d(1, 2));
    ExpectDefaults<const wchar_t*>(L"preset");
    ExpectDefaults<HwIData*>(&bare);
    ExpectDefaults(2.5);
    ExpectDefaults(5L);
}

TEST(HwIData, ValuesReachTheWriterOfTheirTypeAtBothIndexes)
{
    Notebook notebook;
    EXPECT_TRUE(notebook.SetAttrValue(kList, kPar, L"text", 1, 4));
    EXPECT_TRUE(notebook.SetAttrValue(kList, kPar, &notebook, 0, kSingleValue));
    EXPECT_EQ(notebook.notes[0].data, &notebook);
    EXPECT_EQ(notebook.notes[1].data, nullptr);

    const wchar_t* text = nullptr;
    EXPECT_TRUE(notebook.GetAttrValue(kList, kPar, text, 1, 4));
    EXPECT_STREQ(text, L"text");
    EXPECT_EQ(text, notebook.notes[1].texts[4].data());
}

} // namespace
