#include "ZelrData.h"
#include "support/Reinforcement.h"

#include <stdexcept>

using namespace Zelr;

namespace {

class ZelrObjects : public ReinforcementTest
{
protected:
    static ZelrPolygon Straight() { return Points{{0, 0, 0}, {1000, 0, 0}}; }

    /// Opens the object as a client of the drawing would.
    static ZelrObject* Opened(KvDbObjectId id, KvDb::OpenMode mode)
    {
        ZelrObject* object = nullptr;
        EXPECT_EQ(kvdbOpenKvDbObject(object, id, mode), Kvad::eOk);
        return object;
    }
};

TEST_F(ZelrObjects, DataOpenForReadRefusesEveryWriteAndKeepsItsValues)
{
    const auto bar = Add(ZELR_OBJ_BAR, Straight());
    const KvDbObjectId shape = Add(ZELR_OBJ_BAR).id;
    ASSERT_TRUE(bar.data.Set(Steel::kDiameter, 12.0));
    ASSERT_TRUE(bar.data.Set(Steel::kGrade, ZELTString(L"B500")));

    ZelrObject* reader = Opened(bar.id, KvDb::kForRead);
    const ZelrHwIData data = reader;
    EXPECT_FALSE(data.Set(Steel::kDiameter, 16.0));
    EXPECT_FALSE(data.Set(Steel::kType, 2L));
    EXPECT_FALSE(data.Set(Steel::kGrade, ZELTString(L"B450")));
    EXPECT_FALSE(data.Set(kBoundShape, shape));
    EXPECT_FALSE(data.Set(kFrame, KvGeMatrix3d::translation({1, 0, 0})));
    EXPECT_FALSE(data.SetAttrNum(Polygon::kAttribute, 5));
    EXPECT_THROW(reader->TransformBy(KvGeMatrix3d::translation({1, 0, 0})), std::logic_error);
    EXPECT_EQ(data.Get(Steel::kDiameter), 12.0);
    EXPECT_EQ(data.Get(Steel::kGrade), L"B500");
    EXPECT_TRUE(data.Get(kBoundShape).isNull());
    EXPECT_EQ(data.Count(Polygon::kAttribute), 2);
    reader->close();

    ZelrObject* writer = Opened(bar.id, KvDb::kForWrite);
    EXPECT_TRUE(ZelrHwIData(writer).Set(Steel::kDiameter, 16.0));
    EXPECT_TRUE(ZelrHwIData(writer).Set(kBoundShape, shape));
    writer->close();
    EXPECT_EQ(bar.data.Get(Steel::kDiameter), 16.0);
    EXPECT_EQ(bar.data.Get(kBoundShape), shape);
}

TEST_F(ZelrObjects, ObjectOutsideTheDrawingIsItsCreatorsToChange)
{
    const auto loose = Loose(ZELR_OBJ_BAR, Straight());
    EXPECT_TRUE(loose.data.Set(Steel::kDiameter, 20.0));
    EXPECT_NO_THROW(loose->TransformBy(KvGeMatrix3d::translation({0, 0, 5})));
    EXPECT_EQ(loose.data.Get(kFrame) * KvGePoint3d::kOrigin, KvGePoint3d(0, 0, 5));
}

TEST(ZelrAttributeStore, OnlyAddedAttributesExistAndNewInstancesComeWithTheirData)
{
    ZelrData shapeData = ZelrData::ShapeData();
    const ZelrHwIData data = &shapeData;
    EXPECT_EQ(data.Count(kSectors.attribute), 0);
    EXPECT_EQ(data.GetAttrNum(Steel::kAttribute), kSingleValue);
    EXPECT_FALSE(data.SetAttrNum(Steel::kAttribute, 1));
    EXPECT_FALSE(data.SetAttrNum(kSectors.attribute, -1));

    ASSERT_TRUE(data.SetAttrNum(kSectors.attribute, 2));
    const ZelrHwIData second = data.Get(kSectors[1]);
    ASSERT_TRUE(second);
    EXPECT_NE(second.GetData(), data.Get(kSectors[0]));
    EXPECT_EQ(second.Count(kSectorLink.attribute), 1);
    EXPECT_EQ(data.Get(kSectors[2]), nullptr);
}

} // namespace
