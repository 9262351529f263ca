#include "RegionOverlay.h"

#include "ModellerArcs.h"
#include "PolykernOverlay.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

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

void AddLoop(Polykern::OverlayInput& input, const KvDbRegion::Loop& loop, Operand operand)
{
    std::vector<Polykern::Point2d> corners;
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
    for (const KvDbRegion::Face& face : faces) {
        AddLoop(input, face.outline, operand);
        for (const KvDbRegion::Loop& hole : face.holes)
            AddLoop(input, hole, operand);
    }
}

KvDbRegion::Loop LoopOf(const Polykern::OverlayLoop& edges)
{
    KvDbRegion::Loop loop;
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

using Box = KvDbRegion::Box;
using LoopBoxes = KvDbRegion::LoopBoxes;

/// How far apart loops may lie and still change each other in the overlay: ten times the largest tolerance
/// it tries.
constexpr double kOverlayReach = 100.0 * KvDbRegion::kTolerance;

/// How far an arc strays from its chord: one of at most half a circle by its height, a longer one by no
/// more than its diameter.
double ReachBeyondChord(double chord, double bulge)
{
    const double steepness = std::abs(bulge);
    return steepness <= 1.0 ? steepness * chord / 2.0
                            : chord * (1.0 + steepness * steepness) / (2.0 * steepness);
}

/// The box round a loop, its arcs included, widened by what the overlay can reach and by the rounding of
/// coordinates of its size. A loop with a point that is not a number reaches everywhere.
Box BoxOf(const KvDbRegion::Loop& loop)
{
    constexpr double kFar = std::numeric_limits<double>::infinity();
    constexpr double kRoundingShare = 1e-12;

    Box box{kFar, kFar, -kFar, -kFar};
    double arcReach = 0.0;
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const KvGePoint2d& point = loop[index].point;
        box = {std::min(box[0], point.x), std::min(box[1], point.y), std::max(box[2], point.x),
               std::max(box[3], point.y)};
        if (loop[index].bulge != 0.0) {
            const double chord = point.distanceTo(loop[(index + 1) % loop.size()].point);
            arcReach = std::max(arcReach, ReachBeyondChord(chord, loop[index].bulge));
        }
    }
    const double size = std::max({std::abs(box[0]), std::abs(box[1]), std::abs(box[2]), std::abs(box[3])});
    const double margin = kOverlayReach + arcReach + kRoundingShare * size;
    box = {box[0] - margin, box[1] - margin, box[2] + margin, box[3] + margin};
    if (std::ranges::any_of(box, [](double side) { return std::isnan(side); }))
        return {-kFar, -kFar, kFar, kFar};
    return box;
}

LoopBoxes BoxesOf(const KvDbRegion::Face& face)
{
    LoopBoxes boxes{BoxOf(face.outline)};
    for (const KvDbRegion::Loop& hole : face.holes)
        boxes.push_back(BoxOf(hole));
    return boxes;
}

bool Overlap(const Box& one, const Box& other)
{
    return one[0] <= other[2] && other[0] <= one[2] && one[1] <= other[3] && other[1] <= one[3];
}

bool Includes(const Box& outer, const Box& inner)
{
    return outer[0] <= inner[0] && outer[1] <= inner[1] && inner[2] <= outer[2] && inner[3] <= outer[3];
}

/// The faces of the first operand that come near the second, by rising index, each with those of its
/// holes that do, by rising place.
struct NearFace
{
    std::size_t face;
    std::vector<std::size_t> holes;
};

std::vector<NearFace> NearTo(const std::vector<LoopBoxes>& firstBoxes, const Faces& second)
{
    std::vector<NearFace> near;
    if (second.empty())
        return near;

    Box secondBox = BoxOf(second.front().outline);
    for (const KvDbRegion::Face& face : second) {
        const Box box = BoxOf(face.outline);
        secondBox = {std::min(secondBox[0], box[0]), std::min(secondBox[1], box[1]),
                     std::max(secondBox[2], box[2]), std::max(secondBox[3], box[3])};
    }
    for (std::size_t face = 0; face < firstBoxes.size(); ++face) {
        const LoopBoxes& boxes = firstBoxes[face];
        if (!Overlap(boxes.front(), secondBox))
            continue;
        near.push_back({face, {}});
        for (std::size_t hole = 0; hole + 1 < boxes.size(); ++hole) {
            if (Overlap(boxes[hole + 1], secondBox))
                near.back().holes.push_back(hole);
        }
    }
    return near;
}

/// The near faces of `first` with their near holes alone.
Faces NearLoops(const Faces& first, const std::vector<NearFace>& near)
{
    Faces loops;
    for (const NearFace& face : near) {
        loops.push_back({first[face.face].outline, {}});
        for (const std::size_t hole : face.holes)
            loops.back().holes.push_back(first[face.face].holes[hole]);
    }
    return loops;
}

/// The places of the holes of a near face that did not go through the overlay.
std::vector<std::size_t> FarHolesOf(const KvDbRegion::Face& face, const NearFace& near)
{
    std::vector<std::size_t> far;
    std::size_t nearHole = 0;
    for (std::size_t hole = 0; hole < face.holes.size(); ++hole) {
        if (nearHole < near.holes.size() && near.holes[nearHole] == hole)
            ++nearHole;
        else
            far.push_back(hole);
    }
    return far;
}

