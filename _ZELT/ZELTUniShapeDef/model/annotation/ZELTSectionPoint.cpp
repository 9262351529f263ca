/*
 * Keeps a section point whose coordinates are each a plain number or a label, and turns them into
 * a position or a text. Both labels and the three switches share one flag word; the two Axis
 * constants say where a label sits in it and which words name it, so that x and y run through the
 * same helpers. Setting a text writes the label field and, for a number, the coordinate. Labels
 * take effect on the position only when getPoint is given a cross section, whose extents then
 * replace the stored number.
 */
#include "ZELTSectionPoint.h"

#include "KvutText.h"
#include "WinText.h"
#include "ZELTCrossSection.h"
#include "ZelServices.h"
#include "ZeltISvUnits.h"
#include "ZeltUnit.h"
#include "model/detail/Flags.h"
#include "model/detail/Labels.h"
#include "model/detail/Placement.h"

#include <array>

using namespace ZeltShape;

namespace {

using Label = ZELTSectionPoint::eOffsetLabel;

constexpr FlagField kShowOnly{.firstBit = 0};
constexpr FlagField kUseAngle{.firstBit = 1};
constexpr FlagField kByValue{.firstBit = 2};

/// One of a point's two coordinates: where its label is kept, and the words for its labels.
struct Axis
{
    FlagField labelField;
    // Indexed by label, so the order must follow eOffsetLabel.
    std::array<const wchar_t*, ZELTSectionPoint::kMaxLabel + 1> words;

    Label labelIn(std::uint32_t flags) const
    {
        // Four bits can hold 0 to 15, but only 0 to 4 have a word: a stored 9 reads as
        // kValueLabel, which also keeps the index into `words` in range.
        const int stored = labelField.readFrom(flags);
        return stored <= ZELTSectionPoint::kMaxLabel ? static_cast<Label>(stored)
                                                     : ZELTSectionPoint::kValueLabel;
    }

    /// kValueLabel for a text that is no label's word.
    Label labelNamed(const ZELTString& text) const
    {
        // Starts past kValueLabel, whose word is empty, so an empty text matches no label and is
        // read as a number or a length.
        for (int label = ZELTSectionPoint::kNulLabel; label <= ZELTSectionPoint::kMaxLabel; ++label) {
            if (text.CompareNoCase(words[label]) == 0)
                return static_cast<Label>(label);
        }
        return ZELTSectionPoint::kValueLabel;
    }
};

constexpr Axis kAxisX{{.firstBit = 16, .width = 4}, {L"", L"Nul", L"Vpy", L"Mid", L"Vy"}};
constexpr Axis kAxisY{{.firstBit = 20, .width = 4}, {L"", L"Nul", L"Vpz", L"Mid", L"Vz"}};

// With extents from -20 to 80, the minimum label gives 20, the middle label -30 and the maximum
// label -80.
double Resolve(Label label, double stored, double min, double max)
{
    // Subtracted from zero, not negated, so that "Nul" is not a negative zero.
    return label == ZELTSectionPoint::kValueLabel ? stored : 0.0 - LabelledExtent(label, min, max);
}

wchar_t* NewTextOf(const Axis& axis, double coordinate, std::uint32_t flags)
{
    const Label label = axis.labelIn(flags);
    const ZELTString text = label == ZELTSectionPoint::kValueLabel
                                ? ZeltUnit::BaseValue2Text(coordinate, ZeltUnit::kLength)
                                : ZELTString(axis.words[label]);
    wchar_t* buffer = nullptr;
    kvutNewString(text.GetString(), buffer);
    return buffer;
}

void ReadLabelOrNumber(const Axis& axis, const ZELTString& text, double& coordinate, std::uint32_t& flags)
{
    const Label label = axis.labelNamed(text);
    // A label leaves the stored coordinate as it was; only a text that is no label's word replaces
    // it.
    if (label == ZELTSectionPoint::kValueLabel)
        coordinate = WideToDouble(text.GetString());
    axis.labelField.writeTo(flags, label);
}

void ReadLabelOrLength(const Axis& axis, const ZELTString& text, double& coordinate, std::uint32_t& flags)
{
    const Label label = axis.labelNamed(text);
    if (label == ZELTSectionPoint::kValueLabel) {
        const auto* units = FindService<ZeltISvUnits>(ZeltISvUnits::kName);
        // Leaves before the label is written, so that the old label and the old coordinate stay
        // together.
        if (!units)
            return;
        coordinate = units->TextToLength(text, 0);
    }
    axis.labelField.writeTo(flags, label);
}

} // namespace

ZELTSectionPoint::ZELTSectionPoint() : ZELTSectionPoint(KvGePoint2d::kOrigin) {}

ZELTSectionPoint::ZELTSectionPoint(const KvGePoint2d& point) : m_point(point)
{
    // The switch is separate from the labels: getPoint goes by the labels alone and does not read
    // it.
    setByValue(true);
}

