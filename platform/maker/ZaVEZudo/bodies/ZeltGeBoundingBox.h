#pragma once

#include "KvGe.h"
#include "ZaVEZudo_export.h"

#include <array>

namespace ZeltGe {

/// A box along the axes of a frame, which may be left-handed. At first a point at the world's origin.
class ZAVEZUDO_EXPORT BoundingBox
{
public:
    BoundingBox() = default;
    /// `ranges` are coordinates in `frame`.
    BoundingBox(const KvDbExtents& ranges, const KvGeMatrix3d& frame) { Set(ranges, frame); }
    void Set(const KvDbExtents& ranges, const KvGeMatrix3d& frame);

    /// The bounds along the frame's axes.
    void GetRanges(double& minX, double& maxX, double& minY, double& maxY, double& minZ, double& maxZ) const;
    /// The world point at these fractions of the three ranges.
    KvGePoint3d GetPoint(double u, double v, double w) const;
    /// The corners in world coordinates.
    std::array<KvGePoint3d, 8> GetVertexes() const;

    /// The depth along `direction`.
    double CalcSize(const KvGeVector3d& direction) const;
    /// The greatest width of the box as it is seen along `direction`.
    double CalcProjectedSize(const KvGeVector3d& direction) const;
    /// Where the line enters and leaves the box; false, with the points untouched, when it misses.
    bool CutLine(const KvGeLine3d& line, KvGePoint3d& entry, KvGePoint3d& exit) const;

    /// Scales about the centre.
    void Scale(double factor);

private:
    KvGePoint3d m_min;
    KvGePoint3d m_max;
    KvGeMatrix3d m_frame;
};

} // namespace ZeltGe
