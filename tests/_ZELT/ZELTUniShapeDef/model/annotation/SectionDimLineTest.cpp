/*
 * Checks the filed record of a dimension line, its length under transforms and the ownership of
 * its texts. Alignment, type, value position and direction share one 32-bit word at the end of the
 * record, so whole records are compared before the getters are asked what was read back.
 */
#include "KvGeMatrix2d.h"
#include "support/DwgRecord.h"
#include "support/Filing.h"
#include "support/SectionShapes.h"

using namespace Shapes;

namespace {

DwgBytes Record(std::uint32_t flags)
{
    return DwgRecord().Point(0, 0).Point(5, 0).Text(L"h").Text(L"Höhe").Double(5).UInt32(flags);
}

} // namespace

TEST(SectionDimLine, StylesShareOneFiledWord)
{
    ZELTSectionDimLine line = DimLine(5);
    line.setValueString(L"h");
    line.setDescString(L"Höhe");
    line.setTextAlign(ZELTSectionDimLine::kAlignOut1);
    line.setDimLineType(ZELTSectionDimLine::kRadial);
    line.setValueDir(ZELTSectionDimLine::kDirDown);
    EXPECT_EQ(DwgBytesOf(line), Record(22));

    line.setValuePos(ZELTSectionDimLine::kPosAv);
    // Direction 3 is given as a bare number and reads back as kDirUp. The two calls change the
    // word from 22 to 14, while the 6 common to both stays.
    line.setValueDir(ZELTSectionDimLine::dimDir{3});
    EXPECT_EQ(DwgBytesOf(line), Record(14));

    const ZELTSectionDimLine read = DwgRoundTrip(line);
    EXPECT_EQ(read.getTextAlign(), ZELTSectionDimLine::kAlignOut1);
    EXPECT_EQ(read.getDimLineType(), ZELTSectionDimLine::kRadial);
    EXPECT_EQ(read.getValuePos(), ZELTSectionDimLine::kPosAv);
    EXPECT_EQ(read.getValueDir(), ZELTSectionDimLine::kDirUp);
}

TEST(SectionDimLine, OnlyScalingChangesTheLength)
{
    // From (0, 0) to (5, 0), the line moves to (1, 2) and (6, 2), and doubling gives (2, 4) and
    // (12, 4).
    ZELTSectionDimLine line = DimLine(5);
    line.transformBy(KvGeMatrix2d::translation({1, 2}));
    line.scaleBy(2);

    EXPECT_EQ(line.getBeginPoint(), KvGePoint2d(2, 4));
    EXPECT_EQ(line.getEndPoint(), KvGePoint2d(12, 4));
    EXPECT_EQ(line.getLength(), 10.0);
}

TEST(SectionDimLine, TextsAreOwnedAndCaseMatters)
{
    ZELTSectionDimLine line;
    line.setDescString(L"web");
    ZELTSectionDimLine copy = line;
    EXPECT_TRUE(copy == line);

    copy.setDescString(L"Web");
    // A null text is stored as an empty one, so the getter still returns a string.
    copy.setValueString(nullptr);
    EXPECT_TRUE(copy != line);
    EXPECT_STREQ(line.getDescString(), L"web");
    EXPECT_STREQ(copy.getValueString(), L"");
}
