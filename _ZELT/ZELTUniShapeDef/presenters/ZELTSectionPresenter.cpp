/*
 * Keeps the attached cross sections as plain pointers, with an optional offset and angle that take
 * precedence over theirs. Attaching clears both, so they have to be set after it. Attaching,
 * assigning and setting all store the placement through setOffset, the one place where labels are
 * adjusted. Derived presenters read the outcome through attachedSection, offsetFor and angleFor.
 */
#include "ZELTSectionPresenter.h"

#include "ZELTCrossSection.h"

#include <algorithm>

namespace {

template <class Value>
std::optional<Value> CopyOf(const Value* value)
{
    return value ? std::optional(*value) : std::nullopt;
}

// The pointer leads into the optional, and holds only as long as that keeps its value.
template <class Value>
const Value* AddressOf(const std::optional<Value>& value)
{
    return value ? &*value : nullptr;
}

// One kValueLabel is enough to give it to both coordinates; two other labels both stay.
void DropLoneLabel(ZELTSectionPoint& point)
{
    constexpr auto kByValue = ZELTSectionPoint::kValueLabel;
    if (point.getDxLabel() == kByValue || point.getDyLabel() == kByValue)
        point.setLabels(kByValue, kByValue);
}

} // namespace

ZELTSectionPresenter& ZELTSectionPresenter::operator=(const ZELTSectionPresenter& other)
{
    if (this != &other) {
        m_crossSections = other.m_crossSections;
        // Copying the members directly would skip the comparison of the old angle with the new
        // one.
        setOffset(AddressOf(other.m_offset), AddressOf(other.m_angle));
    }
    return *this;
}

bool ZELTSectionPresenter::operator==(const ZELTSectionPresenter& other) const
{
    return m_crossSections == other.m_crossSections && m_offset == other.m_offset && m_angle == other.m_angle;
}

bool ZELTSectionPresenter::attachSection(const ZELTCrossSection* crossSection)
{
    // Null is stored as an entry too, so the list then has one element and attachedSection(0)
    // gives null.
    m_crossSections.assign(1, crossSection);
    return setOffset(nullptr, nullptr);
}

bool ZELTSectionPresenter::attachSection(const KvArray<ZELTCrossSection*>& crossSections)
{
    m_crossSections.assign(crossSections.begin(), crossSections.end());
    return setOffset(nullptr, nullptr);
}

bool ZELTSectionPresenter::setOffset(const ZELTSectionPoint* point, const double* angle)
{
    // Has to be worked out before m_angle is overwritten. Only a step from one held angle to
    // another counts: 0.5 to 0.7 does, but a first angle or a cleared one does not.
    const bool angleChanges = angle && m_angle && *angle != *m_angle;
    m_offset = CopyOf(point);
    m_angle = CopyOf(angle);
    if (angleChanges && m_offset)
        DropLoneLabel(*m_offset);
    return true;
}

ZELTSectionPoint ZELTSectionPresenter::getOffset(int index) const
{
    if (index < 0 && m_offset)
        return *m_offset;
    // Without the clamp a negative index would turn into a huge one as std::size_t.
    const ZELTCrossSection* crossSection = attachedSection(std::max(index, 0));
    return crossSection ? ZELTSectionPoint(crossSection->getOffset()) : ZELTSectionPoint();
}

double ZELTSectionPresenter::getAngle(int index) const
{
    if (index < 0 && m_angle)
        return *m_angle;
    const ZELTCrossSection* crossSection = attachedSection(std::max(index, 0));
    return crossSection ? crossSection->getAlpha() : 0.0;
}

const ZELTCrossSection* ZELTSectionPresenter::attachedSection(std::size_t index) const
{
    return index < m_crossSections.size() ? m_crossSections[index] : nullptr;
}

KvGePoint2d ZELTSectionPresenter::offsetFor(const ZELTCrossSection& crossSection) const
{
    return m_offset ? m_offset->getPoint() : crossSection.getOffset();
}

double ZELTSectionPresenter::angleFor(const ZELTCrossSection& crossSection) const
{
    return m_angle.value_or(crossSection.getAlpha());
}
