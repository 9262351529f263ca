#pragma once

#include "detail/Topology.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// Gathered vertices put in the order of their places in the body's store, each once.
namespace Polykern {

/// Below one vertex gathered for so many places of a body's store, sorting the vertices gathered costs less
/// than clearing and reading a table of one bit for each place of the whole store: a sort takes some fifty
/// steps for each vertex, the table some ten for each vertex and one for every sixteen places.
constexpr std::size_t kVerticesSortedForEachPlace = 128;

/// Sorts `vertices`, vertices of a body whose store of vertices is `store`, by their indices and drops the
/// repeats, as sorting them and dropping the neighbours alike would. Where they are many for the store, as
/// where the vertices of most faces are gathered once for each of their half-edges, each is marked in a
/// table of one bit for each place of the store, and the vertices are taken from the store in the order of
/// the marks, rather than all sorted.
template <class VertexPointer, class VertexStore>
void sortOnceByIndex(std::vector<VertexPointer>& vertices, VertexStore& store)
{
    if (vertices.size() * kVerticesSortedForEachPlace < store.size()) {
        std::sort(vertices.begin(), vertices.end(), [](VertexPointer one, VertexPointer other) {
            return Topology::indexOf(one) < Topology::indexOf(other);
        });
        vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
        return;
    }
    constexpr std::size_t kPlacesInAWord = 64;
    std::vector<std::uint64_t> isGathered((store.size() + kPlacesInAWord - 1) / kPlacesInAWord, 0);
    for (VertexPointer vertex : vertices) {
        const auto place = static_cast<std::size_t>(Topology::indexOf(vertex));
        isGathered[place / kPlacesInAWord] |= std::uint64_t{1} << (place % kPlacesInAWord);
    }
    vertices.clear();
    for (std::size_t word = 0; word < isGathered.size(); ++word) {
        for (std::uint64_t marks = isGathered[word]; marks != 0; marks &= marks - 1)
            vertices.push_back(&store[word * kPlacesInAWord + std::countr_zero(marks)]);
    }
}

} // namespace Polykern
