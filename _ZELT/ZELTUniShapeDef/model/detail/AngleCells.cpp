/*
 * Files chords by the angles at which they are seen from a middle, and refiles them as they move,
 * so that a search looks at few of them. insert tries the ways of filing in turn: whole in cells,
 * cut at a circle, then aside. It notes the outcome in m_filing, by which erase later knows what
 * to undo. Each entry's place in its cell is kept in m_placeInCell, so taking it out needs no
 * search. Passing distances are noted only from the first attempt to cut a chord on.
 */
#include "model/detail/AngleCells.h"

#include "model/detail/AnglesSeen.h"
#include "model/detail/CircleCut.h"
#include "model/detail/PointChord.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZeltShape {

namespace {

/// A turn is cut into as many cells as there are chords, over this; fewer cells keep fewer chords aside.
constexpr std::size_t kChordsForEachCell = 8;

/// A chord seen at very many angles is cut at a circle this many times as far out as it passes from the
/// middle, and no nearer than this many reaches: a piece outside such a circle is seen over at most an
/// eighth of a radian, and from a distance at which it can be seen finitely.
constexpr double kCutInPassings = 8.0;
constexpr double kLeastCutInReaches = 16.0;

/// How far beyond the circle of a chord cut, in reaches, the chords that may come within its reach there
/// pass: the reach, and the half of it by which each chord may have moved from where it was filed, and
/// more.
constexpr double kBeyondCircleInReaches = 4.0;

} // namespace

// The cells are made before they are counted, as members are initialised in the order of their
// declaration. 100 chords get 12 cells, and fewer than 16 share a single one.
AngleCells::AngleCells(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle, double reach)
    : m_middle(middle), m_reach(reach), m_cells(std::max<std::size_t>(chords.size() / kChordsForEachCell, 1)),
      m_cellCount(static_cast<int>(m_cells.size())), m_placeInCell(chords.size() * kMostCells),
      m_filing(chords.size(), Filing::kLeftOut), m_spans(chords.size()), m_pieceSpans(chords.size()),
      m_filed(chords.size()), m_passing(chords.size()), m_bands(static_cast<int>(chords.size())),
      m_within(chords.size()), m_placeAside(chords.size(), -1), m_seen(chords.size(), 0),
      m_endAngles(chords.size())
{
    // Where the chords run on from one another, each end is measured once.
    for (int number = 0; number < static_cast<int>(chords.size()); ++number) {
        const Chord chord{chords[number].startPoint(), chords[number].endPoint()};
        // This reads what insert stored for the chord before, so the chords have to be filed in
        // ascending order.
        const EndAngles known = number == 0
                                    ? EndAngles()
                                    : AnglesAtSameEnds(m_endAngles[number - 1], m_filed[number - 1].start,
                                                       m_filed[number - 1].end, chord.start, chord.end);
        insert(number, chord, known);
    }
}

AngleCells::AngleCells(const AngleCells& other)
    : m_middle(other.m_middle), m_reach(other.m_reach), m_cells(other.m_cells),
      m_cellCount(other.m_cellCount), m_placeInCell(other.m_placeInCell), m_filing(other.m_filing),
      m_spans(other.m_spans), m_pieceSpans(other.m_pieceSpans), m_filed(other.m_filed),
      m_passing(other.m_passing), m_bands(other.m_bands), m_tracksPassing(other.m_tracksPassing),
      m_within(other.m_within), m_cutWithin(other.m_cutWithin), m_aside(other.m_aside),
      m_placeAside(other.m_placeAside), m_seen(other.m_seen), m_search(other.m_search),
      m_endAngles(other.m_endAngles)
{
    // Only the places of the entries in the cells are set, and only those are copied.
    for (const Cell& cell : m_cells) {
        // All three parts have to be gone through: an entry passed over would have no place set in
        // the copy, and erasing it later would read that unset place.
        for (const std::vector<int>* part : {&cell.starting, &cell.goingOn, &cell.pieces}) {
            for (const int entry : *part)
                m_placeInCell[entry] = other.m_placeInCell[entry];
        }
    }
}

void AngleCells::move(int number, const KvGePoint2d& start, const KvGePoint2d& end)
{
    const Chord chord{start, end};
    // The comparison is with the chord as it was filed, not as it last was, so small moves cannot
    // add up unnoticed. With a reach of 2, a shift of 0.8 keeps the filing, and a second one the
    // same way, 1.6 in all, refiles the chord.
    if (m_filing[number] == Filing::kInCells && keepsNear(chord, m_filed[number]) &&
        !IsPointChord(start, end))
        return;
    const Chord& filed = m_filed[number];
    // The known angles are taken before insert overwrites m_filed, to which `filed` refers.
    const EndAngles known = AnglesAtSameEnds(m_endAngles[number], filed.start, filed.end, start, end);
    erase(number);
    insert(number, chord, known);
}

