#include "detail/FramedRuns.h"

#include "PolykernFaults.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

/// No half-edge, or more than one, of the frame leaves the point.
constexpr int kNoLoneFrameEdge = -1;

/// Where a face runs on through a point that only it and the frame pass, two half-edges leave it.
constexpr int kStartsAtPassablePoint = 2;

/// A run keeps its first half-edges before its chord, so that a loop that holds one and half-edges that
/// the stitching may drop has more than three, as it has with the run whole: whether a half-edge lies on
/// a triangle, which decides whether its vertex goes, is then told alike.
constexpr int kLeadingEdgesKept = 2;

} // namespace

FramedRuns::FramedRuns(const Mesh& mesh, const IsClearOfChanges& isClear,
                       std::span<const StandingEdge> standing)
    : m_mesh(mesh), m_isDropped(mesh.edges.size()), m_places(mesh.edges.size(), kNotPlaced)
{
    if (!standing.empty()) {
        m_lengths.assign(mesh.edges.size(), 1);
        for (const StandingEdge& edge : standing)
            m_lengths[edge.edge] = edge.length;
    }
    findRuns(isClear);
    int place = 0;
    for (int edge = 0; edge < m_mesh.edgeCount(); ++edge) {
        if (m_mesh.isLive(edge) && !m_isDropped[edge])
            m_places[edge] = place++;
    }
}

/// By point: the one half-edge of the frame that leaves it.
std::vector<int> FramedRuns::frameEdgeLeaving() const
{
    std::vector<int> leaving(m_mesh.points.size(), kNoLoneFrameEdge);
    std::vector<char> isTaken(m_mesh.points.size());
    for (int edge = 0; edge < m_mesh.edgeCount(); ++edge) {
        if (!m_mesh.isLive(edge) || !m_mesh.isOnFrame(edge))
            continue;
        const int from = m_mesh.edges[edge].from;
        leaving[from] = isTaken[from] ? kNoLoneFrameEdge : edge;
        isTaken[from] = true;
    }
    return leaving;
}

/// By face: whether it has one loop, which the stitching leaves without bridges.
std::vector<char> FramedRuns::loneLoopFaces() const
{
    std::vector<int> loops(m_mesh.faces.size());
    std::vector<char> isSeen(m_mesh.edges.size());
    for (int first = 0; first < m_mesh.edgeCount(); ++first) {
        if (isSeen[first] || !m_mesh.isLive(first))
            continue;
        ++loops[m_mesh.edges[first].face];
        for (int edge = first; !isSeen[edge]; edge = m_mesh.edges[edge].next)
            isSeen[edge] = true;
    }
    std::vector<char> isLone(loops.size());
    for (std::size_t face = 0; face < loops.size(); ++face)
        isLone[face] = loops[face] == 1;
    return isLone;
}

/// By point: whether a run may pass through it, as no half-edge but one of a face and one of the frame
/// leave it, and it lies clear of all change.
std::vector<char> FramedRuns::passablePoints(const IsClearOfChanges& isClear) const
{
    std::vector<int> starts(m_mesh.points.size());
    for (int edge = 0; edge < m_mesh.edgeCount(); ++edge) {
        if (m_mesh.isLive(edge))
            ++starts[m_mesh.edges[edge].from];
    }
    std::vector<char> isPassable(starts.size());
    for (std::size_t point = 0; point < starts.size(); ++point)
        isPassable[point] = starts[point] == kStartsAtPassablePoint && isClear(m_mesh.points[point]);
    return isPassable;
}

