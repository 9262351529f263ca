#pragma once

#include "KvGe.h"
#include "PolykernEntities.h"
#include "ZeltGePolyline.h"

#include <map>

namespace ZelxGe::detail {

/// Remembers which edges of a faceted body are chords of level circles, to give an outline made of those
/// edges its arcs back.
class TopViewCircles
{
public:
    void Collect(const Polykern::Face& face);

    /// The attribute by which a polyline's edge names its circle; 0 for an edge on none.
    long HashOf(const Polykern::Edge* edge) const;

    /// Puts the ends of chords on their circles, and bulges the edges whose attribute names one.
    void Restore(ZeltGe::Polyline& outline) const;

private:
    /// By x, then y. Points that differ by no more than the kernel's `LengthMM` in both are one.
    struct PointLess
    {
        bool operator()(const KvGePoint2d& left, const KvGePoint2d& right) const;
    };

    void MoveCirclePoint(const Polykern::Edge& edge, const KvGeCircArc2d& circle,
                         const Polykern::Edge& limit);
    double BulgeOf(long hash, const KvGePoint2d& start, const KvGePoint2d& end) const;

    std::map<KvGePoint2d, KvGePoint2d, PointLess> m_movedPoints;
    std::map<const Polykern::Edge*, long> m_hashes;
    std::map<long, KvGeCircArc2d> m_circles;
};

} // namespace ZelxGe::detail
