/*
 * Keeps a box as two opposite corners in the coordinates of a frame and measures it in world
 * coordinates. World points come from `GetPoint`, which applies the frame last, and both size
 * measures work on the eight corners built with it. `CutLine` goes the other way: it takes the
 * line into the frame, where the faces lie square to the axes.
 */
#include "ZeltGeBoundingBox.h"

#include "ZeltGeFunctions.h"

namespace ZeltGe {

void BoundingBox::Set(const KvDbExtents& ranges, const KvGeMatrix3d& frame)
{
    m_min = ranges.minPoint();
    m_max = ranges.maxPoint();
    m_frame = frame;
}

void BoundingBox::GetRanges(double& minX, double& maxX, double& minY, double& maxY, double& minZ,
                            double& maxZ) const
{
    minX = m_min.x;
    maxX = m_max.x;
    minY = m_min.y;
    maxY = m_max.y;
    minZ = m_min.z;
    maxZ = m_max.z;
}

KvGePoint3d BoundingBox::GetPoint(double u, double v, double w) const
{
    return m_frame * KvGePoint3d(std::lerp(m_min.x, m_max.x, u), std::lerp(m_min.y, m_max.y, v),
                                 std::lerp(m_min.z, m_max.z, w));
}

std::array<KvGePoint3d, 8> BoundingBox::GetVertexes() const
{
    return {GetPoint(0, 0, 0), GetPoint(1, 0, 0), GetPoint(1, 1, 0), GetPoint(0, 1, 0),
            GetPoint(0, 0, 1), GetPoint(1, 0, 1), GetPoint(1, 1, 1), GetPoint(0, 1, 1)};
}

double BoundingBox::CalcSize(const KvGeVector3d& direction) const
{
    KvGePoint3d rearmost;
    KvGePoint3d foremost;
    if (!FindFahrestPoints(direction, GetVertexes(), rearmost, foremost))
        return 0.0;
    return (foremost - rearmost).dotProduct(direction.normal());
}

double BoundingBox::CalcProjectedSize(const KvGeVector3d& direction) const
{
    const KvGePoint3d center = GetPoint(0.5, 0.5, 0.5);
    double radius = 0.0;
    // The box is symmetric about its centre, so the corner farthest from the line of sight through
    // it has an opposite one just as far away.
    for (const KvGePoint3d& corner : GetVertexes())
        radius = std::max(radius, (corner - center).orthoProject(direction).length());
    return 2.0 * radius;
}

bool BoundingBox::CutLine(const KvGeLine3d& line, KvGePoint3d& entry, KvGePoint3d& exit) const
{
    const KvGeMatrix3d toFrame = m_frame.inverse();
    const KvGePoint3d origin = toFrame * line.pointOnLine();
    const KvGeVector3d step = toFrame * line.direction();

    // Each axis narrows the parameter range in which the line is inside. `step` is not normalized,
    // so the parameters hold for the world line too. With bounds 0 and 10, origin 15 and step -1,
    // the faces are met at 15 and 5, which are sorted into 5 to 15.
    double first = -KvGeInterval::kUnbounded;
    double last = KvGeInterval::kUnbounded;
    for (const int axis : {0, 1, 2}) {
        if (std::abs(step[axis]) > g_eps.Math()) {
            const double atMin = (m_min[axis] - origin[axis]) / step[axis];
            const double atMax = (m_max[axis] - origin[axis]) / step[axis];
            first = std::max(first, std::min(atMin, atMax));
            last = std::min(last, std::max(atMin, atMax));
        } else if (!KvGeInterval(m_min[axis], m_max[axis], g_eps.Length()).contains(origin[axis])) {
            return false;
        }
    }
    if (step.isZeroLength() || first > last + g_eps.Length())
        return false;

    entry = line.evalPoint(first);
    exit = line.evalPoint(last);
    return true;
}

void BoundingBox::Scale(double factor)
{
    // A factor of 3 adds one full size on each side. The sign is ignored, and 0 shrinks the box to
    // its centre.
    const KvGeVector3d growth = (m_max - m_min) * ((std::abs(factor) - 1.0) / 2.0);
    m_min -= growth;
    m_max += growth;
}

} // namespace ZeltGe
