#include "RandomSeries.h"

#include "Judgement.h"
#include "support/Solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

namespace SolidsCheck {
namespace {

using namespace Solids;

constexpr double kLength = 6000.0;
constexpr double kWidth = 3000.0;
constexpr double kThickness = 200.0;
/// Each site of a feature has a cell of its own, so that only the shapes of one site meet.
constexpr double kCellSize = 500.0;
constexpr int kColumns = static_cast<int>(kLength / kCellSize);
constexpr int kRows = static_cast<int>(kWidth / kCellSize);
constexpr int kSitesInASeries = 12;
/// How far a tool that goes through the slab reaches past its faces, when it is not flush with them.
constexpr double kOverreach = 10.0;
/// The least gap between the sides of an inner shape and an outer one.
constexpr double kInnerGap = 10.0;

/// Fractions and choices from the raw draws of the generator, which are the same on every platform.
class Draws
{
public:
    explicit Draws(std::uint32_t seed) : m_random(seed) {}

    double between(double low, double high) { return low + (high - low) * (m_random() / 4294967296.0); }
    int below(int count) { return static_cast<int>(m_random() % static_cast<std::uint32_t>(count)); }
    bool toss() { return below(2) == 1; }

private:
    std::mt19937 m_random;
};

/// The footprint of a feature: a regular polygon about a circle, or a square, turned about its centre.
struct Footprint
{
    bool isRound;
    double size; ///< The circle's radius, or half the square's side.
    int facets;
    double turn;

    double area() const { return isRound ? FacetedArea(size, facets) : 4.0 * size * size; }
    /// The distance from the centre to the nearest point of the outline.
    double inradius() const { return isRound ? size * std::cos(kPi / facets) : size; }
    int sides() const { return isRound ? facets : 4; }
    /// The distance from the centre to the farthest corner.
    double circumradius() const { return isRound ? size : size * std::sqrt(2.0); }

    /// The prism over the footprint about `center`, from height `bottom` to `top`.
    Body prism(const Point3d& center, double bottom, double top) const
    {
        const int corners = isRound ? facets : 4;
        std::vector<Point3d> base;
        for (int corner = 0; corner < corners; ++corner) {
            const double angle = turn + 2.0 * kPi * (corner + (isRound ? 0.0 : 0.5)) / corners;
            base.push_back({center.x + circumradius() * std::cos(angle),
                            center.y + circumradius() * std::sin(angle), bottom});
        }
        return Prism(base, {0, 0, top - bottom});
    }
};

Footprint RandomFootprint(Draws& draws, double largestCircumradius)
{
    constexpr std::array<int, 3> kFacets = {8, 16, 32};
    const bool isRound = draws.toss();
    const double turn = draws.toss() ? draws.between(0.0, kPi) : 0.0;
    const double circumradius = draws.between(0.4, 1.0) * largestCircumradius;
    if (isRound)
        return {true, circumradius, kFacets[draws.below(3)], turn};
    return {false, circumradius / std::sqrt(2.0), 0, turn};
}

/// A footprint that fits inside `outer` with a gap to spare.
Footprint InnerFootprint(Draws& draws, const Footprint& outer)
{
    return RandomFootprint(draws, outer.inradius() - kInnerGap);
}

/// One boolean, and what it changes in the slab.
struct Step
{
    char operation;
    Body tool;
    double volume;
    int faces;
    int genus = 0;
    int shells = 0;
};

/// The lower and upper end of a tool through the slab: flush with its faces, or reaching past them.
std::pair<double, double> ThroughEnds(Draws& draws)
{
    const double over = draws.toss() ? kOverreach : 0.0;
    return {-over, kThickness + over};
}

/// The steps of a feature at `center`, in the order in which they must come. Each shape's sides are faces
/// of their own, and so are its floor and its top, which lie apart from the slab's faces in their planes.
std::vector<Step> FeatureAt(Draws& draws, const Point3d& center)
{
    constexpr double kLargest = kCellSize / 2.0 - 50.0;
    const Footprint outer = RandomFootprint(draws, kLargest);
    const Footprint inner = InnerFootprint(draws, outer);
    const double depth = draws.between(30.0, 150.0);
    const double height = draws.between(30.0, 150.0);
    const auto [low, high] = ThroughEnds(draws);
    const int sides = outer.sides();
    const int innerSides = inner.sides();
    switch (draws.below(9)) {
    case 0: // a hole
        return {{.operation = '-',
                 .tool = outer.prism(center, low, high),
                 .volume = -outer.area() * kThickness,
                 .faces = sides,
                 .genus = 1}};
    case 1: // a recess
        return {{.operation = '-',
                 .tool = outer.prism(center, kThickness - depth, high),
                 .volume = -outer.area() * depth,
                 .faces = sides + 1}};
    case 2: { // a boss, standing on the top or rising from within the slab
        const double base = draws.toss() ? kThickness : kThickness - depth;
        return {{.operation = '+',
                 .tool = outer.prism(center, base, kThickness + height),
                 .volume = outer.area() * height,
                 .faces = sides + 1}};
    }
    case 3: // a pin through the slab, standing out on both sides
        return {{.operation = '+',
                 .tool = outer.prism(center, -height, kThickness + height),
                 .volume = 2.0 * outer.area() * height,
                 .faces = 2 * (sides + 1)}};
    case 4: // a hole in the floor of a recess
        return {{.operation = '-',
                 .tool = outer.prism(center, kThickness - depth, high),
                 .volume = -outer.area() * depth,
                 .faces = sides + 1},
                {.operation = '-',
                 .tool = inner.prism(center, low, kThickness - depth / 2.0),
                 .volume = -inner.area() * (kThickness - depth),
                 .faces = innerSides,
                 .genus = 1}};
    case 5: { // a pin standing free in a hole, flush with the slab's faces or standing out
        const double out = draws.toss() ? 0.0 : height;
        return {{.operation = '-',
                 .tool = outer.prism(center, low, high),
                 .volume = -outer.area() * kThickness,
                 .faces = sides,
                 .genus = 1},
                {.operation = '+',
                 .tool = inner.prism(center, -out, kThickness + out),
                 .volume = inner.area() * (kThickness + 2.0 * out),
                 .faces = innerSides + 2,
                 .shells = 1}};
    }
    case 6: // a hole through a boss and the slab
        return {{.operation = '+',
                 .tool = outer.prism(center, kThickness, kThickness + height),
                 .volume = outer.area() * height,
                 .faces = sides + 1},
                {.operation = '-',
                 .tool = inner.prism(center, low, high + height),
                 .volume = -inner.area() * (kThickness + height),
                 .faces = innerSides,
                 .genus = 1}};
    case 7: // a recess about a hole
        return {{.operation = '-',
                 .tool = inner.prism(center, low, high),
                 .volume = -inner.area() * kThickness,
                 .faces = innerSides,
                 .genus = 1},
                {.operation = '-',
                 .tool = outer.prism(center, kThickness - depth, high),
                 .volume = -(outer.area() - inner.area()) * depth,
                 .faces = sides + 1}};
    default: { // a boss on the floor of a recess, up to the top or short of it or beyond it
        const std::array<double, 3> tops = {0.0, -depth / 2.0, height};
        const double top = kThickness + tops[static_cast<std::size_t>(draws.below(3))];
        return {{.operation = '-',
                 .tool = outer.prism(center, kThickness - depth, high),
                 .volume = -outer.area() * depth,
                 .faces = sides + 1},
                {.operation = '+',
                 .tool = inner.prism(center, kThickness - depth, top),
                 .volume = inner.area() * (top - kThickness + depth),
                 .faces = innerSides + 1}};
    }
    }
}

/// The features of one series, each in a cell of its own picked at random.
std::vector<std::vector<Step>> FeaturesOfASeries(Draws& draws)
{
    std::vector<int> cells(kColumns * kRows);
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        cells[cell] = static_cast<int>(cell);
    std::vector<std::vector<Step>> features;
    for (int site = 0; site < kSitesInASeries; ++site) {
        const int pick = site + draws.below(static_cast<int>(cells.size()) - site);
        std::swap(cells[static_cast<std::size_t>(site)], cells[static_cast<std::size_t>(pick)]);
        const int cell = cells[static_cast<std::size_t>(site)];
        const Point3d center((cell % kColumns + 0.5) * kCellSize, (cell / kColumns + 0.5) * kCellSize, 0.0);
        features.push_back(FeatureAt(draws, center));
    }
    return features;
}

/// The slab and what it must be, through one series.
class Series
{
public:
    Series(const Transf3d& placement, std::string name)
        : m_placement(placement), m_name(std::move(name)),
          m_slab(Placed(Slab(kLength, kWidth, kThickness), placement))
    {}

