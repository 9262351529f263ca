/*
 * Turns a stream of drawing calls into sections and contours, holding at most one of each open. An
 * open contour implies an open section, and an open section implies a cross section, so the
 * closing steps use these without asking. A finished contour moves into the open section, which
 * reaches the cross section only when the next one starts or the drawing ends.
 */
#include "ZELTPDLContext.h"

#include <utility>

void ZELTPDLContext::beginDrawing(ZELTCrossSection* crossSection)
{
    // What an earlier run left open without reaching endDrawing is dropped here, not added to a
    // cross section.
    m_openContour.reset();
    m_openSection.reset();
    m_crossSection = crossSection;
    if (!m_crossSection)
        return;

    m_crossSection->removeAllSections();
    m_crossSection->removeAllCustomPoints();
    m_crossSection->removeAllDimLines();
}

void ZELTPDLContext::endDrawing()
{
    // Closing writes through m_crossSection, so it must come before the pointer is let go.
    closeSection();
    m_crossSection = nullptr;
}

void ZELTPDLContext::place(const KvGePoint2d& offset, double alpha)
{
    if (m_crossSection) {
        m_crossSection->setOffset(offset);
        m_crossSection->setAlpha(alpha);
    }
}

void ZELTPDLContext::addPoint(const ZELTSectionPoint& point)
{
    if (m_crossSection)
        m_crossSection->addCustomPoint(point);
}

void ZELTPDLContext::addDimLine(const ZELTSectionDimLine& dimLine)
{
    if (m_crossSection)
        m_crossSection->addDimLine(dimLine);
}

void ZELTPDLContext::startSection()
{
    if (m_crossSection) {
        closeSection();
        m_openSection.emplace();
    }
}

void ZELTPDLContext::startContour(const KvGePoint2d& start, bool isHole)
{
    if (!m_crossSection)
        return;

    if (!m_openSection)
        startSection();
    closeContour();
    m_openContour.emplace(start, isHole);
}

void ZELTPDLContext::lineTo(const KvGePoint2d& end)
{
    if (openContourIfNone())
        m_openContour->addLine(end);
}

void ZELTPDLContext::arcTo(const KvGePoint2d& end, double radius, bool clockwise)
{
    if (openContourIfNone())
        m_openContour->addArc(end, radius, clockwise);
}

void ZELTPDLContext::addCircle(const KvGePoint2d& centre, double radius)
{
    if (!m_crossSection)
        return;

    // One vertex means that only a start was given, so a hole just begun becomes a round hole.
    // Otherwise the circle gets an exterior contour of its own.
    if (!m_openContour || m_openContour->numVerts() > 1)
        startContour(centre, /*isHole=*/false);
    m_openContour->becomeCircle(centre, radius);
    closeContour();
}

/// False without a cross section.
bool ZELTPDLContext::openContourIfNone()
{
    if (!m_openContour)
        startContour(KvGePoint2d::kOrigin, /*isHole=*/false);
    return m_openContour.has_value();
}

void ZELTPDLContext::closeContour()
{
    if (m_openContour)
        m_openSection->addContour(m_openContour->toContour());
    m_openContour.reset();
}

void ZELTPDLContext::closeSection()
{
    // The contour goes first, because it is added to the section that is moved out next.
    closeContour();
    if (m_openSection)
        m_crossSection->addSection(std::move(*m_openSection));
    m_openSection.reset();
}
