/*
 * Keeps several sections in one frame and answers most questions by asking each section and adding
 * up or combining the answers. The stored corners and `m_sectionsBox` must match the sections, so
 * each operation that changes geometry ends by measuring again. Appending only grows the box,
 * through `finishPlacing`, while other changes go through `updateCorners`, because a box cannot be
 * shrunk by adding to it. Comparison relies on those corners to lay one cross section over the
 * other before sections are paired off.
 */
#include "ZELTCrossSection.h"

#include "ListIndex.h"
#include "model/detail/ContourPlaces.h"
#include "model/detail/Lists.h"
#include "model/detail/Placement.h"

#include <algorithm>

using namespace ZeltShape;

ZELTCrossSection::ZELTCrossSection(bool validation) : m_validation(validation) {}

// The validation flag and the stored box are left out, and sections in another order count as
// different.
bool ZELTCrossSection::operator==(const ZELTCrossSection& other) const
{
    return ZELTSectionParams::operator==(other) && m_sections == other.m_sections &&
           m_customPoints == other.m_customPoints && m_dimLines == other.m_dimLines;
}

bool ZELTCrossSection::isEqualTo(const ZELTCrossSection& other, double degrees,
                                 const KvGeTol& tolerance) const
{
    // Equal counts are settled first, so two empty cross sections are equal whatever their
    // placement or custom points.
    if (numSections() != other.numSections())
        return false;
    if (m_sections.empty())
        return true;

    // The copy keeps `other` unchanged. Turning it also measures its corners again, so the sizes
    // compared below are those of the turned sections.
    ZELTCrossSection aligned = other;
    if (degrees != 0.0)
        aligned.transformBy(RotationByDegrees(degrees));

    // Half diagonals do not depend on position, so boxes of different size are told apart before
    // any section is compared.
    const KvGeVector2d halfDiagonal = (m_maxCorner - m_minCorner) * 0.5;
    const KvGeVector2d otherHalfDiagonal = (aligned.m_maxCorner - aligned.m_minCorner) * 0.5;
    if (!halfDiagonal.isEqualTo(otherHalfDiagonal, tolerance))
        return false;

    // Boxes from (0,0) to (100,50) and from (200,10) to (300,60) have centres (50,25) and
    // (250,35), so the copy moves by (-200,-10). Aligning centres rather than corners spreads a
    // size difference within tolerance evenly over both sides.
    if (!m_minCorner.isEqualTo(aligned.m_minCorner, tolerance)) {
        const KvGePoint2d centre = m_minCorner + halfDiagonal;
        const KvGePoint2d otherCentre = aligned.m_minCorner + otherHalfDiagonal;
        aligned.transformBy(KvGeMatrix2d::translation(centre - otherCentre));
    }
    // Sections that pair off have contours that pair off, whose ends lie alike.
    std::optional<ContourPlaces> places;
    // This must first run after `aligned` has its final place, as the ends are gathered once and
    // not refreshed.
    const auto addCandidates = [&](const ZELTBaseSection& section, std::vector<int>& candidates) {
        if (!places) {
            std::vector<std::optional<SegmentEnds>> ends;
            for (const ZELTBaseSection& otherSection : aligned.m_sections)
                ends.push_back(SegmentEndsOf(otherSection.outlines()));
            places.emplace(ends, tolerance.equalPoint());
        }
        places->addCandidates(SegmentEndsOf(section.outlines()), candidates);
    };
    return PairOff(m_sections, aligned.m_sections, tolerance, addCandidates);
}

// The argument serves twice, as the contours to copy and as the placement to apply to them.
int ZELTCrossSection::addSection(const ZELTSection& section)
{
    m_sections.push_back(Placed<ZELTBaseSection>(section, section));
    finishPlacing(m_sections.size() - 1);
    return ZELTBaseSection::kDone;
}

int ZELTCrossSection::addSection(ZELTSection&& section)
{
    // The placement is read before the outlines are taken over, so it does not depend on what the
    // move leaves behind.
    const KvGeMatrix2d placement = PlacementBy(section);
    m_sections.push_back(Placed(ZELTBaseSection::takenOver(std::move(section)), placement));
    finishPlacing(m_sections.size() - 1);
    return ZELTBaseSection::kDone;
}

int ZELTCrossSection::addSection(const ZELTCrossSection& crossSection)
{
    // A copy, since `crossSection` may be this very one.
    std::vector<ZELTBaseSection> sections = crossSection.m_sections;
    // With three sections present and two added, this is 3, and only the sections at 3 and 4 are
    // measured. Adding a cross section of two to itself gives four.
    const std::size_t firstNew = m_sections.size();
    for (ZELTBaseSection& section : sections)
        m_sections.push_back(Placed(std::move(section), crossSection));
    finishPlacing(firstNew);
    return ZELTBaseSection::kDone;
}

// A bad index changes nothing, the validation flag included. The replaced section may have held
// the box open, so all sections are measured again.
int ZELTCrossSection::setSectionAt(int index, const ZELTSection& section)
{
    if (!HasIndex(m_sections, index))
        return ZELTBaseSection::kBadIndex;

    m_sections[index] = Placed<ZELTBaseSection>(section, section);
    m_validation = false;
    updateCorners();
    return ZELTBaseSection::kDone;
}

bool ZELTCrossSection::removeSectionAt(int index)
{
    if (!RemoveAt(m_sections, index))
        return false;
    updateCorners();
    return true;
}

