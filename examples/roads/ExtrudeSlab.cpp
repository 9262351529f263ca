// Extrudes a slab with an opening and takes its contour seen from above.
// A program of its own; it builds against the installed package with
//   find_package(Zel REQUIRED)
//   add_executable(extrude-slab ExtrudeSlab.cpp)
//   target_link_libraries(extrude-slab PRIVATE Zel::ZELXGeUtils)

#include "ZelxGeTopViewContourAnalyzer.h"
#include "ZelxProfileCtrl.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// Stops the program unless `holds`; `expectation` says what should have been so.
void Expect(bool holds, const char* expectation)
{
    if (!holds)
        throw std::runtime_error(std::string("expected that ") + expectation);
}

void ExtrudeSlab()
{
    ZelxComposedProfile plan;
    ZelxProfile& floor = plan.emplace_back();
    floor.GetContour().Set({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    floor.GetHoles().emplace_back().Set({{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}});

    ZelxProfileCtrl control(0);
    control.SetProfile(plan, 1.0);
    control.SetExtrusion(KvGeVector3d(0, 0, 200));
    ZeltGe::MultiBody slab;
    Expect(control.MakeBody(slab.SingleBody().PolykernBody()), "the plan is extruded");
    Expect(std::abs(slab.GetVolume() - 2.2e9) < 1.0, "the opening goes through the slab");

    std::vector<ZeltGe::Polygon> pieces;
    Expect(ZelxGe::TopViewContourAnalyzer(&slab, true).GetContours(pieces), "the slab has a top view");
    double area = 0.0;
    for (const ZeltGe::Polygon& piece : pieces)
        area += piece.GetSignedArea();
    Expect(std::abs(area - 11e6) < 1.0, "the top view leaves the opening out");
    std::cout << "a slab of " << slab.GetVolume() / 1e9 << " m3 covers " << area / 1e6 << " m2\n";
}

} // namespace

int main()
{
    try {
        ExtrudeSlab();
    } catch (const std::exception& error) {
        std::cerr << "Failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
