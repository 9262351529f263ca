#pragma once

#include "KvArray.h"
#include "ZELTSectionPoint.h"
#include "ZELTUniShapeDef_export.h"

#include <optional>
#include <vector>

class ZELTCrossSection;

/// The base of everything that turns cross sections into another form. It borrows the attached cross
/// sections, which must outlive it, and may hold an offset and an angle that override their placement.
class ZELTUNISHAPEDEF_EXPORT ZELTSectionPresenter
{
public:
    ZELTSectionPresenter() = default;
    ZELTSectionPresenter(const ZELTSectionPresenter& other) = default;
    ~ZELTSectionPresenter() = default;

    /// Takes the placement as `setOffset` does, so a change of angle can reset the offset's labels.
    ZELTSectionPresenter& operator=(const ZELTSectionPresenter& other);

    /// Compares the cross sections by address, and the offset and the angle by value.
    bool operator==(const ZELTSectionPresenter& other) const;
    bool operator!=(const ZELTSectionPresenter& other) const { return !(*this == other); }

    /// Replace what was attached and clear the offset and the angle. Null is allowed. Always true.
    bool attachSection(const ZELTCrossSection* crossSection);
    bool attachSection(const KvArray<ZELTCrossSection*>& crossSections);

    /// Holds a copy of each argument; null clears it. When a held angle changes, an offset with a label
    /// on only one coordinate loses that label. Always true.
    bool setOffset(const ZELTSectionPoint* point, const double* angle);

    /// The placement of the cross section at `index`. A negative index asks for what the presenter holds,
    /// or else for the first cross section's. Zero where there is no cross section.
    ZELTSectionPoint getOffset(int index) const;
    double getAngle(int index) const;

protected:
    /// In the order of attachment. An entry may be null.
    const std::vector<const ZELTCrossSection*>& attachedSections() const { return m_crossSections; }
    /// Null for an index out of range.
    const ZELTCrossSection* attachedSection(std::size_t index) const;

    /// The placement to present `crossSection` with: what the presenter holds, or else its own.
    /// Labels of the held offset are not resolved.
    KvGePoint2d offsetFor(const ZELTCrossSection& crossSection) const;
    double angleFor(const ZELTCrossSection& crossSection) const;

private:
    std::vector<const ZELTCrossSection*> m_crossSections;
    std::optional<ZELTSectionPoint> m_offset;
    std::optional<double> m_angle;
};
