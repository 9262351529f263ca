#include "FaceClearance.h"

#include "CornerContacts.h"
#include "EdgeDistances.h"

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

} // namespace

Clearance::Clearance(const Faces& second, const Box& reach)
    : m_second(second), m_reach(reach), m_isPlain(ArePlain(second.data(), second.size()))
{}

bool Clearance::canTell(const Face& face) const
{
    // Each straight loop that encloses an area has three corners at least.
    constexpr std::size_t kMostPlainLoops = kMostPlainCorners / 3;
    return m_isPlain && face.holes.size() < kMostPlainLoops && ArePlain(&face, 1);
}

bool Clearance::keepsClear(const Face& face) const
{
    // Where no edges come near, an area meets the other only where it holds a whole loop of it. Whether it
    // holds one is asked first, as it costs least, and where edges come near it does not count.
    const bool holdsOther = std::ranges::any_of(m_second, [&](const Face& other) {
        return AnyLoop(other, [&](const Loop& loop) { return LiesWithin(&face, 1, loop.front().point); });
    });
    if (holdsOther)
        return false;
    if (AnyLoop(face, [&](const Loop& loop) {
            const KvGePoint2d& corner = loop.front().point;
            return Holds(m_reach, corner) && LiesWithin(m_second.data(), m_second.size(), corner);
        }))
        return false;
    return !AnyLoop(face, [&](const Loop& loop) { return ComesNear(loop, m_second, m_reach); });
}

} // namespace Near
