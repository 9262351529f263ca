// A small host that walks every road in one process and exits with a failure on the first wrong result.
// Each road is a program of its own; here its `main` is renamed to the road's name (see CMakeLists.txt).

#include <cstdlib>
#include <iostream>

int WalkLengthText();
int WalkWallTemplateAndDialog();
int WalkDictionaryInTransaction();
int WalkFileAttributes();
int WalkSteelBeam();
int WalkCutWall();
int WalkExtrudeSlab();
int WalkJoinAndBendBars();

namespace {

struct Road
{
    const char* title;
    int (*walk)();
};

constexpr Road kRoads[] = {
    {"A service found by its name", WalkLengthText},
    {"A wall's template and dialog", WalkWallTemplateAndDialog},
    {"A dictionary and a transaction", WalkDictionaryInTransaction},
    {"An attribute filed and read back", WalkFileAttributes},
    {"A steel section from a PDL script swept into a beam", WalkSteelBeam},
    {"A wall extruded, cut, filed and read back", WalkCutWall},
    {"A slab extruded and seen from above", WalkExtrudeSlab},
    {"Bars joined and bent", WalkJoinAndBendBars},
};

} // namespace

int main()
{
    for (const Road& road : kRoads) {
        std::cout << road.title << '\n';
        if (road.walk() != EXIT_SUCCESS)
            return EXIT_FAILURE;
    }
    std::cout << "Every result was right, and all modules are unloaded.\n";
    return EXIT_SUCCESS;
}
