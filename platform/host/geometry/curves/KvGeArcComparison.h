#pragma once

#include <cmath>

namespace KvGe {

/// Whether two arcs, of the plane or of space, agree in centre and radius within `tolerance`.
template <class Arc>
bool haveOneCenterAndRadius(const Arc& one, const Arc& other, double tolerance)
{
    return one.center().distanceTo(other.center()) <= tolerance &&
           std::abs(one.radius() - other.radius()) <= tolerance;
}

} // namespace KvGe
