#pragma once

#include "detail/FramedRuns.h"
#include "detail/NearPlane.h"

#include <functional>
#include <vector>

namespace Polykern {

/// The `EarlyChord::frameEdge` of a chord whose frame is not made yet.
inline constexpr int kNotFramed = -1;

/// A chord that the overlay put into a face of the result in place of a stretch of a long loop of the body
/// that it splices back in, before the stitching: the half-edge `edge` of the result stands for the body's
/// half-edges from `first` to `last`, `length` of them, and, once the frame is made, the frame's half-edge
/// `frameEdge` for their partners, from that of `last` back to that of `first`.
struct EarlyChord
{
    int edge;
    int meshFirst; ///< The half-edge of the operands' mesh that copies `first`; the stretch's others follow.
    const Edge* first;
    const Edge* last;
    int length;
    int frameEdge = kNotFramed;
};

/// Whether all that a box in space holds lies clear of all change, as `IsClearOfChanges` tells of each point.
using IsBoxClearOfChanges = std::function<bool(const CentredBox& box)>;

/// What lets a boolean on the near faces take the far stretches of long loops as chords from the start,
/// where the stitching would take each as part of a chord anyway: the stretch's points, the one after it
/// and the one before it are clear of all change and on no other face that the boolean works on, so that
/// the half-edges between them, and the one before, meet faces that it leaves as they stand.
struct EarlyChords
{
    IsClearOfChanges isClear;
    IsBoxClearOfChanges isBoxClear;
    std::vector<EarlyChord> chords;
};

} // namespace Polykern
