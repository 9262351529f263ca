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

TEST_F(ZelrObjects, DataNotOpenForWriteRefusesEveryWriteAndKeepsItsValues)
{
    const auto bar = Add(ZELR_OBJ_BAR, Straight());
    const KvDbObjectId shape = Add(ZELR_OBJ_BAR).id;
    {
        const Writing writing(bar);
        ASSERT_TRUE(writing.data.Set(Steel::kDiameter, 12.0));
        ASSERT_TRUE(writing.data.Set(Steel::kGrade, ZELTString(L"B500")));
    }

    const auto expectRefused = [&](const char* state) {
        const ZelrHwIData data = bar.data;
        EXPECT_FALSE(data.Set(Steel::kDiameter, 16.0)) << state;
        EXPECT_FALSE(data.Set(Steel::kType, 2L)) << state;
        EXPECT_FALSE(data.Set(Steel::kGrade, ZELTString(L"B450"))) << state;
        EXPECT_FALSE(data.Set(kBoundShape, shape)) << state;
        EXPECT_FALSE(data.Set(kFrame, KvGeMatrix3d::translation({1, 0, 0}))) << state;
        EXPECT_FALSE(data.SetAttrNum(Polygon::kAttribute, 5)) << state;
        EXPECT_THROW(bar->TransformBy(KvGeMatrix3d::translation({1, 0, 0})), std::logic_error) << state;
        EXPECT_EQ(data.Get(Steel::kDiameter), 12.0) << state;
        EXPECT_EQ(data.Get(Steel::kGrade), L"B500") << state;
        EXPECT_TRUE(data.Get(kBoundShape).isNull()) << state;
        EXPECT_EQ(data.Get(kFrame), KvGeMatrix3d()) << state;
        EXPECT_EQ(data.Count(Polygon::kAttribute), 2) << state;
    };
    expectRefused("closed");
    ZelrObject* reader = Opened(bar.id, KvDb::kForRead);
    expectRefused("open for read");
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
