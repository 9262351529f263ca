#include "RegionOverlay.h"

#include "ModellerArcs.h"
#include "PolykernOverlay.h"

#include <algorithm>

namespace {

using Faces = std::vector<KvDbRegion::Face>;
using Polykern::OverlayWeights;

/// The overlay's channels.
enum Operand
{
    kFirst = 0,
    kSecond = 1,
};

/// Edges that don't settle at the tolerance are tried again at these multiples of it.
constexpr double kToleranceFactors[] = {1.0, 0.1, 10.0, 0.01};

/// `corners` is room for the loop's corners, kept from one loop to the next.
void AddLoop(Polykern::OverlayInput& input, const KvDbRegion::Loop& loop, Operand operand,
             std::vector<Polykern::Point2d>& corners)
{
    corners.clear();
    for (const KvDbVertex& vertex : loop)
        corners.push_back(ToModeller(vertex.point));
    OverlayWeights weights{};
    weights[operand] = 1;

    const std::size_t firstSegment = input.segments.size();
    input.addLoop(corners, weights);
    for (std::size_t index = 0; index < loop.size(); ++index)
        input.segments[firstSegment + index].bulge = loop[index].bulge;
}

void AddFaces(Polykern::OverlayInput& input, const Faces& faces, Operand operand)
{
    std::vector<Polykern::Point2d> corners;
    for (const KvDbRegion::Face& face : faces) {
        AddLoop(input, face.outline, operand, corners);
        for (const KvDbRegion::Loop& hole : face.holes)
            AddLoop(input, hole, operand, corners);
    }
}

KvDbRegion::Loop LoopOf(const Polykern::OverlayLoop& edges)
{
    KvDbRegion::Loop loop;
    loop.reserve(edges.size());
    for (const Polykern::OverlayEdge& edge : edges)
        loop.push_back({FromModeller(edge.point), edge.bulge});
    return loop;
}

KvDbRegion::Face FaceOf(const Polykern::OverlayRegion& region)
{
    KvDbRegion::Face face{LoopOf(region.outline), {}};
    for (const Polykern::OverlayLoop& hole : region.holes)
        face.holes.push_back(LoopOf(hole));
    return face;
}

/// The regions that `select` takes from the overlay of `input`; nothing when no tolerance settles it.
template <class Selector>
std::optional<Faces> SelectFaces(const Polykern::OverlayInput& input, Selector select)
{
    for (const double factor : kToleranceFactors) {
        const double tolerance = factor * KvDbRegion::kTolerance;
        try {
            Faces faces;
            for (const Polykern::OverlayRegion& region : select(Polykern::PlanarOverlay(input, tolerance)))
                faces.push_back(FaceOf(Polykern::rejoined(region, tolerance)));
            return faces;
        } catch (Polykern::ErrorCode) {
            continue;
        }
    }
    return std::nullopt;
}

/// A loop that doesn't cross itself winds once round all that it encloses, and in one sense.
std::vector<Polykern::OverlayRegion> RegionsOfSimpleLoop(const Polykern::PlanarOverlay& overlay)
{
    for (const int sense : {1, -1}) {
        const auto isEnclosed = [sense](const OverlayWeights& windings) { return windings[kFirst] == sense; };
        const auto isStray = [&](const OverlayWeights& windings) {
            return windings[kFirst] != 0 && !isEnclosed(windings);
        };
        if (!overlay.hasCell(isStray))
            return overlay.regions(isEnclosed);
    }
    return {};
}

bool IsInResult(KvDb::BoolOperType operation, const OverlayWeights& windings)
{
    const bool inFirst = windings[kFirst] > 0;
    const bool inSecond = windings[kSecond] > 0;
    if (operation == KvDb::kBoolUnite)
        return inFirst || inSecond;
    return inFirst && inSecond == (operation == KvDb::kBoolIntersect);
}

Polykern::OverlayInput InputOf(const Faces& first, const Faces& second)
{
    Polykern::OverlayInput input;
    AddFaces(input, first, kFirst);
    AddFaces(input, second, kSecond);
    return input;
}

std::pair<int, int> FirstEdgeOf(const Polykern::OverlayLoop& loop)
{
    return {loop.front().pointIndex, loop[1 % loop.size()].pointIndex};
}

/// How many loops rejoining cuts the loop into: one, and one more each time it comes back to a point.
std::size_t PiecesOf(const Polykern::OverlayLoop& loop)
{
    std::vector<int> points;
    points.reserve(loop.size());
    for (const Polykern::OverlayEdge& edge : loop)
        points.push_back(edge.pointIndex);
    std::ranges::sort(points);
    const auto repeats = points.end() - std::unique(points.begin(), points.end());
    return 1 + static_cast<std::size_t>(repeats);
}

/// The face rejoined from a region that the overlay traced, and where its loops were filed. Holes that
/// rejoining cut off the outline come first among the holes, filed by the outline's first edge; the pieces
/// of a hole that passes through a point twice follow each other where that hole was, filed by its first
/// edge. None where rejoining gave other loops than those.
std::optional<TracedFace> TracedFaceOf(const Polykern::OverlayRegion& region, double tolerance)
{
    TracedFace traced{
        FaceOf(Polykern::rejoined(region, tolerance)), {FirstEdgeOf(region.outline)}, {}, nullptr};
    // Rejoining only ever cuts loops, so where it gave as many as were traced, it cut none.
    const bool isCut = traced.face.holes.size() != region.holes.size();
    const auto piecesOf = [isCut](const Polykern::OverlayLoop& loop) { return isCut ? PiecesOf(loop) : 1; };
    traced.outlinePieces = piecesOf(region.outline) - 1;
    traced.firstEdges.resize(1 + traced.outlinePieces, traced.firstEdges.front());
    for (const Polykern::OverlayLoop& hole : region.holes)
        traced.firstEdges.insert(traced.firstEdges.end(), piecesOf(hole), FirstEdgeOf(hole));
    if (traced.firstEdges.size() != 1 + traced.face.holes.size())
        return std::nullopt;
    return traced;
}

} // namespace

Faces FacesWithin(const KvDbRegion::Loop& loop)
{
    Polykern::OverlayInput input;
    std::vector<Polykern::Point2d> corners;
    AddLoop(input, loop, kFirst, corners);
    return SelectFaces(input, RegionsOfSimpleLoop).value_or(Faces());
}

std::optional<Faces> Combined(const Faces& first, KvDb::BoolOperType operation, const Faces& second)
{
    const auto isPicked = [operation](const OverlayWeights& windings) {
        return IsInResult(operation, windings);
    };
    return SelectFaces(InputOf(first, second),
                       [&](const Polykern::PlanarOverlay& overlay) { return overlay.regions(isPicked); });
}

std::optional<std::vector<TracedFace>>
CombinedAtFirstTolerance(const Faces& first, KvDb::BoolOperType operation, const Faces& second)
{
    const auto isPicked = [operation](const OverlayWeights& windings) {
        return IsInResult(operation, windings);
    };
    const double tolerance = kToleranceFactors[0] * KvDbRegion::kTolerance;
    try {
        std::vector<TracedFace> faces;
        for (const Polykern::OverlayRegion& region :
             Polykern::PlanarOverlay(InputOf(first, second), tolerance).regions(isPicked)) {
            std::optional<TracedFace> face = TracedFaceOf(region, tolerance);
            if (!face)
                return std::nullopt;
            faces.push_back(std::move(*face));
        }
        return faces;
    } catch (Polykern::ErrorCode) {
        return std::nullopt;
    }
}
