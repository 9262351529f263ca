#include "detail/FarParts.h"

#include "detail/Bridges.h"
#include "detail/EdgeLoop.h"
#include "detail/OrientedBox.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

/// How far a far part must stay from the tool's box, in flush tolerances: about 10 mm, some eight times the
/// widest gap that the coarsest attempt of a boolean welds (128 times its tolerance of 1,000 flush
/// tolerances).
constexpr double kClearanceFactor = 1e6;

/// The same, in the tolerance of either body, where a boolean has widened it.
constexpr double kBodyToleranceClearanceFactor = 1000.0;

/// What a half-edge of the body lies on, by index: a candidate hole, under its number, or one of these.
constexpr int kInFaceWithoutHoles = -1;
constexpr int kStays = -2; ///< An outline, or a hole that comes near the tool.

/// What the group of a face is, by index, if not a group's number.
constexpr int kNoGroup = -1;
constexpr int kHasHoles = -2;

bool hasBridges(const Face& face)
{
    for (const Edge* edge : EdgeLoop(face)) {
        if (edge->isBridge())
            return true;
    }
    return false;
}

/// Whether the half-edge runs straight on, or might, from `before`: both border the same other face.
bool mayRunStraightOn(const Edge* before, const Edge* edge)
{
    return before->partner() && edge->partner() && before->partner()->face() == edge->partner()->face();
}

/// Whether the edge of `edge` has the marks that a boolean would give it, looked at from one half of each
/// pair only. True where it has no partner, as such a group stays anyway.
bool hasSettledMarksOnce(const Edge* edge)
{
    return !edge->partner() || !edge->isEulerEdge() || hasSettledMarks(*edge);
}

/// Whether a boolean on the whole body would leave the corner from `before` to `edge` as it stands: it
/// drops no vertex there, and gives the edge no new seam flag or circle, as where a client has made an
/// edge a seam that joins no facets of one surface.
bool isLeftAsItStands(const Edge* before, const Edge* edge)
{
    return !mayRunStraightOn(before, edge) && hasSettledMarksOnce(edge);
}

OrientedBox boxOf(const Face& face)
{
    OrientedBox box;
    for (const Edge* edge : EdgeLoop(face))
        box.add(edge->point().asVector());
    return box;
}

class FarPartFinder
{
public:
    FarPartFinder(const Body& body, const Body& tool)
        : m_topology(Topology::of(body)), m_holeOfEdge(m_topology.storedEdgeCount(), kInFaceWithoutHoles),
          m_groupOfFace(body.faceCount(), kNoGroup)
    {
        for (const Vertex* vertex = tool.vertexList(); vertex; vertex = vertex->next())
            m_toolBox.add(vertex->point().asVector());
        m_clearance =
            kClearanceFactor * kFlushTolerance +
            kBodyToleranceClearanceFactor * std::max(m_topology.tolerance(), Topology::of(tool).tolerance());
    }

    FarParts run()
    {
        fileHoles();
        for (int hole = 0; hole < std::ssize(m_holes); ++hole) {
            if (m_holes[hole].group == kNoGroup)
                growGroup(hole);
        }
        keepGroupsRoundOtherFaces();
        return farParts();
    }

private:
    /// A hole clear of the tool, which may be far.
    struct Candidate
    {
        FarParts::Hole hole;
        int group = kNoGroup;
    };

    /// The faces and candidate holes that reach each other without passing through a face with holes.
    struct Group
    {
        std::vector<Face*> faces;
        std::vector<int> holes;
        bool isFar = true;
        OrientedBox box;
    };

    /// Each hole of a face clear of the tool becomes a candidate, and the half-edges of faces with holes
    /// say which candidate they belong to, if any.
    void fileHoles()
    {
        for (Face& face : m_topology.faces()) {
            if (!hasBridges(face))
                continue;
            m_groupOfFace[Topology::indexOf(&face)] = kHasHoles;
            std::vector<OrientedBox> boxes;
            forEachContourEdge(face, [&](Edge* edge, int contour) {
                if (contour >= std::ssize(boxes))
                    boxes.resize(contour + 1);
                boxes[contour].add(edge->point().asVector());
            });
            std::vector<int> candidates(boxes.size(), kStays);
            forEachContourEdge(face, [&](Edge* edge, int contour) {
                if (contour > 0 && candidates[contour] == kStays && isClear(boxes[contour])) {
                    candidates[contour] = static_cast<int>(m_holes.size());
                    m_holes.push_back({{&face, edge}});
                }
                m_holeOfEdge[Topology::indexOf(edge)] = candidates[contour];
            });
        }
    }

