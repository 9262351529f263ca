/*
 * Checks who may change a reinforcement object's data: a drawing object takes writes only while it
 * is open for write, whereas a loose one belongs to its creator. A table of write paths pairs each
 * way of writing with a read that tells whether the value arrived. One test runs the table against
 * the same bar closed, open for read and open for write, so a refusal can be put down to the open
 * state alone. The others cover copied attributes, entities, loose objects and the attribute store
 * itself.
 */
#include "ZelrData.h"
#include "support/Reinforcement.h"

#include <algorithm>
#include <cwchar>
#include <functional>
#include <stdexcept>
#include <string_view>

using namespace Zelr;

namespace {

/// A way to write into a bar, and whether what it wrote is in the bar.
struct WritePath
{
    const char* name;
    // Returns what the bar answered, which alone does not prove that the value was kept or left
    // out.
    std::function<bool(HwIData&)> write;
    // Reads the value back by itself, so a write that is refused yet still changes the bar shows
    // up.
    std::function<bool(HwIData&)> landed;
    /// False for a way that no object takes.
    bool taken = true;
};

HwIAttribute* SteelOf(HwIData& bar)
{
    return bar.GetAttribute(Steel::kAttribute, kSingleValue);
}

/// Writes `value` to the diameter's parameter, in its own type, through the attribute that the bar
/// hands out.
template <class Value>
WritePath ThroughAttribute(const char* name, Value value, bool taken = true)
{
    // Values of all types go to this one parameter, so each such write replaces the one before it.
    // A path's read must therefore follow its own write directly.
    constexpr long kPar = Steel::kDiameter.parameter;
    return {name, [=](HwIData& bar) { return SteelOf(bar)->SetValue(kPar, value, kSingleValue); },
            [=](HwIData& bar) {
                Value found{};
                // Both are needed: the parameter may hold another type, and a value of the right
                // type may be an older one.
                return SteelOf(bar)->GetValue(kPar, found, kSingleValue) && found == value;
            },
            taken};
}

/// Writes over a text in the buffer that a reader handed out, as a careless client might.
void OverwriteText(wchar_t* text)
{
    if (text)
        std::fill_n(text, std::wcslen(text), L'X');
}

// Looks the nested data up afresh at each call and keeps no handle between a write and its check.
ZelrHwIData ShapeDataOf(HwIData& bar)
{
    return ZelrHwIData(&bar).Get(kShapeData);
}

// Fetched anew each time, because an update replaces the real bar and an older handle would point
// at the former one.
ZelrHwIData RealBarOf(HwIData& bar)
{
    return ZelrHwIData(&bar).Get(kRealBar);
}

// Needs a bar that already has a sub shape; the test using it adds one first.
ZelrHwIData SubShapeOf(HwIData& bar)
{
    return ShapeDataOf(bar).Get(kSubShapes[0]);
}

/// Every way into a bar's values: its own setters and structure, the attribute it hands out, and the
/// data nested in it, to two levels.
std::vector<WritePath> WritePaths(KvDbObjectId shape)
{
    // Static, so that it outlives this call: the paths run later and use its address, and lambdas
    // without a capture can reach it.
    static ZelrData nested;
    constexpr long kDiameterPar = Steel::kDiameter.parameter;
    // The values written must differ from those the bar starts with, or a refused write would seem
    // to have landed. The bar under test has diameter 12, grade B500, two polygon points and one
    // sub shape. So the paths write 16 and B450, and look for 5 points after a new length, 3 after
    // an insertion, 1 after a deletion, and 2 sub shapes.
    return {
        {"the data's number", [](HwIData& bar) { return ZelrHwIData(&bar).Set(Steel::kDiameter, 16.0); },
         [](HwIData& bar) { return ZelrHwIData(&bar).Holds(Steel::kDiameter, 16.0); }},
        {"the data's whole number", [](HwIData& bar) { return ZelrHwIData(&bar).Set(Steel::kType, 2L); },
         [](HwIData& bar) { return ZelrHwIData(&bar).Holds(Steel::kType, 2L); }},
        {"the data's text",
         [](HwIData& bar) { return ZelrHwIData(&bar).Set(Steel::kGrade, ZELTString(L"B450")); },
         [](HwIData& bar) { return ZelrHwIData(&bar).Holds(Steel::kGrade, ZELTString(L"B450")); }},
        {"the data's id", [=](HwIData& bar) { return ZelrHwIData(&bar).Set(kBoundShape, shape); },
         [=](HwIData& bar) { return ZelrHwIData(&bar).Holds(kBoundShape, shape); }},
        {"the data's matrix",
         [](HwIData& bar) {
             return ZelrHwIData(&bar).Set(kFrame, KvGeMatrix3d::translation({1, 0, 0}));
         },
         [](HwIData& bar) {
             return ZelrHwIData(&bar).Holds(kFrame, KvGeMatrix3d::translation({1, 0, 0}));
         }},
        {"the data's list length", [](HwIData& bar) { return bar.SetAttrNum(Polygon::kAttribute, 5); },
         [](HwIData& bar) { return ZelrHwIData(&bar).Count(Polygon::kAttribute) == 5; }},
        {"an insertion into a list", [](HwIData& bar) { return bar.InsertAttr(Polygon::kAttribute, 0, 1); },
         [](HwIData& bar) { return ZelrHwIData(&bar).Count(Polygon::kAttribute) == 3; }, false},
        {"a deletion from a list", [](HwIData& bar) { return bar.DeleteAttr(Polygon::kAttribute, 0, 1); },
         [](HwIData& bar) { return ZelrHwIData(&bar).Count(Polygon::kAttribute) == 1; }, false},
        ThroughAttribute("the attribute's id", shape),
        ThroughAttribute("the attribute's matrix", KvGeMatrix3d::translation({1, 0, 0})),
        ThroughAttribute("the attribute's plane matrix", KvGeMatrix2d::translation({1, 0}), false),
        ThroughAttribute("the attribute's vector", KvGeVector3d(0, 0, 1)),
        ThroughAttribute("the attribute's plane vector", KvGeVector2d(0, 1), false),
        ThroughAttribute("the attribute's point", KvGePoint3d(1, 2, 3)),
        ThroughAttribute("the attribute's plane point", KvGePoint2d(1, 2), false),
        ThroughAttribute("the attribute's number", 16.0),
        ThroughAttribute("the attribute's whole number", 16L),
        ThroughAttribute("the attribute's long whole number", 16LL, false),
        {"the attribute's text",
         [](HwIData& bar) { return SteelOf(bar)->SetValue(kDiameterPar, L"16", kSingleValue); },
         [](HwIData& bar) {
             const wchar_t* text = SteelOf(bar)->GetValue(kDiameterPar, kSingleValue);
             // The null check has to come first, as a string view cannot be made from a null
             // pointer.
             return text && std::wstring_view(text) == L"16";
         }},
        {"the attribute's nested data",
         [](HwIData& bar) { return SteelOf(bar)->SetValue(kDiameterPar, &nested, kSingleValue); },
         [](HwIData& bar) {
             HwIData* found = nullptr;
             // Finding any nested data is enough here; the pointer is not compared with the one
             // passed in.
             return SteelOf(bar)->GetValue(kDiameterPar, found, kSingleValue);
         }},
        {"the attribute's list length",
         [](HwIData& bar) { return SteelOf(bar)->SetParamNum(kDiameterPar, 3); },
         [](HwIData& bar) {
             int count = kSingleValue;
             return SteelOf(bar)->GetParamNum(kDiameterPar, count) && count == 3;
         },
         false},
        {"the nested data's value", [](HwIData& bar) { return ShapeDataOf(bar).Set(kSegmentMode, 7L); },
         [](HwIData& bar) { return ShapeDataOf(bar).Holds(kSegmentMode, 7L); }},
        {"the nested data's attribute",
         [](HwIData& bar) {
             // Goes through the plain interfaces, without the wrapper: a nested attribute also has
             // to heed the state of the bar around it. It writes 8 where the path before wrote 7,
             // so a leftover cannot pass for its own value.
             HwIData* shapeData = ShapeDataOf(bar).GetData();
             HwIAttribute* mode = shapeData->GetAttribute(kSegmentMode.attribute, kSingleValue);
             return mode->SetValue(kSegmentMode.parameter, 8L, kSingleValue);
         },
         [](HwIData& bar) { return ShapeDataOf(bar).Holds(kSegmentMode, 8L); }},
        {"the nested data's list length",
         [](HwIData& bar) { return ShapeDataOf(bar).SetAttrNum(kSubShapes.attribute, 2); },
         [](HwIData& bar) { return ShapeDataOf(bar).Count(kSubShapes.attribute) == 2; }},
        {"the data nested in nested data", [](HwIData& bar) { return SubShapeOf(bar).Set(kSegmentMode, 7L); },
         [](HwIData& bar) { return SubShapeOf(bar).Holds(kSegmentMode, 7L); }},
        {"the real bar, made anew by each update",
         [](HwIData& bar) { return RealBarOf(bar).Set(Polygon::kPoint[0], KvGePoint3d(7, 7, 7)); },
         [](HwIData& bar) { return RealBarOf(bar).Holds(Polygon::kPoint[0], KvGePoint3d(7, 7, 7)); }},
    };
}

class ZelrObjects : public ReinforcementTest
{
protected:
    // Two points, 1000 apart along x.
    static ZelrPolygon Straight() { return Points{{0, 0, 0}, {1000, 0, 0}}; }

