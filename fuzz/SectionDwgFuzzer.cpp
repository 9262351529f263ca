// Reads the input as the DWG record of each section class, and asks about the cross section it accepts.

#include "KvDbRegion.h"
#include "ZELTCrossSection.h"
#include "support/DwgRefiling.h"

#include <memory>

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

    const std::unique_ptr<KvDbRegion> region(crossSection.createRegion());

    crossSection.scaleBy(2.0);
    crossSection.enlargeBy(0.5);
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
