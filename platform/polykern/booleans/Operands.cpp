#include "detail/BooleanOperands.h"

#include "detail/BooleanAttempt.h"
#include "detail/EdgeLoop.h"
#include "detail/OrientedBox.h"
#include "detail/Topology.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace Polykern {
namespace {

BooleanOperands::Ball ballRound(const OrientedBox& box)
{
    return {Point3d() + (box.low + box.high) / 2.0, (box.high - box.low).length() / 2.0};
}

/// The blocks that `longLoops` keeps of the last face's loop, where it is one long loop of the body.
const BlockedLoop* blocksOfLastFace(BooleanOperands& input, LongLoops* longLoops)
{
    const BooleanOperands::FaceInfo& info = input.faces.back();
    const int edges = info.endEdge - info.firstEdge;
    if (!longLoops || info.operand != BooleanOperands::kBody || edges <= kHalfEdgesOfLongLoop ||
        input.mesh.edges[info.endEdge - 1].next != info.firstEdge)
        return nullptr;
    const BlockedLoop* blocked = longLoops->blocksOf(*info.face, edges);
    return blocked && blocked->edgeCount == edges ? blocked : nullptr;
}

/// The last face's one loop, measured from its blocks.
void measureBlockedLoop(BooleanOperands& input, const BlockedLoop& blocked)
{
    BooleanOperands::FaceInfo& info = input.faces.back();
    info.firstLoop = static_cast<int>(input.loops.size());
    OrientedBox loopBox;
    for (const LoopBlock& block : blocked.blocks)
        loopBox = joined(loopBox, block.box);
    input.loops.push_back({info.firstEdge, info.endEdge, ballRound(loopBox), &blocked});
    info.endLoop = info.firstLoop + 1;
    info.ball = input.loops.back().ball;
}

/// The loops of the last face, each closed by its last half-edge, and the balls round them and the face. A
/// long loop of the body is measured from the blocks that `longLoops`, where given, keeps of it.
void measureLoops(BooleanOperands& input, LongLoops* longLoops)
{
    if (const BlockedLoop* blocked = blocksOfLastFace(input, longLoops)) {
        measureBlockedLoop(input, *blocked);
        return;
    }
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
        input.loops.push_back({first, end, ballRound(loopBox), nullptr});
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

/// Half the sum of what the blocks add to the area of the loop of `face`, as seen from its first point.
Vector3d areaVectorOf(const BlockedLoop& blocked, const Face& face)
{
    const Point3d& origin = face.edgeLoop()->point();
    Vector3d doubled;
    for (const LoopBlock& block : blocked.blocks)
        doubled += doubledAreaFrom(block, origin);
    return doubled / 2.0;
}

/// The area vector of the face `face` of the body's part, copied before, as copying it now would give it: a
/// loop that was not kept in blocks then but is now, as measuring it made them, is one that copying now
/// would number in one walk, and its area comes from the blocks.
Vector3d areaVectorOfCopied(const BooleanOperands& input, int face, const LongLoops* longLoops)
{
    const BooleanOperands::CopiedBodyFace& copied = input.copiedBodyFaces[face];
    const BooleanOperands::FaceInfo& info = input.faces[face];
    if (copied.wasKept || !longLoops)
        return copied.areaVector;
    const BlockedLoop* kept = longLoops->keptOf(Topology::indexOf(info.face));
    const bool isOneLoop = info.endLoop - info.firstLoop == 1;
    if (!kept || !isOneLoop || kept->edgeCount != info.endEdge - info.firstEdge)
        return copied.areaVector;
    return areaVectorOf(*kept, *info.face);
}

/// Which of the faces that a boolean looks at the operands hold, by their order, and the place of the first.
struct FacesHeld
{
    std::span<const char> isHeld; ///< Empty where all are.
    int firstPlace = 0;
    FaceAreas* areas = nullptr; ///< Of the faces left out, where not all are held.
    /// How many of the first faces held the operands hold already, copied before, from the operand's first.
    int copied = 0;
    CopiedFaceNotes notes = CopiedFaceNotes::skipped;

    bool holds(std::size_t face) const { return isHeld.empty() || isHeld[face] != 0; }
};

/// Adds `faces` of a body to the operand `index`, which is the last, each that `held` holds as `addFace`
/// copies it and gives its area vector; the operand's volume is measured from `apex`, and its area and volume
/// count the faces left out too.
template <class Faces, class AddFace>
void addOperandFaces(BooleanOperands& input, const Faces& faces, const Point3d& apex, int index,
                     AddFace addFace, LongLoops* longLoops = nullptr, FacesHeld held = {})
{
    BooleanOperands::Operand& operand = input.operands[index];
    int place = held.firstPlace;
    int copied = 0;
    for (const Face* face : faces) {
        if (!face->edgeLoop()->partner())
            throw eInvalidBody;
        const bool isHeld = held.holds(static_cast<std::size_t>(place - held.firstPlace));
        const int firstEdge = input.mesh.edgeCount();
        const bool isCopied = isHeld && copied < held.copied;
        const Vector3d oriented = isCopied ? areaVectorOfCopied(input, copied, longLoops)
                                  : isHeld ? addFace(*face)
                                           : held.areas->of(Topology::indexOf(face), *face);
        const double area = oriented.length();
        if (isCopied) {
            BooleanOperands::FaceInfo& info = input.faces[copied++];
            info.area = static_cast<float>(area);
            info.place = place;
        } else if (isHeld) {
            input.faces.push_back({face,
                                   index,
                                   firstEdge,
                                   input.mesh.edgeCount(),
                                   static_cast<float>(area),
                                   0.0,
                                   {},
                                   0,
                                   0,
                                   place});
            measureLoops(input, longLoops);
        }
        ++place;
        operand.area += area;
        operand.volume += oriented % (face->edgeLoop()->point() - apex) / 3.0;
    }
    operand.endPoint = static_cast<int>(input.mesh.points.size());
    operand.endFace = static_cast<int>(input.faces.size());
    operand.endEdge = input.mesh.edgeCount();
}

/// The faces of a body in their order.
struct FacesOf
{
    const Body& body;

    struct Iterator
    {
        const Face* face;

        const Face* operator*() const { return face; }
        Iterator& operator++()
        {
            face = face->next();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return face != other.face; }
    };

    Iterator begin() const { return {body.faceList()}; }
    Iterator end() const { return {nullptr}; }
};

void addOperand(BooleanOperands& input, const Body& body, int index)
{
    BooleanOperands::Operand& operand = input.operands[index];
    operand.firstEdge = input.mesh.edgeCount();
    operand.firstFace = static_cast<int>(input.faces.size());
    operand.firstPoint = input.mesh.addPointsOf(body);
    const int firstPoint = operand.firstPoint;
    addOperandFaces(input, FacesOf{body}, body.vertexList()->point(), index, [&](const Face& face) {
        input.mesh.addFace(face, firstPoint);
        return areaVector(face.edgeLoop());
    });
    if (!std::isfinite(operand.volume) || operand.volume <= 0.0)
        throw eInvalidBody;
}

/// How many half-edges the loop of `face` has: for a long loop that `longLoops` keeps in blocks, as they
/// tell it, without a walk. It only makes room.
std::size_t edgeCountOf(const Face& face, const LongLoops* longLoops)
{
    if (const BlockedLoop* kept = longLoops ? longLoops->keptOf(Topology::indexOf(&face)) : nullptr)
        return kept->edgeCount;
    std::size_t count = 0;
    forEachEdgeOfLoop(face.edgeLoop(), [&count](const Edge*) { ++count; });
    return count;
}

/// Gives each vertex of the loop of `face` without a point one, in the order met, noting the points of the
/// others as met again.
void numberPointsOf(BooleanOperands& input, const Face& face)
{
    forEachEdgeOfLoop(face.edgeLoop(), [&](const Edge* edge) {
        int& point = input.pointOfVertex[Topology::indexOf(edge->vertex())];
        if (point != Mesh::kNoPoint) {
            input.pointsMetAgain.push_back(point);
            return;
        }
        point = static_cast<int>(input.mesh.points.size());
        input.mesh.points.push_back(edge->point());
    });
}

/// Adds a face of the body after those it has, numbering the points of its vertices as met, and returns its
/// area vector. A loop that `longLoops` keeps in blocks is copied and numbered in one walk, and its area is
/// summed from the blocks, so that it may differ from `areaVector` in the last places.
Vector3d addNumberedBodyFace(BooleanOperands& input, const Face& face, const LongLoops* longLoops,
                             CopiedFaceNotes notes)
{
    const BlockedLoop* kept = longLoops ? longLoops->keptOf(Topology::indexOf(&face)) : nullptr;
    Vector3d oriented;
    if (kept &&
        input.mesh.addNumberedLoop(face, kept->edgeCount, input.pointOfVertex, input.pointsMetAgain)) {
        oriented = areaVectorOf(*kept, face);
    } else {
        numberPointsOf(input, face);
        oriented = input.mesh.addFace(face, input.pointOfVertex);
    }
    if (notes == CopiedFaceNotes::kept)
        input.copiedBodyFaces.push_back({oriented, kept != nullptr});
    return oriented;
}

/// Adds faces of the body after those it has, those that `held` holds with the points of their vertices in
/// the order first met, with room for the half-edges of the tool to follow.
void addBodyFaces(BooleanOperands& input, const Body& body, std::span<Face* const> faces,
                  LongLoops* longLoops, const Body& tool, FacesHeld held)
{
    BooleanOperands::Operand& operand = input.operands[BooleanOperands::kBody];
    std::size_t edgeCount = 0;
    int heldSoFar = 0;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        if (held.holds(face) && heldSoFar++ >= held.copied)
            edgeCount += edgeCountOf(*faces[face], longLoops);
    }
    if (held.notes == CopiedFaceNotes::kept)
        input.copiedBodyFaces.reserve(input.copiedBodyFaces.size() + heldSoFar - held.copied);
    Mesh::PointsOfVertices& points = input.pointOfVertex;
    if (input.faces.empty())
        points = Mesh::PointsOfVertices(edgeCount, Topology::of(body).vertices().size());
    // A point for each half-edge at most, as each starts from one.
    input.mesh.points.reserve(input.mesh.points.size() + edgeCount + tool.vertexCount());
    input.mesh.edges.reserve(input.mesh.edges.size() + edgeCount + Topology::of(tool).storedEdgeCount());
    // The body's part may have no faces at all, where the tool comes near none. Faces copied before count
    // again among `faces`, from the first.
    const bool measuresFromFaces = input.faces.empty() || held.copied > 0;
    const Face* first =
        measuresFromFaces ? (faces.empty() ? nullptr : faces.front()) : input.faces.front().face;
    addOperandFaces(
        input, faces, first ? first->edgeLoop()->point() : Point3d(), BooleanOperands::kBody,
        [&](const Face& face) { return addNumberedBodyFace(input, face, longLoops, held.notes); }, longLoops,
        held);
    operand.endPoint = static_cast<int>(input.mesh.points.size());
}

/// The place that a face of the body added after the body's part of `input` takes.
int nextBodyPlace(const BooleanOperands& input)
{
    const BooleanOperands::Operand& part = input.operands[BooleanOperands::kBody];
    return part.endFace == 0 ? 0 : input.faces[part.endFace - 1].place + 1;
}

/// The body's part of `some` alone, taken over from it.
void takeBodyPart(BooleanOperands& input, BooleanOperands&& some)
{
    const BooleanOperands::Operand part = some.operands[BooleanOperands::kBody];
    const int endLoop = part.endFace == 0 ? 0 : some.faces[part.endFace - 1].endLoop;
    input = std::move(some);
    input.mesh.points.resize(part.endPoint);
    input.mesh.edges.resize(part.endEdge);
    input.mesh.faces.resize(part.endFace);
    input.faces.resize(part.endFace);
    input.loops.resize(endLoop);
    input.operands[BooleanOperands::kTool] = {};
}

/// Whether the body's part of `some`, made without `isHeld`, holds faces, all among the first of `faces` that
/// `isHeld` picks, in their order.
bool holdsFirstHeld(const BooleanOperands& some, std::span<Face* const> faces, std::span<const char> isHeld)
{
    const int count = some.operands[BooleanOperands::kBody].endFace;
    if (count == 0 || some.copiedBodyFaces.size() != static_cast<std::size_t>(count))
        return false;
    int matched = 0;
    for (std::size_t face = 0; face < faces.size() && matched < count; ++face) {
        if (!isHeld[face])
            continue;
        if (some.faces[matched].face != faces[face])
            return false;
        ++matched;
    }
    return matched == count;
}

} // namespace

