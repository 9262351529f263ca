#include "detail/NearFaces.h"

#include "PolykernFaults.h"
#include "detail/BooleanAttempt.h"
#include "detail/EdgeLoop.h"
#include "detail/FarWinding.h"
#include "detail/Topology.h"

#include <algorithm>
#include <unordered_set>

namespace Polykern {
namespace {

/// How far a face must lie from the tool to be left out of the work: that of the near faces.
constexpr double kClearance = kReachFactor * kFlushTolerance;

/// A walk round a vertex gives up after this many steps.
constexpr int kMostStepsRoundVertex = 1 << 16;

/// Whether a point of the face lies above the plane by more than the flush tolerance. A face without one
/// has no section in the plane, as the boolean counts a point that lies in it as below it.
bool hasPointAbove(const Face& face, const Plane& plane)
{
    for (const Edge* edge : EdgeLoop(face)) {
        if (plane.signedDistanceTo(edge->point()) > kFlushTolerance)
            return true;
    }
    return false;
}

/// The sections that one plane of the tool's faces takes from the body.
class PlaneOfTool
{
public:
    PlaneOfTool(const Body& body, const NearFacesIndex& index, const std::unordered_set<int>& isCandidate,
                const Plane& plane, double reach)
        : m_body(body), m_faces(Topology::of(body).faces()), m_index(index), m_isCandidate(isCandidate),
          m_plane(plane), m_reach(reach)
    {}

    /// Adds to `faces` the faces that are no candidates and whose sections meet those of `starts`, the
    /// candidates that the plane may pass through, directly or through others: a section runs on from a
    /// face to the one across a half-edge that passes through the plane, and to every face at a vertex in
    /// it. Every face that may be so reached is added.
    void addJoinedFaces(const std::vector<const Face*>& starts, std::unordered_set<const Face*>& faces)
    {
        std::vector<const Face*> waiting = starts;
        while (!waiting.empty()) {
            const Face* face = waiting.back();
            waiting.pop_back();
            for (Edge* edge : EdgeLoop(*face)) {
                if (!isThroughPlane(*edge))
                    continue;
                if (!edge->isBridge())
                    reach(edge->partner()->face(), faces, waiting);
                for (Edge* leaving : {edge, edge->next()}) {
                    if (std::abs(m_plane.signedDistanceTo(leaving->point())) <= m_reach)
                        reachRound(leaving, faces, waiting);
                }
            }
        }
    }

    /// All faces that are no candidates and that the plane passes through, as the index finds them.
    void addAllFaces(std::unordered_set<const Face*>& faces) const
    {
        std::vector<int> found;
        m_index.boxes.facesNear(m_plane, m_reach, found);
        for (const int face : found) {
            if (!m_isCandidate.contains(face) && hasPointAbove(m_faces[face], m_plane))
                faces.insert(&m_faces[face]);
        }
    }

    /// How many times the sections of the faces that are neither candidates nor in `faces` wind about
    /// `from`, a point of the tool in the plane.
    std::optional<int> windingOfOthers(const Point3d& from,
                                       const std::unordered_set<const Face*>& faces) const
    {
        const auto isLeftOut = [&](int face) {
            return !m_isCandidate.contains(face) && !faces.contains(&m_faces[face]);
        };
        return farWindingAbout(m_plane.project(from), m_plane, m_reach, m_body, m_index.boxes, isLeftOut,
                               kClearance);
    }

private:
    /// Whether the half-edge may pass through the plane as the overlay sees it: one end above it, and one
    /// within its reach or below.
    bool isThroughPlane(const Edge& edge) const
    {
        const double from = m_plane.signedDistanceTo(edge.point());
        const double to = m_plane.signedDistanceTo(edge.endPoint());
        return std::max(from, to) > kFlushTolerance / 2.0 && std::min(from, to) <= m_reach;
    }

