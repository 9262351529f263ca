/*
 * Checks how attribute values behave in memory: copying, transforming, comparing, and refusing
 * what they do not accept. The tests go through operators and members as well as numbered
 * parameters, since both routes reach the same state. Several of them look at an object again
 * after a refused call, because a refusal must leave the earlier value in place.
 */
#include "HwIData.h"
#include "Params.h"
#include "ZelxAModifInfo.h"
#include "ZelxAObjectPointer.h"
#include "ZelxAPriority.h"
#include "ZelxASoftPointer.h"
#include "ZelxAString.h"
#include "ZelxAVector3d.h"
#include "ZelxAVertexOffset.h"
#include "support/DwgRecord.h"

#include <numbers>

namespace {

const KvGeMatrix3d kShift = KvGeMatrix3d::translation({1, 2, 3});
const KvGeMatrix3d kQuarterTurn = KvGeMatrix3d::rotation(std::numbers::pi / 2, {0, 0, 1});

ZelxAPriority Priority(long value, long numerator)
{
    ZelxAPriority priority;
    priority.m_Value.Set(value);
    priority.SetNumerator(numerator);
    return priority;
}

TEST(ZelxAString, ACopyOwnsItsText)
{
    ZelxAString text;
    text = L"wall";
    const ZelxAString constructed = text;
    ZelxAString assigned;
    assigned = text;
    // Changing the source last would expose a copy that merely shared its buffer.
    text = L"beam";
    EXPECT_STREQ(constructed, L"wall");
    EXPECT_STREQ(assigned, L"wall");
}

TEST(ZelxAString, TakesItsOwnBufferItselfAndNull)
{
    ZelxAString text;
    const ZelxAString& alias = text;
    text = L"a wall";
    text = alias;
    // The new text lies inside the buffer being replaced, two characters into "a wall". It must be
    // copied before that buffer is released or overwritten.
    EXPECT_TRUE(
        text.SetValue(ZELX_PAR_STRING, text.GetValue(ZELX_PAR_STRING, kSingleValue) + 2, kSingleValue));
    EXPECT_STREQ(text, L"wall");
    EXPECT_EQ(text.GetValue(ZELX_PAR_REPREZENTATION, kSingleValue), nullptr);

    text = nullptr;
    EXPECT_EQ(text.GetValue(ZELX_PAR_STRING, kSingleValue), nullptr);
}

TEST(ZelxAVector3d, TurnsButDoesNotMove)
{
    ZelxAVector3d vector;
    vector.SetData({2, 0, 5});
    // The rightmost matrix acts first: the turn takes (2, 0, 5) to (0, 2, 5), and the shift by (1,
    // 2, 3) must then leave no trace.
    EXPECT_EQ(vector.transformBy(kShift * kQuarterTurn), Kvad::eOk);
    EXPECT_EQ(vector.GetData(), KvGeVector3d(0, 2, 5));

    KvGeVector3d asVector;
    EXPECT_FALSE(vector.GetValue(ZELX_PAR_VECTOR, asVector, kSingleValue));
}

TEST(ZelxAVertexOffset, MovesInThePlaneAndKeepsItsOffset)
{
    ZelxAVertexOffset vertex;
    vertex.m_Vertex = {10, 20};
    vertex.m_dOffset = 5;
    // The shift's z of 3 has no effect on a planar vertex, and the offset is a length that a move
    // keeps.
    vertex.TransformBy(kShift);
    EXPECT_EQ(vertex.m_Vertex, KvGePoint2d(11, 22));
    EXPECT_EQ(vertex.m_dOffset, 5);
}

TEST(ZelxASoftPointer, IsEqualByItsId)
{
    EXPECT_TRUE(ZelxASoftPointer(kSomeId) == ZelxASoftPointer(kSomeId));
    EXPECT_FALSE(ZelxASoftPointer(kSomeId) == ZelxASoftPointer());
}

TEST(ZelxAObjectPointer, IsSetOnlyByItsOwner)
{
    struct : HwIData
    {
        const wchar_t* GetName() const override { return L"DATA"; }
    } data;

    ZelxAObjectPointer pointer;
    EXPECT_FALSE(pointer.SetValue(220, &data, kSingleValue));
    EXPECT_EQ(ValueOf<HwIData*>(pointer, 220), nullptr);
    // The call operator can set the pointer, while SetValue refuses and leaves it null.
    EXPECT_EQ(ValueOf<HwIData*>(pointer(&data), 220), &data);
}

TEST(ZelxAPriority, RisesWithItsValueAndFallsWithItsNumerator)
{
    // Listed from lowest to highest. The value decides first; for equal values the larger
    // numerator ranks lower, so (4, 2) comes before (4, 1).
    const ZelxAPriority ascending[] = {Priority(-1, 0), Priority(4, 2), Priority(4, 1), Priority(5, 9)};
    for (const ZelxAPriority& left : ascending) {
        for (const ZelxAPriority& right : ascending) {
            // Array addresses rise with the index, so comparing them gives the expected order for
            // each pair, including an element with itself.
            EXPECT_EQ(left < right, &left < &right);
            EXPECT_EQ(left > right, &left > &right);
            EXPECT_EQ(left == right, &left == &right);
        }
    }
}

TEST(ZelxAPriority, ReadsABareNumeratorAndRefusesANewerMember)
{
    ZelxAPriority priority;
    // Version 1 stores the numerator 9 directly, without the member version that version 2 puts
    // before it.
    EXPECT_EQ(ReadDwg(DwgRecord().Int16(1).Int32(1).Int32(4).Int32(9), priority), Kvad::eOk);
    EXPECT_TRUE(priority == Priority(4, 9));
    // The outer version is current, but the value's own version 2 is too new. The whole read is
    // refused and (4, 9) remains.
    EXPECT_EQ(ReadDwg(DwgRecord().Int16(2).Int32(2).Int32(1).Int32(1).Int32(1), priority),
              Kvad::eNewerVersion);
    EXPECT_TRUE(priority == Priority(4, 9));
}

TEST(ZelxAModifInfo, AccumulatesUntilItIsReset)
{
    ZelxAModifInfo info;
    info.Modified(static_cast<ZelxEModification::ZelxType>(4));
    EXPECT_TRUE(info.IsSlaveModification());
    EXPECT_FALSE(info.IsBodyModification());

    info.ModifiedTransformation(kShift);
    info.ModifiedTransformation(kQuarterTurn);
    // The later transformation is applied after the earlier one: the origin moves to (1, 2, 3) and
    // then turns to (-2, 1, 3).
    EXPECT_EQ(info.GetTransformation() * KvGePoint3d(), KvGePoint3d(-2, 1, 3));
    // The transformation added bit 1 to the 4 noted before, giving 5.
    EXPECT_EQ(ValueOf<long>(info, 224), 5);
    EXPECT_TRUE(info.IsBodyModification());

    Put(info, 224, -1L);
    EXPECT_EQ(info.GetModifiedMask(), 0xFFFFFFFF);

    info.Reset();
    EXPECT_EQ(info.GetModifiedMask(), 0U);
    EXPECT_EQ(info.GetTransformation(), KvGeMatrix3d::kIdentity);
}

} // namespace