const Face& largestToolFace(const BooleanOperands& input)
{
    const BooleanOperands::FaceInfo* largest = &input.faces.back();
    for (const BooleanOperands::FaceInfo& info : input.faces) {
        if (info.operand == BooleanOperands::kTool && info.area > largest->area)
            largest = &info;
    }
    return *largest->face;
}

namespace {

/// The places of the operands' points in a frame, each measured when first asked for.
class PlacesIn
{
public:
    PlacesIn(const ToolFrame& frame, const BooleanOperands& input)
        : m_frame(frame), m_points(input.mesh.points),
          m_places(std::make_unique_for_overwrite<Place[]>(m_points.size())), m_isPlaced(m_points.size())
    {}

    Vector3d operator()(int point)
    {
        Place& place = m_places[point];
        if (!m_isPlaced[point]) {
            const Vector3d measured = m_frame.placeOf(m_points[point]);
            place = {measured.x, measured.y, measured.z};
            m_isPlaced[point] = true;
        }
        return {place.x, place.y, place.z};
    }

private:
    /// Left unset until measured, unlike a `Vector3d`.
    struct Place
    {
        double x;
        double y;
        double z;
    };

    const ToolFrame& m_frame;
    const std::vector<Point3d>& m_points;
    std::unique_ptr<Place[]> m_places; ///< Each set only where `m_isPlaced` marks it measured.
    std::vector<char> m_isPlaced;
};

/// The box, in the frame, round the starts of the half-edges `first` to `end` of the mesh.
OrientedBox boxOfEdges(const BooleanOperands& input, PlacesIn& places, int first, int end)
{
    OrientedBox box;
    for (int edge = first; edge < end; ++edge)
        box.add(places(input.mesh.edges[edge].from));
    return box;
}

/// How far a long loop of the body kept in blocks lies from the tool, where a block shows it near enough
/// for a boolean with the flush tolerance to work on it: the gap of that block's box, no less than the
/// loop's. Nothing where none does.
std::optional<double> nearBlockGap(const BooleanOperands& input, const BooleanOperands::FaceInfo& info,
                                   PlacesIn& places, const OrientedBox& toolBox,
                                   const OrientedBox& worldToolBox)
{
    const BooleanOperands::LoopInfo& loop = input.loops[info.firstLoop];
    if (!loop.blocked || info.endLoop - info.firstLoop != 1)
        return std::nullopt;
    const double reach = kReachFactor * kFlushTolerance;
    for (const LoopBlock& block : loop.blocked->blocks) {
        if (block.box.isApartFrom(worldToolBox, reach + roundingSlackOf(block.box)))
            continue;
        const int first = loop.firstEdge + block.start;
        const double gap = boxOfEdges(input, places, first, first + block.count).gapTo(toolBox);
        if (gap <= reach)
            return gap;
    }
    return std::nullopt;
}

/// How far the tool's face of `info` lies from the body's box in the body's turned frame, which lies
/// aslant to the tool's frame where the body does to the world's axes.
double gapInTurnedFrame(const BooleanOperands& input, const BooleanOperands::FaceInfo& info,
                        const BodyBounds& bodyBox)
{
    OrientedBox box;
    for (int edge = info.firstEdge; edge < info.endEdge; ++edge)
        box.add(bodyBox.turnedFrame->placeOf(input.mesh.points[input.mesh.edges[edge].from]));
    return box.gapTo(bodyBox.turned);
}

/// Where the body has only some of its faces, `bodyBox` holds all of it, and a face of the tool lies as far
/// from the body as the farther of its boxes tells. A long loop of the body kept in blocks is measured from a
/// block that comes near enough to the tool, where one does.
void measureClearances(BooleanOperands& input, const ToolFrame& frame, const BodyBounds* bodyBox)
{
    PlacesIn places(frame, input);
    std::array<OrientedBox, 2> boxes;
    OrientedBox worldToolBox;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (index == BooleanOperands::kBody && bodyBox) {
            boxes[index] = frame.boxRound(bodyBox->world);
            continue;
        }
        for (int point = input.operands[index].firstPoint; point < input.operands[index].endPoint; ++point) {
            boxes[index].add(places(point));
            if (index == BooleanOperands::kTool)
                worldToolBox.add(input.mesh.points[point].asVector());
        }
    }
    for (BooleanOperands::FaceInfo& info : input.faces) {
        const OrientedBox& other = boxes[1 - info.operand];
        if (const std::optional<double> gap = nearBlockGap(input, info, places, other, worldToolBox)) {
            info.clearance = *gap;
            continue;
        }
        info.clearance = boxOfEdges(input, places, info.firstEdge, info.endEdge).gapTo(other);
        if (info.operand == BooleanOperands::kTool && bodyBox && bodyBox->turnedFrame)
            info.clearance = std::max(info.clearance, gapInTurnedFrame(input, info, *bodyBox));
    }
}

} // namespace

