#include "FaceClearance.h"

#include "CornerContacts.h"
#include "EdgeDistances.h"
#include "LoopHollows.h"

#include <algorithm>

namespace Near {
namespace {

/// Calls `visit` with each loop of the face, the outline first, until it answers true; answers whether it
/// did.
template <class Visitor>
bool AnyLoop(const Face& face, Visitor visit)
{
    return visit(face.outline) || std::ranges::any_of(face.holes, visit);
}

/// Whether the faces' loops have straight edges only, and no more corners in all than a plain face has.
/// Stops counting once there are too many.
bool ArePlain(const Face* faces, std::size_t count)
{
    std::size_t corners = 0;
    const auto isTooMany = [&](const Loop& loop) {
        corners += loop.size();
        return corners > kMostPlainCorners || !IsStraightAndFinite(loop);
    };
    for (std::size_t face = 0; face < count; ++face) {
        if (AnyLoop(faces[face], isTooMany))
            return false;
    }
    return true;
}

/// Whether the point lies within the area of the faces, inside an odd number of their loops, as the loops
/// of faces that neither cross nor overlap nest.
bool LiesWithin(const Face* faces, std::size_t count, const KvGePoint2d& point)
{
    bool isWithin = false;
    for (std::size_t face = 0; face < count; ++face) {
        AnyLoop(faces[face], [&](const Loop& loop) {
            isWithin = isWithin != Encloses(loop, point);
            return false;
        });
    }
    return isWithin;
}

/// `LiesWithin` of one face, whose note is `note`.
inline bool LiesWithin(const Face& face, FaceNote& note, const KvGePoint2d& point)
{
    bool isWithin = Encloses(face.outline, note.loops.front(), point);
    for (std::size_t hole = 0; hole < face.holes.size(); ++hole)
        isWithin = isWithin != Encloses(face.holes[hole], note.loops[hole + 1], point);
    return isWithin;
}

/// Whether an edge of the loop of straight edges whose box meets `reach` comes near an edge of a loop of
/// `others`.
bool ComesNear(const Loop& loop, const Faces& others, const Box& reach)
{
    for (std::size_t edge = 0; edge < loop.size(); ++edge) {
        if (!ChordMeets(loop[edge].point, loop[(edge + 1) % loop.size()].point, reach))
            continue;
        const Box edgeBox = BoxOfEdge(loop, edge);
        for (const Face& other : others) {
            if (AnyLoop(other,
                        [&](const Loop& otherLoop) { return ComesNearEdge(otherLoop, loop, edge, edgeBox); }))
                return true;
        }
    }
    return false;
}

/// Calls `visit` with each loop of the face and its note, the outline first, until it answers true; answers
/// whether it did.
template <class Visitor>
bool AnyNotedLoop(const Face& face, FaceNote& note, Visitor visit)
{
    if (visit(face.outline, note.loops.front()))
        return true;
    for (std::size_t hole = 0; hole < face.holes.size(); ++hole) {
        if (visit(face.holes[hole], note.loops[hole + 1]))
            return true;
    }
    return false;
}

} // namespace

Clearance::Clearance(const Faces& second, const Box& reach)
    : m_second(second), m_reach(reach), m_isPlain(ArePlain(second.data(), second.size()))
{}

bool Clearance::canTell(const Face& face, FaceNote& note) const
{
    // Each straight loop that encloses an area has three corners at least.
    constexpr std::size_t kMostPlainLoops = kMostPlainCorners / 3;
    if (!m_isPlain || face.holes.size() >= kMostPlainLoops)
        return false;
    std::size_t corners = 0;
    return !AnyNotedLoop(face, note, [&](const Loop& loop, LoopNote& loopNote) {
        corners += loop.size();
        return corners > kMostPlainCorners || !IsStraightAndFinite(loop, loopNote);
    });
}

bool Clearance::keepsClear(const Face& face, FaceNote& note) const
{
    // Where no edges come near, an area meets the other only where it holds a whole loop of it. Whether it
    // holds one is asked first, as it costs least, and where edges come near it does not count. Where the
    // reach lies in the hollow of each loop, no edge comes near it, nor does a corner lie in it.
    const bool liesInHollows = !AnyNotedLoop(face, note, [&](const Loop& loop, LoopNote& loopNote) {
        return !LiesInHollow(loop, loopNote, m_reach);
    });
    const bool holdsOther = std::ranges::any_of(m_second, [&](const Face& other) {
        return AnyLoop(other, [&](const Loop& loop) { return LiesWithin(face, note, loop.front().point); });
    });
    if (holdsOther || liesInHollows)
        return !holdsOther;
    if (AnyLoop(face, [&](const Loop& loop) {
            const KvGePoint2d& corner = loop.front().point;
            return Holds(m_reach, corner) && LiesWithin(m_second.data(), m_second.size(), corner);
        }))
        return false;
    return !AnyNotedLoop(face, note, [&](const Loop& loop, LoopNote& loopNote) {
        return !LiesInHollow(loop, loopNote, m_reach) && ComesNear(loop, m_second, m_reach);
    });
}

} // namespace Near
