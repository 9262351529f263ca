#pragma once

#include "ZelrReUtil.h"

/// Gives bars the geometry that they have in a surface distribution.
class ZELRREINF_EXPORT ZelrSurfaceExplodeUtils
{
public:
    explicit ZelrSurfaceExplodeUtils(ZelrHwIData distribution) : m_distribution(distribution) {}

    /// False when the distribution has no such bar.
    bool DoExplode(ZelrHwIData bar, const HwBarKey& key) const;

private:
    ZelrHwIData m_distribution;
};

/// Gives bars the geometry of the sub-shapes of a shape.
class ZELRREINF_EXPORT ZelrBarExplodeUtils
{
public:
    explicit ZelrBarExplodeUtils(ZelrHwIData shape) : m_shape(ZelrObject::Owning(shape)) {}

    /// False when the shape has no such sub-shape.
    bool Explode(ZelrHwIData bar, long subShape) const;

private:
    ZelrObject* m_shape;
};

/// A net-line shape keeps its sub-shapes as any other does.
using ZelrNetExplodeUtils = ZelrBarExplodeUtils;
