#include "model/detail/AngleCells.h"

#include "model/detail/AnglesSeen.h"
#include "model/detail/PointChord.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZeltShape {

namespace {

/// A turn is cut into as many cells as there are chords, over this; fewer cells keep fewer chords aside.
constexpr std::size_t kChordsForEachCell = 8;

} // namespace

AngleCells::AngleCells(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle, double reach)
    : m_middle(middle), m_reach(reach), m_cells(std::max<std::size_t>(chords.size() / kChordsForEachCell, 1)),
      m_placeInCell(std::make_unique_for_overwrite<int[]>(chords.size() * kMostCells)),
      m_spans(chords.size()), m_filed(chords.size()), m_placeAside(chords.size(), -1),
      m_seen(chords.size(), 0)
{
    for (int number = 0; number < static_cast<int>(chords.size()); ++number)
        insert(number, {chords[number].startPoint(), chords[number].endPoint()});
}

void AngleCells::move(int number, const KvGePoint2d& start, const KvGePoint2d& end)
{
    const Chord chord{start, end};
    if (m_spans[number] && keepsNear(chord, m_filed[number]) && !IsPointChord(start, end))
        return;
    erase(number);
    insert(number, chord);
}

std::size_t AngleCells::looks() const
{
    // Each chord kept aside looks at every chord, and every chord looks at it.
    std::size_t looks = 2 * m_aside.size() * m_spans.size();
    for (const Cell& cell : m_cells)
        looks += cell.size() * cell.size();
    return looks;
}

bool AngleCells::keepsNear(const Chord& chord, const Chord& filed) const
{
    const double within = 0.5 * m_reach;
    return PassingDistance(chord.start, filed.start, filed.end) <= within &&
           PassingDistance(chord.end, filed.start, filed.end) <= within;
}

std::optional<AngleCells::Span> AngleCells::spanOf(const Chord& chord) const
{
    const std::optional<AnglesSeen> angles = SightFrom(m_middle, chord.start, chord.end, m_reach).angles;
    if (!angles)
        return std::nullopt;
    const double cellWidth = 2.0 * std::numbers::pi / cellCount();
    int firstCell = static_cast<int>(std::floor((angles->low + std::numbers::pi) / cellWidth));
    int lastCell = static_cast<int>(std::floor((angles->high + std::numbers::pi) / cellWidth));
    if (firstCell >= cellCount()) {
        firstCell -= cellCount();
        lastCell -= cellCount();
    }
    const int count = lastCell - firstCell + 1;
    if (count > std::min(kMostCells, cellCount()))
        return std::nullopt;
    return Span{firstCell, count};
}

void AngleCells::insert(int number, const Chord& chord)
{
    m_filed[number] = chord;
    if (IsPointChord(chord.start, chord.end)) {
        m_spans[number].reset();
        return;
    }
    const std::optional<Span>& span = m_spans[number] = spanOf(chord);
    if (!span) {
        m_placeAside[number] = static_cast<int>(m_aside.size());
        m_aside.push_back(number);
        return;
    }
    for (int step = 0; step < span->cellCount; ++step) {
        std::vector<int>& entries = entriesAt(m_cells[cellAt(span->firstCell + step)], step);
        const int entry = entryOf(number, step);
        m_placeInCell[entry] = static_cast<int>(entries.size());
        entries.push_back(entry);
    }
}

void AngleCells::erase(int number)
{
    const std::optional<Span>& span = m_spans[number];
    if (isLeftOut(number))
        return;
    if (!span) {
        const int last = m_aside.back();
        m_aside[m_placeAside[number]] = last;
        m_placeAside[last] = m_placeAside[number];
        m_placeAside[number] = -1;
        m_aside.pop_back();
        return;
    }
    // The order within a part of a cell does not count: the last entry of the part takes the place of the
    // one erased.
    for (int step = 0; step < span->cellCount; ++step) {
        std::vector<int>& entries = entriesAt(m_cells[cellAt(span->firstCell + step)], step);
        const int place = m_placeInCell[entryOf(number, step)];
        const int last = entries.back();
        entries[place] = last;
        m_placeInCell[last] = place;
        entries.pop_back();
    }
}

} // namespace ZeltShape
