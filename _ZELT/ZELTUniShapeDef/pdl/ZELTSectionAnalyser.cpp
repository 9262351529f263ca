/*
 * Turns drawing commands into sections and contours of an attached cross section. `createSection`
 * has to come first, then `createContour`, then the lines and arcs that extend the current
 * contour. Each contour command copies the current section out, changes the copy and stores it
 * back whole. The two current indices carry the state from one command to the next and are dropped
 * once they no longer fit.
 */
#include "ZELTSectionAnalyser.h"

#include "ZELTCrossSection.h"
#include "detail/ContourDraft.h"

#include <cmath>

using ZeltPdl::ContourDraft;

namespace {

constexpr double kCutStep = 1e-6;

/// Chord and radius are cut separately, so a true half circle can fall five steps short.
/// The half step more absorbs rounding.
constexpr double kHalfCircleShortfall = 5.5 * kCutStep;

// Cuts towards minus infinity to whole steps: 2.0000019 becomes 2.000001, but -2.0000019 becomes
// -2.000002, so a negative length can grow in size.
double CutDown(double length)
{
    constexpr double kStepsPerUnit = 1e6;
    return std::floor(length * kStepsPerUnit) * kCutStep;
}

/// `diameter` must exceed `chord`. 0 where no arc is defined.
double SizeOfBulge(double chord, double diameter, bool isLargerArc)
{
    // The bulge is the tangent of a quarter of the arc's angle. Chord 6 and diameter 10 give a
    // span of 8, so the smaller arc has (10 - 8) / 6 = 1/3 and the larger (10 + 8) / 6 = 3.
    // Squaring a huge diameter can overflow, which the test for a finite size turns into 0.
    const double centreSpan = std::sqrt(diameter * diameter - chord * chord);
    const double size = (isLargerArc ? diameter + centreSpan : diameter - centreSpan) / chord;
    return std::isfinite(size) ? size : 0.0;
}

} // namespace

bool ZELTSectionAnalyser::attachSection(ZELTCrossSection* crossSection)
{
    m_crossSection = crossSection;
    // The indices belonged to the cross section attached before and mean nothing in the new one.
    m_currentSection = m_currentContour = kNone;
    return true;
}

bool ZELTSectionAnalyser::createSection()
{
    if (!m_crossSection)
        return false;

    // Contours are stored while they are still being drawn, from their first point on, so
    // validation is off.
    m_crossSection->setValidation(false);
    m_currentSection = m_currentContour = kNone;
    if (m_crossSection->addSection(ZELTSection()) != ZELTSection::kDone)
        return false;
    m_currentSection = m_crossSection->numSections() - 1;
    return true;
}

bool ZELTSectionAnalyser::addAxis(double dx, double dy, double alpha)
{
    if (!hasCurrentSection())
        return false;

    // Offset and angle belong to the whole cross section, although a current section is required.
    m_crossSection->setOffset({dx, dy});
    m_crossSection->setAlpha(alpha);
    return true;
}

bool ZELTSectionAnalyser::createContour(double x, double y, bool isHole)
{
    // Forgotten first, so that after a failure later edges do not extend the previous contour.
    m_currentContour = kNone;
    ZELTSection section;
    if (!copyCurrentSection(section))
        return false;

    const ZELTContour contour = ContourDraft({x, y}, isHole).toContour();
    return section.addContour(contour) == ZELTSection::kDone && storeAndFollow(section, contour);
}

bool ZELTSectionAnalyser::createCircle(double centreX, double centreY, double radius, bool isHole)
{
    // Written this way round, the test refuses a radius that is not a number too. A refused radius
    // leaves the current contour as it was.
    if (!(radius > 0.0))
        return false;

    // A circle is complete at once, so no contour is current after it, and lines need a new
    // `createContour`.
    m_currentContour = kNone;
    ZELTSection section;
    if (!copyCurrentSection(section))
        return false;

    const KvGePoint2d centre(centreX, centreY);
    ContourDraft circle(centre, isHole);
    circle.becomeCircle(centre, radius);
    return section.addContour(circle.toContour()) == ZELTSection::kDone && storeCurrentSection(section);
}

bool ZELTSectionAnalyser::addLine(double x, double y)
{
    return addArc(x, y, 0.0, /*clockwise=*/false);
}

