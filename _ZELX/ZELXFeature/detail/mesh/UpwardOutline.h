#pragma once

#include "ZeltGeMultiBody.h"
#include "ZeltGeSegments.h"

#include <vector>

/// The straight, visible edges of the faces of a solid that look upwards.
class UpwardOutline
{
public:
    /// An outline of nothing.
    UpwardOutline() = default;
    UpwardOutline(const ZeltGe::MultiBody& solid, const KvGeVector3d& up);

    /// A line for each straight run of edges, and one without length at each corner and each end of a run.
    std::vector<ZeltGe::SingleSegment3d> Segments() const;
    bool HasCornerAt(const KvGePoint3d& point) const;

private:
    struct End
    {
        KvGePoint3d point;
        /// The vertex is no corner, so the run may go on.
        bool isOpen = false;
    };

    struct Run
    {
        End start;
        End end;

        Polykern::Vector3d Vector() const { return end.point - start.point; }
    };

    void AddEdge(const Polykern::Edge& edge);
    void JoinRuns();
    bool AbsorbNeighbours(std::size_t& index);
    static bool Lengthen(const Run& run, End& end, const Run& other);

    std::vector<Run> m_runs;
    std::vector<KvGePoint3d> m_corners;
};
