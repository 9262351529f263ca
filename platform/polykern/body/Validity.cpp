#include "PolykernBody.h"

#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

bool isPairedUp(const Edge& edge)
{
    const Edge* partner = edge.partner();
    return partner && partner->partner() == &edge && partner->vertex() == edge.next()->vertex() &&
           partner->isBridge() == edge.isBridge() && (!edge.isBridge() || partner->face() == edge.face());
}

/// A sliver as narrow as the tolerance has no reliable sense of rotation, and passes with either.
bool runsCounterClockwise(const Face& face, double tolerance)
{
    const double area = face.area();
    if (area > 0.0)
        return true;
    double perimeter = 0.0;
    for (const Edge* edge : EdgeLoop(face))
        perimeter += edge->vector().length();
    return area > -tolerance * perimeter;
}

bool isSound(const Face& face, double tolerance)
{
    for (const Edge* edge : EdgeLoop(face)) {
        if (edge->face() != &face || edge->next()->prev() != edge || !isPairedUp(*edge))
            return false;
    }
    return face.plane().isValid() && largestDistance(face, face.plane()) <= tolerance &&
           runsCounterClockwise(face, tolerance);
}

} // namespace

bool isValidWithVolume(const Body& body, double volume)
{
    Topology& topology = Topology::of(body);
    const PartStore<Face>& faces = topology.faces();
    return volume > 0.0 && std::isfinite(volume) &&
           std::all_of(faces.begin(), faces.end(),
                       [&](const Face& face) { return isSound(face, topology.tolerance()); });
}

bool Body::isValid(int /*level*/) const
{
    return !isEmpty() && isValidWithVolume(*this, volume());
}

} // namespace Polykern
