/*
 * Copies the parts of a cross section, and the contours of a section, into vectors so that callers
 * can use range loops and standard algorithms on them.
 */
#pragma once

#include "ZELTCrossSection.h"

#include <vector>

namespace ZeltShape {

inline std::vector<ZELTSection> SectionsOf(const ZELTCrossSection& crossSection)
{
    // The vector gets its full size first, because getSectionAt fills an element that must already
    // exist.
    std::vector<ZELTSection> sections(crossSection.numSections());
    for (int index = 0; index < crossSection.numSections(); ++index)
        crossSection.getSectionAt(index, sections[index]);
    return sections;
}

inline std::vector<ZELTContour> ContoursOf(const ZELTSection& section)
{
    std::vector<ZELTContour> contours(section.numContours());
    for (int index = 0; index < section.numContours(); ++index)
        section.getContourAt(index, contours[index]);
    return contours;
}

} // namespace ZeltShape
