#pragma once

#include "ZeltGe.h"
#include "support/BodyExtents.h"
#include "support/GeometryMatchers.h"
#include "support/Solids.h"

using Solids::Box;

/// 10 by 20 by 30, from the origin.
inline ZeltGe::MultiBody Block()
{
    return ZeltGe::MultiBody(Box({0, 0, 0}, {10, 20, 30}));
}

/// A cylinder of 8 facets and radius 10 about the Z axis, from height 0 to 5.
inline ZeltGe::MultiBody Drum()
{
    return ZeltGe::MultiBody(Polykern::Body::cylinder({{0, 0, 0}, {0, 0, 5}}, 10, 8));
}

template <class Predicate>
std::vector<Polykern::Edge*> EdgesWhere(const ZeltGe::MultiBody& body, Predicate isWanted)
{
    std::vector<Polykern::Edge*> edges;
    for (ZeltGe::BodyStructureIterator walk(&body); !walk.IsEnd(); ++walk) {
        if (isWanted(*walk.GetEdge()))
            edges.push_back(walk.GetEdge());
    }
    return edges;
}
