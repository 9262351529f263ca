#pragma once

#include "KvGeLines.h"
#include "model/detail/AnglesSeen.h"
#include "model/detail/PassingBands.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ZeltShape {

/// Numbered chords in cells by the angles at which they are seen from a middle, to find those that may come
/// within a reach of a given one while the chords change. Where long chords fan out from one place, their
/// boxes meet pair by pair, while each is seen at angles apart from all but the few that come near it.
///
/// A chord that may be seen at every angle, as one that passes close by the middle does, or at the angles of
/// very many cells, is cut at a circle round the middle: its pieces outside, seen over narrow arcs, are
/// filed in cells, and what lies within is found for the chords that pass within the circle, and finds
/// them. One that cannot be cut so, as one whose ends are not finite, is kept aside: it is found for every
/// chord, and finds every chord. A chord that the host takes for a point, as where crossings cut a piece
/// down to nothing, crosses nothing: it is left out, found for no chord, and finds none.
class AngleCells
{
public:
    /// Files `chords`, each by its place in them, as seen from `middle`.
    AngleCells(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle, double reach);

    AngleCells(const AngleCells& other);
    AngleCells(AngleCells&&) = default;
    AngleCells& operator=(const AngleCells&) = delete;
    AngleCells& operator=(AngleCells&&) = default;
    ~AngleCells() = default;

    /// Replaces the chord of `number`. One that keeps within half the reach of the chord it was filed by,
    /// as a piece of it does, stays filed by that one, unless that was cut or kept aside or it is now a
    /// point.
    void move(int number, const KvGePoint2d& start, const KvGePoint2d& end);

    /// At most how many chords a search for each chord would look at, in all, were the chords that are cut
    /// kept aside: a pair is counted once for each cell that the two share.
    std::size_t looks() const;

    /// Calls `visit` with the number of each chord seen at angles that meet those at which the chord of
    /// `number` is seen, or that passes within the circle at which one of the two is cut, each once, in no
    /// particular order, and `number` itself: among them every chord that comes within the reach of it and
    /// is no point. None where that chord is a point.
    template <typename Visit>
    void forEachNear(int number, const Visit& visit) const
    {
        switch (m_filing[number]) {
        case Filing::kLeftOut:
            return;
        case Filing::kAside:
            for (int other = 0; other < static_cast<int>(m_filing.size()); ++other) {
                if (m_filing[other] != Filing::kLeftOut)
                    visit(other);
            }
            return;
        case Filing::kCut:
            visitNearCut(number, visit);
            return;
        case Filing::kInCells:
            break;
        }
        for (const int other : m_aside)
            visit(other);
        const Span& span = m_spans[number];
        if (spansMeetOnce()) {
            visitFirstMeetings(span, visit);
        } else {
            ++m_search;
            for (int step = 0; step < span.cellCount; ++step) {
                for (const int entry : m_cells[cellAt(span.firstCell + step)].starting)
                    visitOnce(numberOf(entry), visit);
            }
        }
        if (!m_cutWithin.empty())
            visitCutNear(span, m_passing[number], visit);
    }

private:
    /// How a chord is filed.
    enum class Filing : std::uint8_t
    {
        kInCells,
        kCut,
        kAside,
        kLeftOut,
    };

    /// The cells of a chord's angles: `cellCount` of them from `firstCell` on, round the turn.
    struct Span
    {
        int firstCell;
        int cellCount;
    };

    /// The spans of the pieces of a chord cut at a circle, `count` of them.
    struct PieceSpans
    {
        std::array<Span, 2> spans;
        int count;
    };

    /// The entries of the chords seen at a cell's angles, each part in no particular order. Where spans
    /// meet once, those of the chords whose spans start at the cell are kept apart from those whose spans
    /// go on through it from an earlier cell; else all are among the first. The pieces of chords that are
    /// cut lie apart.
    struct Cell
    {
        std::vector<int> starting;
        std::vector<int> goingOn;
        std::vector<int> pieces;

