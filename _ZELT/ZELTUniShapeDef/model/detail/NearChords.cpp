#include "model/detail/NearChords.h"

#include "model/detail/ChordFan.h"

namespace ZeltShape {

namespace {

/// Where a search for each chord by their angles would look at more than this part of them, on average, the
/// angles do not part them.
constexpr double kMostPartLooked = 1.0 / 6.0;

} // namespace

NearChords::NearChords(const std::vector<SegmentBox>& boxes) : m_grid(std::in_place, boxes) {}

NearChords::NearChords(const std::vector<SegmentBox>& boxes, const std::vector<KvGeLineSeg2d>& chords,
                       double reach)
{
    AngleCells byAngles(chords, MedianStartOf(chords), reach);
    const auto count = static_cast<double>(chords.size());
    if (static_cast<double>(byAngles.looks()) > kMostPartLooked * count * count) {
        m_grid.emplace(boxes);
        return;
    }
    m_angles.emplace(std::move(byAngles));
    m_isWild.resize(boxes.size(), 0);
    for (int number = 0; number < static_cast<int>(boxes.size()); ++number)
        noteWildness(number, boxes[number]);
}

std::optional<NearChords> NearChords::copyFiledByAngles() const
{
    if (!m_angles)
        return std::nullopt;
    NearChords copy;
    copy.m_angles.emplace(*m_angles);
    copy.m_isWild = m_isWild;
    copy.m_wildCount = m_wildCount;
    return copy;
}

} // namespace ZeltShape
