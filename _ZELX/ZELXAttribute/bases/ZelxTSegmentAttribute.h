#pragma once

#include "ZeltGeSegments.h"
#include "zelx_paramList.h"

/// The base of the segment attributes: gives a segment of the kernel its parameters `ZELX_PAR_TYPE`
/// (the stored type), `ZELX_PAR_FIRSTPOINT`, `ZELX_PAR_CURVESECONDPOINT` and `ZELX_PAR_CIRCLETHIRDPOINT`.
///
/// `Segment` is a virtual base, so that a single segment attribute can be both the kernel's single
/// segment and the plain attribute, over one set of points.
template <class Segment>
class ZEL_INTERFACE ZelxTSegmentAttribute : public virtual Segment
{
public:
    ZelxTSegmentAttribute() = default;
    ZelxTSegmentAttribute(const ZelxTSegmentAttribute&) = default;
    ZelxTSegmentAttribute& operator=(const ZelxTSegmentAttribute&) = default;

    using Segment::GetValue;
    using Segment::SetValue;

    bool GetValue(long par, long& out, int index) const override
    {
        if (par != ZELX_PAR_TYPE)
            return Segment::GetValue(par, out, index);
        out = this->GetDefinitionType();
        return true;
    }

    bool SetValue(long par, long value, int index) override
    {
        if (par != ZELX_PAR_TYPE)
            return Segment::SetValue(par, value, index);
        this->SetDefinitionType(value);
        return true;
    }

    bool GetValue(long par, typename Segment::Point& out, int index) const override
    {
        const std::optional<ZeltGe::SegmentPoint> point = AddressedPoint(par);
        if (!point)
            return Segment::GetValue(par, out, index);
        out = this->GetPoint(*point);
        return true;
    }

    bool SetValue(long par, const typename Segment::Point& value, int index) override
    {
        const std::optional<ZeltGe::SegmentPoint> point = AddressedPoint(par);
        if (!point)
            return Segment::SetValue(par, value, index);
        this->SetPoint(*point, value);
        return true;
    }

protected:
    /// A single segment keeps its last point in the place of the third.
    static long LastPointAsThird(long par)
    {
        return par == ZELX_PAR_LASTPOINT ? ZELX_PAR_CIRCLETHIRDPOINT : par;
    }

private:
    static std::optional<ZeltGe::SegmentPoint> AddressedPoint(long par)
    {
        switch (par) {
        case ZELX_PAR_FIRSTPOINT:
            return ZeltGe::eFirstPoint;
        case ZELX_PAR_CURVESECONDPOINT:
            return ZeltGe::eCurveSecondPoint;
        case ZELX_PAR_CIRCLETHIRDPOINT:
            return ZeltGe::eCircleThirdPoint;
        default:
            return std::nullopt;
        }
    }
};
