#pragma once

#include "detail/OrientedBox.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Polykern {

/// How many of a band's faces, next to each other in its order, share one box of a block.
constexpr std::size_t kBandBlockFaces = 16;

/// The box round each block of `boxes`, `kBandBlockFaces` to a block in their order, the last one perhaps
/// shorter.
std::vector<OrientedBox> blockBoxesOf(std::span<const OrientedBox> boxes);

/// The box round each block of `boxes`, as `blockBoxesOf` makes them, the first ones taken from `kept`: the
/// caller knows that they are those of blocks of boxes that stand as they do in `boxes`.
std::vector<OrientedBox> blockBoxesOf(std::span<const OrientedBox> boxes, std::span<const OrientedBox> kept);

/// Sorts a band's `faces` by `keyOf(face)`, rising, each of `boxes` staying beside its face. The keys are
/// to differ.
template <class Face, class KeyOf>
void sortFacesWithBoxes(std::vector<Face>& faces, std::vector<OrientedBox>& boxes, KeyOf keyOf)
{
    std::vector<std::size_t> order(faces.size());
    for (std::size_t face = 0; face < order.size(); ++face)
        order[face] = face;
    std::sort(order.begin(), order.end(),
              [&](std::size_t one, std::size_t other) { return keyOf(faces[one]) < keyOf(faces[other]); });
    std::vector<Face> sortedFaces;
    std::vector<OrientedBox> sortedBoxes;
    for (const std::size_t face : order) {
        sortedFaces.push_back(faces[face]);
        sortedBoxes.push_back(boxes[face]);
    }
    faces = std::move(sortedFaces);
    boxes = std::move(sortedBoxes);
}

/// Whether `isFaceApart(face)` holds for every face of `blockBoxes`' blocks whose box is not apart from
/// `box` by `gap`: a face of a block that is apart lies apart from it as well, so that the answer is the
/// one of asking each face whose own box is not apart. The faces are asked in their order.
template <class FaceTest>
bool areBlocksApart(std::span<const OrientedBox> blockBoxes, std::size_t faceCount, const OrientedBox& box,
                    double gap, FaceTest isFaceApart)
{
    for (std::size_t block = 0; block < blockBoxes.size(); ++block) {
        if (blockBoxes[block].isApartFrom(box, gap))
            continue;
        const std::size_t first = block * kBandBlockFaces;
        const std::size_t end = first + kBandBlockFaces < faceCount ? first + kBandBlockFaces : faceCount;
        for (std::size_t face = first; face < end; ++face) {
            if (!isFaceApart(face))
                return false;
        }
    }
    return true;
}

} // namespace Polykern
