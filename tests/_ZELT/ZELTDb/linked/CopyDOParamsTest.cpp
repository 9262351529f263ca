/*
 * Checks the copying of parameter values from one data object to another as an object template
 * prescribes. The template names the attributes and parameters, and each parameter's data type
 * decides which getter and setter are called. A fake source answers 7 nearly everywhere, and a
 * fake destination logs each write as text, so a test compares logs instead of stored values. The
 * template is registered once for the suite under a name in the common context, which must be
 * current for the copy to find it.
 */
#include "CopyDOParams.h"
#include "Definitions.h"
#include "HwIData.h"
#include "KvutText.h"
#include "WinText.h"
#include "ZELTObjectMaps.h"

#include <map>
#include <set>
#include <sstream>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

/// Holds 7 in every type, under every parameter but the unknown ones. What it does not know, it leaves
/// untouched.
struct SourceAttribute : HwIAttribute
{
    using HwIAttribute::GetValue;

    // Reports a count just for the parameters that a test lists; for the others it returns false,
    // and the copy treats them as single values.
    bool GetParamNum(long par, int& count) const override
    {
        if (counts.contains(par))
            count = counts.at(par);
        return counts.contains(par);
    }

    bool GetValue(long par, double& out, int) const override { return Read(par, out, 7.0); }
    bool GetValue(long par, long& out, int index) const override
    {
        // Adding the index makes list entries distinguishable: entry 0 reads as 7 and entry 1 as
        // 8, while a negative index also reads as 7.
        return Read(par, out, 7L + std::max(index, 0));
    }
    bool GetValue(long par, KvGePoint2d& out, int) const override { return Read(par, out, {7, 0}); }
    bool GetValue(long par, KvGePoint3d& out, int) const override { return Read(par, out, {7, 0, 0}); }
    bool GetValue(long par, KvDbObjectId& out, int) const override
    {
        return Read(par, out, KvDbObjectId(KvDbHandle(7)));
    }

    wchar_t* GetValue(long par, int) const override
    {
        if (unknown.contains(par))
            return nullptr;
        // Ownership depends on givesTextsAway: either the caller borrows ownText, or it gets a
        // fresh copy from kvutNewString that it must release.
        wchar_t* text = ownText;
        if (givesTextsAway)
            kvutNewString(ownText, text);
        return text;
    }

    template <class Value>
    bool Read(long par, Value& out, const Value& value) const
    {
        // An unknown parameter leaves the output as it was, so a stale value in the caller's
        // variable would show up in the log.
        if (!unknown.contains(par))
            out = value;
        return !unknown.contains(par);
    }

    std::map<long, int> counts;
    std::set<long> unknown;
    bool givesTextsAway = false;
    mutable wchar_t ownText[2] = L"7";
};

/// Notes each write as "parameter[index] type value".
struct DestinationAttribute : HwIAttribute
{
    using HwIAttribute::SetValue;

    // Logged under kSingleValue so that no index is printed, as in "1 resize 2".
    bool SetParamNum(long par, int count) override { return Note(par, kSingleValue, "resize", count); }
    bool SetValue(long par, double value, int index) override { return Note(par, index, "double", value); }
    bool SetValue(long par, long value, int index) override { return Note(par, index, "long", value); }
    bool SetValue(long par, const KvGePoint2d& value, int index) override
    {
        return Note(par, index, "point2d", value.x);
    }
    bool SetValue(long par, const KvGePoint3d& value, int index) override
    {
        return Note(par, index, "point3d", value.x);
    }
    bool SetValue(long par, const KvDbObjectId& value, int index) override
    {
        return Note(par, index, "id", value.handle().value());
    }
    bool SetValue(long par, const wchar_t* value, int index) override
    {
        return Note(par, index, "text", value ? WideToUtf8(value) : "null");
    }

    template <class Value>
    bool Note(long par, int index, const char* type, const Value& value)
    {
        std::ostringstream entry;
        entry << par;
        if (index != kSingleValue)
            entry << '[' << index << ']';
        entry << ' ' << type << ' ' << value;
        log.push_back(entry.str());
        // Each write reports failure, so the full logs expected below also show that the copy
        // carries on whatever a setter returns.
        return false;
    }