ToolFrame::ToolFrame(const Face& largest)
{
    const Edge& edge = *largest.edgeLoop();
    origin = edge.point();
    normal = edge.plane().normal;
    across = normal.cross(edge.vector()).normalize();
    along = across.cross(normal);
}

const Face& largestFaceOf(const Body& tool)
{
    std::vector<std::pair<const Face*, float>> areas;
    float largestArea = 0.0F;
    for (const Face* face = tool.faceList(); face; face = face->next()) {
        areas.emplace_back(face, static_cast<float>(areaVector(face->edgeLoop()).length()));
        largestArea = std::max(largestArea, areas.back().second);
    }
    if (areas.back().second == largestArea)
        return *areas.back().first;
    const auto largest = std::find_if(areas.begin(), areas.end(),
                                      [&](const auto& faceArea) { return faceArea.second == largestArea; });
    return *largest->first;
}

namespace {

/// The corner of `box` at which a place along `axis` is least, `towardsLow` false where it is most. Such a
/// place, the offset from a fixed point times the axis, rounded at each step, never falls as a coordinate of
/// the point grows where the axis has that coordinate positive, and never grows where it is negative: the
/// corner that the axis's signs pick is as far along it as any.
Point3d cornerFarthestAlong(const OrientedBox& box, const Vector3d& axis, bool towardsLow)
{
    const auto side = [towardsLow](double low, double high, double share) {
        return (share < 0.0) == towardsLow ? high : low;
    };
    return {side(box.low.x, box.high.x, axis.x), side(box.low.y, box.high.y, axis.y),
            side(box.low.z, box.high.z, axis.z)};
}

} // namespace

