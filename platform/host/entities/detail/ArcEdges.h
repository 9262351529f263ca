#pragma once

// What an overlay does with an edge of a loop that lies clear of all else, and how the edge winds about a
// point, for straight edges and arcs alike.

#include "LoopBoxes.h"

#include "KvGeVector2d.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace Near {

/// Whether an edge of the bulge is straight and its bulge 0.0, not -0.0.
inline bool IsPlainLine(double bulge)
{
    return std::bit_cast<std::uint64_t>(bulge) == 0;
}

/// The chord of an arc of bulge `bulge` turned by half its sweep, by twice the angle whose tangent is the
/// bulge: the direction in which the arc reaches its end, or, turned the other way, that in which it leaves
/// its start.
inline KvGeVector2d TurnedByHalfSweep(const KvGeVector2d& chord, double bulge, bool towardsStart)
{
    if (IsPlainLine(bulge))
        return chord;
    const double cosine = (1.0 - bulge * bulge) / (1.0 + bulge * bulge);
    const double sine = (towardsStart ? -2.0 : 2.0) * bulge / (1.0 + bulge * bulge);
    return {chord.x * cosine - chord.y * sine, chord.x * sine + chord.y * cosine};
}

/// The direction in which the edge that leaves the corner `edge` leaves it, as long as its chord.
inline KvGeVector2d DirectionAtStart(const Loop& loop, std::size_t edge)
{
    return TurnedByHalfSweep(loop[(edge + 1) % loop.size()].point - loop[edge].point, loop[edge].bulge, true);
}

/// `StaysWhole` of an arc.
bool ArcStaysWhole(const Loop& loop, std::size_t edge);

/// The same, given how far the arc strays from its chord (`ArcReachOf`).
bool ArcStaysWhole(const Loop& loop, std::size_t edge, double reach);

/// Whether an overlay gives the edge that leaves the corner `edge` back as it is where nothing comes near
/// it: a straight edge whose bulge is 0.0, not -0.0, or an arc higher than the tolerance that turns back
/// in x or y nowhere but so near its ends that the overlay does not cut it there. An arc that the overlay
/// cuts comes back joined, and may differ from what went in in the last bits of its bulge.
inline bool StaysWhole(const Loop& loop, std::size_t edge)
{
    const double bulge = loop[edge].bulge;
    if (IsPlainLine(bulge))
        return true;
    return bulge != 0.0 && ArcStaysWhole(loop, edge);
}

/// The same, given how far the edge strays from its chord (`ArcReachOf`).
inline bool StaysWhole(const Loop& loop, std::size_t edge, double reach)
{
    const double bulge = loop[edge].bulge;
    if (IsPlainLine(bulge))
        return true;
    return bulge != 0.0 && ArcStaysWhole(loop, edge, reach);
}

/// Whether edges that meet in the directions `in` and `out`, each as long as its chord, turn by some 30
/// degrees at least, between chords longer than the overlay reaches.
inline bool DirectionsTurnClearly(const KvGeVector2d& in, const KvGeVector2d& out)
{
    constexpr double kLeastTurn = 0.5;
    const double least = 2.0 * kOverlayReach;
    return in.length() > least && out.length() > least &&
           std::abs(in.x * out.y - in.y * out.x) >= kLeastTurn * in.length() * out.length();
}

/// `DirectionsTurnClearly` at the corner, by the directions in which its edges meet there, where the edge
/// before it, and the one after, `StaysWhole` as far as asked.
bool TurnsClearlyByArcs(const Loop& loop, std::size_t corner, bool beforeStays, bool afterStays);

/// How many times the straight edge from `from` to `to` crosses the ray from `point` towards growing x,
/// upwards counted as one and downwards as minus one: so the sum round a closed loop is its winding number
/// about the point.
inline int CrossingsOfChord(const KvGePoint2d& from, const KvGePoint2d& to, const KvGePoint2d& point)
{
    if ((from.y <= point.y) == (to.y <= point.y))
        return 0;
    const double x = from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y);
    if (x <= point.x)
        return 0;
    return to.y > from.y ? 1 : -1;
}

/// By how much the crossings of the arc that leaves the corner `edge` differ from those of its chord: the
/// arc and its chord back wind once round the points between them, as the arc turns.
int CrossingsBeyondChord(const Loop& loop, std::size_t edge, const KvGePoint2d& point);

/// `CrossingsOfChord` of the edge that leaves the corner `edge`, straight or an arc.
inline int CrossingsOfEdge(const Loop& loop, std::size_t edge, const KvGePoint2d& point)
{
    const int alongChord = CrossingsOfChord(loop[edge].point, loop[(edge + 1) % loop.size()].point, point);
    if (loop[edge].bulge == 0.0)
        return alongChord;
    return alongChord + CrossingsBeyondChord(loop, edge, point);
}

} // namespace Near
