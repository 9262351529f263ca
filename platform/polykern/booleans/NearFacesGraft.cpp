#include "detail/NearFaces.h"

#include "detail/EdgeLoop.h"
#include "detail/MovedFaces.h"
#include "detail/Topology.h"

#include <algorithm>
#include <optional>

namespace Polykern {
namespace {

/// A half-edge made that is no chord.
constexpr int kNotSpliced = -1;

/// Puts the faces made into the body in place of the near ones.
class Graft
{
public:
    Graft(Body& body, NearFacesIndex& index, const NearFacesResult& result)
        : m_topology(Topology::of(body)), m_index(index), m_result(result),
          m_outsideOf(Topology::of(result.made.body).storedEdgeCount(), nullptr),
          m_vertexOf(Topology::of(result.made.body).vertices().size(), nullptr),
          m_isKeptVertex(m_topology.vertices().size()),
          m_copies(Topology::of(result.made.body).storedEdgeCount(), nullptr),
          m_splicedAt(result.spliced.empty() ? 0 : m_copies.size(), kNotSpliced),
          m_stretchPlaces(result.spliced.empty() ? nullptr : &index.stretchPlaces)
    {
        if (m_stretchPlaces)
            m_stretchPlaces->startRound(m_topology.storedEdgeCount());
    }

    bool run()
    {
        clearVertexFlags();
        matchFrame();
        keepStretches();
        keepVerticesWithinBlocks();
        keepBlocksOfStretches();
        releaseNearFaces();
        for (const Face* face : m_result.madeFaces)
            copyFace(*face);
        pairCopies();
        // Where the loop starts depends on the partners of its bridges.
        for (std::size_t face = 0; face < m_madeFaces.size(); ++face)
            Topology::setNamedLoop(m_madeFaces[face], copyOf(m_result.madeFaces[face]->edgeLoop()));
        for (const Face* face : m_madeFaces)
            m_index.longLoops.blockMadeFace(*face);
        m_index.longLoops.forgetKept();
        m_topology.widenTolerance(Topology::of(m_result.made.body).tolerance());
        const std::vector<OrientedBox> boxes = boxesOfMadeFaces(WorldFrame{});
        OrientedBox pointsMade;
        const std::vector<OrientedBox> framedBoxes =
            m_index.framed ? boxesOfMadeFaces(m_index.framed->frame, &pointsMade)
                           : std::vector<OrientedBox>{};
        m_topology.closeGaps([this](const Face& face, int place) { refileMovedFace(m_index, face, place); });
        for (std::size_t face = 0; face < m_madeFaces.size(); ++face) {
            const OrientedBox& framedBox = m_index.framed ? framedBoxes[face] : boxes[face];
            fileFace(m_index, Topology::indexOf(m_madeFaces[face]), *m_madeFaces[face], boxes[face],
                     framedBox, hasBridgesKnown(face));
        }
        holdInTurnedBodyBox(m_index, pointsMade);
        return true;
    }

private:
    /// A boolean leaves every vertex without flags. Where a client may have set some since the last, all
    /// are cleared.
    void clearVertexFlags()
    {
        if (BodyCaches::hasNoVertexFlags(m_index))
            return;
        for (Vertex& vertex : m_topology.vertices())
            Topology::clearFlags(&vertex);
    }

    /// Each half-edge of the frame made stands for one of the other faces, and its vertex for that one's;
    /// those that a chord stands for were not made.
    void matchFrame()
    {
        const std::vector<Edge*>& madeFrame = m_result.made.frame;
        for (std::size_t index = 0; index < madeFrame.size(); ++index) {
            if (!madeFrame[index])
                continue;
            Edge* outside = m_result.frame[index];
            m_outsideOf[Topology::indexOf(madeFrame[index])] = outside;
            m_vertexOf[Topology::indexOf(madeFrame[index]->vertex())] = outside->vertex();
            m_isKeptVertex[Topology::indexOf(outside->vertex())] = true;
        }
    }

