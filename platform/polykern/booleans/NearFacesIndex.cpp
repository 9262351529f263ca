#include "detail/NearFaces.h"

#include "detail/EdgeLoop.h"
#include "detail/NearPlane.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Polykern {
namespace {

/// The tree of an index's boxes in the world's frame is made afresh only once it holds this many faces.
constexpr int kLeastFacesOfWorldTreeMadeAfresh = 64;

/// A frame whose every axis agrees with one of the world's to this much is taken for the world's: the boxes
/// would be no tighter in it.
constexpr double kAlongWorldAxis = 1.0 - 1e-9;

/// The turned frame is kept where the boxes in it, summed over the faces, are at most this share as broad as
/// in the world's frame.
constexpr double kLargestShareOfBreadth = 0.75;

/// The frame of the face's first half-edge, its normal and the direction across both; nothing where that
/// is the world's, up to the order and sense of the axes, or where the face has no unit normal.
std::optional<BoxFrame> turnedFrameOf(const Face& face)
{
    const Edge& edge = *face.edgeLoop();
    const Vector3d normal = face.plane().normal;
    // A face's normal is a unit vector or, where the face has no area, null, which crosses nothing; so is
    // the first half-edge where it has no length.
    const Vector3d crossing = normal.cross(edge.vector());
    if (!isUnitNormal(crossing.normalize()))
        return std::nullopt;
    const Vector3d across = crossing.normalize();
    const BoxFrame frame{{across.cross(normal), across, normal}};
    const auto isWorldAxis = [](const Vector3d& axis) { return largestMagnitude(axis) >= kAlongWorldAxis; };
    if (isWorldAxis(frame.axes[0]) && isWorldAxis(frame.axes[1]) && isWorldAxis(frame.axes[2]))
        return std::nullopt;
    return frame;
}

/// The box round the points of the face's loop, in `frame`.
OrientedBox boxOf(const Face& face, const BoxFrame& frame)
{
    OrientedBox box;
    for (const Edge* edge : EdgeLoop(face))
        box.add(frame.placeOf(edge->point()));
    return box;
}

/// Files the face at `place` under `turnedBox`, its box in the turned frame, and, where it has holes, among
/// the faces with holes under `box`, its box in the world's frame; whether it has is walked for where
/// `hasHoles` does not tell.
void fileTurned(FramedFaceBoxes& framed, int place, const Face& face, const OrientedBox& box,
                const OrientedBox& turnedBox, std::optional<bool> hasHoles = std::nullopt)
{
    framed.boxes.insert(place, turnedBox);
    if (hasHoles ? *hasHoles : hasBridges(face))
        framed.holed.insert(place, box);
}

/// The boxes of the body's faces in `frame`, in the order of the faces.
std::vector<OrientedBox> turnedBoxesOf(const Body& body, const BoxFrame& frame)
{
    std::vector<OrientedBox> boxes;
    boxes.reserve(body.faceCount());
    for (const Face* face = body.faceList(); face; face = face->next())
        boxes.push_back(boxOf(*face, frame));
    return boxes;
}

/// Whether `turnedBoxes`, those of the body's faces in a turned frame, are, summed, much less broad than the
/// boxes that `index` files them under in the world's frame.
bool isTighter(const NearFacesIndex& index, const Body& body, const std::vector<OrientedBox>& turnedBoxes)
{
    double worldBreadth = 0.0;
    double turnedBreadth = 0.0;
    auto turnedBox = turnedBoxes.begin();
    for (const Face* face = body.faceList(); face; face = face->next()) {
        worldBreadth += breadthOf(index.boxes.boxOf(Topology::indexOf(face)));
        turnedBreadth += breadthOf(*turnedBox++);
    }
    return turnedBreadth <= kLargestShareOfBreadth * worldBreadth;
}

/// Files the faces in a frame turned to the body's first face, where that makes their boxes much tighter;
/// `index` files them in the world's frame already.
void fileInTurnedFrame(NearFacesIndex& index, const Body& body)
{
    const std::optional<BoxFrame> frame = turnedFrameOf(*body.faceList());
    if (!frame)
        return;
    const std::vector<OrientedBox> turnedBoxes = turnedBoxesOf(body, *frame);
    if (!isTighter(index, body, turnedBoxes))
        return;
    index.framed.emplace(FramedFaceBoxes{*frame, {}, {}, {}});
    auto turnedBox = turnedBoxes.begin();
    for (const Face* face = body.faceList(); face; face = face->next()) {
        const int place = Topology::indexOf(face);
        fileTurned(*index.framed, place, *face, index.boxes.boxOf(place), *turnedBox++);
    }
    index.framed->bodyBox = index.framed->boxes.box();
}

} // namespace

NearFacesIndex indexFacesOf(const Body& body)
{
    NearFacesIndex index;
    for (const Face* face = body.faceList(); face; face = face->next())
        index.boxes.insert(Topology::indexOf(face), boxOf(*face));
    if (body.faceList())
        fileInTurnedFrame(index, body);
    return index;
}

void fileFace(NearFacesIndex& index, int place, const Face& face)
{
    const OrientedBox box = boxOf(face);
    index.boxes.insert(place, box);
    index.areas.forget(place);
    if (!index.framed)
        return;
    const OrientedBox framedBox = boxOf(face, index.framed->frame);
    fileTurned(*index.framed, place, face, box, framedBox);
    holdInTurnedBodyBox(index, framedBox);
}

void fileFace(NearFacesIndex& index, int place, const Face& face, const OrientedBox& box,
              const OrientedBox& framedBox, std::optional<bool> hasBridges)
{
    index.boxes.insert(place, box);
    index.areas.forget(place);
    if (index.framed)
        fileTurned(*index.framed, place, face, box, framedBox, hasBridges);
}

void holdInTurnedBodyBox(NearFacesIndex& index, const OrientedBox& box)
{
    if (index.framed && !box.isEmpty())
        index.framed->bodyBox = joined(index.framed->bodyBox, box);
}

void eraseFace(NearFacesIndex& index, int place)
{
    index.boxes.erase(place);
    if (index.framed) {
        index.framed->boxes.erase(place);
        index.framed->holed.erase(place);
    }
}

void makeWorldTreeAfreshWhereGrown(NearFacesIndex& index)
{
    const int faces = index.boxes.faceCount();
    if (index.framed &&
        faces >= std::max(kLeastFacesOfWorldTreeMadeAfresh, 2 * index.worldTreeFacesWhenMade)) {
        index.boxes.makeAfresh();
        index.worldTreeFacesWhenMade = faces;
    }
}

void refitFaces(NearFacesIndex& index, const PartStore<Face>& faces)
{
    index.longLoops.forgetAll();
    index.areas.forgetAll();
    const auto worldBoxOf = [&faces](int face) { return boxOf(faces[face]); };
    index.boxes.refit(worldBoxOf);
    if (index.framed) {
        const BoxFrame& frame = index.framed->frame;
        index.framed->boxes.refit([&](int face) { return boxOf(faces[face], frame); });
        index.framed->bodyBox = index.framed->boxes.box();
        index.framed->holed.refit(worldBoxOf);
    }
}

} // namespace Polykern
