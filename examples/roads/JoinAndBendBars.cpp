// Joins two reinforcement bars at their lap and bends the result round its corners.
// A program of its own; it builds against the installed package with
//   find_package(Zel REQUIRED)
//   add_executable(join-and-bend-bars JoinAndBendBars.cpp)
//   target_link_libraries(join-and-bend-bars PRIVATE Zel::Platform)

#include "Host.h"
#include "HwISvAlgo.h"
#include "ZelrObject.h"

#include <cstdlib>
#include <iostream>
#include <memory>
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

using Points = std::vector<KvGePoint3d>;

std::unique_ptr<ZelrObject> MakeBar(const Points& points)
{
    std::unique_ptr<ZelrObject> bar = ZelrObject::Create(ZELR_OBJ_BAR);
    ZelrPolygon(points).StoreIn(bar.get());
    ZelrHwIData(bar.get()).Set(Zelr::Steel::kRealDiameter, 10.0);
    return bar;
}

Points Show(const char* title, ZelrHwIData bar)
{
    Points points = ZelrPolygon::Of(bar).Points();
    std::cout << title << ':';
    for (const KvGePoint3d& point : points)
        std::cout << " (" << point.x << ", " << point.y << ')';
    std::cout << '\n';
    return points;
}

void JoinAndBendBars(Host& host)
{
    host.Load(L"ZELRNmxAlgo.nmx");
    HwISvAlgo* algo = HwISvAlgo::Find();
    Expect(algo != nullptr, "the module offers the algorithm service");

    const auto first = MakeBar({{0, 0, 0}, {1000, 0, 0}});
    const auto second = MakeBar({{800, 0, 0}, {2000, 0, 0}, {2000, 500, 0}});
    const auto bar = ZelrObject::Create(ZELR_OBJ_BARLAP);
    Expect(algo->JoinBars(bar.get(), {first.get(), second.get()}) == HwISvAlgo::kSuccess, "the bars join");
    const Points corners = Show("joined", bar.get());
    Expect(corners == Points{{0, 0, 0}, {2000, 0, 0}, {2000, 500, 0}}, "the lap leaves no corner");

    constexpr double kDiameter = 40.0;
    algo->CreateBentBarAxis(bar.get(), corners, std::vector(corners.size(), kDiameter), kDiameter, kDiameter);
    Expect(Show("bent", bar.get()) == Points{{-30, -20, 0}, {2020, -20, 0}, {2020, 530, 0}},
           "the axis passes outside the corner");
}

} // namespace

int main()
{
    try {
        Host host;
        JoinAndBendBars(host);
    } catch (const std::exception& error) {
        std::cerr << "Failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
