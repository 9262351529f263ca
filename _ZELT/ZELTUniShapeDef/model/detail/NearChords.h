#pragma once

#include "model/detail/AngleCells.h"
#include "model/detail/SegmentBoxes.h"
#include "model/detail/SegmentGrid.h"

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

    /// Files `number` again by its new `box` and its chord, which `chordOf` gives where the chords are filed
    /// by their angles.
    template <typename ChordOf>
    void move(int number, const SegmentBox& box, const ChordOf& chordOf)
    {
        if (m_grid) {
            m_grid->move(number, box);
            return;
        }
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
        const SegmentBox& box = boxes[number];
        if (m_grid) {
            m_grid->forEachMeeting(box, visit);
            return;
        }
        m_angles->forEachNear(number, [&](int other) {
            if (boxes[other].meets(box))
                visit(other);
        });
    }

private:
    std::optional<AngleCells> m_angles;
    std::optional<SegmentGrid> m_grid;
};

} // namespace ZeltShape
