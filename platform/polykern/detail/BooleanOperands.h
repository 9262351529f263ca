#pragma once

#include "detail/BoxFrame.h"
#include "detail/FaceAreas.h"
#include "detail/LongLoops.h"
#include "detail/Mesh.h"
#include "detail/OrientedBox.h"

#include <array>
#include <span>

namespace Polykern {

enum class BooleanKind
{
    kUnion,
    kSubtraction,
    kIntersection,
};

/// Whether a point belongs to the result.
inline bool isInResult(BooleanKind kind, bool isInBody, bool isInTool)
{
    if (kind == BooleanKind::kUnion)
        return isInBody || isInTool;
    return isInBody && isInTool == (kind == BooleanKind::kIntersection);
}

/// The frame of the tool's largest face, in which a building member's box is tight, and in which a boolean
/// measures how far faces lie from the other operand.
struct ToolFrame
{
    Point3d origin;
    Vector3d along;
    Vector3d across;
    Vector3d normal;

    /// The frame of the tool's largest face, as `largestFaceOf` gives it.
    POLYKERNLIB_EXPORT explicit ToolFrame(const Face& largest);

    Vector3d placeOf(const Point3d& point) const
    {
        const Vector3d offset = point - origin;
        return {offset % along, offset % across, offset % normal};
    }
    /// A box in this frame round `box`, a box in the world's frame that is not empty.
    OrientedBox boxRound(const OrientedBox& box) const;
    /// Whether `boxRound(box)` lies apart from `other`, a box in this frame, as `OrientedBox::isApartFrom`
    /// tells with `gap`: axis by axis, so that an axis that tells spares measuring along the others. `box`
    /// must not be empty.
    POLYKERNLIB_EXPORT bool isBoxApartFrom(const OrientedBox& box, const OrientedBox& other,
                                           double gap) const;
};

/// The face of largest area, as a float, of a body that is not empty: the last face where that is one of
/// them, and else the first of them.
const Face& largestFaceOf(const Body& tool);

/// A box round a whole body in the world's frame, and where the body keeps one, a box round it in a frame
/// turned to its own directions, which is much tighter where the body lies aslant to the world's axes.
struct BodyBounds
{
    /// Bounds in the world's frame alone.
    BodyBounds(const OrientedBox& worldBox) : world(worldBox) {} // NOLINT(google-explicit-constructor)
    BodyBounds(const OrientedBox& worldBox, const BoxFrame& frame, const OrientedBox& boxInFrame)
        : world(worldBox), turnedFrame(&frame), turned(boxInFrame)
    {}

    OrientedBox world;
    const BoxFrame* turnedFrame = nullptr; ///< Null where there is only `world`.
    OrientedBox turned;                    ///< In `turnedFrame`, where there is one.
};

/// Whether operands on some faces of a body note how they copied each, for operands that take them over.
enum class CopiedFaceNotes
{
    skipped,
    kept,
};

/// The two bodies of a boolean in one mesh, the body's parts before the tool's.
struct BooleanOperands
{
    static constexpr int kBody = 0;
    static constexpr int kTool = 1;

    /// Holds the vertices of a face or of one of its loops.
    struct Ball
    {
        Point3d center;
        double radius = 0.0;
    };

    /// A loop of a face: its half-edges in the mesh.
    struct LoopInfo
    {
        int firstEdge;
        int endEdge;
        Ball ball;
        /// The blocks that the body keeps of the loop of its face, from the face's first half-edge on, as the
        /// mesh holds it; null where it keeps none.
        const BlockedLoop* blocked;
    };

    /// A face of the mesh, under the same index.
    struct FaceInfo
    {
        const Face* face;
        int operand;
        int firstEdge;
        int endEdge;
        float area; ///< Rounded, so that equal faces keep their order in every placement.
        /// How far its box lies from the other operand's, or for a long loop of the body kept in blocks that
        /// comes near enough to the tool for a boolean with the flush tolerance to work on it, how far the
        /// box of one block that does so lies: all that a boolean asks of it is whether it comes so near.
        double clearance;
        Ball ball;
        int firstLoop;
        int endLoop;
        /// Its place among the faces of its operand that the boolean looks at, which the mesh may not all
        /// hold: the tree of the operand's faces files them in runs by it.
        int place;
    };

