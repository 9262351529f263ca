#include "Roads.h"

#include "ZelServices.h"
#include "ZeltISvUnits.h"

#include <iostream>

void ReadLengthText(Host&)
{
    const auto* units = FindService<ZeltISvUnits>(ZeltISvUnits::kName);
    Expect(units != nullptr, "the host offers the units service");

    const double length = units->TextToLength(L"2.5 m", 0);
    std::cout << "  \"2.5 m\" is " << length << " mm\n";
    Expect(length == 2500.0, "2.5 m are 2500 mm");
}
