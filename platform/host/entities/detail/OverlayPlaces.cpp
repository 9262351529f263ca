/*
 * Numbers the points of the loops put through an overlay and turns such a number back into a place
 * among the faces of the whole first operand. The constructor notes each loop's first number and
 * its place; `placeOf` searches those notes. One shared walk sets the order for both the numbering
 * and the copies that `faces` makes, so the two agree.
 */
#include "OverlayPlaces.h"

namespace Near {

template <class NearVisitor, class BesideVisitor>
void NearLoops::forEachFace(NearVisitor visitNear, BesideVisitor visitBeside) const
{
    auto beside = m_beside.begin();
    for (const NearFace& nearFace : m_near) {
        // Merges two lists that must both rise by face index; otherwise the noted places would not
        // rise with the point numbers.
        for (; beside != m_beside.end() && *beside < nearFace.face; ++beside)
            visitBeside(*beside);
        visitNear(nearFace);
    }
    for (; beside != m_beside.end(); ++beside)
        visitBeside(*beside);
}

NearLoops::NearLoops(const Faces& first, const std::vector<NearFace>& near, std::vector<std::size_t> beside)
    : m_first(first), m_near(near), m_beside(std::move(beside))
{
    std::size_t loops = m_beside.size();
    for (const NearFace& nearFace : near)
        loops += 1 + nearFace.holes.size();
    m_starts.reserve(loops);
    m_places.reserve(loops);
    forEachFace(
        [&](const NearFace& nearFace) {
            const Face& face = first[nearFace.face];
            addLoop(face.outline, {nearFace.face, 0, 0});
            for (const std::size_t hole : nearFace.holes)
                addLoop(face.holes[hole], PlaceOfHole(nearFace.face, hole));
        },
        [&](std::size_t face) {
            addLoop(first[face].outline, {face, 0, 0});
        });
}

const Faces& NearLoops::faces() const
{
    if (m_faces)
        return *m_faces;
    m_faces.emplace();
    forEachFace(
        [&](const NearFace& nearFace) {
            const Face& face = m_first[nearFace.face];
            m_faces->push_back({face.outline, {}});
            for (const std::size_t hole : nearFace.holes)
                m_faces->back().holes.push_back(face.holes[hole]);
        },
        [&](std::size_t face) {
            m_faces->push_back({m_first[face].outline, {}});
        });
    return *m_faces;
}

const Loop* NearLoops::onlyOutline() const
{
    if (m_near.size() != 1 || !m_near.front().holes.empty() || !m_beside.empty())
        return nullptr;
    return &m_first[m_near.front().face].outline;
}

Place NearLoops::placeOf(int point) const
{
    // The second operand's points and those the overlay makes keep their own numbers, so they
    // still sort among themselves.
    if (point >= m_pointCount)
        return {kAfterAllFaces, 0, point};
    // The last loop that starts at or before the point holds it: with starts 0, 4 and 7, point 5
    // is point 1 of the second loop.
    const std::size_t loop = std::ranges::upper_bound(m_starts, point) - m_starts.begin() - 1;
    return {m_places[loop].face, m_places[loop].loop, point - m_starts[loop]};
}

Place NearLoops::placeOf(const std::pair<int, int>& firstEdge) const
{
    return placeOf(std::min(firstEdge.first, firstEdge.second));
}

void NearLoops::addLoop(const Loop& loop, const Place& place)
{
    m_starts.push_back(m_pointCount);
    m_places.push_back(place);
    m_pointCount += static_cast<int>(loop.size());
}

} // namespace Near
