#pragma once

#include "ZELXGeUtils_export.h"
#include "ZeltGeEdgeIterator.h"
#include "ZelxASingleSegment3d.h"

#include <optional>
#include <vector>

namespace ZelxGe {

/// Walks a body face by face and hands out each run of chords of one circle as one arc. An edge is met on
/// each of its two faces. A run at the start of a face's loop comes last, joined to the run at its end if
/// the two lie on one line or circle.
class ZELXGEUTILS_EXPORT ComplexEdgeIterator : public ZeltGe::EdgeIterator
{
public:
    /// With `mergeLines`, a run of collinear edges is one line too, and only the outlines of faces are
    /// walked; without, also their holes and the bridges to those. With `skipSeams` the edges between the
    /// facets of a curved surface are left out.
    ComplexEdgeIterator(const Polykern::Body* body, bool mergeLines, bool skipSeams);

    /// The next run and the colours of its edges; false when there is none. `ok` is false, and `segment`
    /// untouched, for a run whose ends give no arc.
    bool GetNextComplexSegment(ZelxASingleSegment3d& segment, std::vector<unsigned long>& colors, bool& ok);

private:
    struct Run
    {
        Polykern::Circle3d circle; ///< Of radius 0 for a straight run.
        KvGePoint3d start;
        KvGePoint3d end;
        KvGeVector3d direction; ///< Of its first edge.
        std::vector<unsigned long> colors;

        explicit Run(const Polykern::Edge& edge);
        bool IsArc() const { return circle.radius > 0.0; }
        bool IsContinuedBy(const Run& next) const;
        void Append(const Run& next);
        bool ToSegment(ZelxASingleSegment3d& segment) const;
    };

    std::optional<Run> NextRun();
    std::optional<Run> NextRunOfFace();
    Run ReadRun();
    void SkipHoles();
    bool MayGrow(const Run& run) const { return m_mergeLines || run.IsArc(); }

    bool m_mergeLines;
    std::optional<Run> m_heldBack;
};

} // namespace ZelxGe
