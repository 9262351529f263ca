#pragma once

#include "KvDbRegion.h"

#include <optional>
#include <utility>

/// The area that a loop encloses, whichever way it runs. None when it is flat or crosses itself.
std::vector<KvDbRegion::Face> FacesWithin(const KvDbRegion::Loop& loop);

/// The result of a boolean operation on areas in one plane, overlaying all of both. Nothing when the
/// modeller fails.
KVDBENT_EXPORT std::optional<std::vector<KvDbRegion::Face>>
Combined(const std::vector<KvDbRegion::Face>& first, KvDb::BoolOperType operation,
         const std::vector<KvDbRegion::Face>& second);

/// A face of the result, with where the overlay filed each of its loops, the outline first: the input's
/// points at the ends of the loop's first edge as the overlay traced it, numbered as they came in, the
/// first operand's loops before the second's, and each loop's corners in turn. Points that the overlay
/// made are numbered after all of those.
struct TracedFace
{
    KvDbRegion::Face face;
    std::vector<std::pair<int, int>> firstEdges;
    /// The outline's edges in runs, where they are known.
    std::vector<KvDbRegion::EdgeRun> outlineRuns;
    /// The bulges that arcs of the outline came out of overlays with, where they are known.
    std::shared_ptr<const KvDbRegion::ArcBulges> arcBulges;
    /// How many holes were cut off the outline where it passed through a point twice, as rejoining does;
    /// they come first among the holes, and their first edges are the outline's. A hole that passed through
    /// a point twice is cut there too, its pieces one after another, each with the first edge of that hole.
    std::size_t outlinePieces = 0;
};

/// `Combined` at the tolerance that it tries first. Nothing when the modeller fails there, or when
/// rejoining the loops of a face gave others than the pieces of those that the overlay traced.
std::optional<std::vector<TracedFace>> CombinedAtFirstTolerance(const std::vector<KvDbRegion::Face>& first,
                                                                KvDb::BoolOperType operation,
                                                                const std::vector<KvDbRegion::Face>& second);
