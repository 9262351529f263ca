// Draws a channel section with a PDL script and sweeps it into a beam.
// A program of its own; it builds against the installed package with
//   find_package(Zel REQUIRED)
//   add_executable(steel-beam SteelBeam.cpp)
//   target_link_libraries(steel-beam PRIVATE Zel::ZELTUniShapeDef)

#include "ZELT3DPresenter.h"
#include "ZELTCrossSection.h"
#include "ZELTPDLAnalyser.h"
#include "ZeLTBody.h"

#include <cmath>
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

/// The up vector of a sweep goes to the section's X axis, so the web lies along X.
constexpr const wchar_t* kChannel = LR"(
main()
{
    var height, width, wall, root;
    height = 200; width = 80; wall = 10; root = 12;

    StartContour(0, 0, ext);
    LineTo(height, 0);
    LineTo(height, width);
    LineTo(height - wall, width);
    LineTo(height - wall, wall + root);
    ArcTo(height - wall - root, wall, root, CW);
    LineTo(wall + root, wall);
    ArcTo(wall, wall + root, root, CW);
    LineTo(wall, width);
    LineTo(0, width);
    LineTo(0, 0);
}
)";

void SweepSteelSection()
{
    ZELTCrossSection channel;
    ZELTPDLAnalyser analyser;
    analyser.attachSection(&channel);
    Expect(analyser.setDefinition(kChannel) == 0, "the script runs without a message");
    Expect(std::abs(channel.getArea() - 3461.8) < 0.1, "the channel has an area of 3461.8 mm2");

    constexpr double kSpan = 6000.0;
    ZELT3DPresenter presenter;
    presenter.attachSection(&channel);
    ZeLTBody beam;
    Expect(presenter.extrudeBody(beam, {{0.0, 0.0, 0.0}, {kSpan, 0.0, 0.0}}, KvGeVector3d::kZAxis),
           "the channel is swept");

    constexpr double kKilogramsPerCubicMillimetre = 7.85e-6;
    const double mass = beam.GetBody()->volume() * kKilogramsPerCubicMillimetre;
    std::cout << kSpan << " mm of a channel of " << channel.getArea() << " mm2 have "
              << beam.GetBody()->faceCount() << " faces and weigh " << mass << " kg\n";
    Expect(std::abs(mass - 163.05) < 0.1, "the beam weighs 163 kg");
}

} // namespace

int main()
{
    try {
        SweepSteelSection();
    } catch (const std::exception& error) {
        std::cerr << "Failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