std::size_t AngleCells::looks() const
{
    // Each chord kept aside looks at every chord, and every chord looks at it.
    const auto notInCells = static_cast<std::size_t>(std::ranges::count_if(
        m_filing, [](Filing filing) { return filing == Filing::kAside || filing == Filing::kCut; }));
    // Ten chords, one aside and nine in a single cell, give 2 * 1 * 10 + 9 * 9 = 101. Pieces of
    // cut chords are not among a cell's size, so a cut chord is counted here alone.
    std::size_t looks = 2 * notInCells * m_filing.size();
    for (const Cell& cell : m_cells)
        looks += cell.size() * cell.size();
    return looks;
}

bool AngleCells::keepsNear(const Chord& chord, const Chord& filed) const
{
    // Testing the two ends is enough, as the distance from a straight chord is greatest at an end
    // of the other one.
    const double within = 0.5 * m_reach;
    return PassingDistance(chord.start, filed.start, filed.end) <= within &&
           PassingDistance(chord.end, filed.start, filed.end) <= within;
}

std::optional<AngleCells::Span> AngleCells::spanOf(const AnglesSeen& angles) const
{
    const double cellWidth = 2.0 * std::numbers::pi / cellCount();
    // Cell 0 begins at the angle -pi. With 12 cells, each about 0.524 wide, angles from 0.1 to 0.6
    // fall in cells 6 and 7, a count of 2. The last cell may lie past the end of the turn; walking
    // the span wraps it round.
    int firstCell = static_cast<int>(std::floor((angles.low + std::numbers::pi) / cellWidth));
    int lastCell = static_cast<int>(std::floor((angles.high + std::numbers::pi) / cellWidth));
    // A low angle of pi itself falls one past the last cell, which is cell 0 again. Both numbers
    // shift alike, so the count stays right.
    if (firstCell >= cellCount()) {
        firstCell -= cellCount();
        lastCell -= cellCount();
    }
    const int count = lastCell - firstCell + 1;
    // The cell count is a limit too, since a span longer than the turn would enter its first cell
    // twice.
    if (count > std::min(kMostCells, cellCount()))
        return std::nullopt;
    return Span{firstCell, count};
}

void AngleCells::insert(int number, const Chord& chord, EndAngles known)
{
    m_filed[number] = chord;
    m_filing[number] = Filing::kLeftOut;
    if (IsPointChord(chord.start, chord.end)) {
        // A point keeps its known angles as well, so that the next chord filed, or its own next
        // move, can take them over.
        m_endAngles[number] = known;
        return;
    }
    const ChordSight sight = SightFrom(m_middle, chord.start, chord.end, m_reach, known);
    m_endAngles[number] = known;
    if (sight.angles) {
        if (const std::optional<Span> span = spanOf(*sight.angles)) {
            insertInCells(number, *span, sight.passing);
            return;
        }
    }
    // insertCut puts nothing in the cells unless it succeeds, so the chord can still go aside
    // after it fails.
    if (!sight.isFinite || !insertCut(number, chord, sight.passing))
        insertAside(number);
}

void AngleCells::insertInCells(int number, const Span& span, double passing)
{
    m_filing[number] = Filing::kInCells;
    m_spans[number] = span;
    // Spans meet once from 128 cells on, which takes 1024 chords. The cells are never recounted
    // when chords move, so erase finds each entry in the part chosen here.
    const bool meetOnce = spansMeetOnce();
    int* const places = &m_placeInCell[0];
    forEachCellOf(m_cells.data(), cellCount(), span, 0, [&](Cell& cell, int step) {
        std::vector<int>& entries = entriesAt(cell, step, meetOnce);
        // The entry packs chord and step: step 2 of chord 3 is 3 * 64 + 2 = 194, and 194 / 64
        // gives chord 3 back.
        const int entry = entryOf(number, step);
        places[entry] = static_cast<int>(entries.size());
        entries.push_back(entry);
    });
    if (m_tracksPassing)
        notePassing(number, passing);
}

void AngleCells::notePassing(int number, double passing)
{
    m_passing[number] = passing;
    m_bands.insert(number, passing);
}

void AngleCells::startTrackingPassing()
{
    m_tracksPassing = true;
    // The chord being inserted still counts as left out here, so it is passed over and its caller
    // notes it. Chords aside need no note, as every search that is not for a point visits them.
    for (int number = 0; number < static_cast<int>(m_filing.size()); ++number) {
        if (m_filing[number] == Filing::kInCells) {
            const Chord& filed = m_filed[number];
            notePassing(number, PassingDistance(m_middle, filed.start, filed.end));
        }
    }
}

