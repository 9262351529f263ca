#include "detail/BooleanAttempt.h"

#include "detail/CoordinateSpacing.h"
#include "detail/PlaneCombiner.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

std::vector<int> largestFirst(const BooleanOperands& input, std::vector<int> faces)
{
    std::stable_sort(faces.begin(), faces.end(),
                     [&](int one, int other) { return input.faces[one].area > input.faces[other].area; });
    return faces;
}

/// No less than the farthest coordinate of a point of the face, from the ball round it: the face's points
/// are not walked again.
double farthestCoordinateOfFace(const BooleanOperands::FaceInfo& info)
{
    return farthestCoordinateOf(info.ball.center) + info.ball.radius;
}

} // namespace

PlanesOfFaces::PlanesOfFaces(const BooleanOperands& input, std::vector<int> faces, double tolerance)
    : m_input(input), m_tolerance(tolerance), m_faces(largestFirst(input, std::move(faces))),
      m_ranks(input.faces.size(), kNotLeft), m_directions(input, m_faces)
{
    for (int rank = 0; rank < std::ssize(m_faces); ++rank)
        m_ranks[m_faces[rank]] = rank;
}

bool PlanesOfFaces::liesIn(const Plane& plane, int face) const
{
    if (std::abs(m_input.mesh.faces[face].plane.normal % plane.normal) < kCosineOfParallel)
        return false;
    for (int edge = m_input.faces[face].firstEdge; edge < m_input.faces[face].endEdge; ++edge) {
        if (std::abs(plane.signedDistanceTo(m_input.mesh.points[m_input.mesh.edges[edge].from])) >
            m_tolerance)
            return false;
    }
    return true;
}

/// The seed and, in the order of their ranks, the faces that are left and lie in its plane. Only the faces
/// that the directions find near the plane are looked at.
void PlanesOfFaces::collectMembers(int seed)
{
    const Plane& plane = m_input.mesh.faces[seed].plane;
    m_members.assign(1, seed);
    m_directions.facesNear(plane, m_tolerance, m_candidates);
    for (const int face : m_candidates) {
        if (face != seed && m_ranks[face] != kNotLeft && liesIn(plane, face))
            m_members.push_back(face);
    }
    std::sort(m_members.begin() + 1, m_members.end(),
              [&](int one, int other) { return m_ranks[one] < m_ranks[other]; });
}

BooleanAttempt::BooleanAttempt(const BooleanOperands& input, BooleanKind kind, double tolerance,
                               FarBodyFaces far, PlanePointTables* pointTables, const PlaneSections* sections,
                               EarlyChords* earlyChords)
    : m_input(input), m_kind(kind), m_tolerance(tolerance), m_far(far), m_pointTables(pointTables),
      m_sections(sections), m_earlyChords(earlyChords), m_faceTrees(input)
{
    // Room for the points that the planes' overlays add, so that adding them does not copy all the others.
    constexpr std::size_t kLeastRoomForPointsMade = 64;
    const std::vector<Point3d>& points = input.mesh.points;
    m_result.points.reserve(points.size() + std::max(kLeastRoomForPointsMade, points.size() / 4));
    m_result.points.assign(points.begin(), points.end());
    m_result.edges.reserve(2 * input.mesh.edges.size());
}

bool BooleanAttempt::combine()
{
    m_near = settleFarFaces();
    combinePlanes(m_near);
    return m_isChanged;
}

/// Keeps or drops whole the faces that are clear of the other operand, and returns the rest. Throws where a
/// face of the body that comes near the tool reaches so far from the origin that its points can't be held
/// to the flush tolerance: what the attempt works out on it, near the tool too, could be off by more.
std::vector<int> BooleanAttempt::settleFarFaces()
{
    // A coarser attempt reworks every face, or old films would be welded into double sheets.
    const bool reworksAll = m_tolerance > kFlushTolerance;
    std::vector<int> near;
    // The run of kept faces that is yet to be copied.
    int firstKept = 0;
    int endKept = 0;
    double farthestNearTool = 0.0;
    for (int index = 0; index < std::ssize(m_input.faces); ++index) {
        const BooleanOperands::FaceInfo& info = m_input.faces[index];
        const bool isBodyFace = info.operand == BooleanOperands::kBody;
        const bool isNear = isNearOtherOperand(info, m_tolerance);
        if (isNear && isBodyFace)
            farthestNearTool = std::max(farthestNearTool, farthestCoordinateOfFace(info));
        if (reworksAll || isNear) {
            near.push_back(index);
            continue;
        }
        const bool isKept = isInResult(m_kind, isBodyFace, !isBodyFace);
        if (isKept && !(isBodyFace && m_far == FarBodyFaces::leftOut)) {
            if (index != endKept) {
                keepFaces(firstKept, endKept);
                firstKept = index;
            }
            endKept = index + 1;
        }
        m_isChanged |= isKept != isBodyFace;
    }
    keepFaces(firstKept, endKept);
    if (!isHeldToFlushTolerance(farthestNearTool))
        throw eInconsistentGeometry;
    return near;
}

/// Copies the faces from `first` up to `end` into the result as they stand. Their half-edges follow each
/// other in the mesh of the operands.
void BooleanAttempt::keepFaces(int first, int end)
{
    if (end > first)
        m_result.addFacesOf(m_input.mesh, first, end, m_input.faces[first].firstEdge,
                            m_input.faces[end - 1].endEdge);
}

void BooleanAttempt::combinePlanes(std::vector<int> faces)
{
    PlanesOfFaces planes(m_input, std::move(faces), m_tolerance);
    PlanePointTables ownTables;
    PlaneCombiner combiner(m_input, m_kind, m_tolerance, m_result, m_pointTables ? *m_pointTables : ownTables,
                           m_sections, m_earlyChords);
    planes.forEach(
        [&](std::span<const int> members) { m_isChanged |= combiner.combine(members, m_faceTrees); });
}

} // namespace Polykern
