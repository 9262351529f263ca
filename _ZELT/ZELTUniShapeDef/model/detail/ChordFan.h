#pragma once

#include "KvGeLines.h"
#include "model/detail/SegmentBoxes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace ZeltShape {

/// The point with the medians of the coordinates of the chords' starts: where chords fan out from one
/// place, that place.
KvGePoint2d MedianStartOf(const std::vector<KvGeLineSeg2d>& chords);

/// Calls `visit` with each pair (earlier, later) of chords that may come within `reach` of each other,
/// earlier < later, once and in no particular order, found by the angles at which the chords are seen from
/// `middle`; stops where `visit` answers false. Chords that fan out from there are seen at angles apart, so
/// that only those that come near each other, and those that pass close by it, are paired: where long chords
/// fan out, far fewer than those whose boxes meet. Every pair that comes within `reach` is among them.
/// Answers false where a chord's end is not a finite point, before any pair, or where a pair beyond the
/// first `most` comes up, after those or, where chords seen over wide arcs are split, perhaps before any: a
/// caller may then find its answer in another way.
bool ForEachChordPairByAngle(const std::vector<KvGeLineSeg2d>& chords, const KvGePoint2d& middle,
                             double reach, std::size_t most,
                             const std::function<bool(int earlier, int later)>& visit);

/// The same, but calls `visit` only with the pairs whose `boxes`, by chord, meet; the others still count
/// towards the first `most`.
bool ForEachChordPairByAngle(const std::vector<KvGeLineSeg2d>& chords, const std::vector<SegmentBox>& boxes,
                             const KvGePoint2d& middle, double reach, std::size_t most,
                             const std::function<bool(int earlier, int later)>& visit);

/// The pairs that `ForEachChordPairByAngle` hands over, or none where it answers false.
std::optional<std::vector<std::pair<int, int>>> ChordPairsByAngle(const std::vector<KvGeLineSeg2d>& chords,
                                                                  const KvGePoint2d& middle, double reach,
                                                                  std::size_t most);

/// The pairs that `ForEachChordPairByAngle` with boxes hands over, found for one chord at a time, as they are
/// asked for: a walk that comes to few of the chords pays only for theirs.
class ChordPartnersByAngle
{
public:
    ChordPartnersByAngle(ChordPartnersByAngle&&) noexcept;
    ChordPartnersByAngle& operator=(ChordPartnersByAngle&&) noexcept;
    ~ChordPartnersByAngle();

    /// The chords paired with `chord`, each once, in no particular order.
    std::vector<int> partnersOf(int chord) const;

private:
    struct Index;
    explicit ChordPartnersByAngle(std::unique_ptr<Index> index);

    friend std::variant<std::monostate, ChordPartnersByAngle, std::vector<std::pair<int, int>>>
    ChordPairsByAngleOrPartners(const std::vector<KvGeLineSeg2d>& chords, std::vector<SegmentBox> boxes,
                                const KvGePoint2d& middle, double reach, std::size_t most,
                                std::size_t mostForPartners);

    std::unique_ptr<Index> m_index;
};

/// The pairs that `ForEachChordPairByAngle` with `boxes` hands over, by chord, where it is certain before any
/// is found that it hands over all of them and that they are no more than `mostForPartners`: where the pairs
/// it could find, each counted as often as it may be found, are no more than that or `most`. Else, as a list
/// in the order in which it hands them over, where it hands over all; else nothing.
std::variant<std::monostate, ChordPartnersByAngle, std::vector<std::pair<int, int>>>
ChordPairsByAngleOrPartners(const std::vector<KvGeLineSeg2d>& chords, std::vector<SegmentBox> boxes,
                            const KvGePoint2d& middle, double reach, std::size_t most,
                            std::size_t mostForPartners);

} // namespace ZeltShape
