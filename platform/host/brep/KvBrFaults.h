#pragma once

#include "kvbr_export.h"

/// Boundaries that no region of this host has, but that a boundary of a region from elsewhere can
/// have. A test sets a damage, and the next `KvBrBrep::set` gives it to the last loop that it makes, so
/// that the test can run what a client does with such a boundary. Nothing but a test sets it.
namespace KvBr::faults {

enum Damage
{
    kNoDamage = 0,
    kUnclassifiedLoop = 1, ///< The loop is neither exterior nor interior.
    kForeignCurve = 2,     ///< The loop's last edge lies on a curve of another modeller, of no host type.
    kUnreadableArc = 3,    ///< The curve of the loop's last edge cannot be had.
    kPointCircle = 4,      ///< The loop's last edge, a circle, has shrunk to its centre.
};

/// Gives the last loop of the next boundary that is set `damage`; `kNoDamage` takes it back.
KVBR_EXPORT void damageNextBoundary(Damage damage);

} // namespace KvBr::faults
