#pragma once

#include "PolykernBody.h"

#include "detail/BooleanOperands.h"
#include "detail/OrientedBox.h"

#include <optional>
#include <vector>

namespace Polykern {

/// What the checks on a tool worked on alone learnt of the body, kept with the index of its faces so that
/// the next boolean looks only at what came since.
struct AloneChecks
{
    /// The first faces of the body, in its order, which first meet the first vertices, in their order, as
    /// far as a check found: none has changed since where the index still holds and no boolean on the near
    /// faces has replaced a face.
    int facesInOrder = 0;
    int verticesInOrder = 0;
    /// The vertices, by index, that bounded the body's box in the frame of the last tool measured, and the
    /// count of vertices then: a hint, as whichever vertices these are, their box lies within the body's.
    std::vector<int> boundingVertices;
    int verticesBounded = 0;

    /// Forgets which faces come in order, as after an edit of some of them.
    void forgetOrder() { facesInOrder = verticesInOrder = 0; }
};

/// Whether the body's vertices come in the order in which its faces, each from the start of its loop, first
/// meet them, as a body made afresh from loose faces numbers them, with none on no face. Walks only the faces
/// after those that `checks` holds in order, and notes the body in order where it is.
POLYKERNLIB_EXPORT bool hasVerticesInTheOrderOfTheirFaces(const Body& body, AloneChecks& checks);

/// The box round the body's vertices in a tool's frame, measured only as far as a question needs: first round
/// the vertices that bounded it last and those added since, which lie within it.
class BodyBoxInFrame
{
public:
    BodyBoxInFrame(const Body& body, const ToolFrame& frame, AloneChecks& checks);

    /// Whether `box`, in the frame, comes within `reach` of the body's box, as the box of all its vertices
    /// would tell.
    bool isNear(const OrientedBox& box, double reach);

private:
    void measureAll();
    void add(int vertex, const Vector3d& place);

    const Body& m_body;
    const ToolFrame& m_frame;
    AloneChecks& m_checks;
    OrientedBox m_box;
    int m_bounding[6] = {-1, -1, -1, -1, -1, -1}; ///< The vertex at each side of `m_box`: low x, y, z, high.
    bool m_isWhole = false;
};

} // namespace Polykern
