/*
 * Passes bar joining to ZelrBarJoin and bent axis building to ZelrBentAxis, and turns the latter's
 * outcome into a status code.
 */
#include "detail/ZelrBarJoin.h"
#include "detail/ZelrBentAxis.h"
#include "detail/ZelrSvAlgoService.h"

long ZelrSvAlgoService::JoinBars(HwIData* bar, const std::vector<HwIData*>& bars)
{
    return ZelrBarJoin(bar, bars).Run();
}

long ZelrSvAlgoService::CreateBentBarAxis(HwIData* bar, const std::vector<KvGePoint3d>& points,
                                          const std::vector<double>& values, double bendDiameter,
                                          double endDiameter)
{
    if (!bar)
        return kFailure;

    const auto axis = ZelrBentAxis(bar, bendDiameter, endDiameter).Build(points, values);
    // The axis is written only if Build produced one; otherwise the status reports failure.
    if (axis)
        ZelrBentAxis::WriteAxis(*axis, bar);
    return StatusOf(axis.has_value());
}
