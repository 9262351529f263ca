#pragma once

#include "KvGeCircArc3d.h"
#include "ZELXAttribute_export.h"
#include "ZelxIDimAttribute.h"
#include "ZelxUnnamedParams.h"

/// A dimensioned arc edge: the `ZelxPar::kDimArc` parameters. The arc runs counter-clockwise about the
/// Z axis, and its angles count from the X axis. Its flag is filed as a boolean.
class ZELXATTRIBUTE_EXPORT ZelxADimArcEdgeInfo : public ZelxIDimAttribute
{
public:
    static const long m_nLastVersion;

    using ZelxIDimAttribute::GetValue;
    using ZelxIDimAttribute::SetValue;
    bool GetValue(long par, long& out, int index) const override;
    bool SetValue(long par, long value, int index) override;
    bool GetValue(long par, KvGePoint3d& out, int index) const override;
    bool SetValue(long par, const KvGePoint3d& value, int index) override;
    bool GetValue(long par, double& out, int index) const override;
    bool SetValue(long par, double value, int index) override;

    KvGePoint3d GetArcFirstPoint() const { return Arc().startPoint(); }
    /// Of a full circle, its first point.
    KvGePoint3d GetArcMidPoint() const;
    KvGePoint3d GetArcLastPoint() const { return Arc().endPoint(); }

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    KvGeCircArc3d Arc() const;

    long m_flag = 0;
    KvGePoint3d m_center;
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;

    /// Every parameter, by its number.
    template <class Self>
    static auto Params(Self& self);
};