void FramedRuns::findRuns(const IsClearOfChanges& isClear)
{
    const std::vector<int> frameLeaving = frameEdgeLeaving();
    const std::vector<char> isLone = loneLoopFaces();
    const std::vector<char> isPassable = passablePoints(isClear);
    // By half-edge of a face with one loop: the frame's half-edge back to back with it.
    std::vector<int> frameOf(m_mesh.edges.size(), kNoLoneFrameEdge);
    std::vector<int> claims(m_mesh.edges.size());
    for (int edge = 0; edge < m_mesh.edgeCount(); ++edge) {
        const Mesh::HalfEdge& half = m_mesh.edges[edge];
        if (!m_mesh.isLive(edge) || m_mesh.faces[half.face].isFrame || !isLone[half.face])
            continue;
        const int frame = frameLeaving[m_mesh.endOf(edge)];
        if (frame != kNoLoneFrameEdge && m_mesh.endOf(frame) == half.from) {
            frameOf[edge] = frame;
            ++claims[frame];
        }
    }
    // A half-edge of the frame back to back with two of faces belongs to no run.
    for (int& frame : frameOf) {
        if (frame != kNoLoneFrameEdge &&
            (claims[frame] > 1 || faults::takesFallback(faults::Fallback::frameEdgeClaimed)))
            frame = kNoLoneFrameEdge;
    }
    std::vector<char> isSeen(m_mesh.edges.size());
    for (int first = 0; first < m_mesh.edgeCount(); ++first) {
        if (frameOf[first] == kNoLoneFrameEdge || isSeen[first])
            continue;
        for (int edge = first; !isSeen[edge]; edge = m_mesh.edges[edge].next)
            isSeen[edge] = true;
        addRunsOfLoop(first, frameOf, isPassable);
    }
    settleRuns();
}

/// Adds the runs of the loop of `first`, each between two points that no run may pass.
void FramedRuns::addRunsOfLoop(int first, const std::vector<int>& frameOf,
                               const std::vector<char>& isPassable)
{
    // Whether the run that `edge` is in goes on through its start from the half-edge before.
    const auto runsOnInto = [&](int edge) {
        const int before = m_mesh.edges[edge].prev;
        return frameOf[edge] != kNoLoneFrameEdge && frameOf[before] != kNoLoneFrameEdge &&
               m_mesh.edges[frameOf[edge]].next == frameOf[before] && isPassable[m_mesh.edges[edge].from];
    };
    int start = first;
    while (runsOnInto(start)) {
        start = m_mesh.edges[start].next;
        if (start == first)
            return;
    }
    int edge = start;
    do {
        int steps = 1;
        int length = lengthOf(edge);
        int next = m_mesh.edges[edge].next;
        for (; next != start && runsOnInto(next); next = m_mesh.edges[next].next) {
            ++steps;
            length += lengthOf(next);
        }
        if (length > kLeadingEdgesKept + 1 && steps > kLeadingEdgesKept)
            addRun(edge, steps, frameOf);
        edge = next;
    } while (edge != start);
}

/// Adds the run of `steps` half-edges from `first` on, but for its leading ones.
void FramedRuns::addRun(int first, int steps, const std::vector<int>& frameOf)
{
    int faceFirst = first;
    for (int step = 0; step < kLeadingEdgesKept; ++step)
        faceFirst = m_mesh.edges[faceFirst].next;
    int faceLast = faceFirst;
    int length = lengthOf(faceFirst);
    for (int step = kLeadingEdgesKept + 1; step < steps; ++step) {
        faceLast = m_mesh.edges[faceLast].next;
        length += lengthOf(faceLast);
    }
    m_runs.push_back({faceFirst, frameOf[faceLast], frameOf[faceFirst], length, steps - kLeadingEdgesKept});
}

/// Marks the half-edges that the runs leave out, and gives up each run that would leave a loop too short
/// or turning back on itself, until all are kept.
void FramedRuns::settleRuns()
{
    std::vector<char> isKept(m_runs.size(), true);
    for (bool isChanged = true; isChanged;) {
        setDropped(isKept);
        isChanged = false;
        for (std::size_t run = 0; run < m_runs.size(); ++run) {
            if (isKept[run] && (!keepsLoopsOpen(m_runs[run]) ||
                                faults::takesFallback(faults::Fallback::runKeepsLoopsOpen))) {
                isKept[run] = false;
                isChanged = true;
            }
        }
    }
    std::vector<Run> kept;
    for (std::size_t run = 0; run < m_runs.size(); ++run) {
        if (isKept[run])
            kept.push_back(m_runs[run]);
    }
    m_runs = std::move(kept);
}

