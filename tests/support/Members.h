#pragma once

// Profiles of structural members, and their solids.

#include "ZeltGeMultiBody.h"
#include "ZelxProfileCtrl.h"
#include "support/BodyExtents.h"
#include "support/ContourShapes.h"

#include <algorithm>

/// The context in which every arc has 32 facets.
inline constexpr int kContextOf32Facets = 402;

inline ZelxContour Oblong(double width, double height, const KvGePoint2d& corner = {})
{
    return ContourShapes::Rectangle(corner.x, corner.y, corner.x + width, corner.y + height);
}

/// Its third point is not opposite its first.
inline ZelxContour Round(double radius, const KvGePoint2d& center = {})
{
    ZelxContour contour;
    contour.emplace_back().Set(ZeltGe::eCircle, center + KvGeVector2d(radius, 0),
                               center + KvGeVector2d(-radius, 0), center + KvGeVector2d(0, -radius));
    return contour;
}

/// A square of 200 from the origin, with a half circle on top.
inline ZelxContour Arch()
{
    ZelxContour contour = Oblong(200, 200);
    contour[2].Set(ZeltGe::eArc, {200, 200}, {100, 300}, {0, 200});
    return contour;
}

inline ZelxComposedProfile Section(const ZelxContour& outline, const std::vector<ZelxContour>& holes = {})
{
    ZelxComposedProfile section;
    section.emplace_back(outline).GetHoles() = holes;
    return section;
}

/// A slab of 12000 by 7000 with round holes of radius 100, ten to a row and a row every 1000. It grows
/// in height by 1000 for each row beyond the sixth.
inline ZelxComposedProfile PerforatedSlab(int holeCount)
{
    std::vector<ZelxContour> holes;
    for (int hole = 0; hole < holeCount; ++hole)
        holes.push_back(Round(100, {1000.0 * (1 + hole % 10), 1000.0 * (1 + hole / 10)}));
    const int rows = (holeCount + 9) / 10;
    return Section(Oblong(12000, std::max(7000.0, 1000.0 * (rows + 1))), holes);
}

inline ZelxProfileCtrl ControlOf(const ZelxComposedProfile& section)
{
    ZelxProfileCtrl control(kContextOf32Facets);
    control.SetProfile(section, 1.0);
    return control;
}

/// The section as it is drawn, from the XY plane up to `height`.
inline Polykern::Body Prism(const ZelxComposedProfile& section, double height)
{
    ZelxProfileCtrl control = ControlOf(section);
    control.SetExtrusion(KvGeVector3d(0, 0, height));
    Polykern::Body body;
    control.MakeBody(body);
    return body;
}

inline ZeltGe::MultiBody Block(const KvGeVector3d& size, const KvGePoint3d& corner = {})
{
    return ZeltGe::MultiBody(Polykern::Body::box(corner, size));
}

inline ZeltGe::MultiBody Transformed(ZeltGe::MultiBody body, const KvGeMatrix3d& transform)
{
    body.Transform(transform);
    return body;
}
