#include "PolykernFaults.h"

#include "bridging/Bridges.h"
#include "detail/EdgeLoop.h"
#include "detail/FarParts.h"
#include "detail/FewIndexMap.h"
#include "detail/Topology.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Polykern {
namespace {

/// Puts a boolean's result in place of the parts of the body that are not far, in the body's own stores:
/// the far parts stay where they are, and the far holes are bridged into the result's faces.
class FarPartsReturn
{
public:
    FarPartsReturn(Body& body, const FarParts& far, const Body& result)
        : m_topology(Topology::of(body)), m_far(far), m_result(result), m_resultTopology(Topology::of(result))
    {}

    bool run()
    {
        if (faults::takesFallback(faults::Fallback::farHolesPlaced) || !placeHoles())
            return false;
        releaseNearParts();
        closeHoles();
        copyResult();
        bridgeCopies();
        report.hasMovedParts = m_topology.hasGaps();
        if (!report.hasMovedParts)
            noteMadeFaces();
        m_topology.closeGaps();
        m_topology.widenTolerance(m_resultTopology.tolerance());
        return true;
    }

    PutBackReport report;

private:
    /// A face of the body that loses far holes.
    struct Reworked
    {
        Face saved; ///< A copy, whose bridges the face that takes the holes over may take over in turn.
        std::vector<const Face*> facesInPlane; ///< Those of the result that look the same way.
    };

    /// Notes a face that loses far holes, the first time, while it still stands in its place.
    const Reworked& noteReworked(const Face* face)
    {
        int index = m_reworkedOf.find(Topology::indexOf(face));
        if (index == FewIndexMap::kNone) {
            index = static_cast<int>(m_reworked.size());
            m_reworkedOf.insert(Topology::indexOf(face), index);
            m_reworked.push_back({*face, facesInPlaneOf(*face)});
        }
        return m_reworked[index];
    }

    std::vector<const Face*> facesInPlaneOf(const Face& face) const
    {
        std::vector<const Face*> faces;
        const Point3d& point = face.edgeLoop()->point();
        for (const Face* candidate = m_result.faceList(); candidate; candidate = candidate->next()) {
            if (candidate->plane().normal % face.plane().normal > kCosineOfParallel &&
                std::abs(candidate->plane().signedDistanceTo(point)) <= m_resultTopology.tolerance())
                faces.push_back(candidate);
        }
        return faces;
    }

    /// The copy of a face noted before it was released.
    const Face& savedCopyOf(const Face* face) const
    {
        return m_reworked[m_reworkedOf.find(Topology::indexOf(face))].saved;
    }

    /// Finds for each far hole the face of the result that takes it: the only one in the plane of its old
    /// face, or the only one there that holds the middle of its first edge.
    bool placeHoles()
    {
        m_targets.reserve(m_far.holes.size());
        for (const FarParts::Hole& hole : m_far.holes) {
            const std::vector<const Face*>& faces = noteReworked(hole.face).facesInPlane;
            const Face* target = faces.size() == 1 ? faces.front() : nullptr;
            if (faces.size() > 1) {
                const Point3d middle = hole.first->point() + hole.first->vector() / 2.0;
                for (const Face* face : faces) {
                    if (!face->contains(middle))
                        continue;
                    if (target)
                        return false;
                    target = face;
                }
            }
            if (!target)
                return false;
            m_targets.push_back(Topology::indexOf(target));
        }
        return true;
    }

    /// How a vertex is used by the parts released so far.
    static constexpr char kUnused = 0;
    static constexpr char kNear = 1;
    static constexpr char kOnFarHole = 2;

    /// Releases every part that the far parts do not use. A vertex that both use lies on a far hole,
    /// since a far face meets the faces that are not far only there. The vertices that stay are cleared of
    /// their flags, as the new vertices of a boolean are, unless none has any.
    void releaseNearParts()
    {
        std::vector<char> use(m_topology.vertices().size(), kUnused);
        std::vector<Vertex*> near;
        // The faces are released last to first, and so are the vertices, so that the lowest places are
        // taken first.
        for (auto index = std::ssize(m_far.nearFaces) - 1; index >= 0; --index) {
            Face* face = m_far.nearFaces[index];
            releaseNearEdgesOf(*face, use, near);
            m_topology.release(face);
        }
        if (!m_far.pickedFrom->hasNoVertexFlags) {
            Vertex* first = m_topology.vertices().empty() ? nullptr : &m_topology.vertices().front();
            for (Vertex* vertex = first; vertex; vertex = vertex->next())
                Topology::clearFlags(vertex);
        }
        std::erase_if(near, [&](const Vertex* vertex) { return use[Topology::indexOf(vertex)] != kNear; });
        std::sort(near.begin(), near.end(), [](const Vertex* one, const Vertex* other) {
            return Topology::indexOf(one) > Topology::indexOf(other);
        });
        for (Vertex* vertex : near)
            m_topology.release(vertex);
    }

