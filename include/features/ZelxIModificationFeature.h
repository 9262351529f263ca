#pragma once

#include "ZelInterface.h"

#include <vector>

class ZelxIGeEntity;

namespace ZeltGe {
class MultiBody;
class SingleSegment3d;
} // namespace ZeltGe

/// The facet of a feature that can tell which edge segments of a member it changes.
/// Questions are asked between `OnQueryStart` and `OnQueryEnd`.
class ZEL_INTERFACE ZelxIModificationFeature
{
public:
    /// Finds the segments that the feature changes on `body`, the solid of the member `entity`.
    virtual void OnQueryStart(const ZeltGe::MultiBody* body, const ZelxIGeEntity* entity) const = 0;

    virtual bool IsModifSegment(const ZeltGe::SingleSegment3d& segment) const = 0;
    virtual bool GetModifSegments(std::vector<ZeltGe::SingleSegment3d>& segments) const = 0;

    /// Forgets the segments.
    virtual void OnQueryEnd() const = 0;

protected:
    ~ZelxIModificationFeature() = default;
};
