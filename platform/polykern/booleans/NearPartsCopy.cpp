#include "detail/NearPartsCopy.h"

#include "PolykernFaults.h"

#include "bridging/Bridges.h"
#include "detail/BandStretchCopy.h"
#include "detail/EdgeLoop.h"
#include "detail/ScratchTable.h"
#include "detail/Topology.h"
#include "detail/VerticesByIndex.h"

#include <array>
#include <optional>

// Copying the parts of a body that are not far into a body of their own, without the far holes.
namespace Polykern {
namespace {

/// Copies the faces of a body that are not far, without the far holes: of a face with holes, its outline and
/// the holes of the groups that stay, each walked alone, so that the far holes through which its loop reaches
/// them are not walked.
class NearPartCopier
{
public:
    /// Copies into `copy` from the body of `stores`, whose tables of copies it borrows.
    NearPartCopier(const FarParts& far, Topology& stores, Topology& copy)
        : m_far(far), m_copy(copy), m_kept(keptParts(stores.vertices())),
          m_vertexCopies(
              stores.scratchTables().vertexCopies.borrow(stores.vertices().size(), m_kept.vertices.size())),
          m_edgeCopies(stores.scratchTables().edgeCopies.borrow(stores.storedEdgeCount(), m_kept.edgeCount))
    {
        if (m_far.stretch)
            m_stretchCopier.emplace(*m_far.band, *m_far.stretch, m_far.spikeCorners, copy);
    }

    /// False if the half-edges copied do not pair up among themselves.
    bool run()
    {
        m_copied.reserve(m_kept.edgeCount);
        copyVertices();
        for (const Face* face : m_far.nearFaces)
            copyFace(*face);
        if (m_stretchCopier)
            m_stretchCopier->close([this](const Edge* edge) { return copyOf(edge); });
        else if (m_far.band)
            closeStandIns();
        return pairCopies();
    }

private:
    /// What a walk of a face's loop asks at each bridge into a contour: a face with holes has its outline
    /// walked alone.
    auto entersHoles(const Face& face) const
    {
        return [hasHoles = m_far.hasHoles(&face)](const Edge* /*bridge*/, int /*contour*/, int /*from*/) {
            return !hasHoles;
        };
    }

    Edge* firstOf(int hole) const { return m_far.pickedFrom->holes[hole].hole.first; }

    /// Calls `visit(edge)` for each half-edge of `face` that is copied: all of a face without holes, else
    /// those of its outline and of its holes that are not far, contour by contour.
    template <class Visitor>
    void forEachKept(const Face& face, Visitor visit) const
    {
        if (const std::optional<int> holder = standInNumberOf(face)) {
            if (m_far.stretch)
                forEachStretchEdge(*m_far.stretch, *holder, visit);
        } else {
            forEachContourEdge(
                face, [&](Edge* edge, int /*contour*/) { visit(edge); }, entersHoles(face));
        }
        if (m_far.hasHoles(&face))
            m_far.forEachNearHoleOf(Topology::indexOf(&face),
                                    [&](int hole) { forEachEdgeOfContour(firstOf(hole), visit); });
    }

    struct KeptParts
    {
        std::vector<const Vertex*> vertices; ///< Those that kept half-edges start at, in their order.
        std::size_t edgeCount = 0;
    };

    /// The parts kept of a body whose store of vertices is `store`.
    KeptParts keptParts(const PartStore<Vertex>& store) const
    {
        KeptParts kept;
        for (const Face* face : m_far.nearFaces) {
            forEachKept(*face, [&](const Edge* edge) {
                kept.vertices.push_back(edge->vertex());
                ++kept.edgeCount;
            });
        }
        sortOnceByIndex(kept.vertices, store);
        return kept;
    }

    void copyVertices()
    {
        for (const Vertex* vertex : m_kept.vertices)
            m_vertexCopies[Topology::indexOf(vertex)] = m_copy.addVertex(vertex->point());
        if (m_stretchCopier) {
            m_stretchCopier->addVertices();
            return;
        }
        if (!m_far.band)
            return;
        for (int holder = 0; holder < 2; ++holder) {
            for (int corner = 0; corner < kRectangleSides; ++corner)
                m_standInCorners[holder][corner] = m_copy.addVertex(m_far.band->corners[holder][corner]);
            m_loopStarts[holder] = m_copy.addVertex(m_far.band->holders[holder]->edgeLoop()->point());
        }
    }

