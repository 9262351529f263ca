#pragma once

#include "KvDbObjectId.h"
#include "ZelInterface.h"

#include <vector>

namespace ZeltGe {
class MultiBody;
}

/// The facet of a feature that arises where the bodies of two members meet.
class ZEL_INTERFACE ZelxIConnectionFeature
{
public:
    /// Forgets the colour, the partners and the siblings, before the connection is evaluated again.
    virtual void OnConnectionStart() = 0;

    /// The colour of the connection's edges; 0 means no colouring.
    virtual void SetColor(unsigned long color) = 0;

    /// The member that carries the feature, and the one that it meets.
    virtual void SetPartners(const KvDbObjectId& first, const KvDbObjectId& second) = 0;

    /// The other features of the same connection. The list is copied; the features are not owned.
    virtual void SetSiblings(const std::vector<ZelxIConnectionFeature*>& siblings) = 0;

    /// Colours the connection's edges on `body`; false when no colouring was done.
    virtual bool ApplyColor(ZeltGe::MultiBody& body) = 0;

    virtual unsigned long GetColor() const = 0;

protected:
    ~ZelxIConnectionFeature() = default;
};
