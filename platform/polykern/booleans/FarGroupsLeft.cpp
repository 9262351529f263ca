#include "detail/EdgeLoop.h"
#include "detail/FarParts.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>

// Whether a boolean would leave a far group as it stands, and what the far groups note of it for the picking
// of far parts.
namespace Polykern {
namespace {

/// Whether the half-edge runs straight on, or might, from `before`: both border the same other face.
bool mayRunStraightOn(const Edge* before, const Edge* edge)
{
    return before->partner() && edge->partner() && before->partner()->face() == edge->partner()->face();
}

/// Whether the edge of `edge` has the marks that a boolean would give it, looked at from one half of each
/// pair only. True where it has no partner, as such a group stays anyway.
bool hasSettledMarksOnce(const Edge* edge)
{
    return !edge->partner() || !edge->isEulerEdge() || hasSettledMarks(*edge);
}

} // namespace

bool isCornerLeftAsItStands(const Edge* before, const Edge* edge)
{
    return !mayRunStraightOn(before, edge) && hasSettledMarksOnce(edge);
}

void FarGroups::measureAgain(int number)
{
    Group& group = groups[number];
    group.box = OrientedBox();
    bool isLeft = group.isLeftAsItStands;
    for (const Face* face : facesOf(group)) {
        for (const Edge* edge : EdgeLoop(*face)) {
            group.box.add(edge->point().asVector());
            isLeft = isLeft && (edge->isBridge() || isCornerLeftAsItStands(edge, nextPastBridges(edge)));
        }
    }
    for (const int number : holesOf(group)) {
        OrientedBox& box = holes[number].box;
        box = OrientedBox();
        forEachEdgeOfContour(holes[number].hole.first, [&](const Edge* edge) {
            box.add(edge->point().asVector());
            isLeft = isLeft && isCornerLeftAsItStands(edge, nextPastBridges(edge));
        });
    }
    group.isLeftAsItStands = isLeft;
    group.holdsItsHoles = holdsItsHoles(group);
    settle(number);
}

void FarGroups::settle(int number)
{
    const Group& group = groups[number];
    isGroupLeft.resize(groups.size(), false);
    isHoleLeft.resize(holes.size(), false);
    const bool isLeft = group.isLeftAsItStands;
    const bool wasLeft = isGroupLeft[number];
    leftGroupCount += static_cast<int>(isLeft) - static_cast<int>(wasLeft);
    isGroupLeft[number] = isLeft;
    for (const int hole : holesOf(group))
        isHoleLeft[hole] = isLeft;
    if (isLeft) {
        const Vector3d width = group.box.high - group.box.low;
        widestLeftGroup = {std::max(widestLeftGroup.x, width.x), std::max(widestLeftGroup.y, width.y),
                           std::max(widestLeftGroup.z, width.z)};
    } else if (!group.isGone && std::ranges::find(groupsNotLeft, number) == groupsNotLeft.end()) {
        groupsNotLeft.push_back(number);
    }
}

} // namespace Polykern