    /// The near faces' stretches that chords stand for stay, and so do their vertices. Of a block that a
    /// stretch holds whole, only the first and the last half-edge note where they lie, as the release walk
    /// reads no other, and only their vertices are kept here: those within go only
    /// where a half-edge released starts at one (`keepVerticesWithinBlocks`).
    void keepStretches()
    {
        const std::vector<SplicedRun>& spliced = m_result.spliced;
        for (std::size_t run = 0; run < spliced.size(); ++run) {
            m_splicedAt[Topology::indexOf(spliced[run].chord)] = static_cast<int>(run);
            const SplicedRun& stretch = spliced[run];
            auto whole = stretch.wholeBlocks.begin();
            int rank = 0;
            for (Edge* edge = stretch.first;;) {
                if (whole != stretch.wholeBlocks.end() && (*whole)->first == edge) {
                    const LoopBlock& block = **whole++;
                    keepInStretch(block.first, static_cast<int>(run), rank);
                    keepInStretch(block.last, static_cast<int>(run), rank + block.count - 1);
                    rank += block.count;
                    edge = block.last;
                } else {
                    keepInStretch(edge, static_cast<int>(run), rank++);
                }
                if (edge == stretch.last)
                    break;
                edge = edge->next();
            }
        }
    }

    void keepInStretch(const Edge* edge, int stretch, int rank)
    {
        m_stretchPlaces->set(Topology::indexOf(edge), {stretch, rank});
        m_isKeptVertex[Topology::indexOf(edge->vertex())] = true;
    }

    /// Keeps the vertices of the half-edges within the blocks that the stretches hold whole, where a
    /// half-edge that the release walk lets go starts from one: only the blocks whose boxes hold such a start
    /// are walked.
    void keepVerticesWithinBlocks()
    {
        OrientedBox box;
        for (const Face* face : m_result.near) {
            forEachEdgeReleased(*face, [&](const Edge* edge) {
                if (!m_isKeptVertex[Topology::indexOf(edge->vertex())])
                    box.add(edge->point().asVector());
            });
        }
        for (const SplicedRun& stretch : m_result.spliced) {
            for (const LoopBlock* block : stretch.wholeBlocks) {
                if (!box.isApartFrom(block->box, 0.0))
                    keepVerticesOf(*block);
            }
        }
    }

    void keepVerticesOf(const LoopBlock& block)
    {
        for (const Edge* edge = block.first;; edge = edge->next()) {
            m_isKeptVertex[Topology::indexOf(edge->vertex())] = true;
            if (edge == block.last)
                break;
        }
    }

    /// The blocks of the near faces' long loops that lie within the stretches kept, for the faces made.
    void keepBlocksOfStretches()
    {
        LongLoops& longLoops = m_index.longLoops;
        longLoops.forgetKept();
        for (const SplicedRun& stretch : m_result.spliced)
            longLoops.keepWhole(*stretch.first->face(), stretch.wholeBlocks);
        longLoops.forgetLoopsOf(m_result.near);
    }

    /// The stretch kept that holds `edge`, or `StretchPlace::kNone`.
    int stretchHolding(const Edge* edge) const
    {
        return m_stretchPlaces ? (*m_stretchPlaces)[Topology::indexOf(edge)].stretch : StretchPlace::kNone;
    }

    /// Shows `visit` the half-edges of a near face's loop that no stretch keeps, in the loop's order from its
    /// first, passing over each stretch kept at once; each may release the half-edge it is shown.
    template <class Visit>
    void forEachEdgeReleased(const Face& face, Visit visit) const
    {
        Edge* const start = face.edgeLoop();
        const int startStretch = stretchHolding(start);
        Edge* edge = start;
        do {
            if (const int stretch = stretchHolding(edge); stretch != StretchPlace::kNone) {
                // Back at the stretch that holds the start, all the rest is kept.
                if (edge != start && stretch == startStretch)
                    break;
                edge = m_result.spliced[stretch].last->next();
                continue;
            }
            visit(edge);
            edge = edge->next();
        } while (edge != start);
    }

