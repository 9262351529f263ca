/*
 * Checks profiles with holes and composed profiles, first as shapes and then as data reached by
 * attribute numbers. The shape tests compare extents after each kind of change, for plane and
 * spatial profiles. The data tests go from a composed profile to profile, contour and segment
 * through one common interface, and a parameterised suite puts the three lists through the same
 * rules.
 */
#include "support/ContourShapes.h"
#include "support/GeometryMatchers.h"
#include "zelx_paramList.h"

using namespace ContourShapes;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

ZelxProfile Plate()
{
    return {Rectangle(0, 0, 10, 6), {Rectangle(1, 1, 4, 4), Circle(7, 3, 2)}};
}

// Gives access to the part itself and not to a copy, so writing through it changes the whole. A
// missing part throws, since there is nothing a reference could stand for.
HwIData& PartOf(HwIData& whole, long attr, int index)
{
    HwIData* part = nullptr;
    if (!whole.GetAttrValue(attr, ZelxPar::kDataObject, part, index, kSingleValue))
        throw std::out_of_range("no such part");
    return *part;
}

int CountOf(const HwIData& data, long attr)
{
    int count = 0;
    EXPECT_TRUE(data.GetAttrNum(attr, count));
    return count;
}

// The same holes in another order make a different profile, and so does another outer contour
// around equal holes.
TEST(Profile, EqualityHeedsTheOrderOfTheHoles)
{
    ZelxProfile swapped = Plate();
    std::swap(swapped.GetHoles()[0], swapped.GetHoles()[1]);

    EXPECT_TRUE(Composed({Plate()}) == Composed({Plate()}));
    EXPECT_FALSE(Composed({Plate()}) == Composed({swapped}));
    EXPECT_FALSE(Plate() == ZelxProfile(Circle(0, 0, 9), Plate().GetHoles()));
}

TEST(ComposedProfile, SetAppendsEvenItsOwnProfiles)
{
    ZelxComposedProfile composed = Composed({Plate()});
    // The source grows while it is being read. Appending must not rely on iterators or on a size
    // that changes on the way.
    composed.Set(composed);
    ASSERT_EQ(composed.size(), 2U);
    EXPECT_TRUE(composed[0] == Plate() && composed[1] == Plate());
    composed.Clear();
    EXPECT_TRUE(composed.empty());
}

TEST(ComposedProfile, ExtentsAreThoseOfTheOuterContours)
{
    // The hole lies far outside its own contour, to show that holes do not widen the extents. The
    // empty profile adds no corner either, and a composed profile without profiles has none at
    // all.
    const ZelxProfile strayHole(Rectangle(20, 1, 22, 9), {Circle(99, 99, 1)});
    const ZelxComposedProfile composed = Composed({ZelxProfile(), Plate(), strayHole});

    EXPECT_THAT(CornersOf(composed), ElementsAre(IsAt(0, 0, 0), IsAt(22, 9, 0)));
    EXPECT_THAT(CornersOf(ZelxGe::CastXY(composed, 3)), ElementsAre(IsAt(0, 0, 3), IsAt(22, 9, 3)));
    EXPECT_THAT(CornersOf(ZelxComposedProfile()), IsEmpty());
    EXPECT_THAT(CornersOf(ZelxComposedProfile3d()), IsEmpty());
}

// Two profiles are no single shape, even when each of them is a rectangle or a disc.
TEST(ComposedProfile, HasAShapeOnlyWithOneProfile)
{
    double width = 0.0;
    double height = 0.0;
    double angle = 0.0;
    EXPECT_TRUE(Composed({Plate()}).IsRectangle(width, height, angle));
    EXPECT_THAT(KvGeVector2d(width, height), IsAt(10, 6));
    EXPECT_FALSE(Composed({Plate(), Plate()}).IsRectangle(width, height, angle));

    const ZelxProfile disc(Circle(0, 0, 2));
    double radius = 0.0;
    EXPECT_TRUE(Composed({disc}).IsCircle(radius));
    EXPECT_FALSE(Composed({disc, disc}).IsCircle(radius));
}

// The outer contour shrinks to x 1 to 9, doubles to 2 to 18 and moves to 102 to 118. The round
// hole shrinks too, to 6 to 8, and reaches 112 to 116. Mirroring about the middle of the whole, x
// = 110, puts it at 104 to 108; about its own middle it would have stayed.
TEST(ComposedProfile, ChangesReachOuterContoursAndHoles)
{
    ZelxComposedProfile composed = Composed({Plate()});
    composed.ShiftEdges(1);
    composed.Scale(2);
    composed.transformBy(KvGeMatrix3d::translation({100, 0, 0}));
    composed.MirrorRespectVerticalAxis();

    EXPECT_THAT(CornersOf(composed), ElementsAre(IsAt(102, 2, 0), IsAt(118, 10, 0)));
    EXPECT_THAT(CornersOf(composed[0].GetHoles()[1]), ElementsAre(IsAt(104, 4, 0), IsAt(108, 8, 0)));
}