/// Every half-edge of a kept run but the first, on the face and on the frame.
void FramedRuns::setDropped(const std::vector<char>& isKept)
{
    std::fill(m_isDropped.begin(), m_isDropped.end(), false);
    for (std::size_t run = 0; run < m_runs.size(); ++run) {
        if (!isKept[run])
            continue;
        int faceEdge = m_runs[run].faceFirst;
        int frameEdge = m_runs[run].frameFirst;
        for (int step = 1; step < m_runs[run].steps; ++step) {
            faceEdge = m_mesh.edges[faceEdge].next;
            frameEdge = m_mesh.edges[frameEdge].next;
            m_isDropped[faceEdge] = m_isDropped[frameEdge] = true;
        }
    }
}

/// Whether the chord of each side of `run` lies in a loop of three half-edges or more, neither half-edge
/// beside it runs back along it, and it has length.
bool FramedRuns::keepsLoopsOpen(const Run& run) const
{
    const auto isOpenChord = [&](int chord) {
        const int before = prevKept(chord);
        const int after = nextKept(chord);
        const int from = m_mesh.edges[chord].from;
        const int to = m_mesh.edges[after].from;
        return from != to && before != after && m_mesh.edges[before].from != to &&
               m_mesh.edges[nextKept(after)].from != from;
    };
    return isOpenChord(run.faceFirst) && isOpenChord(run.frameFirst);
}

int FramedRuns::nextKept(int edge) const
{
    int next = m_mesh.edges[edge].next;
    while (m_isDropped[next])
        next = m_mesh.edges[next].next;
    return next;
}

int FramedRuns::prevKept(int edge) const
{
    int prev = m_mesh.edges[edge].prev;
    while (m_isDropped[prev])
        prev = m_mesh.edges[prev].prev;
    return prev;
}

bool FramedRuns::holds(std::span<const StandingEdge> standing) const
{
    std::vector<char> isChord(m_mesh.edges.size());
    for (const Run& run : m_runs)
        isChord[run.faceFirst] = isChord[run.frameFirst] = true;
    return std::all_of(standing.begin(), standing.end(), [&](const StandingEdge& edge) {
        return m_isDropped[edge.edge] || isChord[edge.edge];
    });
}

Mesh FramedRuns::pinched() const
{
    Mesh pinched;
    pinched.faces = m_mesh.faces;
    pinched.edges.reserve(m_mesh.edges.size());
    for (int edge = 0; edge < m_mesh.edgeCount(); ++edge) {
        if (m_places[edge] == kNotPlaced)
            continue;
        const Mesh::HalfEdge& half = m_mesh.edges[edge];
        pinched.edges.push_back(
            {half.from, m_places[nextKept(edge)], m_places[prevKept(edge)], half.face, half.marks});
    }
    takePointsInUse(pinched, m_mesh.points);
    return pinched;
}

std::optional<std::vector<Edge*>> FramedRuns::edgesOf(const std::vector<Edge*>& made) const
{
    std::vector<Edge*> edges(m_mesh.edges.size(), nullptr);
    for (int edge = 0; edge < m_mesh.edgeCount(); ++edge) {
        if (m_places[edge] != kNotPlaced)
            edges[edge] = made[m_places[edge]];
    }
    for (const Run& run : m_runs) {
        const Edge* chord = edges[run.faceFirst];
        if (!chord || chord->partner() != edges[run.frameFirst] ||
            faults::takesFallback(faults::Fallback::framedRuns))
            return std::nullopt;
    }
    return edges;
}

std::vector<FramedChord> FramedRuns::chordsOf(const std::vector<Edge*>& edges,
                                              const std::vector<int>& placeInFrame) const
{
    std::vector<FramedChord> chords;
    chords.reserve(m_runs.size());
    for (const Run& run : m_runs) {
        chords.push_back(
            {edges[run.faceFirst], placeInFrame[run.frameFirst], placeInFrame[run.frameLast], run.length});
    }
    return chords;
}

} // namespace Polykern
