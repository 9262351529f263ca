#include "Definitions.h"
#include "zelr_objList.h"
#include "zelr_units.h"
#include "zels_objList.h"
#include "zels_units.h"
#include "zelt_objList.h"
#include "zelx_objList.h"
#include "zelx_units.h"

#include <map>

using namespace ZeltTempl;
using testing::ElementsAre;

namespace {

constexpr long kHighestObjectType = 5000;

struct Census
{
    explicit Census(const HwDbDatabase& database)
    {
        for (long type = 0; type <= kHighestObjectType; ++type) {
            if (const Object* object = database.GetObjInfoEx(type))
                Count(*object);
        }
    }

    void Count(const Object& object)
    {
        ++objects;
        for (long index = 0; index < object.GetAttrCount(); ++index)
            Count(*object.GetAttrByIndx(index));
    }

    void Count(const Attribute& attribute)
    {
        ++attributes;
        lists += attribute.IsList();
        for (long index = 0; index < attribute.GetParamCount(); ++index) {
            ++params;
            ++byUnitKind[attribute.GetParamByIndx(index)->GetDest()];
        }
    }

    int objects = 0;
    int attributes = 0;
    int lists = 0;
    int params = 0;
    std::map<long, int> byUnitKind;
};

std::vector<long> AttributeNumbers(const Object& object)
{
    std::vector<long> numbers;
    for (long index = 0; index < object.GetAttrCount(); ++index)
        numbers.push_back(object.GetAttrByIndx(index)->GetName());
    return numbers;
}

} // namespace

TEST(FamilyTemplates, Totals)
{
    const struct
    {
        Census census;
        std::vector<int> objectsAttributesListsParams;
        std::map<long, int> byUnitKind;
    } cases[] = {
        {Census(HwDbCommonDatabase()), {18, 44, 1, 180}, {{0, 179}, {7, 1}}},
        {Census(HwDbFormworkDatabase()), {43, 306, 17, 943}, {{0, 868}, {1, 41}, {2, 6}, {7, 28}}},
        {Census(HwDbSteelDatabase()), {55, 222, 0, 1561}, {{0, 1378}, {1, 168}, {2, 5}, {3, 10}}},
        {Census(HwDbReinfDatabase()),
         {109, 522, 83, 2417},
         {{0, 1750}, {1, 249}, {2, 38}, {3, 100}, {4, 115}, {5, 11}, {6, 73}, {8, 81}}},
    };
    for (const auto& c : cases) {
        const Census& census = c.census;
        EXPECT_EQ((std::vector{census.objects, census.attributes, census.lists, census.params}),
                  c.objectsAttributesListsParams);
        EXPECT_EQ(census.byUnitKind, c.byUnitKind);
    }
}

TEST(FamilyTemplates, TypeUnitKindAndDefaultBelongToTheEntryAndNotToItsNumber)
{
    const struct
    {
        Mngr* family;
        long object, attr, param;
        long type;
        long unitKind;
        const wchar_t* shownDefault;
    } cases[] = {
        {ZeltGetObjTemplMngr(), ZELT_OBJ_SYMBOL_STYLE_HOLE, 3013, 2007, D_ANGLE, 7, L"0.000000"},
        {ZeltGetObjTemplMngr(), 3000, 2005, 2007, D_ANGLE, 0, L"0.000000"},
        {ZelxGetObjTemplMngr(), 1, 100, 100, D_LONG, 0, L"1"},
        {ZelxGetObjTemplMngr(), ZELX_OBJ_COLUMN_ENT, 202, 200, D_POINT2D, 0, L""},
        {ZelxGetObjTemplMngr(), ZELX_OBJ_DIMGROUP_ENT, 202, 200, D_POINT3D, 0, L""},
        {ZelxGetObjTemplMngr(), ZELX_OBJ_PLATE_ENT, 267, 201, D_ANGLE, ZELXUnit::Angle, L"0.000000"},
        {ZelxGetObjTemplMngr(), ZELX_OBJ_SLAB_FOUNDATION_ENT, 267, 201, D_DOUBLE, 0, L"0.000000"},
        {ZelsGetObjTemplMngr(), 1, 770, 8706, D_INT, 0, L"6"},
        {ZelsGetObjTemplMngr(), 1, 770, 8306, D_STRING, 0, L"500"},
        {ZelsGetObjTemplMngr(), ZELS_DIMDESC_OBJ, 720, 8509, D_STRING, ZeLSUnit::eLinear, L""},
        {ZelrGetObjTemplMngr(), 1, 128, 195, D_BOOL, ZELRUnit::Angle, L"1"},
        {ZelrGetObjTemplMngr(), ZELR_OBJ_BAR, 200, 805, D_STRING, 0, L""},
        {ZelrGetObjTemplMngr(), ZELR_OBJ_BAR, 221, 824, D_LONG, 0, L"0"},
        {ZelrGetObjTemplMngr(), ZELR_OBJ_BAR, 202, 824, D_DOUBLE, 0, L"0.000000"},
        {ZelrGetObjTemplMngr(), 700, 400, 1506, 0, 0, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.object << '/' << c.attr << '/' << c.param);
        const Param* param = c.family->GetParam(c.object, c.attr, c.param);
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->GetType(), c.type);
        EXPECT_EQ(param->GetDest(), c.unitKind);
        EXPECT_EQ(Text(param->GetDefValue()), c.shownDefault);
    }
}

TEST(FamilyTemplates, OrderRepeatsAndEmptyEntriesAreKept)
{
    EXPECT_THAT(AttributeNumbers(*ZeltGetObjTemplMngr()->GetObject(ZELT_OBJ_SYMBOL_STYLE_AXIS)),
                ElementsAre(3002, 3001, 3000));
    EXPECT_THAT(AttributeNumbers(*ZelxGetObjTemplMngr()->GetObject(703)), ElementsAre());

    const Mngr& steel = *ZelsGetObjTemplMngr();
    EXPECT_THAT(AttributeNumbers(*steel.GetObject(ZELS_PRF_OBJ)), ElementsAre(101, 100, 102, 103, 104, 4, 5));
    EXPECT_EQ(steel.GetAttr(ZELS_PRF_OBJ, 103)->GetParamCount(), 0);
    const Attribute& page = *steel.GetAttr(ZELS_DIMSTYLE_OBJ, 716);
    EXPECT_EQ(page.GetParam(8118), page.GetParamByIndx(18));
    EXPECT_EQ(page.GetParamByIndx(20)->GetName(), 8118);

    const Mngr& reinforcement = *ZelrGetObjTemplMngr();
    EXPECT_THAT(AttributeNumbers(*reinforcement.GetObject(603)),
                ElementsAre(300, 215, 313, 305, 502, 301, 314, 310, 301));
    EXPECT_EQ(reinforcement.GetParam(603, 301, 603), nullptr);
}

TEST(FamilyTemplates, ObjectsWithOneLayoutHaveEntriesOfTheirOwn)
{
    const HwDbReinfDatabase database;

    database.GetParamInfoEx(304, 200, 804)->SetDest(ZELRUnit::Cover);

    EXPECT_EQ(database.GetParamInfoEx(307, 200, 804)->GetDest(), ZELRUnit::BarLength);
}
