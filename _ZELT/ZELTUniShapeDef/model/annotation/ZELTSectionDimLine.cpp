/*
 * Packs the four styles of a dimension line into one flag word through the FlagField constants,
 * which both getters and setters use, and moves or scales its measured points.
 */
#include "ZELTSectionDimLine.h"

#include "KvGeMatrix2d.h"
#include "model/detail/Flags.h"

using namespace ZeltShape;

namespace {

// The alignments 0 to 3 need two bits; kAlignOut2 with kRadial and the other styles at 0 gives 3 +
// 4 = 7.
constexpr FlagField kTextAlign{.firstBit = 0, .width = 2};
constexpr FlagField kDimLineType{.firstBit = 2};
constexpr FlagField kValuePos{.firstBit = 3};
constexpr FlagField kValueDir{.firstBit = 4};

} // namespace

bool ZELTSectionDimLine::operator==(const ZELTSectionDimLine& other) const = default;

void ZELTSectionDimLine::setValueString(const wchar_t* text)
{
    m_valueText = ZELTString(text);
}

void ZELTSectionDimLine::setDescString(const wchar_t* text)
{
    m_descText = ZELTString(text);
}

ZELTSectionDimLine::dimAlign ZELTSectionDimLine::getTextAlign() const
{
    return static_cast<dimAlign>(kTextAlign.readFrom(m_flags));
}

void ZELTSectionDimLine::setTextAlign(dimAlign alignment)
{
    kTextAlign.writeTo(m_flags, alignment);
}

ZELTSectionDimLine::dimType ZELTSectionDimLine::getDimLineType() const
{
    return static_cast<dimType>(kDimLineType.readFrom(m_flags));
}

void ZELTSectionDimLine::setDimLineType(dimType type)
{
    // The comparison yields 0 or 1, which fits the one-bit field whatever number was cast to
    // dimType.
    kDimLineType.writeTo(m_flags, type == kRadial);
}

ZELTSectionDimLine::dimPos ZELTSectionDimLine::getValuePos() const
{
    return static_cast<dimPos>(kValuePos.readFrom(m_flags));
}

void ZELTSectionDimLine::setValuePos(dimPos position)
{
    kValuePos.writeTo(m_flags, position == kPosAv);
}

ZELTSectionDimLine::dimDir ZELTSectionDimLine::getValueDir() const
{
    return static_cast<dimDir>(kValueDir.readFrom(m_flags));
}

void ZELTSectionDimLine::setValueDir(dimDir direction)
{
    kValueDir.writeTo(m_flags, direction == kDirDown);
}

void ZELTSectionDimLine::transformBy(const KvGeMatrix2d& matrix)
{
    m_begin.transformBy(matrix);
    m_end.transformBy(matrix);
}

void ZELTSectionDimLine::scaleBy(double factor)
{
    m_begin *= factor;
    m_end *= factor;
    // The length is stored, not derived from the points, so it must be scaled with them: by 2, a
    // length of 3 becomes 6.
    m_length *= factor;
}