OrientedBox ToolFrame::boxRound(const OrientedBox& box) const
{
    OrientedBox turned;
    // The box round the places of all eight corners, from two corners along each axis.
    const auto placeAlong = [&](const Vector3d& axis, bool towardsLow) {
        return (cornerFarthestAlong(box, axis, towardsLow) - origin) % axis;
    };
    turned.low = {placeAlong(along, true), placeAlong(across, true), placeAlong(normal, true)};
    turned.high = {placeAlong(along, false), placeAlong(across, false), placeAlong(normal, false)};
    return turned;
}

namespace {

/// The least and the most place along `axis`, from `origin`, of a corner of `box`, as `cornerFarthestAlong`
/// picks them. Along each coordinate the rounded share of the low side and that of the high side keep the
/// order that the axis's sign gives them, so the lesser of the two is the share of the corner that it picks,
/// and the places are the same sums without picking.
std::pair<double, double> spanAlong(const OrientedBox& box, const Vector3d& axis, const Point3d& origin)
{
    const double lowX = (box.low.x - origin.x) * axis.x;
    const double highX = (box.high.x - origin.x) * axis.x;
    const double lowY = (box.low.y - origin.y) * axis.y;
    const double highY = (box.high.y - origin.y) * axis.y;
    const double lowZ = (box.low.z - origin.z) * axis.z;
    const double highZ = (box.high.z - origin.z) * axis.z;
    return {std::min(lowX, highX) + std::min(lowY, highY) + std::min(lowZ, highZ),
            std::max(lowX, highX) + std::max(lowY, highY) + std::max(lowZ, highZ)};
}

} // namespace

