/*
 * Feeds profiles to the controller from plain values, data objects and stored drawing objects,
 * then reads them back through GetTransformedProfile to see what was kept. Data objects are read
 * attribute by attribute and append to what is there, while values replace it; the small classes
 * below stand in for sources that are stored or incomplete. The later tests take the same way in
 * and out, but look at how a contour is cleaned of gaps, short lines and needles before it is
 * used.
 */
#include "Host.h"
#include "ZeltObject.h"
#include "support/GeometryMatchers.h"
#include "support/Members.h"

namespace {

ZelxComposedProfile3d ProfilesOf(const ZelxProfileCtrl& control)
{
    ZelxComposedProfile3d profiles;
    control.GetTransformedProfile(profiles);
    return profiles;
}

// Lists the start point of each segment of the first profile, so the kind of a segment does not
// show, and a segment that was dropped or added shows as a missing or extra corner.
std::vector<KvGePoint2d> CleanedCorners(const ZelxContour& contour)
{
    const ZelxComposedProfile3d profiles = ProfilesOf(ControlOf(Section(contour)));
    std::vector<KvGePoint2d> corners;
    for (const ZelxASegment3d& segment : profiles.front().GetContour())
        corners.push_back(KvGe::to2d(segment.GetFirstPoint()));
    return corners;
}

ZelxComposedProfile HollowSection()
{
    return Section(Oblong(400, 600), {Oblong(100, 100, {50, 50}), Round(50, {200, 400})});
}

class StoredSection : public ZeltObject
{
public:
    HwIAttribute* GetAttribute(long attr, int index) override { return m_section.GetAttribute(attr, index); }
    bool GetAttrNum(long attr, int& count) const override { return m_section.GetAttrNum(attr, count); }

private:
    ZelxComposedProfile m_section = HollowSection();
};

/// A profile that counts a part but does not hand it out.
class ProfileWithGap : public ZelxProfile
{
public:
    explicit ProfileWithGap(long missing) : ZelxProfile(HollowSection().front()), m_missing(missing) {}
    HwIAttribute* GetAttribute(long attr, int index) override
    {
        // Withholds the part up to index 0 and passes on later ones, so with holes missing the
        // second hole can still be read.
        return attr == m_missing && index <= 0 ? nullptr : ZelxProfile::GetAttribute(attr, index);
    }

private:
    long m_missing;
};

class SectionWithGaps : public HwIData
{
public:
    const wchar_t* GetName() const override { return L"section"; }
    bool GetAttrNum(long, int& count) const override
    {
        // Counts three profiles but hands out two, so the last one comes back as null.
        count = 3;
        return true;
    }
    HwIAttribute* GetAttribute(long, int index) override { return index < 2 ? &m_profiles[index] : nullptr; }

private:
    ProfileWithGap m_profiles[2] = {ProfileWithGap(ZelxAtt::kOuterContour), ProfileWithGap(ZelxAtt::kHoles)};
};

TEST(ProfileSources, DataObjectsAppendAndValuesReplace)
{
    ZelxComposedProfile section = HollowSection();
    ZelxContour contour = Arch();
    ZelxProfileCtrl control(0);

    ASSERT_TRUE(control.SetProfile(&section, false, 2.0, false));
    // Doubling 400 by 600 gives 800 by 1200. The second call appends the same section at its own
    // size but without holes, as its last argument is true, and the third appends the arch, 200 by
    // 300, ten times as large.
    EXPECT_THAT(control.GetExtents(), Spans({0, 0, 0}, {800, 1200, 0}));
    ASSERT_TRUE(control.SetProfile(&section, false, 1.0, true));
    ASSERT_TRUE(control.SetProfile(&contour, false, 10.0, false));
    EXPECT_THAT(control.GetExtents(), Spans({0, 0, 0}, {2000, 3000, 0}));

    const ZelxComposedProfile3d profiles = ProfilesOf(control);
    ASSERT_EQ(profiles.size(), 3u);
    ASSERT_EQ(profiles[0].GetHoles().size(), 2u);
    EXPECT_EQ(profiles[0].GetHoles()[1].front().GetSegmentType(), ZeltGe::eCircle);
    // The circle has its centre at (200, 400) and radius 50, so its third point is (200, 350)
    // before the factor of 2.
    EXPECT_THAT(profiles[0].GetHoles()[1].front().GetCircleThirdPoint(), IsAt(400, 700, 0));
    EXPECT_TRUE(profiles[1].GetHoles().empty());

    // From here on each call drops the earlier profiles, so the extents shrink to those of the new
    // value alone.
    control.SetProfile(Oblong(10, 20), 3.0);
    EXPECT_THAT(control.GetExtents(), Spans({0, 0, 0}, {30, 60, 0}));
    control.SetProfile(section, 0.5);
    EXPECT_THAT(control.GetExtents(), Spans({0, 0, 0}, {200, 300, 0}));
    control.SetProfile(profiles);
    EXPECT_THAT(control.GetExtents(), Spans({0, 0, 0}, {2000, 3000, 0}));
    EXPECT_EQ(ProfilesOf(control).size(), 3u);
}

TEST(ProfileSources, MirrorSwapsLeftAndRightWithinTheBox)
{
    ZelxContour triangle = ContourShapes::Polygon({{100, 0}, {500, 0}, {100, 300}});
    ZelxProfileCtrl control(0);
    ASSERT_TRUE(control.SetProfile(&triangle, true, KvGeVector3d(0, 1000, 0)));
    // The box spans x from 100 to 500, so x becomes 600 - x and the corner at (100, 300) moves to
    // x = 500. With the path along Y, the section's height becomes Z.
    EXPECT_THAT(ProfilesOf(control).front().GetContour()[2].GetFirstPoint(), IsAt(500, 0, 300));
}

TEST(ProfileSources, MissingDataSkipsAProfileAndEmptiesAHole)
{
    ZelxProfileCtrl control(0);
    ZelxContour empty;
    EXPECT_FALSE(control.SetProfile(&empty, true, 1.0, false));
    EXPECT_FALSE(control.SetProfile(static_cast<HwIData*>(nullptr), false, 1.0, false));

    SectionWithGaps section;
    ASSERT_TRUE(control.SetProfile(&section, false, 1.0, false));
    const ZelxComposedProfile3d profiles = ProfilesOf(control);
    // The profile without an outline and the null one are skipped. The profile with a missing hole
    // stays, and that hole remains as an empty contour, so the circle keeps its index of 1.
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_THAT(profiles[0].GetHoles(), testing::ElementsAre(testing::IsEmpty(), testing::SizeIs(1)));
}

TEST(ProfileSources, StoredObjectIsReadAndClosed)
{
    Host host;
    host.Load(L"ZELXDbCore.nmx");
    // The object is handed over closed, so the count of open objects at the end shows whether both
    // the hole count and SetProfile closed what they opened.
    const KvDbObjectId id = host.Drawing().addClosed(std::make_unique<StoredSection>());
    ZelxProfileCtrl control(0);

    EXPECT_FALSE(control.SetProfile(KvDbObjectId(), false, 1.0, false));
    EXPECT_EQ(ZelxProfileCtrl::GetHolesCount(KvDbObjectId()), 0);
    EXPECT_EQ(ZelxProfileCtrl::GetHolesCount(id), 2);
    ASSERT_TRUE(control.SetProfile(id, false, KvGeVector3d(0, 1000, 0)));
    EXPECT_THAT(ProfilesOf(control).front().GetContour()[2].GetFirstPoint(), IsAt(400, 0, 600));
    EXPECT_EQ(host.Drawing().numOpenObjects(), 0);
}

// The arch's points span a diagonal of 360.6: gaps count from 0.36, and segments are short below 0.18.
TEST(ContourCleanUp, GapAfterAnArcIsBridgedOrClosed)
{
    ZelxContour arch = Arch();
    // The arc ends at (0, 200), so the gap is 0.5, above 0.36, and a line is added to bridge it:
    // five corners.
    arch[3].SetLineSegment({0, 199.5});
    EXPECT_EQ(CleanedCorners(arch),
              (std::vector<KvGePoint2d>{{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 199.5}}));

    // A gap of 0.3 is below the limit, so the next line is moved to start at the arc's end and no
    // corner is added.
    arch[3].SetLineSegment({0, 199.7});
    EXPECT_EQ(CleanedCorners(arch), (std::vector<KvGePoint2d>{{0, 0}, {200, 0}, {200, 200}, {0, 200}}));
}

TEST(ContourCleanUp, ShortLineGivesWayToAnArc)
{
    ZelxContour arch = Arch();
    // The line from (200, 199.9) to the arc is 0.1 long. It is the line that goes, and the arc
    // keeps its exact start; the line before it stretches to meet it.
    arch.insert(arch.begin() + 2, ContourShapes::Polygon({{200, 199.9}}).front());
    EXPECT_EQ(CleanedCorners(arch), (std::vector<KvGePoint2d>{{0, 0}, {200, 0}, {200, 200}, {0, 200}}));

    // The arc now comes first and the short line last, so the two meet across the seam of the
    // contour.
    std::rotate(arch.begin(), arch.begin() + 3, arch.end());
    EXPECT_EQ(CleanedCorners(arch), (std::vector<KvGePoint2d>{{200, 200}, {0, 200}, {0, 0}, {200, 0}}));
}

// The limits grow with the contour: a diagonal of 1414 makes lines below 0.7 short, so 0.5 goes. A
// repeated first point costs the first line, and the result starts at the second corner. The tip
// at 1200 folds straight back and is cut, while the blunt corner, about 3.4 degrees wide, stays.
// The long case has runs of short lines and a needle across the seam. A bare line there and back
// is kept, though it is all needle.
TEST(ContourCleanUp, ShortLinesAndNeedlesGo)
{
    const std::vector<KvGePoint2d> triangle = {{0, 0}, {1000, 0}, {0, 1000}};
    const std::vector<KvGePoint2d> blunt = {{0, 0}, {1000, 0}, {900, 6}, {0, 1000}};
    const std::vector<KvGePoint2d> square = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    const struct
    {
        std::vector<KvGePoint2d> drawn, cleaned;
    } cases[] = {
        {{{0, 0}, {1000, 0}, {1000, 0.5}, {0, 1000}}, triangle},
        {{{0, 0}, {1000, 0}, {0, 1000}, {0, 0}}, {{1000, 0}, {0, 1000}, {0, 0}}},
        {{{0, 0}, {1200, 0}, {1000, 0}, {0, 1000}}, triangle},
        {blunt, blunt},
        {{{0, 1800},
          {0, 0},
          {0.01, 0},
          {0.02, 0},
          {1000, 0},
          {1000, 0.01},
          {1000, 0.02},
          {1000, 1000},
          {999.99, 1000},
          {0, 1000},
          {0, 1000.01}},
         square},
        {{{0, 0}, {1000, 0}}, {{0, 0}, {1000, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanedCorners(ContourShapes::Polygon(c.drawn)), c.cleaned);
}

} // namespace
