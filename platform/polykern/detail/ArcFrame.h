#pragma once

#include "PolykernArc2d.h"

#include <cmath>
#include <optional>

namespace Polykern {

/// An arc seen from its middle, for measuring many points against it: x runs along the tangent there,
/// y to its left. It answers to the bit what the arc's own measures answer.
class ArcFrame
{
public:
    explicit ArcFrame(const Arc2d& arc)
        : m_bulge(arc.bulge), m_chordLength(arc.chord().length()),
          m_tangent(arc.chord() * (1.0 / m_chordLength)), m_middle(arc.middle()), m_curvature(arc.curvature())
    {}

    /// The point in the frame.
    Point2d seen(const Point2d& point) const
    {
        const Point2d offset = point - m_middle;
        return {m_tangent % offset, m_tangent.cross(offset)};
    }

    /// As `Arc2d::sideOf`.
    double sideOf(const Point2d& point) const { return sideAt(seen(point)); }

    /// The same, of a point already seen in the frame.
    double sideAt(const Point2d& local) const { return local.y - m_curvature * local.lengthSquared() / 2.0; }

    /// As `Arc2d::fractionOf`, of a point already seen in the frame. The sweep is worked out the first
    /// time it is needed, and kept.
    double fractionAt(const Point2d& local) const
    {
        if (m_bulge == 0.0)
            return 0.5 + local.x / m_chordLength;
        if (!m_sweep)
            m_sweep = Arc2d::sweepOfBulge(m_bulge);
        return 0.5 + std::atan2(m_curvature * local.x, 1.0 - m_curvature * local.y) / *m_sweep;
    }

private:
    double m_bulge;
    double m_chordLength;
    Point2d m_tangent;
    Point2d m_middle;
    double m_curvature;
    mutable std::optional<double> m_sweep;
};

} // namespace Polykern
