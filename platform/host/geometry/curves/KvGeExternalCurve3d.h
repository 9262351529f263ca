#pragma once

#include "KvGeCircArc3d.h"

#include <memory>

/// A curve that belongs to a modeller. It behaves as the line segment or arc that it stands for.
class KVGE_EXPORT KvGeExternalCurve3d : public KvGeCurve3d
{
public:
    explicit KvGeExternalCurve3d(const KvGeLineSeg3d& line);
    explicit KvGeExternalCurve3d(const KvGeCircArc3d& arc);

    /// Whether it stands for a curve, which only one that was moved from does not.
    bool isDefined() const { return m_native != nullptr; }

    /// Hands out a new `KvGeLineSeg3d` or `KvGeCircArc3d`, which the caller owns.
    bool isNativeCurve(KvGeCurve3d*& native) const;

    KvGe::EntityId type() const override { return KvGe::kExternalCurve3d; }
    KvGeInterval interval() const override { return m_native->interval(); }
    KvGePoint3d evalPoint(double param) const override { return m_native->evalPoint(param); }
    KvGeVector3d firstDerivative(double param) const override { return m_native->firstDerivative(param); }
    double paramOf(const KvGePoint3d& point, const KvGeTol& tol = KvGeContext::gTol) const override;
    void transformBy(const KvGeMatrix3d& matrix) override { m_native->transformBy(matrix); }

private:
    std::unique_ptr<KvGeCurve3d> m_native;
};
