#include "detail/StandIns.h"

#include "PolykernFaults.h"

#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

/// Tells `mending` that the contour numbered `contour` of its face is the outline of `holder`, lends it
/// the blocks of that outline that `earlier` kept, where it knows the band, and has `band` keep those that
/// it uses.
void noteOutline(int holder, std::size_t contour, const FarGroups& earlier, bridging::Mending& mending,
                 KnownBand& band)
{
    mending.outline = contour;
    if (earlier.knownBand)
        mending.outlineBlocks = earlier.knownBand->outlineBlocks[holder];
    mending.keptOutlineBlocks = &band.outlineBlocks[holder];
}

} // namespace

StandIns::StandIns(const OutlineBand& band, const Body& result)
{
    for (int holder = 0; holder < 2; ++holder) {
        m_holders[holder] = band.holders[holder];
        m_outlines[holder] = band.holders[holder]->edgeLoop();
        for (int corner = 0; corner < kRectangleSides; ++corner) {
            const Point3d& at = band.corners[holder][corner];
            m_corners.add(at, holder, corner);
        }
    }
    m_corners.seal();
    int faceEnd = 0;
    for (const Face* face = result.faceList(); face; face = face->next())
        faceEnd = std::max(faceEnd, Topology::indexOf(face) + 1);
    m_isClosing.assign(faceEnd, false);
    std::array<int, 2> rectangles{};
    for (const Face* face = result.faceList(); face; face = face->next()) {
        if (m_corners.closesBothHolders(*face)) {
            m_isClosing[Topology::indexOf(face)] = true;
            ++m_closingFaceCount;
        }
        forEachContourStart(*face, [&](Edge* first) {
            if (const std::optional<int> holder = rectangleOf(first)) {
                ++rectangles[*holder];
                m_takers[*holder] = face;
            }
        });
    }
    for (int holder = 0; holder < 2; ++holder) {
        if (rectangles[holder] != 1)
            m_takers[holder] = nullptr;
    }
    m_areFound = !faults::takesFallback(faults::Fallback::standInsFound) &&
                 m_closingFaceCount == kRectangleSides && m_takers[0] && m_takers[1];
}

/// Which corner of the rectangles `point` is, to the bit, as holder and place.
/// The holder whose rectangle the contour of `first` is: four sides, each from a corner of that rectangle to
/// the next along its holder's outline, which runs the other way round the bottom's.
std::optional<int> StandIns::rectangleOf(Edge* first) const
{
    if (!m_corners.at(first->point()))
        return std::nullopt;
    std::optional<int> holder;
    int sides = 0;
    bool isRectangle = true;
    forEachEdgeOfContour(first, [&](const Edge* edge) {
        const auto start = m_corners.at(edge->point());
        const auto end = m_corners.at(nextPastBridges(edge)->point());
        const int step = start && start->first == 0 ? 1 : kRectangleSides - 1;
        isRectangle = isRectangle && start && end && start->first == end->first &&
                      end->second == (start->second + step) % kRectangleSides &&
                      (!holder || *holder == start->first);
        if (start)
            holder = start->first;
        ++sides;
    });
    return isRectangle && sides == kRectangleSides ? holder : std::nullopt;
}

std::shared_ptr<KnownBand> StandIns::putOutlinesBack(Topology& topology, UnbridgedCopy& copied,
                                                     const FarGroups& earlier,
                                                     std::vector<bridging::Mending>& mendings) const
{
    auto band = std::make_shared<KnownBand>();
    for (std::size_t face = 0; face < copied.faces.size(); ++face) {
        for (std::size_t slot = copied.contourStarts[face]; slot < copied.contourStarts[face + 1]; ++slot) {
            const std::optional<int> holder = rectangleOf(copied.contours[slot]);
            if (!holder)
                continue;
            forEachEdgeOfContour(copied.contours[slot], [&](Edge* edge) {
                topology.release(edge->vertex());
                topology.release(edge);
            });
            Edge* outline = m_outlines[*holder];
            // All that the outline's loop holds, its bridges kept and the pieces that they lead into, names
            // the holder still.
            if (outline->face() != copied.faces[face])
                forEachEdgeOfLoop(outline, [&](Edge* edge) { Topology::setFace(edge, copied.faces[face]); });
            copied.contours[slot] = outline;
            noteOutline(*holder, slot - copied.contourStarts[face], earlier, mendings[face], *band);
        }
    }
    for (int holder = 0; holder < 2; ++holder)
        band->holders[holder] = Topology::indexOf(m_outlines[holder]->face());
    return band;
}

/// Whether `point` lies outside the box of the corners, so that it can be none of them; most points of the
/// result are, and are told so without a search.

const Face* StandIns::takerFor(const Face* holder) const
{
    for (int number = 0; number < 2; ++number) {
        if (m_holders[number] == holder)
            return m_takers[number];
    }
    return nullptr;
}

} // namespace Polykern