    bool isClear(const OrientedBox& box) const { return box.gapTo(m_toolBox) > m_clearance; }

    /// The faces and holes that a candidate hole reaches without passing through a face with holes. They
    /// are far if all of them are clear of the tool and a boolean would leave every corner of them as it
    /// stands.
    void growGroup(int seed)
    {
        const int group = static_cast<int>(m_groups.size());
        m_groups.emplace_back();
        m_holes[seed].group = group;
        m_holesToVisit.assign(1, seed);
        m_facesToVisit.clear();
        OrientedBox box;
        while (!m_holesToVisit.empty() || !m_facesToVisit.empty()) {
            if (!m_holesToVisit.empty()) {
                const int hole = m_holesToVisit.back();
                m_holesToVisit.pop_back();
                m_groups[group].holes.push_back(hole);
                visitHole(hole, group);
            } else {
                Face* face = m_facesToVisit.back();
                m_facesToVisit.pop_back();
                m_groups[group].faces.push_back(face);
                visitFace(*face, group, box);
            }
        }
        m_groups[group].isFar = m_groups[group].isFar && isClear(box);
        m_groups[group].box = box;
    }

    /// A group whose box holds a face that is neither in a far group nor has holes stays: filling its
    /// holes might bury that face, as it would a pin standing free in a hole. A face that reaches out of
    /// the box, as a pin through the hole's openings, is not caught.
    void keepGroupsRoundOtherFaces()
    {
        std::vector<Group*> far;
        double widest = 0.0;
        for (Group& group : m_groups) {
            if (group.isFar) {
                far.push_back(&group);
                widest = std::max(widest, group.box.high.x - group.box.low.x);
            }
        }
        if (far.empty())
            return;
        std::sort(far.begin(), far.end(),
                  [](const Group* one, const Group* other) { return one->box.low.x < other->box.low.x; });
        for (const Face& face : m_topology.faces()) {
            const int faceGroup = m_groupOfFace[Topology::indexOf(&face)];
            if (faceGroup == kHasHoles || (faceGroup != kNoGroup && m_groups[faceGroup].isFar))
                continue;
            const OrientedBox box = boxOf(face);
            // Only a group that starts at most as far along x as the face, and not so far back that it
            // ends before the face does, can hold it, give or take the clearance.
            const auto startsAfter = [](double place, const Group* group) {
                return place < group->box.low.x;
            };
            const auto startsBefore = [](const Group* group, double place) {
                return group->box.low.x < place;
            };
            auto group = std::lower_bound(far.begin(), far.end(), box.high.x - widest - 2.0 * m_clearance,
                                          startsBefore);
            const auto end = std::upper_bound(group, far.end(), box.low.x + m_clearance, startsAfter);
            for (; group != end; ++group)
                (*group)->isFar = (*group)->isFar && !holds((*group)->box, box);
        }
    }

    /// Whether `outer`, widened by the clearance, holds `inner`.
    bool holds(const OrientedBox& outer, const OrientedBox& inner) const
    {
        const Vector3d margin(m_clearance, m_clearance, m_clearance);
        const Vector3d low = inner.low - (outer.low - margin);
        const Vector3d high = (outer.high + margin) - inner.high;
        return std::min({low.x, low.y, low.z, high.x, high.y, high.z}) >= 0.0;
    }

    void visitHole(int hole, int group)
    {
        forEachEdgeOfContour(m_holes[hole].hole.first, [&](const Edge* edge) {
            const Edge* next = nextPastBridges(edge);
            reachAcross(next, group);
            m_groups[group].isFar = m_groups[group].isFar && isLeftAsItStands(edge, next);
        });
    }

    void visitFace(const Face& face, int group, OrientedBox& box)
    {
        for (const Edge* edge : EdgeLoop(face)) {
            box.add(edge->point().asVector());
            reachAcross(edge, group);
            m_groups[group].isFar = m_groups[group].isFar && isLeftAsItStands(edge->prev(), edge);
        }
    }

    /// Adds to the group what lies across `edge`.
    void reachAcross(const Edge* edge, int group)
    {
        const Edge* partner = edge->partner();
        if (!partner) {
            m_groups[group].isFar = false;
            return;
        }
        const int hole = m_holeOfEdge[Topology::indexOf(partner)];
        if (hole == kStays) {
            m_groups[group].isFar = false;
        } else if (hole == kInFaceWithoutHoles) {
            int& faceGroup = m_groupOfFace[Topology::indexOf(partner->face())];
            if (faceGroup == kNoGroup) {
                faceGroup = group;
                m_facesToVisit.push_back(partner->face());
            }
        } else if (m_holes[hole].group == kNoGroup) {
            m_holes[hole].group = group;
            m_holesToVisit.push_back(hole);
        }
    }

