#pragma once

#include "support/Solids.h"

#include "PolykernFaults.h"
#include "detail/NearFaces.h"
#include "detail/Topology.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Solids {

inline testing::AssertionResult IsSolid(const Body& body, double volume, int faceCount)
{
    if (body.isValid() == (faceCount > 0) && body.faceCount() == faceCount &&
        std::abs(body.volume() - volume) <= 1e-6 * volume)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << (body.isValid() ? "valid" : "invalid") << ", volume " << body.volume() << " for " << volume
           << ", " << body.faceCount() << " faces for " << faceCount;
}

/// Expects so many seams and rim chords, and each half of a chord to run counter-clockwise on its circle.
inline void ExpectCurvedEdges(const Body& body, std::size_t seamCount, std::size_t chordCount)
{
    EXPECT_EQ(EdgesWhere(body, &Edge::isApprox).size(), 2 * seamCount);
    const std::vector<Edge*> chords = EdgesWhere(body, &Edge::isOnCircle);
    EXPECT_EQ(chords.size(), 2 * chordCount);
    for (const Edge* chord : chords) {
        const Vector3d spoke = chord->point() - chord->circle().center();
        ASSERT_NEAR(spoke.length(), chord->circle().radius, 1e-6);
        ASSERT_GT(spoke.cross(chord->vector()) % chord->circle().axis.direction, 0.0);
    }
}

/// A corner of a loop: its point, to the bit, and whether the half-edge from it is a bridge.
using LoopCorner = std::array<double, 4>;

/// The loop of `face` from its first half-edge on.
inline std::vector<LoopCorner> LoopOf(const Face& face)
{
    std::vector<LoopCorner> corners;
    for (const Edge* edge : face.edges())
        corners.push_back({edge->point().x, edge->point().y, edge->point().z, edge->isBridge() ? 1.0 : 0.0});
    return corners;
}

/// The loop of each face of `body`, in the order of its faces.
inline std::vector<std::vector<LoopCorner>> LoopsInOrder(const Body& body)
{
    std::vector<std::vector<LoopCorner>> loops;
    for (const Face* face = body.faceList(); face; face = face->next())
        loops.push_back(LoopOf(*face));
    return loops;
}

/// Each face with its loop.
using LoopsOfFaces = std::vector<std::pair<const Face*, std::vector<LoopCorner>>>;

inline LoopsOfFaces LoopsOf(const Body& body)
{
    LoopsOfFaces loops;
    for (const Face* face = body.faceList(); face; face = face->next())
        loops.emplace_back(face, LoopOf(*face));
    return loops;
}

/// Whether the body keeps the index by which a boolean finds the faces near its tool.
inline bool HasNearFacesIndex(const Body& body)
{
    return Topology::of(body).caches().nearFacesIndex() != nullptr;
}

/// A copy of `body`, which keeps its index of near faces, whose index is a copy of that one as `change`
/// leaves it; `body` keeps its own.
template <class Change>
Body WithNearFacesIndexChanged(const Body& body, Change change)
{
    Body copy = body;
    Topology& topology = Topology::of(std::as_const(copy));
    auto index = std::make_shared<NearFacesIndex>(*topology.caches().nearFacesIndex());
    change(*index);
    topology.caches().keepNearFacesIndex(std::move(index), false);
    return copy;
}

/// Whether `operation` takes `fallback`, armed for it; the fallback is disarmed after, taken or not.
template <class Operation>
bool TakesFallback(faults::Fallback fallback, Operation operation)
{
    faults::armFallback(fallback);
    operation();
    const bool isTaken = faults::gArmedFallback == faults::Fallback::none;
    faults::armFallback(faults::Fallback::none);
    return isTaken;
}

/// The error that `operation` throws, if any.
template <class Operation>
std::optional<ErrorCode> ErrorOf(Operation operation)
{
    try {
        operation();
    } catch (ErrorCode error) {
        return error;
    }
    return std::nullopt;
}

inline Face* FaceAtHeight(const Body& body, double height)
{
    return findFace(body, Plane({0.0, 0.0, height}, Vector3d::kZDir)).at(0);
}

} // namespace Solids
