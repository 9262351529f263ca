#pragma once

#include "ZelInterface.h"

#include <vector>

class ZelxAConnection;

namespace ZeltGe {
class MultiBody;
}

/// The solid of a structural member, and its connections to other members.
class ZEL_INTERFACE ZelxIBody
{
public:
    enum ESolid : int
    {
        eOwnSolid = 1,     ///< the member as it is
        eCuttingSolid = 2, ///< what it takes out of the members that it meets
    };

    /// Borrowed from the member; null when it has none.
    virtual const ZeltGe::MultiBody* GetSolid(ESolid which) const = 0;

    /// Borrowed from the member, for changing; null unless it is open for write.
    virtual std::vector<ZelxAConnection>* GetConnections() = 0;

protected:
    ~ZelxIBody() = default;
};
