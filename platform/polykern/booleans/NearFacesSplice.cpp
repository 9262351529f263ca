#include "detail/NearFaces.h"

#include "PolykernFaults.h"

namespace Polykern {
namespace {

/// Twice the area vector that the segment from `from` to `to` adds to a loop, as seen from `origin`.
Vector3d doubledAreaOf(const Point3d& origin, const Point3d& from, const Point3d& to)
{
    return (from - origin).cross(to - origin);
}

/// The stretch of a near face's loop that `chord`, back to back with the frame's half-edges `frameFirst`
/// to `frameLast`, stands for: from the partner of the last to that of the first, `length` half-edges in
/// one loop, none a bridge.
std::optional<SplicedRun> stretchOf(const FramedChord& chord, const std::vector<Edge*>& frame)
{
    Edge* first = frame[chord.frameLast]->partner();
    Edge* last = frame[chord.frameFirst]->partner();
    const Point3d origin = first->point();
    Vector3d doubled;
    Edge* edge = first;
    for (int step = 1;; ++step) {
        if (edge->isBridge())
            return std::nullopt;
        doubled += doubledAreaOf(origin, edge->point(), edge->endPoint());
        if (step == chord.length)
            break;
        edge = edge->next();
    }
    if (edge != last)
        return std::nullopt;
    doubled = doubled - doubledAreaOf(origin, first->point(), last->endPoint());
    return SplicedRun{chord.chord, first, last, doubled / 2.0};
}

} // namespace

std::optional<std::vector<SplicedRun>> splicedRunsOf(const FramedBody& made, const std::vector<Edge*>& frame)
{
    if (!made.chords.empty() && faults::takesFallback(faults::Fallback::chordStretches))
        return std::nullopt;
    std::vector<SplicedRun> spliced;
    spliced.reserve(made.chords.size());
    for (const FramedChord& chord : made.chords) {
        std::optional<SplicedRun> stretch = stretchOf(chord, frame);
        if (!stretch)
            return std::nullopt;
        spliced.push_back(*stretch);
    }
    return spliced;
}

} // namespace Polykern