        /// The entries of chords that are not cut.
        std::size_t size() const { return starting.size() + goingOn.size(); }
    };

    /// Room for a number at each of `size` places, not set until given. A copy has the room, but none of
    /// its places set.
    class Places
    {
    public:
        explicit Places(std::size_t size)
            : m_size(size), m_places(std::make_unique_for_overwrite<int[]>(size))
        {}
        Places(const Places& other) : Places(other.m_size) {}
        Places(Places&&) = default;
        Places& operator=(const Places&) = delete;
        Places& operator=(Places&&) = default;
        ~Places() = default;

        int& operator[](int place) { return m_places[static_cast<std::size_t>(place)]; }
        int operator[](int place) const { return m_places[static_cast<std::size_t>(place)]; }

    private:
        std::size_t m_size;
        std::unique_ptr<int[]> m_places;
    };

    /// How far from the middle a chord may pass and still come within the reach of the part of the chord
    /// of `number`, cut, within its circle.
    struct CutWithin
    {
        double within;
        int number;
    };

    /// A chord from one point to another.
    struct Chord
    {
        KvGePoint2d start;
        KvGePoint2d end;
    };

    std::optional<Span> spanOf(const AnglesSeen& angles) const;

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

    /// Calls `visit` with each chord that is cut whose pieces lie in the cells of `span`, or within whose
    /// circle a chord that passes `passing` from the middle may come, once.
    template <typename Visit>
    void visitCutNear(const Span& span, double passing, const Visit& visit) const
    {
        ++m_search;
        for (int step = 0; step < span.cellCount; ++step) {
            for (const int entry : m_cells[cellAt(span.firstCell + step)].pieces)
                visitOnce(numberOf(entry), visit);
        }
        visitCutWithin(passing, visit);
    }

    /// Calls `visit` with each chord that comes near the cut chord of `number`, once: those in the cells
    /// of its pieces, those that pass within its circle, and those cut within whose circle it passes.
    template <typename Visit>
    void visitNearCut(int number, const Visit& visit) const
    {
        ++m_search;
        for (const int other : m_aside)
            visit(other);
        const PieceSpans& pieces = m_pieceSpans[number];
        for (int piece = 0; piece < pieces.count; ++piece) {
            const Span& span = pieces.spans[piece];
            for (int step = 0; step < span.cellCount; ++step) {
                const Cell& cell = m_cells[cellAt(span.firstCell + step)];
                for (const std::vector<int>* part : {&cell.starting, &cell.goingOn, &cell.pieces}) {
                    for (const int entry : *part)
                        visitOnce(numberOf(entry), visit);
                }
            }
        }
        m_bands.forEachWithin(m_within[number], [&](int other) { visitOnce(other, visit); });
        visitCutWithin(m_passing[number], visit);
    }

    /// Calls `visit` with each chord that is cut within whose circle a chord that passes `passing` from the
    /// middle may come, unless this search visited it already.
    template <typename Visit>
    void visitCutWithin(double passing, const Visit& visit) const
    {
        for (const auto& [within, other] : m_cutWithin) {
            if (within < passing)
                return;
            visitOnce(other, visit);
        }
    }

    template <typename Visit>
    void visitOnce(int other, const Visit& visit) const
    {
        if (m_seen[other] != m_search) {
            m_seen[other] = m_search;
            visit(other);
        }
    }

