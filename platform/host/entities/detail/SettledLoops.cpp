/*
 * Carries what is known of settled loops from the notes of one set of faces to those of another.
 * The constructor files loops under a hash of their bits and part; `markIn` hashes the new loops
 * alike and compares the candidates before setting a note. A loop without a match keeps its note
 * as it was.
 */
#include "SettledLoops.h"

#include "SameBits.h"

#include <algorithm>
#include <bit>

namespace Near {
namespace {

std::uint64_t Mixed(std::uint64_t hash, double value)
{
    return MixedIn(hash, std::bit_cast<std::uint64_t>(value));
}

/// Equal for loops that are the same to the bit and in the same part of their faces.
std::uint64_t KeyOf(const Loop& loop, bool isHole)
{
    std::uint64_t key = isHole ? 1 : 0;
    // The mixing depends on order, so a loop that begins at another of its corners gets another
    // key, bar a collision.
    for (const KvDbVertex& vertex : loop)
        key = Mixed(Mixed(Mixed(key, vertex.point.x), vertex.point.y), vertex.bulge);
    return key;
}

const Loop& LoopAt(const Face& face, std::size_t loop)
{
    // Loop 0 is the outline and loop 3 is `holes[2]`, so a face's notes must not outnumber its
    // loops.
    return loop == 0 ? face.outline : face.holes[loop - 1];
}

bool IsSameBox(const Box& one, const Box& other)
{
    return std::ranges::equal(one, other, IsSameBits);
}

} // namespace

SettledLoops::SettledLoops(const Faces& faces, const std::vector<FaceNote>& notes)
{
    // Notes that don't pair with the faces leave the table empty, and `markIn` then returns at
    // once.
    if (notes.size() != faces.size())
        return;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        const std::vector<LoopNote>& loops = notes[face].loops;
        for (std::size_t loop = 0; loop < loops.size(); ++loop) {
            if (loops[loop].settles == true && !loops[loop].isBehind) {
                const Loop& known = LoopAt(faces[face], loop);
                m_known.emplace(KeyOf(known, loop > 0), Known{&known, &loops[loop]});
            }
        }
    }
}

void SettledLoops::markIn(const Faces& faces, std::vector<FaceNote>& notes,
                          const std::vector<bool>& passedOver) const
{
    if (m_known.empty())
        return;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        // `passedOver` may be empty or shorter than `faces`; faces beyond its end are looked at.
        if (face < passedOver.size() && passedOver[face])
            continue;
        std::vector<LoopNote>& loops = notes[face].loops;
        for (std::size_t loop = 0; loop < loops.size(); ++loop) {
            const bool isHole = loop > 0;
            const Loop& given = LoopAt(faces[face], loop);
            const auto [first, last] = m_known.equal_range(KeyOf(given, isHole));
            for (auto known = first; known != last; ++known) {
                // Different loops can share a key, so the hash alone proves no match.
                if (IsSameLoop(*known->second.loop, given) &&
                    (!isHole || IsSameBox(known->second.note->box, loops[loop].box))) {
                    loops[loop].settles = true;
                    break;
                }
            }
        }
    }
}

} // namespace Near
