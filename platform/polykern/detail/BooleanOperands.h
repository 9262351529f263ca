#pragma once

#include "detail/Mesh.h"

#include <array>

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
    };

    /// A face of the mesh, under the same index.
    struct FaceInfo
    {
        const Face* face;
        int operand;
        int firstEdge;
        int endEdge;
        float area;       ///< Rounded, so that equal faces keep their order in every placement.
        double clearance; ///< At least this far from the other operand.
        Ball ball;
        int firstLoop;
        int endLoop;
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

    Mesh mesh;
    std::vector<FaceInfo> faces;
    std::vector<LoopInfo> loops;
    std::array<Operand, 2> operands;
};

} // namespace Polykern
