// Reads the input as the DWG record of each section class, and asks about the cross section it accepts.

#include "ZELTCrossSection.h"
#include "support/DwgRefiling.h"

namespace {

void UseCrossSection(ZELTCrossSection& crossSection)
{
    crossSection.getArea();
    crossSection.getPerimeter();

    ZELTPointArray snapPoints;
    crossSection.getAllSnapPoints(snapPoints);

    ZELTSection section;
    if (crossSection.getSectionAt(0, section))
        section.isValid();

    crossSection.scaleBy(2.0);
    crossSection.simplify(false);
}

} // namespace

void Fuzz(FuzzInput input)
{
    FuzzDwg<ZELTSectionParams>(input);
    FuzzDwg<ZELTSectionPoint>(input);
    FuzzDwg<ZELTSectionDimLine>(input);
    FuzzDwg<ZELTBaseContour>(input);
    FuzzDwg<ZELTContour>(input);
    FuzzDwg<ZELTBaseSection>(input);
    FuzzDwg<ZELTSection>(input);
    FuzzDwg<ZELTCrossSection>(input, UseCrossSection);
}