    /// Which holder of the band `face` is, whose outline a rectangle stands for.
    std::optional<int> standInNumberOf(const Face& face) const
    {
        return m_far.band ? m_far.band->holderNumberOf(&face) : std::nullopt;
    }

    /// The corner of the rectangle of `holder` that its side `side` starts at: the bottom's run the other
    /// way round, as it looks the other way.
    Vertex* standInStart(int holder, int side) const
    {
        return m_standInCorners[holder][holder == 0 ? side : (kRectangleSides - side) % kRectangleSides];
    }

    /// Copies the rectangle that stands for the outline of `face`, holder `holder` of the band, into `copy`.
    /// Its contour begins with a spike out to where the holder's loop begins and back: the copy's face, as
    /// the holder would, then begins its loop there, and so does the frame in which its plane is overlaid,
    /// which thus rounds as it would, while the spike's two halves, along one line, cancel.
    void copyStandIn(int holder, Face* copy)
    {
        m_contours.clear();
        std::array<Edge*, kRectangleSides>& sides = m_standInSides[holder];
        for (int side = 0; side < kRectangleSides; ++side)
            sides[side] = m_copy.addEdge(standInStart(holder, side), copy);
        for (int side = 0; side + 1 < kRectangleSides; ++side)
            Topology::link(sides[side], sides[side + 1]);
        Edge* out = m_copy.addEdge(standInStart(holder, 0), copy);
        Edge* back = m_copy.addEdge(m_loopStarts[holder], copy);
        Topology::link(sides.back(), out);
        Topology::link(out, back);
        Topology::link(back, sides[0]);
        Topology::pair(out, back);
        m_spikeEnds[holder] = back;
        m_contours.push_back(back);
    }

    /// The four faces that close the rectangles, each between a side of the top's and one of the bottom's,
    /// looking away from the rectangles' middle.
    void closeStandIns()
    {
        const std::array<std::array<Vertex*, kRectangleSides>, 2>& corners = m_standInCorners;
        std::array<Edge*, kRectangleSides> downs{};
        std::array<Edge*, kRectangleSides> ups{};
        for (int side = 0; side < kRectangleSides; ++side) {
            const int next = (side + 1) % kRectangleSides;
            const Point3d& start = corners[0][side]->point();
            const Vector3d normal =
                (corners[1][side]->point() - start).cross(corners[0][next]->point() - start);
            Face* face = m_copy.addFace(Plane(start, normal), m_far.band->holders[0]->color(), nullptr);
            Edge* across = m_copy.addEdge(corners[0][next], face);
            downs[side] = m_copy.addEdge(corners[0][side], face);
            Edge* below = m_copy.addEdge(corners[1][side], face);
            ups[side] = m_copy.addEdge(corners[1][next], face);
            Topology::link(across, downs[side]);
            Topology::link(downs[side], below);
            Topology::link(below, ups[side]);
            Topology::link(ups[side], across);
            Topology::setLoop(face, across);
            Topology::pair(across, m_standInSides[0][side]);
            // The bottom's side from corner `next` to corner `side` runs the other way round it.
            Topology::pair(below, m_standInSides[1][(kRectangleSides - next) % kRectangleSides]);
        }
        for (int side = 0; side < kRectangleSides; ++side)
            Topology::pair(downs[side], ups[(side + kRectangleSides - 1) % kRectangleSides]);
    }

    Vertex* copyOf(const Vertex* vertex) const { return m_vertexCopies.find(Topology::indexOf(vertex)); }