ZELTSectionPoint::ZELTSectionPoint(double x, double y) : ZELTSectionPoint(KvGePoint2d(x, y)) {}

ZELTSectionPoint::ZELTSectionPoint(const KvGePoint2d& point, eOffsetLabel dxLabel, eOffsetLabel dyLabel)
    : ZELTSectionPoint(point)
{
    setLabels(dxLabel, dyLabel);
}

ZELTSectionPoint::ZELTSectionPoint(double x, double y, eOffsetLabel dxLabel, eOffsetLabel dyLabel)
    : ZELTSectionPoint(KvGePoint2d(x, y), dxLabel, dyLabel)
{}

bool ZELTSectionPoint::operator==(const ZELTSectionPoint& other) const
{
    // The flag word is compared whole, so a stored label of 0 and one of 9 differ here although
    // both read as kValueLabel.
    return m_point == other.m_point && m_angle == other.m_angle && m_flags == other.m_flags;
}

KvGePoint2d ZELTSectionPoint::getPoint(const ZELTCrossSection* crossSection, const double* degrees) const
{
    // A point with two plain numbers returns here, before the rotation, so `degrees` has no effect
    // on it.
    if (!crossSection || (getDxLabel() == kValueLabel && getDyLabel() == kValueLabel))
        return m_point;

    KvGePoint2d maxCorner;
    KvGePoint2d minCorner;
    crossSection->getGeomExtents(maxCorner, minCorner);
    // The extents arrive maximum first, but Resolve takes the minimum first; swapping them would
    // exchange the minimum and maximum labels. In a point with one label, the other coordinate
    // passes through as stored and is then turned along with it.
    const KvGePoint2d resolved(Resolve(getDxLabel(), m_point.x, minCorner.x, maxCorner.x),
                               Resolve(getDyLabel(), m_point.y, minCorner.y, maxCorner.y));
    return degrees ? RotationByDegrees(*degrees) * resolved : resolved;
}

void ZELTSectionPoint::setPoint(const KvGePoint2d& point, eOffsetLabel dxLabel, eOffsetLabel dyLabel)
{
    m_point = point;
    setLabels(dxLabel, dyLabel);
}

ZELTSectionPoint::eOffsetLabel ZELTSectionPoint::getDxLabel() const
{
    return kAxisX.labelIn(m_flags);
}

ZELTSectionPoint::eOffsetLabel ZELTSectionPoint::getDyLabel() const
{
    return kAxisY.labelIn(m_flags);
}

void ZELTSectionPoint::setLabels(eOffsetLabel dxLabel, eOffsetLabel dyLabel)
{
    kAxisX.labelField.writeTo(m_flags, dxLabel);
    kAxisY.labelField.writeTo(m_flags, dyLabel);
}

void ZELTSectionPoint::setLabels(const wchar_t* dxText, const wchar_t* dyText)
{
    ReadLabelOrNumber(kAxisX, dxText, m_point.x, m_flags);
    ReadLabelOrNumber(kAxisY, dyText, m_point.y, m_flags);
}

wchar_t* ZELTSectionPoint::getDxByString(int /*precision*/) const
{
    return NewTextOf(kAxisX, m_point.x, m_flags);
}

wchar_t* ZELTSectionPoint::getDyByString(int /*precision*/) const
{
    return NewTextOf(kAxisY, m_point.y, m_flags);
}

void ZELTSectionPoint::setDxByString(const wchar_t* text)
{
    ReadLabelOrLength(kAxisX, text, m_point.x, m_flags);
}

void ZELTSectionPoint::setDyByString(const wchar_t* text)
{
    ReadLabelOrLength(kAxisY, text, m_point.y, m_flags);
}

bool ZELTSectionPoint::getShowOnly() const
{
    return kShowOnly.readFrom(m_flags) != 0;
}

void ZELTSectionPoint::setShowOnly(bool showOnly)
{
    kShowOnly.writeTo(m_flags, showOnly);
}

bool ZELTSectionPoint::getUseAngle() const
{
    return kUseAngle.readFrom(m_flags) != 0;
}

void ZELTSectionPoint::setUseAngle(bool useAngle)
{
    kUseAngle.writeTo(m_flags, useAngle);
}

bool ZELTSectionPoint::getByValue() const
{
    return kByValue.readFrom(m_flags) != 0;
}

void ZELTSectionPoint::setByValue(bool byValue)
{
    kByValue.writeTo(m_flags, byValue);
}

void ZELTSectionPoint::transformBy(const KvGeMatrix2d& matrix)
{
    // A labelled coordinate does not show this change while it is resolved against a cross
    // section, since its value then comes from the extents.
    m_point.transformBy(matrix);
}

void ZELTSectionPoint::scaleBy(double factor)
{
    m_point *= factor;
}