    /// Releases the half-edges of a near face's loop that no stretch keeps, and notes in `released` the
    /// vertices of those that no other face uses.
    void releaseLoopOf(const Face& face, std::vector<Vertex*>& released)
    {
        forEachEdgeReleased(face, [&](Edge* edge) {
            if (!m_isKeptVertex[Topology::indexOf(edge->vertex())])
                released.push_back(edge->vertex());
            m_topology.release(edge);
        });
    }

    /// Releases the near faces, last to first, their half-edges but the stretches kept and the vertices that
    /// no other face uses, so that the lowest places are taken first.
    void releaseNearFaces()
    {
        std::vector<Face*> near = m_result.near;
        std::sort(near.begin(), near.end(), [](const Face* one, const Face* other) {
            return Topology::indexOf(one) > Topology::indexOf(other);
        });
        std::vector<Vertex*> released;
        for (Face* face : near) {
            if (m_index.framed && m_index.framed->holed.contains(Topology::indexOf(face)))
                m_hasNearFaceWithBridges = true;
            eraseFace(m_index, Topology::indexOf(face));
            releaseLoopOf(*face, released);
            m_topology.release(face);
        }
        std::sort(released.begin(), released.end(), [](const Vertex* one, const Vertex* other) {
            return Topology::indexOf(one) > Topology::indexOf(other);
        });
        released.erase(std::unique(released.begin(), released.end()), released.end());
        for (Vertex* vertex : released)
            m_topology.release(vertex);
    }

    Vertex* vertexFor(const Vertex* made)
    {
        Vertex*& vertex = m_vertexOf[Topology::indexOf(made)];
        if (!vertex)
            vertex = m_topology.addVertex(made->point());
        return vertex;
    }

    /// The first half-edge of the body that stands for a half-edge made: its copy, or a chord's stretch.
    Edge* copyOf(const Edge* made) const { return m_copies[Topology::indexOf(made)]; }

    /// The last half-edge of the body that stands for a half-edge made.
    Edge* lastCopyOf(const Edge* made) const
    {
        const int run = runAt(made);
        return run == kNotSpliced ? copyOf(made) : m_result.spliced[run].last;
    }

    /// The stretch that a half-edge made stands for, as a chord, in `m_result.spliced`.
    int runAt(const Edge* made) const
    {
        return m_splicedAt.empty() ? kNotSpliced : m_splicedAt[Topology::indexOf(made)];
    }

    bool isSpliced(const Edge* made) const { return runAt(made) != kNotSpliced; }

    /// Copies a face with its loop, bridges and all; a chord's stretch joins the copy where it stands.
    void copyFace(const Face& face)
    {
        Face* copy = m_topology.addFace(face.plane(), face.color(), face.surface());
        for (const Edge* edge : EdgeLoop(face)) {
            if (isSpliced(edge)) {
                spliceStretch(m_result.spliced[runAt(edge)], copy);
                continue;
            }
            Edge* edgeCopy = m_topology.addEdge(vertexFor(edge->vertex()), copy, edge->marks());
            Topology::setBridge(edgeCopy, edge->isBridge());
            m_copies[Topology::indexOf(edge)] = edgeCopy;
        }
        for (const Edge* edge : EdgeLoop(face))
            Topology::link(lastCopyOf(edge), copyOf(edge->next()));
        m_madeFaces.push_back(copy);
    }

