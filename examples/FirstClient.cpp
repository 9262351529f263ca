/*
 * Fills a cross section from a one-line script and sweeps it along a straight path 6000 long;
 * analyser and presenter share the section, so the script has to run first.
 */
#include "ZELT3DPresenter.h"
#include "ZELTCrossSection.h"
#include "ZELTPDLAnalyser.h"
#include "ZeLTBody.h"

#include <iostream>

int main()
{
    ZELTCrossSection section;
    ZELTPDLAnalyser analyser;
    analyser.attachSection(&section);
    if (analyser.setDefinition(L"main() { Circle(0, 0, 50); }") != 0)
        return 1;

    ZELT3DPresenter presenter;
    presenter.attachSection(&section);
    ZeLTBody rod;
    if (!presenter.extrudeBody(rod, {{0, 0, 0}, {6000, 0, 0}}, KvGeVector3d::kZAxis))
        return 1;

    std::cout << "area " << section.getArea() << ", volume " << rod.GetBody()->volume() << '\n';
}