    /// Releases the half-edges of a face that is not far, but for those of its far holes, in the order of
    /// its loop. `use` learns how their vertices are used, and `near` gets each vertex the first time that
    /// a half-edge released starts at it.
    void releaseNearEdgesOf(Face& face, std::vector<char>& use, std::vector<Vertex*>& near)
    {
        const bool hasHoles = m_far.hasHoles(&face);
        const FarHoleTest isOnFarHole = m_far.isOnFarHole();
        const auto release = [&](Edge* edge) {
            char& vertexUse = use[Topology::indexOf(edge->vertex())];
            if (vertexUse == kUnused)
                near.push_back(edge->vertex());
            vertexUse = std::max(vertexUse, kNear);
            if (edge->isBridge())
                m_releasedBridges.push_back(edge);
            m_topology.release(edge);
        };
        const auto releaseBridge = [&](Edge* bridge) {
            release(bridge);
            return bridge;
        };
        const auto markOnFarHole = [&](const Edge* edge) {
            use[Topology::indexOf(edge->vertex())] = kOnFarHole;
        };
        using RunVisit = std::variant<std::remove_const_t<decltype(markOnFarHole)>,
                                      std::remove_const_t<decltype(release)>>;
        // The half-edges between two bridges lie on one contour, so the first of them tells for all.
        const auto visitRun = [&](const Edge* first) {
            return hasHoles && isOnFarHole(first) ? RunVisit(markOnFarHole) : RunVisit(release);
        };
        forEachRunOfLoop(face.edgeLoop(), releaseBridge, visitRun);
    }

    /// Makes each far hole a loop of its own, without the bridges that joined it to its old face: a
    /// half-edge of one that a bridge follows is linked to the next of its contour. The bridges stay
    /// linked as they were until their places are taken.
    void closeHoles()
    {
        const FarHoleTest isOnFarHole = m_far.isOnFarHole();
        for (const Edge* bridge : m_releasedBridges) {
            Edge* before = bridge->prev();
            if (!before->isBridge() && isOnFarHole(before))
                Topology::link(before, nextPastBridges(before));
        }
    }

    /// Copies the result's vertices, faces and contours, without bridges, into the body.
    void copyResult()
    {
        m_vertexCopies.reserve(m_result.vertexCount());
        for (const Vertex* vertex = m_result.vertexList(); vertex; vertex = vertex->next())
            m_vertexCopies.push_back(m_topology.addVertex(vertex->point()));
        m_edgeCopies.assign(m_resultTopology.storedEdgeCount(), nullptr);
        const auto isAny = [](const Edge*) { return true; };
        const auto vertexOf = [&](const Vertex* vertex) { return m_vertexCopies[Topology::indexOf(vertex)]; };
        std::vector<const Edge*> copied;
        for (const Face* face = m_result.faceList(); face; face = face->next()) {
            Face* copy = m_topology.addFace(face->plane(), face->color(), face->surface());
            m_faceCopies.push_back(copy);
            m_contours.push_back(
                copyContours(m_topology, *face, copy, isAny, vertexOf, m_edgeCopies, copied));
        }
        for (const Edge* edge : copied) {
            if (Topology::indexOf(edge) < Topology::indexOf(edge->partner()))
                Topology::pair(copyOf(edge), copyOf(edge->partner()));
        }
    }

    Edge* copyOf(const Edge* edge) const { return m_edgeCopies[Topology::indexOf(edge)]; }

    void noteMadeFaces()
    {
        report.madeFaces.reserve(m_faceCopies.size());
        for (const Face* face : m_faceCopies)
            report.madeFaces.push_back(Topology::indexOf(face));
        std::sort(report.madeFaces.begin(), report.madeFaces.end());
    }

    /// Bridges each copied face with its contours and the far holes it takes, taking over the bridges of
    /// the face it continues: the old face that lost the holes, or else the result's face. The far holes'
    /// half-edges name the face once it is bridged. Where the body has not changed since the last
    /// boolean bridged the old faces, the far holes are as it left them, for nothing here changes them.
    void bridgeCopies()
    {
        std::vector<const Face*> earlier(m_faceCopies.size());
        for (const Face* face = m_result.faceList(); face; face = face->next())
            earlier[Topology::indexOf(face)] = face;
        // Where the first far hole of each face lies among its contours; a face that takes none vouches
        // for none.
        std::vector<std::size_t> firstHole(m_faceCopies.size(), kNoneUntouched);
        for (std::size_t hole = 0; hole < m_far.holes.size(); ++hole) {
            const int target = m_targets[hole];
            if (firstHole[target] == kNoneUntouched) {
                earlier[target] = &savedCopyOf(m_far.holes[hole].face);
                firstHole[target] = m_contours[target].size();
            }
            m_contours[target].push_back(m_far.holes[hole].first);
        }
        const bool areHolesAsBridged = m_far.pickedFrom->isContinued;
        for (std::size_t face = 0; face < m_faceCopies.size(); ++face) {
            bridgeContours(m_topology, m_faceCopies[face], m_contours[face], earlier[face],
                           areHolesAsBridged ? firstHole[face] : kNoneUntouched);
        }
    }

    Topology& m_topology;
    const FarParts& m_far;
    const Body& m_result;
    const Topology& m_resultTopology;
    FewIndexMap m_reworkedOf; ///< By the index of a face of the body, before any is released.
    std::vector<Reworked> m_reworked;
    std::vector<Edge*> m_releasedBridges; ///< Of the near faces, linked still as they were.
    std::vector<int> m_targets;           ///< For each far hole the index of the result's face that takes it.
    std::vector<Vertex*> m_vertexCopies;
    std::vector<Edge*> m_edgeCopies;
    std::vector<Face*> m_faceCopies;
    std::vector<std::vector<Edge*>> m_contours; ///< Of each copied face.
};

} // namespace

std::optional<PutBackReport> putBackFarParts(Body& body, const FarParts& far, const Body& result)
{
    if (result.isEmpty())
        return std::nullopt; // no face for any hole, and no topology to look for one in
    FarPartsReturn putBack(body, far, result);
    if (!putBack.run())
        return std::nullopt;
    return std::move(putBack.report);
}

} // namespace Polykern
