#pragma once

// A union goes through the overlay with the faces near its second operand, with the faces that come near
// others or whose loops are still finding their orbits, and with new faces; every other face stays out as it
// is, or steps its loops along orbits that come round, which the region counts for all. Such quiet faces are
// filed by their places in a grid of their outlines' boxes, and the others are kept in a short list, so that
// a union finds the faces it must look at without going over all. The filing holds while the faces keep
// their places, as they do where a union changes one face in its place or adds faces after all; where faces
// move, it is dropped and made again once enough unions have passed to repay it.

#include "FaceGrid.h"
#include "LoopOrbits.h"

#include <optional>

namespace Near {

using FaceFiling = KvDbRegion::FaceFiling;
using FiledFaces = KvDbRegion::FiledFaces;

/// Whether a union whose second operand keeps clear of the face's box leaves the face out of its overlay, as
/// it is or with only loops whose orbits come round to step.
bool IsQuiet(const FaceNote& note);

/// Counts a union, and files the faces where none are filed, there are enough of them and enough unions in
/// a row moved none.
void FileWhenItPays(const std::vector<FaceNote>& notes, FaceFiling& filing);

/// Forgets the filing where the faces moved, or may have, and starts counting the unions that move none
/// again; where the filing did not last long, more must pass before the faces are filed again.
void DropFiling(FaceFiling& filing);

/// How many faces are filed, from the first: none where the filing was dropped.
std::size_t FiledCount(const FaceFiling& filing);

/// The faces, by rising place, among which lie all that a union whose second operand lies in `box` may not
/// leave as they are: nothing where they are not filed, or where the box meets so many cells that every face
/// is sooner looked at.
std::optional<std::vector<std::size_t>> FacesToLookAt(const FaceFiling& filing, std::size_t faceCount,
                                                      const Box& box);

/// Files again, after a union that left the faces filed in their places, those that it may have changed:
/// the restless ones, `touched`, and all from the last filed on. A face whose outline changed must have
/// been taken out of the grid with `Unfile`.
void Refile(const std::vector<FaceNote>& notes, FaceFiling& filing, std::vector<std::size_t> touched);

/// Notes that the face's outline changed in its place, so that its box in the grid is out of date.
void Unfile(FaceFiling& filing, std::size_t face);

} // namespace Near