bool ToolFrame::isBoxApartFrom(const OrientedBox& box, const OrientedBox& other, double gap) const
{
    const auto isApartAlong = [&](const Vector3d& axis, double otherLow, double otherHigh) {
        const auto [low, high] = spanAlong(box, axis, origin);
        return otherLow - high > gap || low - otherHigh > gap;
    };
    return isApartAlong(along, other.low.x, other.high.x) ||
           isApartAlong(across, other.low.y, other.high.y) || isApartAlong(normal, other.low.z, other.high.z);
}

namespace {

/// Adds the faces of `bodyFaces` that `held` holds after those of the body's part, then the tool, and
/// measures the clearances, with `bodyBox` round all of the body.
void addBodyPartAndTool(BooleanOperands& input, const Body& body, std::span<Face* const> bodyFaces,
                        const BodyBounds& bodyBox, const Body& tool, LongLoops* longLoops, FacesHeld held)
{
    input.mesh.faces.reserve(bodyFaces.size() + tool.faceCount());
    input.faces.reserve(bodyFaces.size() + tool.faceCount());
    addBodyFaces(input, body, bodyFaces, longLoops, tool, held);
    addOperand(input, tool, BooleanOperands::kTool);
    measureClearances(input, ToolFrame(largestToolFace(input)), &bodyBox);
}

} // namespace

