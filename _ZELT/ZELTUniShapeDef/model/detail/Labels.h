#pragma once

#include "ZELTSectionPoint.h"

namespace ZeltShape {

/// The place that `label` names on an axis along which a shape reaches from `min` to `max`.
inline double LabelledExtent(ZELTSectionPoint::eOffsetLabel label, double min, double max)
{
    switch (label) {
    case ZELTSectionPoint::kMinLabel:
        return min;
    case ZELTSectionPoint::kMidLabel:
        return 0.5 * (max + min);
    case ZELTSectionPoint::kMaxLabel:
        return max;
    default:
        return 0.0;
    }
}

} // namespace ZeltShape