/// The face of the overlay's result that holds a hole: the only one whose outline's box holds the hole's
/// box; nothing when there is none, or more than one.
std::optional<std::size_t> HomeOf(const Box& hole, const std::vector<LoopBoxes>& combinedBoxes)
{
    std::optional<std::size_t> home;
    for (std::size_t face = 0; face < combinedBoxes.size(); ++face) {
        if (!Includes(combinedBoxes[face].front(), hole))
            continue;
        if (home)
            return std::nullopt;
        home = face;
    }
    return home;
}

/// Removes the near holes of a face, the last hole taking the place of each.
void RemoveNearHoles(KvDbRegion::Face& face, LoopBoxes& boxes, const NearFace& near)
{
    for (std::size_t place = near.holes.size(); place-- > 0;) {
        const std::size_t hole = near.holes[place];
        face.holes[hole] = std::move(face.holes.back());
        face.holes.pop_back();
        boxes[hole + 1] = boxes.back();
        boxes.pop_back();
    }
}

/// The new face takes the place of the near face, which keeps its far holes where they are.
void TakePlace(KvDbRegion::Face& face, LoopBoxes& boxes, const NearFace& near, KvDbRegion::Face& newFace,
               const LoopBoxes& newBoxes)
{
    RemoveNearHoles(face, boxes, near);
    face.outline = std::move(newFace.outline);
    boxes.front() = newBoxes.front();
    std::ranges::move(newFace.holes, std::back_inserter(face.holes));
    boxes.insert(boxes.end(), newBoxes.begin() + 1, newBoxes.end());
}

/// A hole of a near face that goes to a new face.
struct HoleMove
{
    std::size_t face;
    std::size_t hole;
    std::size_t home;
};

/// Moves the far holes of the near faces to the new faces that hold them; false when a box cannot tell
/// which one that is, and then nothing has moved.
bool MoveFarHoles(Faces& first, const std::vector<LoopBoxes>& boxes, const std::vector<NearFace>& near,
                  Faces& combined, std::vector<LoopBoxes>& combinedBoxes)
{
    std::vector<HoleMove> moves;
    for (const NearFace& face : near) {
        for (const std::size_t hole : FarHolesOf(first[face.face], face)) {
            const std::optional<std::size_t> home = HomeOf(boxes[face.face][hole + 1], combinedBoxes);
            if (!home)
                return false;
            moves.push_back({face.face, hole, *home});
        }
    }
    for (const HoleMove& move : moves) {
        combined[move.home].holes.push_back(std::move(first[move.face].holes[move.hole]));
        combinedBoxes[move.home].push_back(boxes[move.face][move.hole + 1]);
    }
    return true;
}

} // namespace

Faces FacesWithin(const KvDbRegion::Loop& loop)
{
    Polykern::OverlayInput input;
    AddLoop(input, loop, kFirst);
    return SelectFaces(input, RegionsOfSimpleLoop).value_or(Faces());
}

std::optional<Faces> Combined(const Faces& first, KvDb::BoolOperType operation, const Faces& second)
{
    Polykern::OverlayInput input;
    AddFaces(input, first, kFirst);
    AddFaces(input, second, kSecond);
    const auto isPicked = [operation](const OverlayWeights& windings) {
        return IsInResult(operation, windings);
    };
    return SelectFaces(input,
                       [&](const Polykern::PlanarOverlay& overlay) { return overlay.regions(isPicked); });
}

bool CombineInto(Faces& first, std::vector<LoopBoxes>& boxes, KvDb::BoolOperType operation,
                 const Faces& second)
{
    if (boxes.size() != first.size()) {
        boxes.clear();
        std::ranges::transform(first, std::back_inserter(boxes), BoxesOf);
    }
    const std::vector<NearFace> near = NearTo(boxes, second);
    std::optional<Faces> combined = Combined(NearLoops(first, near), operation, second);
    if (!combined)
        return false;
    std::vector<LoopBoxes> combinedBoxes;
    std::ranges::transform(*combined, std::back_inserter(combinedBoxes), BoxesOf);

    // What lies far from the second operand is all outside it: an intersection drops it, a union or a
    // subtraction keeps it.
    if (operation == KvDb::kBoolIntersect) {
        first = std::move(*combined);
        boxes = std::move(combinedBoxes);
        return true;
    }

    // One near face that gives one face keeps its place and its far holes, which that face holds: they
    // lay inside the near face, away from the second operand.
    if (near.size() == 1 && combined->size() == 1) {
        const std::size_t face = near.front().face;
        TakePlace(first[face], boxes[face], near.front(), combined->front(), combinedBoxes.front());
        return true;
    }

    // Otherwise each far hole goes to the new face that holds it, unless its box cannot tell which.
    if (!MoveFarHoles(first, boxes, near, *combined, combinedBoxes)) {
        std::optional<Faces> whole = Combined(first, operation, second);
        if (!whole)
            return false;
        first = std::move(*whole);
        boxes.clear();
        return true;
    }

    // The near faces give way to the new ones, which come after the faces that stay.
    if (!near.empty()) {
        std::size_t kept = near.front().face;
        for (std::size_t face = kept, nextNear = 0; face < first.size(); ++face) {
            if (nextNear < near.size() && near[nextNear].face == face) {
                ++nextNear;
                continue;
            }
            first[kept] = std::move(first[face]);
            boxes[kept] = std::move(boxes[face]);
            ++kept;
        }
        first.resize(kept);
        boxes.resize(kept);
    }
    std::ranges::move(*combined, std::back_inserter(first));
    std::ranges::move(combinedBoxes, std::back_inserter(boxes));
    return true;
}