BooleanOperands::BooleanOperands(const Body& body, const Body& tool)
{
    reserveRoom(*this, body, tool);
    addOperand(*this, body, kBody);
    addOperand(*this, tool, kTool);
    measureClearances(*this, ToolFrame(largestToolFace(*this)), nullptr);
}

BooleanOperands::BooleanOperands(const Body& body, std::span<Face* const> bodyFaces,
                                 const BodyBounds& bodyBox, const Body& tool, LongLoops* longLoops,
                                 CopiedFaceNotes notes)
{
    FacesHeld held;
    held.notes = notes;
    addBodyPartAndTool(*this, body, bodyFaces, bodyBox, tool, longLoops, held);
}

BooleanOperands::BooleanOperands(const Body& body, std::span<Face* const> bodyFaces,
                                 std::span<const char> isHeld, FaceAreas& areas, const BodyBounds& bodyBox,
                                 const Body& tool, LongLoops* longLoops)
{
    addBodyPartAndTool(*this, body, bodyFaces, bodyBox, tool, longLoops, {isHeld, 0, &areas});
}

BooleanOperands::BooleanOperands(BooleanOperands&& some, const Body& body, std::span<Face* const> bodyFaces,
                                 std::span<const char> isHeld, FaceAreas& areas, const BodyBounds& bodyBox,
                                 const Body& tool, LongLoops* longLoops)
{
    FacesHeld held{isHeld, 0, &areas};
    if (holdsFirstHeld(some, bodyFaces, isHeld)) {
        held.copied = some.operands[kBody].endFace;
        takeBodyPart(*this, std::move(some));
        operands[kBody].area = 0.0;
        operands[kBody].volume = 0.0;
    }
    addBodyPartAndTool(*this, body, bodyFaces, bodyBox, tool, longLoops, held);
}

BooleanOperands::BooleanOperands(BooleanOperands&& some, const Body& body, std::span<Face* const> moreFaces,
                                 const BodyBounds& bodyBox, const Body& tool, LongLoops* longLoops)
{
    takeBodyPart(*this, std::move(some));
    addBodyFaces(*this, body, moreFaces, longLoops, tool, {{}, nextBodyPlace(*this)});
    addOperand(*this, tool, kTool);
    measureClearances(*this, ToolFrame(largestToolFace(*this)), &bodyBox);
}

} // namespace Polykern
