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

    /// Adds to `faces` the faces that are no candidates and whose sections meet the candidates' own, directly
    /// or through others: a section runs on from a face to the one across a half-edge that passes through
    /// the plane, and to every face at a vertex in it. From the candidates it can run on only across
    /// `border`, their half-edges whose partners lie on other faces, or at the ends of those. Every face that
    /// may be so reached is added.
    void addJoinedFaces(const std::vector<Edge*>& border, std::unordered_set<const Face*>& faces)
    {
        std::vector<const Face*> waiting;
        for (Edge* edge : border)
            runOnFrom(*edge, faces, waiting);
        while (!waiting.empty()) {
            const Face* face = waiting.back();
            waiting.pop_back();
            for (Edge* edge : EdgeLoop(*face))
                runOnFrom(*edge, faces, waiting);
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
                               kNearFacesReach);
    }

private:
    /// Whether a half-edge whose ends lie `from` and `to` above the plane may pass through it as the overlay
    /// sees it: one end above it, and one within its reach or below.
    bool isThroughPlane(double from, double to) const
    {
        return std::max(from, to) > kFlushTolerance / 2.0 && std::min(from, to) <= m_reach;
    }

    /// Joins the faces to which a section may run on from `edge`, across it or at its ends.
    void runOnFrom(Edge& edge, std::unordered_set<const Face*>& faces, std::vector<const Face*>& waiting)
    {
        const double from = m_plane.signedDistanceTo(edge.point());
        const double to = m_plane.signedDistanceTo(edge.endPoint());
        if (std::min(from, to) > m_reach || std::max(from, to) < -m_reach)
            return;
        if (!edge.isBridge() && isThroughPlane(from, to))
            join(edge.partner()->face(), faces, waiting);
        if (std::abs(from) <= m_reach)
            joinRound(&edge, faces, waiting);
        if (std::abs(to) <= m_reach)
            joinRound(edge.next(), faces, waiting);
    }

    void join(const Face* face, std::unordered_set<const Face*>& faces, std::vector<const Face*>& waiting)
    {
        if (m_isCandidate.contains(Topology::indexOf(face)) || !m_seen.insert(face).second)
            return;
        if (hasPointAbove(*face, m_plane)) {
            faces.insert(face);
            waiting.push_back(face);
        }
    }

    /// Joins every face round the vertex where `leaving` starts.
    void joinRound(Edge* leaving, std::unordered_set<const Face*>& faces, std::vector<const Face*>& waiting)
    {
        Edge* edge = leaving;
        for (int step = 0; step < kMostStepsRoundVertex; ++step) {
            join(edge->face(), faces, waiting);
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

/// The candidates' half-edges whose partners lie on other faces.
std::vector<Edge*> borderOf(const std::vector<Face*>& candidates, const std::unordered_set<int>& isCandidate)
{
    std::vector<Edge*> border;
    for (const Face* face : candidates) {
        for (Edge* edge : EdgeLoop(*face)) {
            if (!edge->isBridge() && !isCandidate.contains(Topology::indexOf(edge->partner()->face())))
                border.push_back(edge);
        }
    }
    return border;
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
    const std::vector<Edge*> border = borderOf(candidates, isCandidate);
    SectionFaces sections{{}, PlaneSections(static_cast<int>(candidates.size()))};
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
        ofTool.addJoinedFaces(border, taken.faces);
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