TEST(ComposedProfile3d, ChangesReachOuterContoursAndHoles)
{
    ZelxComposedProfile3d composed = ZelxGe::CastXY(Composed({Plate()}), 1);
    composed.Scale(2);
    composed.transformBy(KvGeMatrix3d::translation({100, 0, 0}));

    KvGePoint3d first;
    EXPECT_TRUE(composed.GetFirstPoint(first));
    EXPECT_THAT(first, IsAt(100, 0, 2));
    EXPECT_THAT(CornersOf(composed[0].GetHoles()[1]), ElementsAre(IsAt(110, 2, 2), IsAt(118, 10, 2)));

    // The first point comes from the outer contour of the first profile, so the holes that remain
    // do not supply one.
    composed[0].Contour().clear();
    EXPECT_FALSE(composed.GetFirstPoint(first));
    EXPECT_FALSE(ZelxComposedProfile3d().GetFirstPoint(first));
}

TEST(ProfileData, IsWalkedByNumberDownToItsSegments)
{
    ZelxComposedProfile composed = Composed({Plate()});
    HwIData& profile = PartOf(composed, 3203, 0);
    HwIData& outer = PartOf(profile, 3200, kSingleValue);
    HwIData& hole = PartOf(profile, 3201, 1);

    EXPECT_STREQ(composed.GetName(), L"ZELX_OBJ_COMPOSED_PROFILE");
    EXPECT_STREQ(profile.GetName(), L"ZELX_OBJ_PROFILE");
    EXPECT_STREQ(outer.GetName(), L"ZELX_OBJ_CONTOUR");
    // The outer contour is a single value and not a list, which the count reports by this marker;
    // setting a number for it is refused.
    EXPECT_EQ(CountOf(profile, 3200), kSingleValue);
    EXPECT_EQ(CountOf(outer, 3202), 4);
    EXPECT_FALSE(profile.SetAttrNum(3200, 1));

    // The hole was reached through three levels of parts, and the change shows in the composed
    // profile.
    EXPECT_TRUE(hole.SetAttrValue(3202, ZELX_PAR_CURVESECONDPOINT, KvGePoint2d(7, 1), 0, kSingleValue));
    EXPECT_THAT(composed[0].GetHoles()[1][0].GetCurveSecondPoint(), IsAt(7, 1));

    HwIData* self = nullptr;
    EXPECT_TRUE(composed[0].GetValue(3020, self, kSingleValue));
    EXPECT_FALSE(composed[0].GetValue(3021, self, kSingleValue));
}

// Runs the same tests on the list named by the parameter. The lists belong to different kinds of
// object, so the fixture chooses the owner to match.
class ProfileList : public testing::TestWithParam<long>
{
protected:
    /// The object that has the list under test, with two elements in it.
    HwIData& Owner()
    {
        if (GetParam() == ZelxAtt::kProfiles)
            return m_composed;
        if (GetParam() == ZelxAtt::kHoles)
            return m_composed[0];
        return m_contour;
    }

private:
    // Two profiles, two holes in the first and two segments: the tests count on each list starting
    // with two elements.
    ZelxComposedProfile m_composed = Composed({Plate(), Plate()});
    ZelxContour m_contour = Polygon({{1, 1}, {2, 2}});
};

TEST_P(ProfileList, GrowsAndShrinks)
{
    // Three new elements before index 1 make five, so 4 is the last valid index.
    EXPECT_TRUE(Owner().InsertAttr(GetParam(), 1, 3));
    EXPECT_EQ(CountOf(Owner(), GetParam()), 5);
    EXPECT_NE(Owner().GetAttribute(GetParam(), 4), nullptr);
    EXPECT_TRUE(Owner().SetAttrNum(GetParam(), 1));
    EXPECT_EQ(CountOf(Owner(), GetParam()), 1);
}

TEST_P(ProfileList, RefusesWhatItCannotDoAndStaysAsItIs)
{
    constexpr long kUnknown = 1;
    const long list = GetParam();
    // A refused query must not write to its output.
    int untouched = 99;

    EXPECT_EQ(Owner().GetAttribute(list, -1), nullptr);
    EXPECT_EQ(Owner().GetAttribute(list, 2), nullptr);
    EXPECT_EQ(Owner().GetAttribute(kUnknown, 0), nullptr);
    EXPECT_FALSE(Owner().GetAttrNum(kUnknown, untouched));
    EXPECT_FALSE(Owner().SetAttrNum(list, -1));
    EXPECT_FALSE(Owner().SetAttrNum(kUnknown, 1));
    // The index must name an existing element, so inserting at the end, here 2, is refused.
    // DeleteAttr is refused even for a valid index.
    EXPECT_FALSE(Owner().InsertAttr(list, 2, 1));
    EXPECT_FALSE(Owner().InsertAttr(list, -1, 1));
    EXPECT_FALSE(Owner().InsertAttr(list, 0, -1));
    EXPECT_FALSE(Owner().InsertAttr(kUnknown, 0, 1));
    EXPECT_FALSE(Owner().DeleteAttr(list, 0, 1));

    EXPECT_EQ(untouched, 99);
    EXPECT_EQ(CountOf(Owner(), list), 2);
}

INSTANTIATE_TEST_SUITE_P(Lists, ProfileList,
                         testing::Values(ZelxAtt::kSegments, ZelxAtt::kHoles, ZelxAtt::kProfiles));

TEST(ProfileData, InsertsBeforeTheIndex)
{
    ZelxContour contour = Polygon({{1, 1}, {2, 2}});
    // The new segment is default-made, so a vertex at (0, 0) appears between the two old ones.
    contour.InsertAttr(ZelxAtt::kSegments, 1, 1);
    EXPECT_EQ(VerticesOf(contour), (Points2d{{1, 1}, {0, 0}, {2, 2}}));
}

} // namespace