    /// Whether `chord` keeps within half the reach of `filed`.
    bool keepsNear(const Chord& chord, const Chord& filed) const;
    int cellAt(int place) const { return place < cellCount() ? place : place - cellCount(); }
    /// The entry of a chord in the cell at `step` of its span, or of its pieces' spans one after the other,
    /// and the chord of an entry. Entries are never negative, so the division is done unsigned, which a
    /// shift does where the quotient is a power of two.
    static int entryOf(int number, int step) { return number * kMostCells + step; }
    static int numberOf(int entry) { return static_cast<int>(static_cast<unsigned>(entry) / kMostCells); }
    int cellCount() const { return m_cellCount; }
    /// The part of `cell` that holds the entry of a chord at `step` of its span, where spans meet once as
    /// `spansMeetOnce` tells.
    static std::vector<int>& entriesAt(Cell& cell, int step, bool spansMeetOnce)
    {
        return step == 0 || !spansMeetOnce ? cell.starting : cell.goingOn;
    }

    /// Files the chord of `number` as `chord`, whose ends are seen at the angles that `known` holds.
    void insert(int number, const Chord& chord, EndAngles known);
    /// Files the chord of `number`, which passes `passing` from the middle, in the cells of `span`.
    void insertInCells(int number, const Span& span, double passing);
    /// Notes that the chord of `number`, filed in cells, passes `passing` from the middle.
    void notePassing(int number, double passing);
    /// Notes that for each chord in cells, and for each filed in them from now on.
    void startTrackingPassing();
    /// Files the chord of `number`, seen at every angle or at those of very many cells, which passes
    /// `passing` from the middle, cut at a circle, where its pieces are seen over few enough; answers
    /// whether it did.
    bool insertCut(int number, const Chord& chord, double passing);
    void insertAside(int number);
    void erase(int number);
    /// Takes out the entries at `firstStep` on of `span` from the parts of its cells that `partOf` gives.
    template <typename PartOf>
    void eraseEntries(int number, const Span& span, int firstStep, const PartOf& partOf);
    /// Calls `visit` with each cell of `span` among `cells`, `count` of them round the turn, and the step of
    /// the entry there, counted from `firstStep`. The count is taken once, as the entries that a visit
    /// changes could be taken to alias it.
    template <typename CellPointer, typename Visit>
    static void forEachCellOf(CellPointer cells, int count, const Span& span, int firstStep,
                              const Visit& visit)
    {
        int cell = span.firstCell;
        for (int step = firstStep; step < firstStep + span.cellCount; ++step) {
            visit(cells[cell], step);
            if (++cell == count)
                cell = 0;
        }
    }

    /// A chord seen at the angles of more cells than this, or whose pieces are, is kept aside.
    static constexpr int kMostCells = 64;

    KvGePoint2d m_middle;
    double m_reach;
    std::vector<Cell> m_cells;
    /// How many cells there are, kept at hand, as every step through the cells asks.
    int m_cellCount;
    /// The place of each entry in its part of its cell, where it is in one; not set otherwise. Room for
    /// `kMostCells` entries of each chord, 256 bytes a chord, however few cells it spans: a trade of memory
    /// for a table that a moved chord never makes grow or shift.
    Places m_placeInCell;
    std::vector<Filing> m_filing;
    /// The cells of each chord filed in cells, the cells of the pieces of each chord cut, and the chord
    /// each was filed by.
    std::vector<Span> m_spans;
    std::vector<PieceSpans> m_pieceSpans;
    std::vector<Chord> m_filed;
    /// How far each chord in cells or cut passes from the middle, and those chords by that; noted only once
    /// some chord is cut, as only those chords ask for it.
    std::vector<double> m_passing;
    PassingBands m_bands;
    bool m_tracksPassing = false;
    /// How far from the middle a chord may pass and still come within the reach of the part of each cut
    /// chord within its circle; and those chords by that, farthest first.
    std::vector<double> m_within;
    std::vector<CutWithin> m_cutWithin;
    std::vector<int> m_aside;
    /// The place of each chord kept aside among them.
    std::vector<int> m_placeAside;
    mutable std::vector<std::uint32_t> m_seen;
    mutable std::uint32_t m_search = 0;
    /// The angles at which the ends of the chord each was filed by are seen, where they were measured.
    std::vector<EndAngles> m_endAngles;
};

} // namespace ZeltShape
