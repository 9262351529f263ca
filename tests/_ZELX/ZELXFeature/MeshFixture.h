/*
 * Gives tests a slab and a mesh modification to reshape it, with short forms for setting levels
 * and applying.
 */
#pragma once

#include "FeatureFixture.h"
#include "ZelxFeatureMeshMod.h"
#include "ZelxFeatureNumbers.h"

/// A new mesh modification, and a slab of 1000 by 1000 by 200 from the origin.
class MeshFixture : public FeatureFixture
{
protected:
    static constexpr double kSlabVolume = 2e8;

    static ZeltGe::MultiBody Slab() { return BoxSolid({0, 0, 0}, {1000, 1000, 200}); }

    // No body is passed, so `level` is a height in the mesh's own coordinate system and is not
    // counted from a body's top.
    int SetLevel(const KvGePoint2d& point, double level)
    {
        return m_mesh.SetVertex(point, level, nullptr, nullptr);
    }

    int SetLevel(const KvGePoint2d& from, const KvGePoint2d& to, double level)
    {
        return m_mesh.SetSegment(from, to, level, nullptr, nullptr);
    }

    bool Apply() { return m_mesh.ApplyFeature(m_body, nullptr, nullptr); }
    Polykern::Body& Solid() { return m_body.SingleBody().PolykernBody(); }

    ZelxFeatureMeshMod& m_mesh = Create<ZelxFeatureMeshMod>(ZelxISvFeature::eMeshMod);
    ZeltGe::MultiBody m_body = Slab();
};
