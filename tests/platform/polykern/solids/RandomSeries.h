#pragma once

// Random series of unions and subtractions on a slab: holes, recesses, bosses and pins, alone and one
// inside another, some flush with the slab's faces, each checked against the volume, faces, shells and genus
// that its shapes give.

#include <functional>
#include <string>

namespace SolidsCheck {

/// Each series is run with the slab in each of so many placements: as it is, turned in plan, turned in
/// space, and far from the origin.
inline constexpr int kPlacementCount = 9;

/// What a run of the series found.
struct SeriesTally
{
    int steps = 0;
    int wrong = 0;
};

/// Runs `seriesCount` series in each placement of the slab, and tells `report` of each wrong step.
SeriesTally RunRandomSeries(int seriesCount, const std::function<void(const std::string&)>& report);

} // namespace SolidsCheck