    /// Kept out of line, with the copy of its contours and the lookups of the copies taken into it, so that
    /// the copy of a face is one piece of code and the loop over the faces stays small.
    [[gnu::noinline, gnu::flatten]] void copyFace(const Face& face)
    {
        Face* copy = m_copy.addFace(face.plane(), face.color(), face.surface());
        const auto isAny = [](const Edge* /*first*/) { return true; };
        const auto vertexOf = [this](const Vertex* vertex) { return copyOf(vertex); };
        const std::optional<int> holder = standInNumberOf(face);
        Edge* loopStart = nullptr;
        if (holder && m_stretchCopier)
            loopStart = copyStretchStandIn(*holder, copy);
        else if (holder)
            copyStandIn(*holder, copy);
        else
            copyContours(m_copy, face, copy, isAny, vertexOf, m_edgeCopies, m_copied, m_contours,
                         entersHoles(face));
        if (m_far.hasHoles(&face))
            m_far.forEachNearHoleOf(Topology::indexOf(&face), [&](int hole) {
                m_contours.push_back(copyContour(firstOf(hole), copy));
            });
        bridging::bridgeContours(m_copy, copy, m_contours);
        if (holder)
            Topology::setLoopStart(copy, loopStart ? loopStart : m_spikeEnds[*holder]);
    }

    /// Copies the stretch of the outline of holder `holder` closed by its path into `copy`, and returns the
    /// half-edge that its loop is to begin at.
    Edge* copyStretchStandIn(int holder, Face* copy)
    {
        m_contours.clear();
        const BandStretchCopier::StandIn standIn = m_stretchCopier->copyStandIn(
            holder, copy, [this](const Vertex* vertex) { return copyOf(vertex); },
            [this](Edge* edge, Edge* edgeCopy) {
                m_edgeCopies[Topology::indexOf(edge)] = edgeCopy;
                m_copied.push_back(edge);
            });
        m_contours.push_back(standIn.contour);
        return standIn.loopStart;
    }

    /// Copies the contour of `first` into `copy`, and returns the copy of `first`.
    Edge* copyContour(Edge* first, Face* copy)
    {
        const std::size_t firstCopied = m_copied.size();
        forEachEdgeOfContour(first, [&](Edge* edge) {
            m_edgeCopies[Topology::indexOf(edge)] =
                m_copy.addEdge(copyOf(edge->vertex()), copy, edge->marks());
            m_copied.push_back(edge);
        });
        for (std::size_t index = firstCopied; index < m_copied.size(); ++index) {
            const Edge* edge = m_copied[index];
            Topology::link(copyOf(edge), copyOf(nextPastBridges(edge)));
        }
        return copyOf(first);
    }

    /// The copy of a half-edge, or null where it was not copied.
    Edge* copyOf(const Edge* edge) const { return m_edgeCopies.find(Topology::indexOf(edge)); }

    bool pairCopies()
    {
        if (faults::takesFallback(faults::Fallback::nearPartsPaired))
            return false;
        for (const Edge* edge : m_copied) {
            Edge* partnerCopy = edge->partner() ? copyOf(edge->partner()) : nullptr;
            if (!partnerCopy && m_stretchCopier && m_stretchCopier->isUpright(edge))
                continue;
            if (!partnerCopy)
                return false;
            Topology::pair(copyOf(edge), partnerCopy);
        }
        return true;
    }

    const FarParts& m_far;
    Topology& m_copy;
    KeptParts m_kept;
    ScratchTable<Vertex*>::Borrowed m_vertexCopies;
    ScratchTable<Edge*>::Borrowed m_edgeCopies;
    std::vector<const Edge*> m_copied;
    std::vector<Edge*> m_contours; ///< Those of the face being copied.
    /// The corners and the sides of the rectangles that stand for the band's outlines, by holder.
    std::array<std::array<Vertex*, kRectangleSides>, 2> m_standInCorners{};
    std::array<Vertex*, 2> m_loopStarts{}; ///< Where the loops of the band's holders begin.
    std::array<Edge*, 2> m_spikeEnds{};    ///< The halves of the spikes that lead back from there.
    std::array<std::array<Edge*, kRectangleSides>, 2> m_standInSides{};
    /// Where a stretch of the band goes into the copy, what builds its stand-ins.
    std::optional<BandStretchCopier> m_stretchCopier;
};

} // namespace

Body withoutFarParts(const Body& body, const FarParts& far)
{
    Body near;
    Topology& copy = Topology::of(near);
    Topology& stores = Topology::of(body);
    copy.widenTolerance(stores.tolerance());
    if (!NearPartCopier(far, stores, copy).run())
        return {};
    return near;
}

} // namespace Polykern