    /// Opens the object as a client of the drawing would.
    static ZelrObject* Opened(KvDbObjectId id, KvDb::OpenMode mode)
    {
        ZelrObject* object = nullptr;
        // A fatal assertion cannot be used in a function that returns a value, so after a failure
        // the caller gets whatever the pointer holds. The caller also has to close the object.
        EXPECT_EQ(kvdbOpenKvDbObject(object, id, mode), Kvad::eOk);
        return object;
    }
};

TEST_F(ZelrObjects, DataNotOpenForWriteRefusesEveryWriteAndKeepsItsValues)
{
    const auto bar = Add(ZELR_OBJ_BAR, Straight());
    const KvDbObjectId shape = Add(ZELR_OBJ_BAR).id;
    const auto other = Loose(ZELR_OBJ_BAR, Points{{0, 0, 0}, {500, 0, 0}, {500, 500, 0}});
    {
        // The bar takes writes while this lives; the end of the block closes it again, which the
        // first round of refusals relies on.
        const Writing writing(bar);
        ASSERT_TRUE(writing.data.Set(Steel::kDiameter, 12.0));
        ASSERT_TRUE(writing.data.Set(Steel::kGrade, ZELTString(L"B500")));
        // Gives the paths into sub shapes something to reach. Without it they would fail for want
        // of a target, not because the bar is closed.
        bar->AddSubShape(Straight());
        bar->Update();
    }

    const std::vector<WritePath> paths = WritePaths(shape);
    // Runs all the paths against one state of the bar, then checks that its first values still
    // stand. The state's name goes into the messages, since the same checks run twice.
    const auto expectRefused = [&](HwIData& data, const char* state) {
        for (const WritePath& path : paths) {
            EXPECT_FALSE(path.write(data)) << path.name << ", " << state;
            EXPECT_FALSE(path.landed(data)) << path.name << ", " << state;
        }
        // Moving the bar has no result to report a refusal with, so it throws, while copying
        // returns a status.
        EXPECT_THROW(bar->TransformBy(KvGeMatrix3d::translation({1, 0, 0})), std::logic_error) << state;
        EXPECT_EQ(bar->copyFrom(other.object), Kvad::eNotOpenForWrite) << state;
        // The text handed out must be a copy: scribbling over it may not alter the grade, which is
        // checked two lines on.
        OverwriteText(SteelOf(data)->GetValue(Steel::kGrade.parameter, kSingleValue));
        EXPECT_EQ(bar.data.Get(Steel::kDiameter), 12.0) << state;
        EXPECT_EQ(bar.data.Get(Steel::kGrade), L"B500") << state;
        EXPECT_EQ(bar.data.Count(Polygon::kAttribute), 2) << state;
        EXPECT_EQ(ShapeDataOf(data).Count(kSubShapes.attribute), 1) << state;
    };
    // The data pointer stays usable while the object is closed; it reads but takes no writes.
    expectRefused(*bar.data.GetData(), "closed");
    ZelrObject* reader = Opened(bar.id, KvDb::kForRead);
    expectRefused(*reader, "open for read");
    reader->close();

    ZelrObject* writer = Opened(bar.id, KvDb::kForWrite);
    // The same paths now succeed, which shows that the refusals came from the open state and not
    // from faulty paths. Each is checked before the next runs, as several overwrite the same
    // parameter.
    for (const WritePath& path : paths) {
        if (path.taken) {
            EXPECT_TRUE(path.write(*writer)) << path.name << ", open for write";
            EXPECT_TRUE(path.landed(*writer)) << path.name << ", open for write";
        }
    }
    writer->close();
}

TEST_F(ZelrObjects, CopiedAttributesAnswerToTheObjectThatTookThem)
{
    const auto bar = Add(ZELR_OBJ_BAR, Straight());
    const auto longer = Loose(ZELR_OBJ_BAR, Points{{0, 0, 0}, {500, 0, 0}, {500, 500, 0}});
    {
        const Writing writing(bar);
        // The bar had two points and takes over three, so the third point written below exists
        // only through the copy.
        ASSERT_EQ(bar->copyFrom(longer.object), Kvad::eOk);
        EXPECT_TRUE(writing.data.Set(Polygon::kPoint[2], KvGePoint3d(0, 500, 0)));
    }

    // The bar is closed again, but the loose source can still be written. Were the copied
    // attributes still tied to the source, this write would be accepted.
    EXPECT_FALSE(bar.data.Set(Polygon::kPoint[2], KvGePoint3d(9, 9, 9)));
    EXPECT_EQ(bar.data.Get(Polygon::kPoint[2]), KvGePoint3d(0, 500, 0));
    // The source keeps values of its own: changing its third point must not show in the bar.
    EXPECT_TRUE(longer.data.Set(Polygon::kPoint[2], KvGePoint3d(1, 1, 1)));
    EXPECT_EQ(bar.data.Get(Polygon::kPoint[2]), KvGePoint3d(0, 500, 0));
}

TEST_F(ZelrObjects, EntityNotOpenForWriteRefusesWritesOfItsData)
{
    const KvDbObjectId bar = Add(ZELR_OBJ_BAR).id;
    const auto entity = AddEntity(bar);
    EXPECT_FALSE(entity.data.Set(k3dData, bar)) << "closed";
    KvDbObject* reader = nullptr;
    ASSERT_EQ(kvdbOpenKvDbObject(reader, entity.id, KvDb::kForRead), Kvad::eOk);
    EXPECT_FALSE(entity.data.Set(k3dData, bar)) << "open for read";
    reader->close();
    // Neither refused write may have left the link behind.
    EXPECT_TRUE(entity.data.Get(k3dData).isNull());

    // The temporary closes the entity at the end of this expression, so the next line reads it
    // closed.
    EXPECT_TRUE(Writing(entity).data.Set(k3dData, bar));
    EXPECT_EQ(entity.data.Get(k3dData), bar);
}

TEST_F(ZelrObjects, ObjectOutsideTheDrawingIsItsCreatorsToChange)
{
    const auto loose = Loose(ZELR_OBJ_BAR, Straight());
    // No opening is needed, as the object is not in a drawing.
    EXPECT_TRUE(loose.data.Set(Steel::kDiameter, 20.0));
    EXPECT_NO_THROW(loose->TransformBy(KvGeMatrix3d::translation({0, 0, 5})));
    // The move shows in the frame: it takes the origin to (0, 0, 5).
    EXPECT_EQ(loose.data.Get(kFrame) * KvGePoint3d::kOrigin, KvGePoint3d(0, 0, 5));
}

TEST(ZelrAttributeStore, OnlyAddedAttributesExistAndNewInstancesComeWithTheirData)
{
    ZelrData shapeData = ZelrData::ShapeData();
    const ZelrHwIData data = &shapeData;
    // A list without entries counts 0, whereas the steel attribute answers with the single value
    // mark and cannot be given a length.
    EXPECT_EQ(data.Count(kSectors.attribute), 0);
    EXPECT_EQ(data.GetAttrNum(Steel::kAttribute), kSingleValue);
    EXPECT_FALSE(data.SetAttrNum(Steel::kAttribute, 1));
    EXPECT_FALSE(data.SetAttrNum(kSectors.attribute, -1));

    // Growing the list also makes the data of each new entry. The checks below want separate data
    // per entry, already holding one sector link, and null for index 2, just past the end.
    ASSERT_TRUE(data.SetAttrNum(kSectors.attribute, 2));
    const ZelrHwIData second = data.Get(kSectors[1]);
    ASSERT_TRUE(second);
    EXPECT_NE(second.GetData(), data.Get(kSectors[0]));
    EXPECT_EQ(second.Count(kSectorLink.attribute), 1);
    EXPECT_EQ(data.Get(kSectors[2]), nullptr);
}

} // namespace