bool AngleCells::insertCut(int number, const Chord& chord, double passing)
{
    if (!m_tracksPassing)
        startTrackingPassing();
    // A chord that passes 3 reaches from the middle is cut at 8 * 16 = 128 reaches, and one that
    // passes 20 at 160.
    const double radius = kCutInPassings * std::max(passing, kLeastCutInReaches * m_reach);
    if (!std::isfinite(radius))
        return false;
    const CircleCut cut = CutAtCircle(m_middle, chord.start, chord.end, radius);
    PieceSpans& pieces = m_pieceSpans[number];
    pieces.count = cut.pieceCount;
    int cellsInAll = 0;
    for (int piece = 0; piece < cut.pieceCount; ++piece) {
        const CircleCut::Piece& cutPiece = cut.pieces[piece];
        EndAngles pieceEnds =
            AnglesAtSameEnds(m_endAngles[number], chord.start, chord.end, cutPiece.start, cutPiece.end);
        const std::optional<AnglesSeen> angles =
            SightFrom(m_middle, cutPiece.start, cutPiece.end, m_reach, pieceEnds).angles;
        const std::optional<Span> span = angles ? spanOf(*angles) : std::nullopt;
        // The spans of all pieces are settled before any is filed, so giving up here leaves no
        // entries behind. What was already written to the piece spans is read only for chords
        // filed as cut.
        if (!span)
            return false;
        pieces.spans[piece] = *span;
        cellsInAll += span->cellCount;
    }
    // The pieces share the 64 steps of their chord. Pieces of 40 and 30 cells are refused although
    // each would fit alone: step 64 of chord 3 would be entry 256, which is step 0 of chord 4.
    if (cellsInAll > kMostCells)
        return false;

    m_filing[number] = Filing::kCut;
    int* const places = &m_placeInCell[0];
    int firstStep = 0;
    for (int piece = 0; piece < pieces.count; ++piece) {
        forEachCellOf(m_cells.data(), cellCount(), pieces.spans[piece], firstStep, [&](Cell& cell, int step) {
            const int entry = entryOf(number, step);
            places[entry] = static_cast<int>(cell.pieces.size());
            cell.pieces.push_back(entry);
        });
        // Steps run on from one piece to the next, so two pieces in the same cell have different
        // entries there. A search drops the second by its mark in m_seen.
        firstStep += pieces.spans[piece].cellCount;
    }
    m_passing[number] = passing;
    m_bands.insert(number, passing);
    const double within = cut.within + kBeyondCircleInReaches * m_reach;
    m_within[number] = within;
    // The list stays sorted from farthest to nearest, as visitCutWithin stops at the first circle
    // that is too small.
    const auto place = std::ranges::upper_bound(m_cutWithin, within, std::greater<>(), &CutWithin::within);
    m_cutWithin.insert(place, {within, number});
    return true;
}

void AngleCells::insertAside(int number)
{
    m_filing[number] = Filing::kAside;
    m_placeAside[number] = static_cast<int>(m_aside.size());
    m_aside.push_back(number);
}

template <typename PartOf>
void AngleCells::eraseEntries(int number, const Span& span, int firstStep, const PartOf& partOf)
{
    // The order within a part of a cell does not count: the last entry of the part takes the place of the
    // one erased.
    int* const places = &m_placeInCell[0];
    // With entries 194, 70 and 5 in a part, erasing 194 moves 5 to place 0 and leaves 5 and 70.
    // Where the entry erased is itself the last, it is written over itself and then dropped.
    forEachCellOf(m_cells.data(), cellCount(), span, firstStep, [&](Cell& cell, int step) {
        std::vector<int>& entries = partOf(cell, step);
        const int place = places[entryOf(number, step)];
        const int last = entries.back();
        entries[place] = last;
        places[last] = place;
        entries.pop_back();
    });
}

void AngleCells::erase(int number)
{
    // The filing is left as it was, so insert has to follow, as it does in move; a second erase
    // would take out entries that are no longer there.
    switch (m_filing[number]) {
    case Filing::kLeftOut:
        return;
    case Filing::kAside: {
        const int last = m_aside.back();
        m_aside[m_placeAside[number]] = last;
        m_placeAside[last] = m_placeAside[number];
        m_aside.pop_back();
        return;
    }
    case Filing::kInCells: {
        const bool meetOnce = spansMeetOnce();
        eraseEntries(number, m_spans[number], 0, [meetOnce](Cell& cell, int step) -> std::vector<int>& {
            return entriesAt(cell, step, meetOnce);
        });
        m_bands.erase(number);
        return;
    }
    case Filing::kCut: {
        const PieceSpans& pieces = m_pieceSpans[number];
        int firstStep = 0;
        for (int piece = 0; piece < pieces.count; ++piece) {
            // The steps have to be counted as insertCut counted them, or the places of other
            // entries would be read.
            eraseEntries(number, pieces.spans[piece], firstStep,
                         [](Cell& cell, int /*step*/) -> std::vector<int>& { return cell.pieces; });
            firstStep += pieces.spans[piece].cellCount;
        }
        m_bands.erase(number);
        // The stored value is exactly the one the list was sorted by, so the search lands on the
        // first of its equals. Several chords may share that value, hence the further look for the
        // number.
        const auto first =
            std::ranges::lower_bound(m_cutWithin, m_within[number], std::greater<>(), &CutWithin::within);
        m_cutWithin.erase(std::ranges::find(first, m_cutWithin.end(), number, &CutWithin::number));
        return;
    }
    }
}

} // namespace ZeltShape