    /// Whether the face made at `face` has bridges, where that is known without walking its loop: where the
    /// index files the faces with holes and none of the near faces was among them, the stretches kept of
    /// their loops have no bridges, and the face has those that it copies. Where no stretch is kept, the
    /// face's loop is no longer than what it copies, and is walked.
    std::optional<bool> hasBridgesKnown(std::size_t face) const
    {
        if (!m_index.framed || m_hasNearFaceWithBridges || m_result.spliced.empty())
            return std::nullopt;
        for (const Edge* edge : EdgeLoop(*m_result.madeFaces[face])) {
            if (!isSpliced(edge) && edge->isBridge())
                return true;
        }
        return false;
    }

    /// A stretch's half-edges all lie in one near face; where the copy took its place, they name it already.
    void spliceStretch(const SplicedRun& run, Face* face)
    {
        m_copies[Topology::indexOf(run.chord)] = run.first;
        if (run.first->face() == face)
            return;
        for (Edge* edge = run.first;; edge = edge->next()) {
            Topology::setFace(edge, face);
            if (edge == run.last)
                break;
        }
    }

    /// Pairs the copies as the half-edges made are paired, and with the other faces where those meet the
    /// frame, settling the marks of the edges joined so.
    void pairCopies()
    {
        for (const Face* face : m_result.madeFaces) {
            for (const Edge* edge : EdgeLoop(*face)) {
                if (isSpliced(edge))
                    continue;
                const Edge* partner = edge->partner();
                if (Edge* outside = m_outsideOf[Topology::indexOf(partner)]) {
                    Topology::pair(copyOf(edge), outside);
                    settleMarks(*copyOf(edge));
                } else if (Topology::indexOf(edge) < Topology::indexOf(partner)) {
                    Topology::pair(copyOf(edge), copyOf(partner));
                }
            }
        }
    }

    /// The boxes of the faces copied, in `frame`, each stretch that one keeps measured in the world's frame
    /// when it was matched; before the gaps close, which may move the stretches' half-edges. Where given,
    /// `beyondStretches` is widened to hold the faces' points beyond their stretches: the stretches' own
    /// points were the body's already.
    template <class Frame>
    std::vector<OrientedBox> boxesOfMadeFaces(const Frame& frame,
                                              OrientedBox* beyondStretches = nullptr) const
    {
        std::vector<OrientedBox> boxes;
        boxes.reserve(m_madeFaces.size());
        for (const Face* face : m_madeFaces) {
            const std::vector<const SplicedRun*> stretches = stretchesOf(*face, m_result.spliced);
            OrientedBox box;
            walkPastStretches(*face, stretches,
                              [&](const Point3d& from, const Point3d&) { box.add(frame.placeOf(from)); });
            if (beyondStretches && !box.isEmpty())
                *beyondStretches = joined(*beyondStretches, box);
            for (const SplicedRun* stretch : stretches)
                box = joined(box, frame.boxRound(stretch->box));
            boxes.push_back(box);
        }
        return boxes;
    }

    Topology& m_topology;
    NearFacesIndex& m_index;
    const NearFacesResult& m_result;
    std::vector<Edge*> m_outsideOf;   ///< By the index of a half-edge made: the other face's it stands for.
    std::vector<Vertex*> m_vertexOf;  ///< By the index of a vertex made.
    std::vector<char> m_isKeptVertex; ///< By the index of a vertex of the body.
    std::vector<Edge*> m_copies;      ///< By the index of a half-edge made.
    /// By the index of a half-edge made: the stretch that it stands for, as a chord, in `m_result.spliced`;
    /// empty where there is none.
    std::vector<int> m_splicedAt;
    /// By the index of a half-edge of the body: the stretch that keeps it, and where in it; null where no
    /// stretch is kept.
    RoundTable<StretchPlace>* m_stretchPlaces;
    std::vector<Face*> m_madeFaces;
    /// Whether a near face was filed among those with holes.
    bool m_hasNearFaceWithBridges = false;
};

} // namespace

bool graftNearFaces(Body& body, NearFacesIndex& index, const NearFacesResult& result)
{
    Topology::of(body).caches().farGroupsChanged();
    return Graft(body, index, result).run();
}

} // namespace Polykern