bool ZELTSectionAnalyser::addArc(double x, double y, double radius, bool clockwise)
{
    ZELTSection section;
    if (radius < 0.0 || !copyCurrentSection(section))
        return false;

    ZELTContour contour;
    if (!section.getContourAt(m_currentContour, contour)) {
        m_currentContour = kNone;
        return false;
    }
    // The last vertex is where the new edge starts, so there must be one.
    if (contour.numVerts() < 1)
        return false;

    ContourDraft draft(contour);
    draft.addArc({x, y}, radius, clockwise);
    // The cross section is touched last, so if the outline or the copied section refuses the
    // change, the stored drawing stays as it was.
    return contour.setPolyline(&draft.polyline()) == ZELTContour::kPolylineTaken &&
           section.setContourAt(m_currentContour, contour) == ZELTSection::kDone &&
           storeAndFollow(section, contour);
}

bool ZELTSectionAnalyser::addPoint(double x, double y)
{
    return hasCurrentSection() && m_crossSection->addCustomPoint(ZELTSectionPoint(x, y));
}

bool ZELTSectionAnalyser::addDimLine(ZELTSectionDimLine::dimType type, double x1, double y1, double x2,
                                     double y2, double length, const wchar_t* value,
                                     const wchar_t* description, ZELTSectionDimLine::dimAlign alignment,
                                     ZELTSectionDimLine::dimPos position,
                                     ZELTSectionDimLine::dimDir direction)
{
    if (!hasCurrentSection())
        return false;

    ZELTSectionDimLine dimLine;
    dimLine.setDimLineType(type);
    dimLine.setBeginPoint({x1, y1});
    dimLine.setEndPoint({x2, y2});
    dimLine.setLength(length);
    dimLine.setValueString(value);
    dimLine.setDescString(description);
    dimLine.setTextAlign(alignment);
    dimLine.setValuePos(position);
    dimLine.setValueDir(direction);
    return m_crossSection->addDimLine(dimLine);
}

double ZELTSectionAnalyser::getBulgeByArc(const KvGePoint2d& start, const KvGePoint2d& end, double radius,
                                          bool clockwise)
{
    const double chord = CutDown(start.distanceTo(end));
    if (chord == 0.0 && radius != 0.0)
        return 0.0;

    const double turn = clockwise ? -1.0 : 1.0;
    const double diameter = 2.0 * std::abs(CutDown(radius));
    // A positive radius takes the smaller arc clockwise and the larger one counterclockwise; a
    // negative radius swaps them. With chord 6 and radius 5, clockwise gives -1/3 and
    // counterclockwise 3.
    if (diameter > chord)
        return turn * SizeOfBulge(chord, diameter, /*isLargerArc=*/(radius < 0.0) == clockwise);

    // A bulge of 1 or -1 is a half circle. A diameter 0.000004 short of the chord still counts as
    // one; at 0.000006 short no arc fits, and the answer is 0. Radius 0 gets no allowance, so a
    // chord above 0 stays straight.
    const bool isHalfCircle = chord - diameter <= (radius != 0.0 ? kHalfCircleShortfall : 0.0);
    return isHalfCircle ? turn : 0.0;
}

bool ZELTSectionAnalyser::hasCurrentSection()
{
    // An index other than `kNone` implies an attached cross section, so the pointer is not tested.
    // The count is compared each time because sections may have been removed since the last
    // command.
    if (m_currentSection != kNone && m_currentSection < m_crossSection->numSections())
        return true;
    m_currentSection = m_currentContour = kNone;
    return false;
}

bool ZELTSectionAnalyser::copyCurrentSection(ZELTSection& section)
{
    if (!hasCurrentSection())
        return false;
    m_crossSection->setValidation(false);
    return m_crossSection->getSectionAt(m_currentSection, section);
}

bool ZELTSectionAnalyser::storeCurrentSection(const ZELTSection& section)
{
    return m_crossSection->setSectionAt(m_currentSection, section) == ZELTSection::kDone;
}

bool ZELTSectionAnalyser::storeAndFollow(const ZELTSection& section, const ZELTContour& contour)
{
    if (!storeCurrentSection(section))
        return false;

    // A section sorts its contours at every change.
    ZELTContour candidate;
    // The contour is found again by value, from the end. Among equal contours the last one becomes
    // current.
    m_currentContour = section.numContours() - 1;
    while (section.getContourAt(m_currentContour, candidate) && candidate != contour)
        --m_currentContour;
    return true;
}
