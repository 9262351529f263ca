// Extrudes a wall, cuts a window out of it, and files the cut.
// A program of its own; it builds against the installed package with
//   find_package(Zel REQUIRED)
//   add_executable(cut-wall CutWall.cpp)
//   target_link_libraries(cut-wall PRIVATE Zel::Platform Zel::ZELXFeature Zel::ZELXGeUtils)

#include "Host.h"
#include "KvDbMemoryDwgFiler.h"
#include "ZelxAFeature.h"
#include "ZelxBodyEntity.h"
#include "ZelxFeatureCutWithPolyline.h"
#include "ZelxISvFeature.h"
#include "ZelxProfileCtrl.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

/// Stops the program unless `holds`; `expectation` says what should have been so.
void Expect(bool holds, const char* expectation)
{
    if (!holds)
        throw std::runtime_error(std::string("expected that ") + expectation);
}

// Each corner adds one line segment to a single contour; the callers do not repeat the first
// corner at the end.
ZelxContour3d Polygon(std::initializer_list<KvGePoint3d> corners)
{
    ZelxContour3d contour;
    for (const KvGePoint3d& corner : corners)
        contour.emplace_back().SetLineSegment(corner);
    return contour;
}

/// 5 m long, 20 cm thick and 3 m high.
std::unique_ptr<ZelxBodyEntity> ExtrudeWall()
{
    // The profile stands in the plane x = 0, 200 wide and 3000 high, and is pushed 5000 along X,
    // which gives 5 * 0.2 * 3 = 3 cubic metres.
    ZelxComposedProfile3d profile;
    profile.emplace_back().Contour() = Polygon({{0, 0, 0}, {0, 200, 0}, {0, 200, 3000}, {0, 0, 3000}});
    ZelxProfileCtrl extruder(0);
    extruder.SetProfile(profile, KvGeVector3d(5000, 0, 0));
    ZeltGe::MultiBody solid;
    Expect(extruder.MakeBody(solid.SingleBody().PolykernBody()), "the profile is extruded");

    auto wall = std::make_unique<ZelxBodyEntity>();
    wall->SetSolid(std::move(solid));
    // The axis runs at y = 100, halfway through the thickness of 200.
    wall->SetAxis(ZeltGe::SingleSegment3d(KvGePoint3d(0, 100, 0), KvGePoint3d(5000, 100, 0)));
    return wall;
}

/// An opening of 1 m by 1.5 m.
ZelxAFeature DefineWindow(const ZelxBodyEntity& wall)
{
    ZelxAFeature holder;
    Expect(holder.SetType(ZelxISvFeature::eCutWithPolyline), "the service creates the cut");

    // Casting to a reference throws std::bad_cast if the feature is of another type, so a mismatch
    // ends in the handler in main.
    auto& cut = dynamic_cast<ZelxFeatureCutWithPolyline&>(*holder.GetFeature());
    // Drawn on the wall's face at y = 0 and extruded along Y through the thickness, it takes 1 *
    // 1.5 * 0.2 = 0.3 cubic metres.
    cut.SetShape(Polygon({{1000, 0, 900}, {2000, 0, 900}, {2000, 0, 2400}, {1000, 0, 2400}}));
    cut.SetExtrusionDir(KvGeVector3d::kYAxis);
    cut.SetCutType(ZelxFeatureCutWithPolyline::eRemoveInside);
    // The shape above is given in the coordinates of the wall as it stands now, so this must come
    // before the wall is turned.
    cut.SetOrigCs(wall.GetSolid(ZelxIBody::eOwnSolid), &wall);
    return holder;
}

// Applies the cut to a local solid that starts from the wall's own one, and turns cubic
// millimetres into cubic metres: 2.7e9 becomes 2.7.
double CubicMetresLeftBy(ZelxAFeature& holder, ZelxBodyEntity& wall)
{
    ZeltGe::MultiBody solid = *wall.GetSolid(ZelxIBody::eOwnSolid);
    Expect(holder.GetFeature()->ApplyFeature(solid, &wall, nullptr), "the wall is cut");
    return solid.GetVolume() * 1e-9;
}

void CutWall(Host& host)
{
    host.Load(L"ZELXFeature.nmx");
    std::unique_ptr<ZelxBodyEntity> newWall = ExtrudeWall();
    ZelxAFeature window = DefineWindow(*newWall);
    const double volume = CubicMetresLeftBy(window, *newWall);
    Expect(std::abs(volume - 2.7) < 1e-9, "the window takes 0.3 of the wall's 3 cubic metres");

    // The pointer gives up the wall here; from now on it is reached through its id.
    const KvDbObjectId wallId = host.Drawing().addClosed(std::move(newWall));
    KvDbMemoryDwgFiler dwg;
    ZelxAFeature readWindow;
    Expect(window.dwgOutFields(&dwg) == Kvad::eOk, "the cut is written to DWG");
    Expect(readWindow.dwgInFields(&dwg) == Kvad::eOk, "it is read from DWG");

    ZelxBodyEntity* wall = nullptr;
    Expect(kvdbOpenKvDbObject(wall, wallId, KvDb::kForWrite) == Kvad::eOk, "the wall is in the drawing");
    // A quarter turn about Z moves the wall to x from -200 to 0. A window left at x from 1000 to
    // 2000 would miss it and leave 3 cubic metres instead of 2.7, so equal volumes show that it
    // moved along.
    wall->transformBy(KvGeMatrix3d::rotation(KvGe::kHalfPi, KvGeVector3d::kZAxis));
    const double volumeAfterTurn = CubicMetresLeftBy(readWindow, *wall);
    // Opened for writing above, the wall must be closed again, because main expects no open
    // object.
    wall->close();

    Expect(std::abs(volumeAfterTurn - volume) < 1e-9, "the window that was read follows the turned wall");
    std::cout << "a window leaves " << volume << " cubic metres, also when read back from "
              << dwg.bytes().size() << " DWG bytes\n";
}

} // namespace

int main()
{
    try {
        Host host;
        CutWall(host);
        Expect(host.Drawing().numOpenObjects() == 0, "no object is left open");
    } catch (const std::exception& error) {
        std::cerr << "Failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
