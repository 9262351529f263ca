/*
 * Holds a contour's placement parameters beside its outline, and keeps the box among those
 * parameters in step with the outline. Whatever replaces or reshapes the outline here ends in
 * updateCorners, which measures the box anew, so that call has to come after the change. scaleBy
 * measures nothing: it leaves each base to scale its own share.
 */
#include "ZELTContour.h"

#include <new>

ZELTContour::ZELTContour(bool validation)
{
    m_validation = validation;
}

ZELTContour::ZELTContour(const ZELTBaseContour& contour) : ZELTBaseContour(contour)
{
    updateCorners();
}

ZELTContour& ZELTContour::operator=(const ZELTBaseContour& contour)
{
    resetPlacement();
    ZELTBaseContour::operator=(contour);
    updateCorners();
    return *this;
}

bool ZELTContour::operator==(const ZELTContour& other) const
{
    return ZELTSectionParams::operator==(other) && ZELTBaseContour::operator==(other);
}

int ZELTContour::setPolyline(const KvDbPolyline* polyline)
{
    if (!polyline || polyline->numVerts() == 0) {
        m_polyline.reset();
        forgetBoundaries();
        updateCorners();
        return kPolylineTaken;
    }

    if (!m_polyline)
        m_polyline.reset(new (std::nothrow) KvDbPolyline(polyline->numVerts()));
    if (!m_polyline) {
        updateCorners();
        return kPolylineNotCreated;
    }

    // A refusal comes before assignPolyline, so an outline and box already held stay as they were.
    if (m_validation && isPolyValid(polyline) != kPolyValid)
        return kPolylineRefused;

    assignPolyline(*polyline);
    updateCorners();
    return kPolylineTaken;
}

bool ZELTContour::setIsHole(bool isHole)
{
    m_isHole = isHole;
    return true;
}

bool ZELTContour::setValidation(bool validation)
{
    // Only switching from off to on tests the outline; switching off, or on again, answers true
    // without a test.
    if (validation && !m_validation && !isValid())
        return false;
    m_validation = validation;
    return true;
}

void ZELTContour::scaleBy(double factor)
{
    ZELTSectionParams::scaleBy(factor);
    ZELTBaseContour::scaleBy(factor);
}

void ZELTContour::enlargeBy(double distance)
{
    if (distance == 0.0)
        return;
    ZELTBaseContour::enlargeBy(distance);
    updateCorners();
}

void ZELTContour::simplify(bool restricted)
{
    ZELTBaseContour::simplify(restricted);
    updateCorners();
}

void ZELTContour::updateCorners()
{
    keepBoundaries();
    getGeomExtents(m_maxCorner, m_minCorner);
}