    /// How a face of the body was copied: its area vector, and whether its loop was then kept in blocks,
    /// which the area comes from where it was.
    struct CopiedBodyFace
    {
        Vector3d areaVector;
        bool wasKept;
    };

    struct Operand
    {
        int firstPoint = 0;
        int endPoint = 0;
        int firstFace = 0;
        int endFace = 0;
        int firstEdge = 0;
        int endEdge = 0;
        double volume = 0.0;
        double area = 0.0;
    };

    /// Neither body may be empty. Throws `eInvalidBody` if one is not closed or holds no volume, as a body
    /// turned inside out does.
    BooleanOperands(const Body& body, const Body& tool);
    /// The same with only some faces of `body`, `bodyFaces`, at least one, in their order, for a boolean
    /// that leaves its other faces as they stand: their points come in the order first met, `pointOfVertex`
    /// tells them, and the clearances of the tool's faces are measured from `bodyBox`, which holds the whole
    /// body: a tool's face lies as far from it as the farther of its boxes tells. The body's volume and area
    /// are those of the faces given, as measured from the first of their points, and the body is not checked.
    /// Where `longLoops` is given, the body's long loops take the blocks that it keeps of them, made where it
    /// keeps none yet. `notes` tells whether `copiedBodyFaces` is filled.
    POLYKERNLIB_EXPORT BooleanOperands(const Body& body, std::span<Face* const> bodyFaces,
                                       const BodyBounds& bodyBox, const Body& tool,
                                       LongLoops* longLoops = nullptr,
                                       CopiedFaceNotes notes = CopiedFaceNotes::skipped);
    /// The same where the boolean looks at all of `bodyFaces` but works only on those that `isHeld` picks, by
    /// their order there: the others' half-edges and points are left out of the mesh, but they count in the
    /// body's area and volume, each by its area vector in `areas`, and each face held keeps its place among
    /// all.
    POLYKERNLIB_EXPORT BooleanOperands(const Body& body, std::span<Face* const> bodyFaces,
                                       std::span<const char> isHeld, FaceAreas& areas,
                                       const BodyBounds& bodyBox, const Body& tool,
                                       LongLoops* longLoops = nullptr);
    /// The same, taking over `some` where its body's part holds, in their order, the first of `bodyFaces`
    /// that `isHeld` picks, made by the constructor above without `isHeld`, with the same `longLoops` and
    /// with its notes kept: it then copies only the faces after them. Else it is made afresh.
    POLYKERNLIB_EXPORT BooleanOperands(BooleanOperands&& some, const Body& body,
                                       std::span<Face* const> bodyFaces, std::span<const char> isHeld,
                                       FaceAreas& areas, const BodyBounds& bodyBox, const Body& tool,
                                       LongLoops* longLoops = nullptr);
    /// The same with the body's faces of `some`, made so, which it takes over, and after them `moreFaces` of
    /// `body`: what that constructor gives with all of them, without going over the first again.
    BooleanOperands(BooleanOperands&& some, const Body& body, std::span<Face* const> moreFaces,
                    const BodyBounds& bodyBox, const Body& tool, LongLoops* longLoops = nullptr);

    Mesh mesh;
    Mesh::PointsOfVertices pointOfVertex; ///< Where the body has only some of its faces, else empty.
    /// Where `pointOfVertex` is set: the body's points that its loops came back to as they were numbered,
    /// each as often as it was met again. Every point that two of the body's half-edges in the mesh start
    /// from is among them.
    std::vector<int> pointsMetAgain;
    /// Where `pointOfVertex` is set and the notes were asked for: by face of the body's part, how it was
    /// copied, for operands that take them over.
    std::vector<CopiedBodyFace> copiedBodyFaces;
    std::vector<FaceInfo> faces;
    std::vector<LoopInfo> loops;
    std::array<Operand, 2> operands;
};

/// The first of the tool's largest faces in `input`, from its last face on, as `largestFaceOf` gives it: the
/// operands measure how far each face lies from the other operand in its frame.
const Face& largestToolFace(const BooleanOperands& input);

} // namespace Polykern