bool ZELTCrossSection::removeAllSections()
{
    m_sections.clear();
    // An empty box, not none, lets the next added section simply grow it. The corners are set by
    // hand, since those of an empty box would have the minimum above the maximum.
    m_sectionsBox = KvDbExtents();
    m_maxCorner = m_minCorner = KvGePoint2d();
    return true;
}

int ZELTCrossSection::numSections() const
{
    return static_cast<int>(m_sections.size());
}

bool ZELTCrossSection::getSectionAt(int index, ZELTSection& section) const
{
    return GetAt(m_sections, index, section);
}

bool ZELTCrossSection::isValid() const
{
    return true;
}

// Only stores the flag and checks nothing; adding or replacing a section later switches it off
// again.
bool ZELTCrossSection::setValidation(bool validation)
{
    m_validation = validation;
    return true;
}

void ZELTCrossSection::getGeomExtents(KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const
{
    KvDbExtents extents;
    getGeomExtents(extents);
    GetCorners(extents, maxCorner, minCorner);
}

void ZELTCrossSection::getGeomExtents(KvDbExtents& extents) const
{
    for (const ZELTBaseSection& section : m_sections)
        section.getGeomExtents(extents);
}

// The box is measured afresh, not transformed. A circle of radius 1 turned by 45 degrees still has
// a box of side 2, while the turned box would span about 2.83.
void ZELTCrossSection::transformBy(const KvGeMatrix2d& matrix)
{
    TransformAll(matrix, m_sections, m_customPoints, m_dimLines);
    updateCorners();
}

void ZELTCrossSection::transformBy(const KvGeMatrix3d& matrix)
{
    TransformAll(matrix, m_sections);
    updateCorners();
}

void ZELTCrossSection::scaleBy(double factor)
{
    // The placement parameters scale along with the content, which the transformations leave
    // alone.
    ZELTSectionParams::scaleBy(factor);
    ScaleAll(factor, m_sections, m_customPoints, m_dimLines);
    updateCorners();
}

void ZELTCrossSection::enlargeBy(double distance)
{
    // Leaving early spares the sections from forgetting their order and boxes for nothing.
    if (distance == 0.0)
        return;
    for (ZELTBaseSection& section : m_sections)
        section.enlargeBy(distance);
    updateCorners();
}

void ZELTCrossSection::simplify(bool restricted)
{
    for (ZELTBaseSection& section : m_sections)
        section.simplify(restricted);
    updateCorners();
}

double ZELTCrossSection::getArea() const
{
    return SumOf(m_sections, &ZELTBaseSection::getArea);
}

double ZELTCrossSection::getPerimeter() const
{
    return SumOf(m_sections, &ZELTBaseSection::getPerimeter);
}

bool ZELTCrossSection::generateSideExtensions(bool alongY, bool atMax, ZELTSection& target) const
{
    // Each section only appends to `target`, so its old contours have to go first.
    target.removeAllContours();
    for (const ZELTBaseSection& section : m_sections)
        section.generateSideExtensions(alongY, atMax, target);
    return target.numContours() > 0;
}

int ZELTCrossSection::removeInternalContours()
{
    int removed = 0;
    for (ZELTBaseSection& section : m_sections)
        removed += section.removeInternalContours();
    // Holes count towards the box too, so removing one that reaches outside the outer contours can
    // shrink it.
    if (removed > 0)
        updateCorners();
    return removed;
}

bool ZELTCrossSection::hasHoles() const
{
    return std::ranges::any_of(m_sections, &ZELTBaseSection::hasHoles);
}

bool ZELTCrossSection::hasArcs() const
{
    return std::ranges::any_of(m_sections, &ZELTBaseSection::hasArcs);
}

bool ZELTCrossSection::isPipe(KvGePoint2d& centre, double& outerRadius, double& innerRadius,
                              const KvGeTol& tolerance) const
{
    // The count is tested first, so `front` is not reached on an empty list.
    return numSections() == 1 && m_sections.front().isPipe(centre, outerRadius, innerRadius, tolerance);
}

bool ZELTCrossSection::isPipe(KvGePoint3d& centre, double& outerRadius, double& innerRadius,
                              const KvGeTol& tolerance) const
{
    return numSections() == 1 && m_sections.front().isPipe(centre, outerRadius, innerRadius, tolerance);
}

void ZELTCrossSection::finishPlacing(std::size_t firstNew)
{
    m_validation = false;
    // After reading there is no box to grow, only corners as filed, so the first addition measures
    // every section and later ones just the new.
    if (!m_sectionsBox) {
        updateCorners();
        return;
    }

    // The sections go into the box in the same order as when all are measured, so that the corners are
    // the same to the last bit, signs of zero included.
    for (std::size_t index = firstNew; index < m_sections.size(); ++index) {
        m_sections[index].keepBoundaries();
        m_sections[index].getGeomExtents(*m_sectionsBox);
    }
    GetCorners(*m_sectionsBox, m_maxCorner, m_minCorner);
}

void ZELTCrossSection::updateCorners()
{
    // Contours keep their boxes before the measuring below, which can then reuse them, as can
    // later calls.
    for (ZELTBaseSection& section : m_sections)
        section.keepBoundaries();
    m_sectionsBox = KvDbExtents();
    getGeomExtents(*m_sectionsBox);
    GetCorners(*m_sectionsBox, m_maxCorner, m_minCorner);
}