    FarParts farParts() const
    {
        FarParts far;
        far.isFarFace.assign(m_groupOfFace.size(), false);
        far.isFarEdge.assign(m_holeOfEdge.size(), false);
        for (const Group& group : m_groups) {
            if (!group.isFar)
                continue;
            for (const Face* face : group.faces)
                far.isFarFace[Topology::indexOf(face)] = true;
            for (const int hole : group.holes) {
                far.holes.push_back(m_holes[hole].hole);
                forEachEdgeOfContour(m_holes[hole].hole.first, [&](const Edge* edge) {
                    far.isFarEdge[Topology::indexOf(edge)] = true;
                });
            }
        }
        return far;
    }

    Topology& m_topology;
    OrientedBox m_toolBox;
    double m_clearance = 0.0;
    std::vector<Candidate> m_holes;
    std::vector<int> m_holeOfEdge;
    std::vector<int> m_groupOfFace;
    std::vector<Group> m_groups;
    std::vector<int> m_holesToVisit;
    std::vector<Face*> m_facesToVisit;
};

/// Copies the faces of a body that are not far, without the far holes.
class NearPartCopier
{
public:
    NearPartCopier(const Body& body, const FarParts& far, Topology& copy)
        : m_body(body), m_far(far), m_copy(copy), m_vertexCopies(body.vertexCount()),
          m_edgeCopies(Topology::of(body).storedEdgeCount())
    {}

    /// False if the half-edges copied do not pair up among themselves.
    bool run()
    {
        copyVertices();
        for (Face* face = m_body.faceList(); face; face = face->next()) {
            if (!m_far.isFarFace[Topology::indexOf(face)])
                copyFace(*face);
        }
        return pairCopies();
    }

private:
    /// Whether a half-edge of a face that is not far enters the copy.
    bool isKept(const Edge* edge) const
    {
        return !edge->isBridge() && !m_far.isFarEdge[Topology::indexOf(edge)];
    }

    /// The vertices that kept half-edges start at, in their order.
    void copyVertices()
    {
        std::vector<char> isUsed(m_vertexCopies.size());
        for (Face* face = m_body.faceList(); face; face = face->next()) {
            if (m_far.isFarFace[Topology::indexOf(face)])
                continue;
            for (const Edge* edge : EdgeLoop(*face)) {
                if (isKept(edge))
                    isUsed[Topology::indexOf(edge->vertex())] = true;
            }
        }
        for (const Vertex* vertex = m_body.vertexList(); vertex; vertex = vertex->next()) {
            if (isUsed[Topology::indexOf(vertex)])
                m_vertexCopies[Topology::indexOf(vertex)] = m_copy.addVertex(vertex->point());
        }
    }

    void copyFace(const Face& face)
    {
        Face* copy = m_copy.addFace(face.plane(), face.color(), face.surface());
        const auto isNear = [&](const Edge* edge) { return isKept(edge); };
        const auto vertexOf = [&](const Vertex* vertex) { return m_vertexCopies[Topology::indexOf(vertex)]; };
        bridgeContours(m_copy, copy,
                       copyContours(m_copy, face, copy, isNear, vertexOf, m_edgeCopies, m_copied));
    }

    Edge* copyOf(const Edge* edge) const { return m_edgeCopies[Topology::indexOf(edge)]; }

    bool pairCopies()
    {
        for (const Edge* edge : m_copied) {
            Edge* partnerCopy = edge->partner() ? copyOf(edge->partner()) : nullptr;
            if (!partnerCopy)
                return false;
            Topology::pair(copyOf(edge), partnerCopy);
        }
        return true;
    }

    const Body& m_body;
    const FarParts& m_far;
    Topology& m_copy;
    std::vector<Vertex*> m_vertexCopies;
    std::vector<Edge*> m_edgeCopies;
    std::vector<const Edge*> m_copied;
};

} // namespace

FarParts findFarParts(const Body& body, const Body& tool, BooleanKind kind)
{
    PartStore<Face>& faces = Topology::of(body).faces();
    if (kind == BooleanKind::kIntersection || std::none_of(faces.begin(), faces.end(), hasBridges))
        return {};
    return FarPartFinder(body, tool).run();
}

Body withoutFarParts(const Body& body, const FarParts& far)
{
    Body near;
    Topology& copy = Topology::of(near);
    copy.widenTolerance(Topology::of(body).tolerance());
    if (!NearPartCopier(body, far, copy).run())
        return {};
    return near;
}

} // namespace Polykern
