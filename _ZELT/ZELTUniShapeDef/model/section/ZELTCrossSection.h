#pragma once

#include "KvDbExtents.h"
#include "ZELTSection.h"

#include <optional>
#include <vector>

/// A whole cross section: sections placed in one frame, and custom points and dimension lines of its
/// own. Copies are deep. The stored box follows every change of the sections.
class ZELTUNISHAPEDEF_EXPORT ZELTCrossSection : public ZELTSectionParams
{
public:
    explicit ZELTCrossSection(bool validation = false);

    /// Compares the placement and, index by index, sections, custom points and dimension lines.
    bool operator==(const ZELTCrossSection& other) const;
    bool operator!=(const ZELTCrossSection& other) const { return !(*this == other); }

    /// Whether `other`, turned by `degrees` and moved onto this one, has the same sections in whatever
    /// order. Custom points and dimension lines are not compared.
    bool isEqualTo(const ZELTCrossSection& other, double degrees, const KvGeTol& tolerance) const;

    /// Take copies, placed by the parameters of the argument, and switch the validation flag off. Of a
    /// cross section only the sections are taken. Answer a ZELTBaseSection::ChangeResult.
    int addSection(const ZELTSection& section);
    int addSection(const ZELTCrossSection& crossSection);
    /// The same, but the outlines may be taken over from `section` rather than copied.
    int addSection(ZELTSection&& section);
    int setSectionAt(int index, const ZELTSection& section);

    bool removeSectionAt(int index);
    /// Leaves both corners at the origin. Always true.
    bool removeAllSections();

    int numSections() const;
    /// The section where it lies in the cross section, with a zero placement.
    bool getSectionAt(int index, ZELTSection& section) const;

    /// Always true: a cross section accepts any sections, whatever its validation flag says.
    bool isValid() const;
    bool getValidation() const { return m_validation; }
    bool setValidation(bool validation);

    /// The cross section's own custom points. False only for an index out of range.
    bool addCustomPoint(const ZELTSectionPoint& point);
    bool setCustomPointAt(int index, const ZELTSectionPoint& point);
    bool removeCustomPointAt(int index);
    bool removeAllCustomPoints();
    int numCustomPoints() const;
    bool getCustomPoints(ZELTPointArray& points) const;

    /// The own custom points followed by those of each section.
    int numAllCustomPoints() const;
    bool getCustomPointAt(int index, ZELTSectionPoint& point) const;
    bool getAllCustomPoints(ZELTPointArray& points) const;

    /// The labelled points of the box (its corners and middles, then its sides on the axes, then the
    /// origin) followed by all custom points. Of several at one place only the first is kept.
    bool getAllSnapPoints(ZELTPointArray& points) const;
    /// How many of those come before the first with a coordinate given by value: NOT their number.
    int numAllSnapPoints() const;

    /// The cross section's own dimension lines. False only for an index out of range.
    bool addDimLine(const ZELTSectionDimLine& dimLine);
    bool setDimLineAt(int index, const ZELTSectionDimLine& dimLine);
    bool removeDimLineAt(int index);
    bool removeAllDimLines();
    int numDimLines() const;
    bool getDimLines(ZELTDimLineArray& dimLines) const;

    /// The own dimension lines followed by those of each section.
    int numAllDimLines() const;
    bool getDimLineAt(int index, ZELTSectionDimLine& dimLine) const;
    bool getAllDimLines(ZELTDimLineArray& dimLines) const;

    /// The box of all sections, maximum corner first. Without any the minimum lies above the maximum.
    void getGeomExtents(KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const;
    /// Grows `extents` by that box.
    void getGeomExtents(KvDbExtents& extents) const;

    /// Transforms contours and all custom points and dimension lines.
    void transformBy(const KvGeMatrix2d& matrix);
    /// Transforms the contours only.
    void transformBy(const KvGeMatrix3d& matrix);
    /// Scales everything about the origin, the offset too.
    void scaleBy(double factor);

    /// Apply to each contour of each section.
    void enlargeBy(double distance);
    void simplify(bool restricted);

    /// The union of the sections as a new region that the caller owns, or null without sections and when
    /// the host refuses to unite a section's region, for one that lies in another plane.
    KvDbRegion* createRegion() const;

    /// Plain sums over the sections: where they overlap, both count.
    double getArea() const;
    double getPerimeter() const;

    /// Replaces the contours of `target` by the open stretches of outline that run between the two
    /// extreme sides parallel to one axis and reach the maximum or minimum along it. They are not sorted,
    /// and the target's corners are left at the origin. Answers whether there are any.
    bool generateSideExtensions(bool alongY, bool atMax, ZELTSection& target) const;

    /// Deletes the holes of all sections and answers how many there were.
    int removeInternalContours();
    bool hasHoles() const;
    bool hasArcs() const;

    /// Whether there is exactly one section, and that is a pipe.
    bool isPipe(KvGePoint2d& centre, double& outerRadius, double& innerRadius,
                const KvGeTol& tolerance) const;
    bool isPipe(KvGePoint3d& centre, double& outerRadius, double& innerRadius,
                const KvGeTol& tolerance) const;

    /// The record has no version. Reading takes the box as filed; it stops at the filer's first error
    /// and answers it.
    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;

private:
    /// Sets the corners to the box of all sections, of which those from `firstNew` on were just appended.
    void finishPlacing(std::size_t firstNew);
    void updateCorners();

    std::vector<ZELTBaseSection> m_sections;
    std::vector<ZELTSectionPoint> m_customPoints;
    std::vector<ZELTSectionDimLine> m_dimLines;
    bool m_validation = false;

    /// The box of all sections as last measured, while they are still those it was measured on; none
    /// after reading, which takes the corners as filed.
    std::optional<KvDbExtents> m_sectionsBox;
};