    /// Applies the step; false, with a word to `report`, when the result is not what it must be.
    bool apply(const Step& step, int number, const std::function<void(const std::string&)>& report)
    {
        m_expected.volume += step.volume;
        m_expected.faceCount += step.faces;
        m_expected.genus += step.genus;
        m_expected.shellCount += step.shells;
        std::string wrong;
        try {
            const Body tool = Placed(step.tool, m_placement);
            Combine(m_slab, step.operation, tool);
            wrong = Judge(m_slab, m_expected);
        } catch (const ErrorCode& error) {
            wrong = "the modeller failed with error " + std::to_string(static_cast<int>(error));
        }
        if (!wrong.empty())
            report(m_name + ", step " + std::to_string(number) + " (" + step.operation + "): " + wrong);
        return wrong.empty();
    }

private:
    Transf3d m_placement;
    std::string m_name;
    Body m_slab;
    Expected m_expected{.volume = kLength * kWidth * kThickness, .faceCount = 6, .genus = 0, .shellCount = 1};
};

/// Runs the steps of the features interleaved at random, each feature's steps in their order, and stops
/// at the first wrong one, as every later step would build on it.
void RunSeries(Series& series, Draws& draws, std::vector<std::vector<Step>> features, SeriesTally& tally,
               const std::function<void(const std::string&)>& report)
{
    std::vector<std::size_t> nextStep(features.size(), 0);
    std::vector<std::size_t> open(features.size());
    for (std::size_t feature = 0; feature < open.size(); ++feature)
        open[feature] = feature;
    int number = 0;
    while (!open.empty()) {
        const std::size_t slot = static_cast<std::size_t>(draws.below(static_cast<int>(open.size())));
        const std::size_t feature = open[slot];
        ++tally.steps;
        if (!series.apply(features[feature][nextStep[feature]++], ++number, report)) {
            ++tally.wrong;
            return;
        }
        if (nextStep[feature] == features[feature].size())
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(slot));
    }
}

} // namespace

SeriesTally RunRandomSeries(int seriesCount, const std::function<void(const std::string&)>& report)
{
    SeriesTally tally;
    for (unsigned placement = 0; placement < kPlacementCount; ++placement) {
        for (int index = 0; index < seriesCount; ++index) {
            std::ostringstream name;
            name << "placement " << placement << ", series " << index;
            Draws draws(static_cast<std::uint32_t>(placement * 100003u + static_cast<unsigned>(index)));
            Series series(Placement(placement), name.str());
            RunSeries(series, draws, FeaturesOfASeries(draws), tally, report);
        }
    }
    return tally;
}

} // namespace SolidsCheck
