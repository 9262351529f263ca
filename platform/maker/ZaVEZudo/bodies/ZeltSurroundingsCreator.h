#pragma once

#include "ZeltGeMultiBody.h"

/// Makes the region around some bodies.
class ZAVEZUDO_EXPORT ZeltSurroundingsCreator
{
public:
    enum ESurrType : int
    {
        /// The bodies' extents, grown on every side by the dimension.
        eBox = 0,
    };

    ZeltSurroundingsCreator() = default;
    ZeltSurroundingsCreator(const ZeltSurroundingsCreator&) = default;
    ZeltSurroundingsCreator& operator=(const ZeltSurroundingsCreator&) = default;
    virtual ~ZeltSurroundingsCreator();

    /// Counts the body as it is now.
    void AddBody(const ZeltGe::MultiBody& body);
    void SetDim(double dimension) { m_dimension = dimension; }

    /// Replaces `region`. False, with `region` untouched, for an unknown kind or a region without volume.
    bool MakeSurroundings(ZeltGe::MultiBody& region, ESurrType kind) const;

private:
    KvDbExtents m_extents;
    double m_dimension = 0.0;
};
