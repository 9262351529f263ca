#include "Definitions.h"
#include "zelx_objList.h"

#include <clocale>
#include <string>

using namespace ZeltTempl;

TEST(TemplateParam, TheDataTypeDecidesHowTheDefaultIsRead)
{
    const struct
    {
        std::vector<long> types;
        const wchar_t* given;
        double asDouble;
        long asLong;
        int asBool;
        const wchar_t* asString;
        const wchar_t* shown;
    } cases[] = {
        {{D_DOUBLE, D_ANGLE, D_ANGLE_UCS}, L" 1.5mm", 1.5, 0, 0, L"", L"1.500000"},
        {{D_DOUBLE}, L"", 0.0, 0, 0, L"", L"0.000000"},
        {{D_INT, D_SHORT, D_LONG}, L"-12abc", 0.0, -12, 0, L"", L"-12"},
        {{D_LONG, D_BOOL}, L"yes", 0.0, 0, 0, L"", L"0"},
        {{D_BOOL}, L"5", 0.0, 0, 1, L"", L"1"},
        {{D_STRING, D_CHAR, D_LABEL}, L" 500", 0.0, 0, 0, L" 500", L" 500"},
        {{0, D_POINT3D, D_COLOR, D_ENUM, D_TEXTNAMESTYLE, 26, -1}, L"7", 0.0, 0, 0, L"", L""},
    };
    for (const auto& c : cases) {
        for (const long type : c.types) {
            SCOPED_TRACE(type);
            const Param param(1, type, 0, c.given, nullptr);
            EXPECT_EQ(param.GetType(), type);
            EXPECT_EQ(param.GetDefDoubleValue(), c.asDouble);
            EXPECT_EQ(param.GetDefLongValue(), c.asLong);
            EXPECT_EQ(param.GetDefBoolValue(), c.asBool);
            EXPECT_EQ(Text(param.GetDefStrValue()), c.asString);
            EXPECT_EQ(Text(param.GetDefValue()), c.shown);
        }
    }
}

namespace {

/// Makes the process's locale one that writes numbers with a decimal comma, if the system has one, for
/// as long as it lives.
class DecimalCommaLocale
{
public:
    DecimalCommaLocale() : m_former(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE", "German_Germany.1252"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_isSet = true;
                return;
            }
        }
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, m_former.c_str()); }

    bool IsSet() const { return m_isSet; }

private:
    std::string m_former;
    bool m_isSet = false;
};

} // namespace

TEST(TemplateParam, DefaultIsReadAndShownWithAPointWhateverTheLocale)
{
    const DecimalCommaLocale locale;
    if (!locale.IsSet())
        GTEST_SKIP() << "this system has no locale with a decimal comma";

    const Param param(1, D_DOUBLE, 0, L"2.5", nullptr);
    EXPECT_EQ(param.GetDefDoubleValue(), 2.5);
    EXPECT_EQ(Text(param.GetDefValue()), L"2.500000");
}

TEST(TemplateMngr, ANumberFindsItsFirstEntryAndAnIndexFindsThemAll)
{
    Mngr templates;
    Object& object = templates.AddObject(7);
    object.AddAttr(20, true).AddParam(5, D_STRING, 0, L"").AddParam(5, D_DOUBLE, 2, L"");
    object.GetAttr(20)->EndAttr().AddAttr(20, false).AddParam(6, D_LONG, 0, L"");
    templates.AddObject(7).AddAttr(30, false);

    EXPECT_EQ(templates.GetObject(7), &object);
    EXPECT_TRUE(templates.GetAttr(7, 20)->IsList());
    EXPECT_EQ(templates.GetParam(7, 20, 5)->GetType(), D_STRING);
    EXPECT_EQ(templates.GetParam(7, 20, 5)->GetAttr(), 20);
    EXPECT_EQ(templates.GetAttr(7, 30), nullptr);
    EXPECT_EQ(templates.GetParam(7, 20, 6), nullptr);
    EXPECT_EQ(templates.GetParam(8, 20, 5), nullptr);

    ASSERT_EQ(object.GetAttrCount(), 2);
    EXPECT_FALSE(object.GetAttrByIndx(1)->IsList());
    const Attribute& attribute = *object.GetAttrByIndx(0);
    ASSERT_EQ(attribute.GetParamCount(), 2);
    EXPECT_EQ(attribute.GetParamByIndx(1)->GetDest(), 2);
    for (const long outside : {-1, 2}) {
        EXPECT_EQ(object.GetAttrByIndx(outside), nullptr);
        EXPECT_EQ(attribute.GetParamByIndx(outside), nullptr);
    }
}

TEST(TemplateMngr, WhatWasHandedOutStaysInPlaceAsItGrows)
{
    Mngr templates;
    Param* first = templates.AddObject(1).AddAttr(1, false).AddParam(1, D_LONG, 0, L"").GetParam(1);
    for (long number = 2; number < 100; ++number) {
        templates.AddObject(number);
        templates.GetObject(1)->AddAttr(number, false);
        templates.GetAttr(1, 1)->AddParam(number, D_LONG, 0, L"");
    }

    first->SetDest(3);

    EXPECT_EQ(templates.GetParam(1, 1, 1)->GetDest(), 3);
}

TEST(TemplateMngr, ANameIsMappedInTheContextOfTheCall)
{
    Mngr templates;
    Object& object = templates.AddObject(ZELX_OBJ_WALL_ENT);
    Attribute& attribute = object.AddAttr(20, false).AddParam(5, D_LONG, 0, L"");

    const ScopedContext formwork(ZELTCONTEXT_FORMWORK);
    EXPECT_EQ(templates.GetObject(L"ZELX_OBJ_WALL_ENT"), &object);
    EXPECT_EQ(templates.GetAttr(L"ZELX_OBJ_WALL_ENT", 20), &attribute);
    EXPECT_EQ(templates.GetParam(L"ZELX_OBJ_WALL_ENT", 20, 5), attribute.GetParam(5));

    const ScopedContext reinforcement(ZELTCONTEXT_REINF);
    EXPECT_EQ(templates.GetObject(L"ZELX_OBJ_WALL_ENT"), nullptr);
    EXPECT_EQ(templates.GetObject(L"ZELR_OBJ_RED_VARLINEZONE"), &object) << "it has the wall's number";
}
