/*
 * Checks which offset and angle a section presenter reports for an index, and what copying and
 * comparing presenters take into account. The fixture attaches two cross sections with different
 * placements and a null in third place. The tests then hold or clear an offset and angle through
 * setOffset and ask again through ExpectPlacement. An index from 0 up reads an attached section,
 * while a negative one prefers what is held.
 */
#include "ZELTCrossSection.h"
#include "ZELTOpenGLPresenter.h"

#include <gtest/gtest.h>

namespace {

using Point = ZELTSectionPoint;

constexpr double kAngle = 30.0;
constexpr double kOtherAngle = 45.0;

class SectionPresenter : public testing::Test
{
protected:
    SectionPresenter()
    {
        // The placements are distinct from each other and from the held values, so a wrong source
        // shows in the result. Index 2 meets the null, index 3 lies past the end.
        first.setOffset({1, 2});
        first.setAlpha(3);
        second.setOffset({4, 5});
        second.setAlpha(6);
        presenter.attachSection({&first, &second, nullptr});
    }

    void ExpectPlacement(int index, const Point& offset, double angle) const
    {
        EXPECT_EQ(presenter.getOffset(index), offset) << index;
        EXPECT_EQ(presenter.getAngle(index), angle) << index;
    }

    const Point held{7, 8};
    const Point halfLabelled{7, 8, Point::kMidLabel, Point::kValueLabel};
    ZELTCrossSection first;
    ZELTCrossSection second;
    ZELTSectionPresenter presenter;
};

TEST_F(SectionPresenter, AnIndexAsksForTheCrossSectionsOwnPlacement)
{
    presenter.setOffset(&held, &kAngle);
    ExpectPlacement(0, {1, 2}, 3);
    ExpectPlacement(1, {4, 5}, 6);
    ExpectPlacement(2, {}, 0);
    ExpectPlacement(3, {}, 0);
}

TEST_F(SectionPresenter, ANegativeIndexAsksForWhatIsHeldOrElseForTheFirst)
{
    // Offset and angle fall back separately: with no angle held, the 3 comes from the first
    // section while the offset stays the held one.
    presenter.setOffset(&held, nullptr);
    ExpectPlacement(-1, held, 3);
    presenter.setOffset(nullptr, &kAngle);
    ExpectPlacement(-1, {1, 2}, kAngle);

    // Attaching discards what was held, so -1 now gives {4, 5} and 6 instead of {7, 8} and 30.
    presenter.setOffset(&held, &kAngle);
    presenter.attachSection(&second);
    ExpectPlacement(-1, {4, 5}, 6);
    ExpectPlacement(1, {}, 0);

    presenter.attachSection(nullptr);
    ExpectPlacement(-1, {}, 0);
    presenter.setOffset(&held, &kAngle);
    presenter.attachSection(KvArray<ZELTCrossSection*>());
    ExpectPlacement(-1, {}, 0);
}

TEST_F(SectionPresenter, AChangeOfAngleDropsALoneLabel)
{
    presenter.setOffset(&halfLabelled, &kAngle);
    // The second call repeats the angle, so it sees no change and the label must survive it.
    presenter.setOffset(&halfLabelled, &kAngle);
    ExpectPlacement(-1, halfLabelled, kAngle);
    presenter.setOffset(&halfLabelled, &kOtherAngle);
    ExpectPlacement(-1, held, kOtherAngle);

    const Point labelled(7, 8, Point::kMidLabel, Point::kMaxLabel);
    presenter.setOffset(&labelled, &kAngle);
    ExpectPlacement(-1, labelled, kAngle);

    ZELTSectionPresenter source;
    source.setOffset(&halfLabelled, &kOtherAngle);
    presenter = source;
    ExpectPlacement(-1, held, kOtherAngle);
}

TEST_F(SectionPresenter, EqualityTakesInAttachmentOffsetAndAngle)
{
    presenter.setOffset(&held, &kAngle);
    ZELTSectionPresenter other(presenter);
    EXPECT_TRUE(other == presenter);
    other.setOffset(&held, nullptr);
    EXPECT_TRUE(other != presenter);
    other.setOffset(&halfLabelled, &kAngle);
    EXPECT_TRUE(other != presenter);
    // Attaching drops the held values, so they are set again to leave the attachment as the
    // difference.
    other.attachSection(&first);
    other.setOffset(&held, &kAngle);
    EXPECT_TRUE(other != presenter);
    other = presenter;
    EXPECT_TRUE(other == presenter);
}

TEST_F(SectionPresenter, ThePreviewIsNeitherCopiedNorCompared)
{
    ZELTOpenGLPresenter preview;
    preview.attachSection(&first);
    EXPECT_TRUE(preview.defineWindow(nullptr));

    ZELTOpenGLPresenter copy(preview);
    EXPECT_EQ(&(copy = preview), &preview);
    // The 0 instead of the first section's 3 shows that the copy has no attachment.
    EXPECT_EQ(copy.getAngle(0), 0.0);
    EXPECT_FALSE(copy == preview);
    EXPECT_FALSE(copy != preview);
}

} // namespace
