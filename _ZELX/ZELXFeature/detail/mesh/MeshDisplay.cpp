/*
 * Builds the set of segments that shows a mesh on a solid. Each offset is projected onto the solid
 * once, and the parts that the draw mode asks for then go into one ordered set. The outline has to
 * come before the segments and both before the single vertices, because each step looks at what
 * the earlier ones added in order to leave out repeats.
 */
#include "detail/mesh/MeshDisplay.h"

#include "ZelxFeatureMeshMod.h"
#include "detail/mesh/UpwardOutline.h"

namespace {

using SegmentSet = std::set<ZeltGe::SingleSegment3d>;

/// Collects the parts of the display. Later parts leave out what earlier ones show already.
class MeshDisplay
{
public:
    MeshDisplay(const ZeltGe::MultiBody& solid, const ZelxMesh& mesh, const ZelxMeshFrame& frame)
        : m_isOnShownSegment(mesh.offsets.size())
    {
        // An offset that misses the solid still gets an entry, an empty one, so the vertex indices
        // of a segment fit m_hits without translation.
        for (const ZelxAVertexOffset& offset : mesh.offsets)
            m_hits.push_back(frame.ProjectPoint(solid, offset.m_Vertex));
    }

    void AddOutline(UpwardOutline outline)
    {
        m_outline = std::move(outline);
        for (const ZeltGe::SingleSegment3d& segment : m_outline.Segments())
            m_segments.insert(segment);
    }

    void AddSegments(const ZelxMesh& mesh)
    {
        for (const ZelxMesh::Segment& segment : mesh.segments) {
            const auto [from, to] = segment;
            // The test for both ends comes first because from and to index m_hits in the tests
            // after it.
            if (!mesh.HasBothEnds(segment) || !m_hits[from] || !m_hits[to])
                continue;
            // The ends are marked even when the outline already holds the line, since they are
            // then shown by it and need no mark of their own.
            m_isOnShownSegment[from] = true;
            m_isOnShownSegment[to] = true;
            const ZeltGe::SingleSegment3d line(m_hits[from]->point, m_hits[to]->point);
            if (!ContainsEitherWay(m_segments, line))
                m_segments.insert(line);
        }
    }

    void AddSingleVertices()
    {
        for (std::size_t index = 0; index < m_hits.size(); ++index) {
            const std::optional<ZelxMeshHit>& hit = m_hits[index];
            // Without the outline bit m_outline is empty, has no corners and so suppresses no
            // marks.
            if (hit && !m_isOnShownSegment[index] && !m_outline.HasCornerAt(hit->point))
                m_segments.emplace(hit->point, hit->point);
        }
    }

    void AddEdgesAtVertices()
    {
        for (const std::optional<ZelxMeshHit>& hit : m_hits) {
            if (!hit || !hit->vertexEdge)
                continue;
            // The previous half-edge ends at the vertex, and the one after the partner starts
            // there on the neighbouring face. At the corner of a box these are its three edges;
            // where more edges meet, the rest are not added.
            const Polykern::Edge* leaving = hit->vertexEdge;
            AddEdge(leaving);
            AddEdge(leaving->prev());
            if (leaving->partner())
                AddEdge(leaving->partner()->next());
        }
    }

    const SegmentSet& Segments() const { return m_segments; }

private:
    void AddEdge(const Polykern::Edge* half)
    {
        // Both halves of an edge lead to the same Euler half, so an edge reached from two offsets
        // has one direction and enters the set once.
        const Polykern::Edge* edge = half->eulerEdge();
        m_segments.emplace(KvGePoint3d(edge->point()), KvGePoint3d(edge->endPoint()));
    }

    /// These two have an entry for each offset.
    std::vector<std::optional<ZelxMeshHit>> m_hits;
    std::vector<bool> m_isOnShownSegment;
    UpwardOutline m_outline;
    SegmentSet m_segments;
};

} // namespace

SegmentSet DisplayOfMesh(const ZeltGe::MultiBody& solid, const ZelxMesh& mesh, const ZelxMeshFrame& frame,
                         long drawMode)
{
    MeshDisplay display(solid, mesh, frame);
    if (drawMode & ZelxFeatureMeshMod::eDrawOutline)
        display.AddOutline(UpwardOutline(solid, frame.Up()));
    if (drawMode & ZelxFeatureMeshMod::eDrawSegments)
        display.AddSegments(mesh);
    if (drawMode & ZelxFeatureMeshMod::eDrawVertices)
        display.AddSingleVertices();
    if (drawMode & ZelxFeatureMeshMod::eDrawEdgesAtVertices)
        display.AddEdgesAtVertices();
    return display.Segments();
}

bool ContainsEitherWay(const SegmentSet& segments, ZeltGe::SingleSegment3d segment)
{
    if (segments.contains(segment))
        return true;
    segment.SetReverse();
    return segments.contains(segment);
}
