#include "detail/NearFaces.h"

#include "PolykernFaults.h"

namespace Polykern {
namespace {

/// Twice the area vector that the segment from `from` to `to` adds to a loop, as seen from `origin`.
inline Vector3d doubledAreaOf(const Point3d& origin, const Point3d& from, const Point3d& to)
{
    return (from - origin).cross(to - origin);
}

/// The stretch of a near face's loop that `chord`, back to back with the frame's half-edges `frameFirst`
/// to `frameLast`, stands for: from the partner of the last to that of the first, `length` half-edges in
/// one loop, none a bridge.
std::optional<SplicedRun> stretchOf(const FramedChord& chord, const NearFacesFrame& frame)
{
    Edge* first = frame.lastAt(chord.frameLast)->partner();
    Edge* last = frame.edges[chord.frameFirst]->partner();
    const Point3d origin = first->point();
    Vector3d doubled;
    OrientedBox box;
    Edge* edge = first;
    // `doubledAreaOf` of each half-edge, its start's offset from the origin taken over from the one before.
    Vector3d fromOrigin = first->point() - origin;
    for (int step = 1;; ++step) {
        if (edge->isBridge())
            return std::nullopt;
        const Vector3d toOrigin = edge->endPoint() - origin;
        doubled += fromOrigin.cross(toOrigin);
        box.add(edge->point().asVector());
        if (step == chord.length)
            break;
        fromOrigin = toOrigin;
        edge = edge->next();
    }
    if (edge != last)
        return std::nullopt;
    doubled = doubled - doubledAreaOf(origin, first->point(), last->endPoint());
    box.add(last->endPoint().asVector());
    return SplicedRun{chord.chord, first, last, doubled / 2.0, box};
}

} // namespace

std::optional<std::vector<SplicedRun>> splicedRunsOf(const FramedBody& made, const NearFacesFrame& frame)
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

std::vector<const SplicedRun*> stretchesOf(const Face& face, const std::vector<SplicedRun>& spliced)
{
    std::vector<const SplicedRun*> stretches;
    for (const SplicedRun& stretch : spliced) {
        if (stretch.first->face() == &face)
            stretches.push_back(&stretch);
    }
    return stretches;
}

double volumeOfNearFaces(std::span<Face* const> faces, const std::vector<SplicedRun>& spliced,
                         const Point3d& apex)
{
    double volume = 0.0;
    for (const Face* face : faces) {
        const std::vector<const SplicedRun*> stretches = stretchesOf(*face, spliced);
        const Point3d origin = face->edgeLoop()->point();
        Vector3d doubled;
        walkPastStretches(*face, stretches, [&](const Point3d& from, const Point3d& to) {
            doubled += doubledAreaOf(origin, from, to);
        });
        Vector3d area = doubled / 2.0;
        for (const SplicedRun* stretch : stretches)
            area += stretch->areaBeyond;
        volume += area % (origin - apex) / 3.0;
    }
    return volume;
}

} // namespace Polykern
