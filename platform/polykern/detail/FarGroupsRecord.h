#pragma once

#include "PolykernBody.h"

#include "detail/FarParts.h"
#include "detail/FarPartsReturn.h"

#include <memory>
#include <vector>

// The record that a union or a subtraction that put far parts back leaves with its result, for the next to
// continue the far groups from.
namespace Polykern {

/// Whether the faces of `body` that now hold the far holes stand for `holders` in all that the far groups
/// were found from: each took the holes of one old face, all of them, and has its plane's normal and its
/// surface to the bit. Whether two corners of a far group border one face, and the marks that its rims and
/// seams settle to, are then as they were.
bool areHeldAlike(const Body& body, const HoleHolders& holders);

/// What a union or a subtraction that put far parts back without moving any part leaves with its result,
/// for the next to find the far groups from: the far groups that it picked the far parts from, the far
/// parts, the faces that held their holes, and the faces that it made.
struct FarGroupsRecord
{
    /// The far groups that the next boolean continues, which may take their tables over.
    std::shared_ptr<FarGroups> earlier;
    FarParts far;
    HoleHolders holders;
    /// The faces of the result by index, in order: all but the far faces and the band's, where the boolean
    /// left it out, and so all that have holes.
    std::vector<int> madeFaces;
    LoopChanges loops;
};

/// The same record for `copy`, a copy of the body that `record` was left with, whose parts lie at the
/// same places: what it names of that body that stands, it names of the copy, and it names no face that
/// the boolean may have dropped. The body must still stand, as the places are read from its parts.
std::shared_ptr<const FarGroupsRecord> copyFarGroupsRecord(const FarGroupsRecord& record, Topology& copy);

/// The same record for the body that `record` was left with, moved since by `map`, which keeps lengths:
/// what it measured of the far groups put back, their boxes and whether a boolean would leave their corners
/// as they stand, is measured again where they now lie, the holes' places move with the body, and `holders`
/// are the faces that held their holes, moved with it. Where `map` mirrors, every loop now runs the other
/// way round its contours and bridges: the record names each bridge that it kept by its other half, which
/// now leads the same way.
std::shared_ptr<const FarGroupsRecord> movedFarGroupsRecord(const FarGroupsRecord& record,
                                                            HoleHolders holders, const Transf3d& map);

} // namespace Polykern
