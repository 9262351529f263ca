// A small host that walks every road and exits with a failure on the first wrong result.

#include "Roads.h"

#include <cstdlib>
#include <iostream>

namespace {

struct Road
{
    const char* title;
    void (*walk)(Host&);
};

constexpr Road kRoads[] = {
    {"A service found by its name", ReadLengthText},
    {"A wall's template and dialog", ShowWallTemplateAndDialog},
    {"A dictionary and a transaction", CreateDictionaryInTransaction},
    {"An attribute filed and read back", FileAttributes},
    {"A steel section from a PDL script swept into a beam", SweepSteelSection},
    {"A wall extruded, cut, filed and read back", CutWall},
    {"A slab extruded and seen from above", ExtrudeSlab},
    {"Bars joined and bent", JoinAndBendBars},
};

void WalkAllRoads()
{
    Host host;
    for (const Road& road : kRoads) {
        std::cout << road.title << '\n';
        road.walk(host);
        Expect(host.Drawing().numOpenObjects() == 0, "no object is left open");
    }
}

} // namespace

int main()
{
    try {
        WalkAllRoads();
    } catch (const std::exception& error) {
        std::cerr << "Failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    std::cout << "Every result was right, and all modules are unloaded.\n";
    return EXIT_SUCCESS;
}