    Log log;
};

/// A data object whose attributes are keyed by number and index.
template <class Attribute>
struct Data : HwIData
{
    const wchar_t* GetName() const override { return L"Data"; }

    HwIAttribute* GetAttribute(long attr, int index) override
    {
        // Pointers into a std::map survive later insertions, so an attribute handed out here stays
        // valid while others are added.
        const auto found = attributes.find({attr, index});
        return found == attributes.end() ? nullptr : &found->second;
    }

    bool GetAttrNum(long attr, int& count) const override
    {
        if (counts.contains(attr))
            count = counts.at(attr);
        return counts.contains(attr);
    }

    // Creates the entries up to the count, leaving out lackingIndex to imitate a list with a hole.
    // The default, kSingleValue, matches no list index, so nothing is left out.
    bool SetAttrNum(long attr, int count) override
    {
        counts[attr] = count;
        for (int index = 0; index < count; ++index) {
            if (index != lackingIndex)
                Add(attr, index);
        }
        return true;
    }

    // Creates the attribute on first use and returns the same one afterwards, so tests also call
    // it to fetch a log.
    Attribute& Add(long attr, int index = kSingleValue) { return attributes[{attr, index}]; }

    std::map<std::pair<long, int>, Attribute> attributes;
    std::map<long, int> counts;
    int lackingIndex = kSingleValue;
};

constexpr const wchar_t* kObjectName = L"TEST_COPIED_OBJECT";
/// Has one parameter of each data type, numbered as the type, and those of the unnamed types 0 and 26.
constexpr long kEveryType = 10;
/// Each has the `D_LONG` parameters 1 and 2.
constexpr long kFirst = 20;
constexpr long kSecond = 30;

class ParameterCopy : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        constexpr long kObjectType = 9999;
        GetObjectMaps(ZELTCONTEXT_COMMON)->RegisterObj(kObjectName, kObjectType);
        ZeltTempl::Object& object = ZeltGetObjTemplMngr()->AddObject(kObjectType);
        ZeltTempl::Attribute& everyType = object.AddAttr(kEveryType, false);
        for (long type = 0; type <= 26; ++type)
            everyType.AddParam(type, type, 0, L"");
        for (const long attr : {kFirst, kSecond})
            object.AddAttr(attr, true).AddParam(1, D_LONG, 0, L"").AddParam(2, D_LONG, 0, L"");
    }

    void Copy() { CopyDOAParameters(&source, &destination, kObjectName); }

    ScopedContext common{ZELTCONTEXT_COMMON};
    Data<SourceAttribute> source;
    Data<DestinationAttribute> destination;
};

} // namespace

TEST_F(ParameterCopy, TheDataTypePicksTheAccessor)
{
    source.Add(kEveryType);
    // Refers to the log inside the destination, so it shows what the copy below writes.
    const Log& log = destination.Add(kEveryType).log;

    Copy();

    // Types 0, 17, 20, 21 and 26 write nothing. Type 22 is written twice, first as an id and then
    // as a long. The order is that in which the parameters were added to the template.
    EXPECT_THAT(log, ElementsAreArray({"1 double 7",   "2 long 7",  "3 text 7",   "4 long 7",  "5 long 7",
                                       "6 text 7",     "7 long 7",  "8 double 7", "9 text 7",  "10 point2d 7",
                                       "11 point3d 7", "12 long 7", "13 long 7",  "14 text 7", "15 long 7",
                                       "16 long 7",    "18 text 7", "19 long 7",  "22 id 7",   "22 long 7",
                                       "23 long 7",    "24 long 7", "25 double 7"}));
}

TEST_F(ParameterCopy, AValueThatTheSourceLacksIsWrittenAsZero)
{
    // The source does not touch its output for these types, so a 0 or a null text appears only if
    // the copy starts each value afresh instead of reusing the last 7.
    source.Add(kEveryType).unknown = {D_BOOL, D_CHAR, D_ANGLE};
    const Log& log = destination.Add(kEveryType).log;

    Copy();

    EXPECT_THAT(log, testing::IsSupersetOf({"4 long 0", "6 text null", "8 double 0"}));
}

