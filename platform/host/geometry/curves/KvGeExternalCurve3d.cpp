#include "KvGeExternalCurve3d.h"

KvGeExternalCurve3d::KvGeExternalCurve3d(const KvGeLineSeg3d& line)
    : m_native(std::make_unique<KvGeLineSeg3d>(line))
{}

KvGeExternalCurve3d::KvGeExternalCurve3d(const KvGeCircArc3d& arc)
    : m_native(std::make_unique<KvGeCircArc3d>(arc))
{}

bool KvGeExternalCurve3d::isNativeCurve(KvGeCurve3d*& native) const
{
    native = nullptr;
    if (const auto* line = dynamic_cast<const KvGeLineSeg3d*>(m_native.get()))
        native = new KvGeLineSeg3d(*line);
    else if (const auto* arc = dynamic_cast<const KvGeCircArc3d*>(m_native.get()))
        native = new KvGeCircArc3d(*arc);
    return native != nullptr;
}

double KvGeExternalCurve3d::paramOf(const KvGePoint3d& point, const KvGeTol& tol) const
{
    return m_native->paramOf(point, tol);
}
