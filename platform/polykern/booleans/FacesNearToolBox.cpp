// Whether a face comes near the tool's box in the tool's frame, without walking a long loop where a short
// one tells, or wholly where its first points tell.

#include "detail/FacesNearToolBox.h"

#include "PolykernEntities.h"
#include "detail/EdgeLoop.h"

#include <vector>

namespace Polykern {
namespace {

/// A face with more half-edges than this is measured only where none with fewer comes near.
constexpr int kShortLoop = 64;

/// How many points a walk adds between asking whether the box round those met comes near. As the box only
/// grows, its gap to the tool's box only narrows, rounding and all: once near, it stays near.
constexpr int kPointsBetweenAsks = 16;

enum class Nearness
{
    near,
    apart,
    longer, ///< More half-edges than the walk was to look at.
};

/// Walks the face's points into a box in `frame` and tells whether that box comes near `box`. Where
/// `mostPoints` is positive, gives up after that many points without telling.
Nearness nearnessOf(const Face& face, const ToolFrame& frame, const OrientedBox& box, double reach,
                    int mostPoints)
{
    OrientedBox round;
    int met = 0;
    for (const Edge* edge : EdgeLoop(face)) {
        round.add(frame.placeOf(edge->point()));
        if (++met % kPointsBetweenAsks != 0)
            continue;
        if (round.gapTo(box) <= reach)
            return Nearness::near;
        if (mostPoints > 0 && met >= mostPoints)
            return Nearness::longer;
    }
    return round.gapTo(box) <= reach ? Nearness::near : Nearness::apart;
}

} // namespace

bool anyFaceNearToolBox(std::span<const Face* const> faces, const ToolFrame& frame, const OrientedBox& box,
                        double reach)
{
    std::vector<const Face*> longer;
    for (const Face* face : faces) {
        const Nearness nearness = nearnessOf(*face, frame, box, reach, kShortLoop);
        if (nearness == Nearness::near)
            return true;
        if (nearness == Nearness::longer)
            longer.push_back(face);
    }
    for (const Face* face : longer) {
        if (nearnessOf(*face, frame, box, reach, 0) == Nearness::near)
            return true;
    }
    return false;
}

} // namespace Polykern
