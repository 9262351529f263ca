#include "detail/NearFaces.h"

#include "detail/EdgeLoop.h"
#include "detail/NearPlane.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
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

/// A frame turned to the body's first face, and the boxes of the body's faces in it, in the order of the
/// faces.
struct TurnedBoxes
{
    BoxFrame frame;
    std::vector<OrientedBox> boxes;
};

/// The boxes of the body's faces in a frame turned to its first face, where that makes them much tighter
/// than those that `index` files them under in the world's frame.
std::optional<TurnedBoxes> tighterTurnedBoxes(const NearFacesIndex& index, const Body& body)
{
    const std::optional<BoxFrame> frame = turnedFrameOf(*body.faceList());
    if (!frame)
        return std::nullopt;
    TurnedBoxes turned{*frame, turnedBoxesOf(body, *frame)};
    if (!isTighter(index, body, turned.boxes))
        return std::nullopt;
    return turned;
}

/// Files the faces under `turned`, their boxes in a frame turned to the body, and those with holes under
/// their boxes in the world's frame; `index` files them in the world's frame already, and none in a turned
/// frame. The tree of the turned boxes is made afresh from the boxes down: filed one at a time in the order
/// of the faces, faces far apart would be grouped together, and every boolean after would walk more of the
/// tree.
void fileInTurnedFrame(NearFacesIndex& index, const Body& body, const TurnedBoxes& turned)
{
    index.framed.emplace(FramedFaceBoxes{turned.frame, {}, {}, {}});
    std::vector<std::pair<int, OrientedBox>> filed;
    filed.reserve(turned.boxes.size());
    auto turnedBox = turned.boxes.begin();
    for (const Face* face = body.faceList(); face; face = face->next()) {
        const int place = Topology::indexOf(face);
        filed.emplace_back(place, *turnedBox++);
        if (hasBridges(*face))
            index.framed->holed.insert(place, index.boxes.boxOf(place));
    }
    index.framed->boxes.insertAll(filed);
    index.framed->bodyBox = index.framed->boxes.box();
}

/// Files the faces, which `index` files in a turned frame already, under `turned`, their boxes in a frame
/// that may be turned otherwise, in place: as after a move of the body, whose faces keep their neighbours,
/// their holes and their bridges.
void refitInTurnedFrame(NearFacesIndex& index, const Body& body, const TurnedBoxes& turned)
{
    std::vector<OrientedBox> boxOfPlace(Topology::of(body).faces().size());
    auto turnedBox = turned.boxes.begin();
    for (const Face* face = body.faceList(); face; face = face->next())
        boxOfPlace[Topology::indexOf(face)] = *turnedBox++;
    FramedFaceBoxes& framed = *index.framed;
    framed.frame = turned.frame;
    framed.boxes.refit([&boxOfPlace](int face) { return boxOfPlace[face]; });
    framed.bodyBox = framed.boxes.box();
    framed.holed.refit([&index](int face) { return index.boxes.boxOf(face); });
}

} // namespace

NearFacesIndex indexFacesOf(const Body& body)
{
    NearFacesIndex index;
    for (const Face* face = body.faceList(); face; face = face->next())
        index.boxes.insert(Topology::indexOf(face), boxOf(*face));
    if (!body.faceList())
        return index;
    if (const std::optional<TurnedBoxes> turned = tighterTurnedBoxes(index, body))
        fileInTurnedFrame(index, body, *turned);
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

void refitFaces(NearFacesIndex& index, const Body& body)
{
    index.longLoops.forgetAll();
    index.areas.forgetAll();
    const PartStore<Face>& faces = Topology::of(body).faces();
    index.boxes.refit([&faces](int face) { return boxOf(faces[face]); });
    // The tree of the world's boxes keeps its shape, and with it the faces that it filed one at a time since
    // it was last made afresh, as `worldTreeFacesWhenMade` counts them: the move neither hastens nor puts off
    // making it afresh.
    const std::optional<TurnedBoxes> turned =
        body.faceList() ? tighterTurnedBoxes(index, body) : std::nullopt;
    if (!turned)
        index.framed.reset();
    else if (index.framed)
        refitInTurnedFrame(index, body, *turned);
    else
        fileInTurnedFrame(index, body, *turned);
}

} // namespace Polykern
