#include "detail/BooleanOperands.h"

#include "detail/EdgeLoop.h"
#include "detail/OrientedBox.h"
#include "detail/Topology.h"

namespace Polykern {
namespace {

BooleanOperands::Ball ballRound(const OrientedBox& box)
{
    return {Point3d() + (box.low + box.high) / 2.0, (box.high - box.low).length() / 2.0};
}

/// The loops of the last face, each closed by its last half-edge, and the balls round them and the face.
void measureLoops(BooleanOperands& input)
{
    BooleanOperands::FaceInfo& info = input.faces.back();
    info.firstLoop = static_cast<int>(input.loops.size());
    OrientedBox faceBox;
    for (int first = info.firstEdge; first < info.endEdge;) {
        OrientedBox loopBox;
        int end = first;
        for (bool isClosed = false; !isClosed; ++end) {
            loopBox.add(input.mesh.points[input.mesh.edges[end].from].asVector());
            isClosed = input.mesh.edges[end].next != end + 1;
        }
        input.loops.push_back({first, end, ballRound(loopBox)});
        faceBox.add(loopBox.low);
        faceBox.add(loopBox.high);
        first = end;
    }
    info.endLoop = static_cast<int>(input.loops.size());
    // The box of a face with one loop is that loop's, so the ball is the same.
    info.ball = info.endLoop - info.firstLoop == 1 ? input.loops.back().ball : ballRound(faceBox);
}

/// Room for all parts of both bodies at once. Their half-edges that are left unused or make bridges
/// don't enter the mesh, so the room for half-edges may be more than is used.
void reserveRoom(BooleanOperands& input, const Body& body, const Body& tool)
{
    const Topology& bodyParts = Topology::of(body);
    const Topology& toolParts = Topology::of(tool);
    input.mesh.points.reserve(body.vertexCount() + tool.vertexCount());
    input.mesh.faces.reserve(body.faceCount() + tool.faceCount());
    input.faces.reserve(body.faceCount() + tool.faceCount());
    input.mesh.edges.reserve(bodyParts.storedEdgeCount() + toolParts.storedEdgeCount());
}

void addOperand(BooleanOperands& input, const Body& body, int index)
{
    BooleanOperands::Operand& operand = input.operands[index];
    operand.firstEdge = input.mesh.edgeCount();
    operand.firstPoint = input.mesh.addPointsOf(body);
    operand.firstFace = static_cast<int>(input.faces.size());
    const Point3d apex = body.vertexList()->point();
    for (const Face* face = body.faceList(); face; face = face->next()) {
        if (!face->edgeLoop()->partner())
            throw eInvalidBody;
        const int firstEdge = input.mesh.edgeCount();
        input.mesh.addFace(*face, operand.firstPoint);
        const Vector3d oriented = areaVector(face->edgeLoop());
        const double area = oriented.length();
        input.faces.push_back(
            {face, index, firstEdge, input.mesh.edgeCount(), static_cast<float>(area), 0.0, {}, 0, 0});
        measureLoops(input);
        operand.area += area;
        operand.volume += oriented % (face->edgeLoop()->point() - apex) / 3.0;
    }
    operand.endPoint = static_cast<int>(input.mesh.points.size());
    operand.endFace = static_cast<int>(input.faces.size());
    operand.endEdge = input.mesh.edgeCount();
    if (!std::isfinite(operand.volume) || operand.volume <= 0.0)
        throw eInvalidBody;
}

/// The points in the frame of the tool's largest face, in which a building member's box is tight.
std::vector<Vector3d> placesInToolFrame(const BooleanOperands& input)
{
    const BooleanOperands::FaceInfo* largest = &input.faces.back();
    for (const BooleanOperands::FaceInfo& info : input.faces) {
        if (info.operand == BooleanOperands::kTool && info.area > largest->area)
            largest = &info;
    }
    const Edge& edge = *largest->face->edgeLoop();
    const Vector3d& normal = edge.plane().normal;
    const Vector3d across = normal.cross(edge.vector()).normalize();
    const Vector3d along = across.cross(normal);

    std::vector<Vector3d> places;
    places.reserve(input.mesh.points.size());
    for (const Point3d& point : input.mesh.points) {
        const Vector3d offset = point - edge.point();
        places.emplace_back(offset % along, offset % across, offset % normal);
    }
    return places;
}

void measureClearances(BooleanOperands& input)
{
    const std::vector<Vector3d> places = placesInToolFrame(input);
    std::array<OrientedBox, 2> boxes;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        for (int point = input.operands[index].firstPoint; point < input.operands[index].endPoint; ++point)
            boxes[index].add(places[point]);
    }
    for (BooleanOperands::FaceInfo& info : input.faces) {
        OrientedBox box;
        for (int edge = info.firstEdge; edge < info.endEdge; ++edge)
            box.add(places[input.mesh.edges[edge].from]);
        info.clearance = box.gapTo(boxes[1 - info.operand]);
    }
}

} // namespace

BooleanOperands::BooleanOperands(const Body& body, const Body& tool)
{
    reserveRoom(*this, body, tool);
    addOperand(*this, body, kBody);
    addOperand(*this, tool, kTool);
    measureClearances(*this);
}

} // namespace Polykern
