#pragma once

#include "ListIndex.h"
#include "ZelxAVertexOffset.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

/// The points of a mesh modification with the levels that they are to reach, and the segments between them.
struct ZelxMesh
{
    /// Two indices into the offsets.
    using Segment = std::array<std::int16_t, 2>;

    std::vector<ZelxAVertexOffset> offsets;
    std::vector<Segment> segments;

    /// A segment that names an offset that isn't there stays in the list, and is skipped by every use.
    bool HasBothEnds(const Segment& segment) const { return HasOffset(segment[0]) && HasOffset(segment[1]); }
    bool HasOffset(int index) const { return HasIndex(offsets, index); }
};
