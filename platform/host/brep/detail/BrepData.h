#pragma once

#include "KvBrFaults.h"
#include "KvBrTopology.h"
#include "KvGeCircArc3d.h"

#include <optional>
#include <vector>

namespace KvBr {

/// An edge as one loop uses it. Its vertices are the ends of its curve, in the curve's own direction.
struct EdgeData
{
    KvGePoint3d start;
    KvGePoint3d end;
    std::optional<KvGeCircArc3d> arc; ///< None for a line.
    bool runsWithCurve = true;
    bool runsWithLoop = true;
    faults::Damage damage = faults::kNoDamage;
};

struct LoopData
{
    LoopType type = kLoopUnclassified;
    std::vector<EdgeData> parts;
};

struct FaceData
{
    std::vector<LoopData> parts;
};

struct BrepData
{
    std::vector<FaceData> parts;
};

} // namespace KvBr
