#pragma once

#include "model/detail/AngleCells.h"
#include "model/detail/SegmentBoxes.h"
#include "model/detail/SegmentGrid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ZeltShape {

/// Numbered chords, to find those whose boxes meet a given one's and whose chords may come within a reach of
/// its chord, while the chords change. The caller keeps the boxes, by number, and hands them to each search.
/// Where the boxes are crowded, as those of long chords that fan out from one place are, the chords are filed
/// by the angles at which they are seen from the middle of their starts, unless a search would look at a
/// large part of them so; else the boxes are filed in a grid.
class NearChords
{
public:
    /// Files `boxes` in a grid, each by its place in them.
    explicit NearChords(const std::vector<SegmentBox>& boxes);

    /// Files `chords`, with their `boxes`, by their angles, each by its place in them; in a grid where a
    /// search for each would look at a large part of them so.
    NearChords(const std::vector<SegmentBox>& boxes, const std::vector<KvGeLineSeg2d>& chords, double reach);

    /// A copy where the chords are filed by their angles, for chords that start again as they were filed
    /// and are moved each as they change; none where the boxes are filed in a grid.
    std::optional<NearChords> copyFiledByAngles() const;

    /// Files `number` again by its new `box` and its chord, which `chordOf` gives where the chords are filed
    /// by their angles.
    template <typename ChordOf>
    void move(int number, const SegmentBox& box, const ChordOf& chordOf)
    {
        if (m_grid) {
            m_grid->move(number, box);
            return;
        }
        noteWildness(number, box);
        const KvGeLineSeg2d chord = chordOf();
        m_angles->move(number, chord.startPoint(), chord.endPoint());
    }

    /// Calls `visit` with the numbers of the chords whose boxes meet the box of `number`, each once, in no
    /// particular order: all of them where the boxes are filed in a grid, else those among them seen at
    /// angles that meet those of the chord of `number`. Either way every chord that comes within the reach
    /// of that one is among them. `boxes` must be those filed, each as last given to `move`.
    template <typename Visit>
    void forEachMeeting(int number, const std::vector<SegmentBox>& boxes, const Visit& visit) const
    {
        if (m_grid) {
            m_grid->forEachMeeting(boxes[number], visit);
            return;
        }
        forEachMeetingByAngles(number, boxes, visit);
    }

private:
    NearChords() = default;

    /// Calls `visit` as `forEachMeeting` does, where the chords are filed by their angles. Kept out of line,
    /// so that a search of the grid is not.
    template <typename Visit>
    [[gnu::noinline]] void forEachMeetingByAngles(int number, const std::vector<SegmentBox>& boxes,
                                                  const Visit& visit) const
    {
        // Every box meets a wild one; else one meets it where they overlap or it is wild itself, and where
        // none is wild, only where they overlap.
        const SegmentBox& box = boxes[number];
        if (box.isWild()) {
            m_angles->forEachNear(number, visit);
            return;
        }
        // A copy, which no visit can change, and so is kept at hand rather than read again for each box.
        const SegmentBox tried = box;
        if (m_wildCount == 0) {
            m_angles->forEachNear(number, [&](int other) {
                if (boxes[other].overlaps(tried))
                    visit(other);
            });
            return;
        }
        m_angles->forEachNear(number, [&](int other) {
            const SegmentBox& otherBox = boxes[other];
            if (otherBox.overlaps(tried) || otherBox.isWild())
                visit(other);
        });
    }

    /// Notes whether the box of `number`, filed by angles, is now `box`, for the count of those that are
    /// wild.
    void noteWildness(int number, const SegmentBox& box)
    {
        const bool isWild = box.isWild();
        m_wildCount += static_cast<int>(isWild) - static_cast<int>(m_isWild[number]);
        m_isWild[number] = static_cast<std::uint8_t>(isWild);
    }

    std::optional<AngleCells> m_angles;
    std::optional<SegmentGrid> m_grid;
    /// Where the chords are filed by their angles: whether the box of each, as last given, is wild, and how
    /// many are.
    std::vector<std::uint8_t> m_isWild;
    int m_wildCount = 0;
};

} // namespace ZeltShape