TEST_F(ParameterCopy, AListParameterIsResizedEvenToNothing)
{
    // Parameter 1 reports the count and parameter 2 none. A count of 2 resizes first and then
    // writes entries 0 and 1 as 7 and 8. A count of 0 still resizes, and -2 skips parameter 1
    // without stopping parameter 2.
    const struct
    {
        int count;
        Log expected;
    } cases[] = {
        {2, {"1 resize 2", "1[0] long 7", "1[1] long 8", "2 long 7"}},
        {0, {"1 resize 0", "2 long 7"}},
        {-2, {"2 long 7"}},
    };
    for (const auto& c : cases) {
        source.Add(kFirst).counts = {{1, c.count}};
        // The destination lives through all cases, so the writes of the previous one must be
        // cleared.
        destination.Add(kFirst).log.clear();
        Copy();
        EXPECT_EQ(destination.Add(kFirst).log, c.expected);
    }
}

TEST_F(ParameterCopy, AListAttributeIsResizedAndEntriesThatEitherLacksAreSkipped)
{
    // The source has entries 0, 2 and 3, the destination 0, 1 and 3. Of the four, 0 and 3 exist on
    // both sides and are copied.
    source.lackingIndex = 1;
    source.SetAttrNum(kFirst, 4);
    source.Add(kSecond);

    for (const bool lastArgument : {false, true}) {
        // Resetting also restores lackingIndex, so the hole has to be set again after it.
        destination = {};
        destination.lackingIndex = 2;
        destination.Add(kSecond);

        CopyDOParams(&source, &destination, kObjectName, false, lastArgument);

        // The second attribute reports no count, so it is copied as a single one and never
        // resized.
        EXPECT_THAT(destination.counts, ElementsAre(testing::Pair(kFirst, 4)));
        EXPECT_THAT(destination.Add(kFirst, 0).log, ElementsAre("1 long 7", "2 long 7"));
        EXPECT_THAT(destination.Add(kFirst, 1).log, IsEmpty());
        EXPECT_THAT(destination.Add(kFirst, 3).log, ElementsAre("1 long 7", "2 long 7"));
        EXPECT_THAT(destination.Add(kSecond).log, ElementsAre("1 long 7", "2 long 7"));
    }
}

TEST_F(ParameterCopy, AnEmptyListOrASenselessCountLeavesTheDestinationAlone)
{
    // An empty list attribute is not resized, unlike an empty list parameter. The second attribute
    // exists on both sides, yet its count of -2 keeps it from being copied as a single one.
    source.counts = {{kFirst, 0}, {kSecond, -2}};
    source.Add(kSecond);
    const Log& log = destination.Add(kSecond).log;

    Copy();

    EXPECT_THAT(destination.counts, IsEmpty());
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ParameterCopy, ANameThatTheCurrentContextLacksCopiesNothing)
{
    // Replaces the common context set by the fixture. Being local, it is destroyed before the
    // fixture's guard, so the contexts are restored in reverse order.
    const ScopedContext steel(ZELTCONTEXT_STEEL);
    source.Add(kFirst);
    const Log& log = destination.Add(kFirst).log;

    Copy();

    EXPECT_THAT(log, IsEmpty());
}

// The sanitizers tell a text that is released too early or not at all.
TEST_F(ParameterCopy, TextsThatTheSourceGivesAwayAreReleasedAfterTheirWrite)
{
    // The source now hands out copies, so this setting belongs with the true passed to the copy
    // below. Releasing a borrowed ownText would be an error.
    source.Add(kEveryType).givesTextsAway = true;
    // Adds a null text, which the copy has to get through without a crash while it releases the
    // others.
    source.Add(kEveryType).unknown = {D_CHAR};
    const Log& log = destination.Add(kEveryType).log;

    CopyDOParams(&source, &destination, kObjectName, true, false);

    EXPECT_THAT(log, testing::IsSupersetOf({"3 text 7", "6 text null", "18 text 7"}));
}
