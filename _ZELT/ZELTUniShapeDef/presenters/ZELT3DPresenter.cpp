/*
 * Keeps the settings of a sweep and holds the steps around it. The cross section is first copied
 * to its placement, then the body of each contour is coloured and merged into that of its section,
 * and the faces at the path's ends get the default colour back. That reset has to follow the
 * colouring, which takes in whole contour bodies.
 */
#include "ZELT3DPresenter.h"

#include "ZELTCrossSection.h"
#include "ZeLTBody.h"
#include "model/detail/Placement.h"

bool ZELT3DPresenter::operator==(const ZELT3DPresenter& other) const
{
    return ZELTSectionPresenter::operator==(other) && m_slices == other.m_slices &&
           m_pathSlices == other.m_pathSlices;
}

bool ZELT3DPresenter::setSlices(int slices)
{
    if (slices < kMinSlices)
        return false;
    m_slices = slices;
    return true;
}

bool ZELT3DPresenter::setPathSlices(int slices)
{
    if (slices < kMinSlices)
        return false;
    m_pathSlices = slices;
    return true;
}

bool ZELT3DPresenter::setInnerMark(unsigned int mark)
{
    m_innerMark = mark;
    return true;
}

bool ZELT3DPresenter::setOuterMark(unsigned int mark)
{
    m_outerMark = mark;
    return true;
}

std::optional<ZELTCrossSection> ZELT3DPresenter::placedCrossSection() const
{
    const ZELTCrossSection* crossSection = attachedSection(0);
    // Either answer is enough; isValid is called only when getValidation gives false.
    if (!crossSection || !(crossSection->getValidation() || crossSection->isValid()))
        return std::nullopt;

    // The attached cross section is borrowed and const, so the placement goes into a copy of it.
    ZELTSectionParams placement;
    placement.setOffset(offsetFor(*crossSection));
    placement.setAlpha(angleFor(*crossSection));
    return ZeltShape::Placed(*crossSection, placement);
}

void ZELT3DPresenter::combine(ZeLTBody& sectionBody, ZeLTBody contourBody, bool isHole) const
{
    // Coloured before the merge, while the body still holds this contour alone; afterwards the
    // colour would spread over the whole section.
    if (const unsigned int mark = isHole ? m_innerMark : m_outerMark; mark != 0)
        contourBody.SetColor(static_cast<int>(mark | Polykern::gDefaultColor));

    if (isHole)
        sectionBody -= contourBody;
    else
        sectionBody += contourBody;
}

void ZELT3DPresenter::unmarkEnds(ZeLTBody& body, const Polykern::Plane& start,
                                 const Polykern::Plane& end) const
{
    // With both marks 0, combine has coloured nothing.
    if (m_innerMark == 0 && m_outerMark == 0)
        return;
    for (const Polykern::Plane& plane : {start, end}) {
        for (Polykern::Face* face : Polykern::findFace(body, plane))
            face->setColor(Polykern::gDefaultColor);
    }
}
