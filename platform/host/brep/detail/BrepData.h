#pragma once

#include "KvBrTopology.h"
#include "KvGeCircArc3d.h"

#include <optional>
#include <vector>

namespace KvBr {

struct EdgeData
{
    KvGePoint3d start;
    KvGePoint3d end;
    std::optional<KvGeCircArc3d> arc; ///< None for a line.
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
