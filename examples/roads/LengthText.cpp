// Reads a length from its text through a service that the host offers.
// A program of its own; it builds against the installed package with
//   find_package(Zel REQUIRED)
//   add_executable(length-text LengthText.cpp)
//   target_link_libraries(length-text PRIVATE Zel::Platform)

#include "Host.h"
#include "ZelServices.h"
#include "ZeltISvUnits.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

/// Stops the program unless `holds`; `expectation` says what should have been so.
void Expect(bool holds, const char* expectation)
{
    if (!holds)
        throw std::runtime_error(std::string("expected that ") + expectation);
}

void ReadLengthText()
{
    const auto* units = FindService<ZeltISvUnits>(ZeltISvUnits::kName);
    Expect(units != nullptr, "the host offers the units service");

    const double length = units->TextToLength(L"2.5 m", 0);
    std::cout << "\"2.5 m\" is " << length << " mm\n";
    Expect(length == 2500.0, "2.5 m are 2500 mm");
}

} // namespace

int main()
{
    try {
        const Host host;
        ReadLengthText();
    } catch (const std::exception& error) {
        std::cerr << "Failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
