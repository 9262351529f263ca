#pragma once

#include "KvGeLines.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ZeltShape {

/// Numbered chords in cells by the angles at which they are seen from a middle, to find those that may come
/// within a reach of a given one while the chords change. Where long chords fan out from one place, their
/// boxes meet pair by pair, while each is seen at angles apart from all but the few that come near it.
///
/// A chord that may be seen at every angle, as one that passes close by the middle does, or at the angles of
/// very many cells, is kept aside: it is found for every chord, and finds every chord. A chord that the host
/// takes for a point, as where crossings cut a piece down to nothing, crosses nothing: it is left out, found
/// for no chord, and finds none.
class AngleCells
{
public:
    /// Files `chords`, each by its place in them, as seen from `middle`.
    AngleCells(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle, double reach);

    /// Replaces the chord of `number`. One that keeps within half the reach of the chord it was filed by,
    /// as a piece of it does, stays filed by that one, unless that was kept aside or it is now a point.
    void move(int number, const KvGePoint2d& start, const KvGePoint2d& end);

    /// At most how many chords a search for each chord would look at, in all: a pair is counted once for
    /// each cell that the two share.
    std::size_t looks() const;

    /// Calls `visit` with the number of each chord seen at angles that meet those at which the chord of
    /// `number` is seen, each once, in no particular order, and `number` itself: among them every chord
    /// that comes within the reach of it and is no point. None where that chord is a point.
    template <typename Visit>
    void forEachNear(int number, const Visit& visit) const
    {
        const std::optional<Span>& span = m_spans[number];
        if (!span) {
            if (isLeftOut(number))
                return;
            for (int other = 0; other < static_cast<int>(m_spans.size()); ++other)
                visit(other);
            return;
        }
        for (const int other : m_aside)
            visit(other);
        if (spansMeetOnce()) {
            visitFirstMeetings(*span, visit);
            return;
        }
        ++m_search;
        for (int step = 0; step < span->cellCount; ++step) {
            for (const int entry : m_cells[cellAt(span->firstCell + step)].starting) {
                const int other = numberOf(entry);
                if (m_seen[other] != m_search) {
                    m_seen[other] = m_search;
                    visit(other);
                }
            }
        }
    }

private:
    /// The cells of a chord's angles: `cellCount` of them from `firstCell` on, round the turn.
    struct Span
    {
        int firstCell;
        int cellCount;
    };

    /// The entries of the chords seen at a cell's angles, each part in no particular order. Where spans
    /// meet once, those of the chords whose spans start at the cell are kept apart from those whose spans
    /// go on through it from an earlier cell; else all are among the first.
    struct Cell
    {
        std::vector<int> starting;
        std::vector<int> goingOn;

        std::size_t size() const { return starting.size() + goingOn.size(); }
    };

    /// A chord from one point to another.
    struct Chord
    {
        KvGePoint2d start;
        KvGePoint2d end;
    };

    std::optional<Span> spanOf(const Chord& chord) const;
    /// Whether the chord of `number` is a point, and so in no cell and not kept aside.
    bool isLeftOut(int number) const { return !m_spans[number] && m_placeAside[number] < 0; }

    /// Whether two spans always meet in one run of cells, or not at all, as where the turn has at least
    /// twice as many cells as a span may have.
    bool spansMeetOnce() const { return 2 * kMostCells <= cellCount(); }

    /// Calls `visit` with each chord in the cells of `span`, once, where spans meet once: at the first
    /// cell of the span, or at the first cell of its own, which is where the two spans first meet.
    template <typename Visit>
    void visitFirstMeetings(const Span& span, const Visit& visit) const
    {
        const Cell& first = m_cells[span.firstCell];
        for (const int entry : first.starting)
            visit(numberOf(entry));
        for (const int entry : first.goingOn)
            visit(numberOf(entry));
        for (int step = 1; step < span.cellCount; ++step) {
            for (const int entry : m_cells[cellAt(span.firstCell + step)].starting)
                visit(numberOf(entry));
        }
    }
    /// Whether `chord` keeps within half the reach of `filed`.
    bool keepsNear(const Chord& chord, const Chord& filed) const;
    int cellAt(int place) const { return place < cellCount() ? place : place - cellCount(); }
    /// The entry of a chord in the cell at `step` of its span, and the chord of an entry. Entries are never
    /// negative, so the division is done unsigned, which a shift does where the quotient is a power of two.
    static int entryOf(int number, int step) { return number * kMostCells + step; }
    static int numberOf(int entry) { return static_cast<int>(static_cast<unsigned>(entry) / kMostCells); }
    int cellCount() const { return static_cast<int>(m_cells.size()); }
    /// The part of `cell` that holds the entry of a chord at `step` of its span.
    std::vector<int>& entriesAt(Cell& cell, int step) const
    {
        return step == 0 || !spansMeetOnce() ? cell.starting : cell.goingOn;
    }

    void insert(int number, const Chord& chord);
    void erase(int number);

    /// A chord seen at the angles of more cells than this is kept aside.
    static constexpr int kMostCells = 64;

    KvGePoint2d m_middle;
    double m_reach;
    std::vector<Cell> m_cells;
    /// The place of each entry in its part of its cell, where it is in one; not set otherwise. Room for
    /// `kMostCells` entries of each chord, 256 bytes a chord, however few cells it spans: a trade of memory
    /// for a table that a moved chord never makes grow or shift.
    std::unique_ptr<int[]> m_placeInCell;
    /// The cells of each chord, or none for one kept aside or left out, and the chord it was filed by.
    std::vector<std::optional<Span>> m_spans;
    std::vector<Chord> m_filed;
    std::vector<int> m_aside;
    /// The place of each chord kept aside among them; none for one that is not.
    std::vector<int> m_placeAside;
    mutable std::vector<std::uint32_t> m_seen;
    mutable std::uint32_t m_search = 0;
};

} // namespace ZeltShape
