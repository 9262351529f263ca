#include "Definitions.h"
#include "HwDbVarIterator.h"
#include "ZELTObjectMaps.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<long> Walk(HwIIterator<long>& iterator)
{
    std::vector<long> numbers;
    for (iterator.First(); !iterator.IsEnd(); ++iterator)
        numbers.push_back(*iterator);
    return numbers;
}

HwDbAttributeIterator StandingAt(const CString& objName, long attr)
{
    HwDbAttributeIterator attribute(objName);
    attribute.First();
    while (!attribute.IsEnd() && *attribute != attr)
        ++attribute;
    return attribute;
}

} // namespace

TEST(TemplateIterators, KeepToTheTemplateOfTheContextTheyWereBuiltIn)
{
    const ScopedContext reinforcement(ZELTCONTEXT_REINF);
    HwDbAttributeIterator attribute(L"ZELR_OBJ_RED_VARLINEZONE");
    EXPECT_TRUE(attribute.IsEnd());

    const ScopedContext formwork(ZELTCONTEXT_FORMWORK);
    EXPECT_THAT(Walk(attribute), ElementsAre(515, 207, 516, 215, 218, 502, 216, 509));

    attribute.First();
    HwDbAttributeIterator copy = attribute;
    ++copy;
    EXPECT_EQ(*attribute, 515);
    EXPECT_EQ(*copy, 207);
    EXPECT_TRUE(copy.IsList());
    EXPECT_FALSE(HwDbVarIterator(copy).IsList());
}

TEST(TemplateIterators, VisitARepeatedParameterTwice)
{
    const ScopedContext reinforcement(ZELTCONTEXT_REINF);
    HwDbVarIterator parameter(StandingAt(L"ZELR_OBJ_BAR", 200));

    EXPECT_THAT(Walk(parameter), ElementsAre(803, 804, 805, 806, 805, 918));
}

TEST(TemplateIterators, AnswerTheCurrentParametersDefaults)
{
    const ScopedContext steel(ZELTCONTEXT_STEEL);
    GetObjectMaps(ZELTCONTEXT_STEEL)->RegisterObj(L"TEST_STEEL_SETTINGS", 1);
    HwDbVarIterator parameter(StandingAt(L"TEST_STEEL_SETTINGS", 773));

    parameter.First();
    ++parameter;
    EXPECT_EQ(parameter.GetType(), D_BOOL);
    EXPECT_EQ(parameter.GetDefBoolValue(), 1);
    EXPECT_EQ(Text(parameter.GetDefValue()), L"1");
    ++parameter;
    ++parameter;
    EXPECT_EQ(Text(parameter.GetDefStrValue()), L"zels_mod");

    parameter = HwDbVarIterator(StandingAt(L"TEST_STEEL_SETTINGS", 771));
    parameter.First();
    EXPECT_EQ(parameter.GetDefLongValue(), 2);
}

TEST(TemplateIterators, AnswerNothingAtTheirEnd)
{
    const ScopedContext steel(ZELTCONTEXT_STEEL);
    HwDbAttributeIterator attribute(L"ZELX_OBJ_WALL_ENT");
    EXPECT_THAT(Walk(attribute), IsEmpty());
    ++attribute;
    EXPECT_EQ(*attribute, 0);
    EXPECT_FALSE(attribute.IsList());

    for (const HwDbAttributeIterator& over : {attribute, StandingAt(L"ZELS_PRF_OBJ", 103)}) {
        HwDbVarIterator parameter(over);
        EXPECT_THAT(Walk(parameter), IsEmpty());
        EXPECT_EQ(*parameter, 0);
        EXPECT_EQ(parameter.GetType(), 0);
        EXPECT_EQ(parameter.GetDefDoubleValue(), 0.0);
        EXPECT_EQ(parameter.GetDefLongValue(), 0);
        EXPECT_EQ(parameter.GetDefBoolValue(), 0);
        EXPECT_TRUE(parameter.GetDefValue().IsEmpty());
        EXPECT_TRUE(parameter.GetDefStrValue().IsEmpty());
    }
}