    void reach(const Face* face, std::unordered_set<const Face*>& faces, std::vector<const Face*>& waiting)
    {
        if (m_isCandidate.contains(Topology::indexOf(face)) || !m_seen.insert(face).second)
            return;
        if (hasPointAbove(*face, m_plane)) {
            faces.insert(face);
            waiting.push_back(face);
        }
    }

    /// Reaches every face round the vertex where `leaving` starts.
    void reachRound(Edge* leaving, std::unordered_set<const Face*>& faces, std::vector<const Face*>& waiting)
    {
        Edge* edge = leaving;
        for (int step = 0; step < kMostStepsRoundVertex; ++step) {
            reach(edge->face(), faces, waiting);
            edge = edge->prev()->partner();
            if (!edge)
                throw eInconsistentGeometry;
            if (edge == leaving)
                return;
        }
        throw eInconsistentGeometry;
    }

    const Body& m_body;
    const PartStore<Face>& m_faces;
    const NearFacesIndex& m_index;
    const std::unordered_set<int>& m_isCandidate;
    Plane m_plane;
    double m_reach;
    std::unordered_set<const Face*> m_seen;
};

/// The candidates whose balls the plane may pass through.
std::vector<const Face*> candidatesThrough(const BooleanOperands& input, int candidateCount,
                                           const Plane& plane, double reach)
{
    std::vector<const Face*> faces;
    for (int face = 0; face < candidateCount; ++face) {
        const BooleanOperands::Ball& ball = input.faces[face].ball;
        if (std::abs(plane.signedDistanceTo(ball.center)) <= ball.radius + reach)
            faces.push_back(input.faces[face].face);
    }
    return faces;
}

/// A point of the tool's faces among `members`.
Point3d toolPointOf(const BooleanOperands& input, std::span<const int> members)
{
    for (const int face : members) {
        if (input.faces[face].operand == BooleanOperands::kTool)
            return input.faces[face].face->edgeLoop()->point();
    }
    throw eInconsistentGeometry;
}

} // namespace

SectionFaces sectionFacesFor(const Body& body, const NearFacesIndex& index, const BooleanOperands& input,
                             const std::vector<Face*>& candidates)
{
    std::unordered_set<int> isCandidate;
    for (const Face* face : candidates)
        isCandidate.insert(Topology::indexOf(face));
    std::vector<int> near;
    for (int face = 0; face < std::ssize(input.faces); ++face) {
        if (isNearOtherOperand(input.faces[face], kFlushTolerance))
            near.push_back(face);
    }
    const int candidateCount = static_cast<int>(candidates.size());
    SectionFaces sections{{}, PlaneSections(candidateCount)};
    std::unordered_set<const Face*> isAdded;
    PlanesOfFaces planes(input, std::move(near), kFlushTolerance);
    planes.forEach([&](std::span<const int> members) {
        const auto isTool = [&](int face) { return input.faces[face].operand == BooleanOperands::kTool; };
        if (std::none_of(members.begin(), members.end(), isTool))
            return;
        const Face* seed = input.faces[members.front()].face;
        const Plane& plane = seed->plane();
        const double reach = reachOfPlane(input, members.front(), plane, kFlushTolerance);
        PlaneOfTool ofTool(body, index, isCandidate, plane, reach);
        PlaneSections::OfPlane& taken = sections.planes.add(seed);
        ofTool.addJoinedFaces(candidatesThrough(input, candidateCount, plane, reach), taken.faces);
        const std::optional<int> winding =
            faults::takesFallback(faults::Fallback::farWinding)
                ? std::nullopt
                : ofTool.windingOfOthers(toolPointOf(input, members), taken.faces);
        if (winding)
            taken.farWinding = *winding;
        else
            ofTool.addAllFaces(taken.faces);
        for (const Face* face : taken.faces) {
            if (isAdded.insert(face).second)
                sections.faces.push_back(Topology::indexOf(face));
        }
    });
    std::sort(sections.faces.begin(), sections.faces.end());
    return sections;
}

} // namespace Polykern
