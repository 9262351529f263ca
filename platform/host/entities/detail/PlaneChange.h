#pragma once

#include "KvDbSegment.h"

/// Takes vertices from one plane through a matrix that keeps angles, and into the coordinates of another.
class PlaneChange
{
public:
    PlaneChange(const KvDbEntityPlane& from, const KvGeMatrix3d& matrix, const KvDbEntityPlane& to)
        : m_from(from), m_matrix(matrix), m_to(to),
          m_mirrors((matrix * from.xAxis()).crossProduct(matrix * from.yAxis()).dotProduct(to.normal()) < 0.0)
    {}

    void apply(std::vector<KvDbVertex>& vertices) const
    {
        for (KvDbVertex& vertex : vertices) {
            vertex.point = m_to.toPlane(m_matrix * m_from.toWorld(vertex.point));
            if (m_mirrors)
                vertex.bulge = -vertex.bulge;
        }
    }

    /// True when what ran counter-clockwise comes to run clockwise.
    bool mirrors() const { return m_mirrors; }

private:
    KvDbEntityPlane m_from;
    KvGeMatrix3d m_matrix;
    KvDbEntityPlane m_to;
    bool m_mirrors;
};
