// Why faces that meet at shared corners may stay out of an overlay: see CornerChains.h.

#include "CornerChains.h"

#include "CornerContacts.h"
#include "SameBits.h"

#include <algorithm>
#include <cmath>

namespace Near {
namespace {

/// The most corners of an outline that meets others at shared corners and may stay out of the overlay:
/// telling where such outlines meet costs little beside overlaying them.
constexpr std::size_t kMostChainedCorners = 1024;

/// Whether the loop has at least three corners, not more than `kMostChainedCorners`.
bool HasChainedSize(const Loop& loop)
{
    return loop.size() >= 3 && loop.size() <= kMostChainedCorners;
}

/// Whether the loop has at least three corners, not more than `kMostChainedCorners`, with straight edges
/// between them.
bool IsStraightLoop(const Loop& loop)
{
    return HasChainedSize(loop) && std::ranges::all_of(loop, [](const KvDbVertex& vertex) {
               return vertex.bulge == 0.0 && std::isfinite(vertex.point.x) && std::isfinite(vertex.point.y);
           });
}

bool HasStraightOutline(const Face& face)
{
    return IsStraightLoop(face.outline);
}

/// Where the overlay files a face: the places of the ends of its first edge, the lesser first.
using FilingKey = std::pair<Place, Place>;

/// Whether the holes of the face keep clear of `box`.
bool HolesKeepClear(const FaceNote& note, const Box& box)
{
    return std::all_of(note.loops.begin() + 1, note.loops.end(),
                       [&](const LoopNote& hole) { return !Overlap(hole.box, box); });
}

const Box& OutlineBox(const FaceNote& note)
{
    return note.loops.front().box;
}

/// Gives each corner of the outline of `face`, numbered in `places`, the place of the same point among the
/// corners of the loop `loop` of `earlier`, a face before it, where that place is the lesser.
void TakeEarlierPlaces(const Faces& first, std::size_t face, std::size_t earlier, std::size_t loop,
                       const Box& box, std::vector<Place>& places)
{
    const Loop& outline = first[face].outline;
    const Loop& other = loop == 0 ? first[earlier].outline : first[earlier].holes[loop - 1];
    for (std::size_t otherCorner = 0; otherCorner < other.size(); ++otherCorner) {
        if (!Holds(box, other[otherCorner].point))
            continue;
        const Place otherPlace{earlier, loop, static_cast<int>(otherCorner)};
        for (std::size_t corner = 0; corner < outline.size(); ++corner) {
            if (IsSamePoint(outline[corner].point, other[otherCorner].point))
                places[corner] = std::min(places[corner], otherPlace);
        }
    }
}

/// `TakeEarlierPlaces` from the outline of `earlier` and those of its holes whose boxes meet `box`, as a face
/// that lies in a hole shares corners with that hole.
void TakeEarlierFacePlaces(const Faces& first, const std::vector<FaceNote>& notes, std::size_t face,
                           std::size_t earlier, const Box& box, std::vector<Place>& places)
{
    const std::vector<LoopNote>& loops = notes[earlier].loops;
    TakeEarlierPlaces(first, face, earlier, 0, box, places);
    for (std::size_t loop = 1; loop < loops.size(); ++loop) {
        if (Overlap(loops[loop].box, box))
            TakeEarlierPlaces(first, face, earlier, loop, box, places);
    }
}

/// Where the overlay of all files the face, which stays out of it, as it stands: each corner numbered
/// where it first came, among the loops of the faces before it or its own. Nothing where the face would not
/// start at its first corner, as one that stands as the overlay files it does.
std::optional<FilingKey> FilingOfStaying(const Faces& first, const std::vector<FaceNote>& notes,
                                         std::size_t face)
{
    const Loop& outline = first[face].outline;
    std::vector<Place> places(outline.size());
    for (std::size_t corner = 0; corner < outline.size(); ++corner)
        places[corner] = {face, 0, static_cast<int>(corner)};
    if (notes[face].isCrowded) {
        const Box& box = OutlineBox(notes[face]);
        for (std::size_t earlier = 0; earlier < face; ++earlier) {
            if (Overlap(OutlineBox(notes[earlier]), box))
                TakeEarlierFacePlaces(first, notes, face, earlier, box, places);
        }
    }
    if (std::ranges::min_element(places) != places.begin())
        return std::nullopt;
    return FilingKey{places.front(), std::min(places[1 % places.size()], places.back())};
}

/// Whether the faces are the same, to the bit, each loop from the same corner.
bool IsSameFace(const Face& one, const Face& other)
{
    if (one.holes.size() != other.holes.size() || !IsSameLoop(one.outline, other.outline))
        return false;
    for (std::size_t hole = 0; hole < one.holes.size(); ++hole) {
        if (!IsSameLoop(one.holes[hole], other.holes[hole]))
            return false;
    }
    return true;
}

/// Whether the loop is the outline turned to start at another of its corners.
bool IsTurnedOutline(const Loop& loop, const Loop& outline)
{
    if (loop.size() != outline.size() || outline.empty())
        return false;
    const auto start = std::ranges::find_if(
        loop, [&](const KvDbVertex& vertex) { return IsSamePoint(vertex.point, outline.front().point); });
    if (start == loop.end())
        return false;
    const std::size_t offset = static_cast<std::size_t>(start - loop.begin());
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        const KvDbVertex& vertex = loop[(offset + corner) % loop.size()];
        if (!IsSamePoint(vertex.point, outline[corner].point) ||
            !IsSameBits(vertex.bulge, outline[corner].bulge))
            return false;
    }
    return true;
}

/// Whether `inner`, a face of a straight outline and no holes, lies in a hole of `holder` and meets its loops
/// only at corners of that hole, where their edges part clearly. The outline of `holder` keeps clear of it,
/// and every other hole whose box meets its box keeps clear of it without holding it. Where the areas on the
/// left of the hole and of `inner` lie on either side of a corner that they share and no edges cross, `inner`
/// lies within the hole.
bool LiesInHoleAtCorners(const Face& holder, const FaceNote& holderNote, const Face& inner,
                         const FaceNote& innerNote)
{
    if (!inner.holes.empty())
        return false;
    const Box& box = OutlineBox(innerNote);
    std::size_t holdingHoles = 0;
    for (std::size_t hole = 0; hole < holder.holes.size(); ++hole) {
        const Loop& loop = holder.holes[hole];
        const Box& holeBox = holderNote.loops[hole + 1].box;
        if (!Overlap(holeBox, box))
            continue;
        if (!IsStraightLoop(loop))
            return false;
        const std::optional<std::vector<SharedCorner>> corners =
            CornersOfLoops(loop, holeBox, inner.outline, box);
        if (!corners)
            return false;
        if (corners->empty()) {
            if (EitherHolds(loop, holeBox, inner.outline, box))
                return false;
        } else if (++holdingHoles > 1) {
            return false;
        }
    }
    if (holdingHoles != 1)
        return false;
    // The outline is the longer loop to go over, so it is looked at last.
    const std::optional<std::vector<SharedCorner>> byOutline =
        CornersOfLoops(holder.outline, OutlineBox(holderNote), inner.outline, box);
    return byOutline && byOutline->empty();
}

/// Adds to `faces` those that meet others at corners and whose boxes meet `box`: those that may share a
/// corner with the face of that box, whose filing then changes.
void AddFacesMeeting(const std::vector<FaceNote>& notes, const Box& box, std::vector<std::size_t>& faces)
{
    for (std::size_t face = 0; face < notes.size(); ++face) {
        if (notes[face].isCrowded && Overlap(OutlineBox(notes[face]), box))
            faces.push_back(face);
    }
}

/// Tells, of the faces whose filing may have changed, which no longer stand as the overlay files them, and
/// marks those, so that the next union overlays them again. A face stands so where it starts at its corner
/// of the least number and is filed after the nearest face before it that the next union leaves out, and
/// before the nearest one after it; the other faces keep their order, as they were so filed before. A face
/// that meets none at corners is filed by its own first corner, and so never marked: where it stands out
/// of order beside one that does, that one is marked.
class Settling
{
public:
    Settling(const Faces& faces, std::vector<FaceNote>& notes) : m_faces(faces), m_notes(notes) {}

    void settle(std::vector<std::size_t> candidates)
    {
        std::ranges::sort(candidates);
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (const std::size_t face : candidates) {
            if (m_notes[face].isCrowded)
                m_notes[face].mayBeFiledAnew = false;
        }
        std::vector<std::size_t> toCheck = std::move(candidates);
        while (!toCheck.empty()) {
            const std::size_t face = toCheck.back();
            toCheck.pop_back();
            if (!isMarked(face))
                check(face, toCheck);
        }
    }

private:
    /// Whether the next union overlays the face again: it is marked, or it meets others otherwise than at
    /// shared corners.
    bool isMarked(std::size_t face) const
    {
        const FaceNote& note = m_notes[face];
        return note.isCrowded && (note.mayBeFiledAnew || note.isCrowdedOtherwise);
    }

    const std::optional<FilingKey>& filingOf(std::size_t face)
    {
        const auto known =
            std::ranges::find(m_known, face, &std::pair<std::size_t, std::optional<FilingKey>>::first);
        if (known != m_known.end())
            return known->second;
        const std::optional<FilingKey> filing =
            m_notes[face].isCrowded
                ? FilingOfStaying(m_faces, m_notes, face)
                : FilingKey{{face, 0, 0}, {face, 0, m_faces[face].outline.size() > 1 ? 1 : 0}};
        return m_known.emplace_back(face, filing).second;
    }

    std::optional<std::size_t> unmarkedBefore(std::size_t face) const
    {
        while (face > 0) {
            if (!isMarked(--face))
                return face;
        }
        return std::nullopt;
    }

    std::optional<std::size_t> unmarkedAfter(std::size_t face) const
    {
        while (++face < m_faces.size()) {
            if (!isMarked(face))
                return face;
        }
        return std::nullopt;
    }

    /// Marks the face, and has the faces now side by side in its place checked.
    void mark(std::size_t face, std::vector<std::size_t>& toCheck)
    {
        m_notes[face].mayBeFiledAnew = true;
        if (const std::optional<std::size_t> before = unmarkedBefore(face))
            toCheck.push_back(*before);
        if (const std::optional<std::size_t> after = unmarkedAfter(face))
            toCheck.push_back(*after);
    }

    /// Where the two faces, side by side among those not marked, are out of the overlay's order, marks the
    /// one that meets others at corners, the later where both do. Answers whether it marked one.
    bool markIfOutOfOrder(std::size_t before, std::size_t after, std::vector<std::size_t>& toCheck)
    {
        const std::optional<FilingKey> beforeFiling = filingOf(before);
        const std::optional<FilingKey> afterFiling = filingOf(after);
        if (beforeFiling && afterFiling && *beforeFiling < *afterFiling)
            return false;
        mark(m_notes[after].isCrowded ? after : before, toCheck);
        return true;
    }

    void check(std::size_t face, std::vector<std::size_t>& toCheck)
    {
        if (!filingOf(face)) {
            mark(face, toCheck);
            return;
        }
        if (const std::optional<std::size_t> before = unmarkedBefore(face)) {
            if (markIfOutOfOrder(*before, face, toCheck))
                return;
        }
        if (const std::optional<std::size_t> after = unmarkedAfter(face))
            markIfOutOfOrder(face, *after, toCheck);
    }

    const Faces& m_faces;
    std::vector<FaceNote>& m_notes;
    std::vector<std::pair<std::size_t, std::optional<FilingKey>>> m_known;
};

} // namespace

CornerMeeting HowTheyMeetAtCorners(const Face& one, const FaceNote& note, const Face& other,
                                   const FaceNote& otherNote, bool oneIsStraight)
{
    const bool oneFits = oneIsStraight ? HasChainedSize(one.outline) : HasStraightOutline(one);
    if (!oneFits || !HasStraightOutline(other))
        return CornerMeeting::kOtherwise;
    const Box& box = OutlineBox(note);
    const Box& otherBox = OutlineBox(otherNote);
    const bool holesKeepClear = HolesKeepClear(note, otherBox);
    const bool otherHolesKeepClear = HolesKeepClear(otherNote, box);
    if (holesKeepClear && otherHolesKeepClear) {
        const std::optional<std::vector<SharedCorner>> corners = CornersShared(one, box, other, otherBox);
        return corners && !corners->empty() ? CornerMeeting::kByOutlines : CornerMeeting::kOtherwise;
    }
    if (!holesKeepClear && otherHolesKeepClear && LiesInHoleAtCorners(one, note, other, otherNote))
        return CornerMeeting::kInHoleOfOne;
    if (holesKeepClear && !otherHolesKeepClear && LiesInHoleAtCorners(other, otherNote, one, note))
        return CornerMeeting::kInHoleOfOther;
    return CornerMeeting::kOtherwise;
}

bool MayStayOutAtCorners(const FaceNote& note, const Box& reach)
{
    return !note.isCrowdedOtherwise && !note.mayBeFiledAnew && !Overlap(OutlineBox(note), reach);
}

std::optional<std::vector<std::size_t>> BesideFacesOf(const Faces& first, const std::vector<FaceNote>& notes,
                                                      const std::vector<NearFace>& near)
{
    std::vector<std::size_t> beside;
    // A face shares corners only with faces that are marked as crowded too.
    const bool isAnyCrowded =
        std::ranges::any_of(near, [&](const NearFace& nearFace) { return notes[nearFace.face].isCrowded; });
    if (!isAnyCrowded)
        return beside;
    auto nextNear = near.begin();
    for (std::size_t face = 0; face < near.back().face; ++face) {
        if (nextNear->face == face) {
            ++nextNear;
            continue;
        }
        if (!notes[face].isCrowded || notes[face].isCrowdedOtherwise)
            continue;
        const Box& box = OutlineBox(notes[face]);
        bool sharesCorners = false;
        for (const NearFace& nearFace : near) {
            const Box& nearBox = OutlineBox(notes[nearFace.face]);
            if (!Overlap(box, nearBox))
                continue;
            const std::optional<std::vector<SharedCorner>> corners =
                CornersShared(first[face], box, first[nearFace.face], nearBox);
            if (corners) {
                sharesCorners = sharesCorners || (nearFace.face > face && !corners->empty());
                continue;
            }
            // A face that meets others only at shared corners lies only in holes of faces before it.
            if (nearFace.face > face ||
                !LiesInHoleAtCorners(first[nearFace.face], notes[nearFace.face], first[face], notes[face]))
                return std::nullopt;
        }
        if (sharesCorners)
            beside.push_back(face);
    }
    return beside;
}

bool DropFacesBeside(std::vector<TracedFace>& traced, const Faces& first,
                     const std::vector<std::size_t>& beside)
{
    for (const std::size_t face : beside) {
        const auto given = std::ranges::find_if(traced, [&](const TracedFace& tracedFace) {
            return tracedFace.face.holes.empty() &&
                   IsTurnedOutline(tracedFace.face.outline, first[face].outline);
        });
        if (given == traced.end())
            return false;
        traced.erase(given);
    }
    return true;
}

bool FindSlotsAmongStaying(const Faces& first, const std::vector<FaceNote>& notes,
                           const std::vector<NearFace>& near, std::vector<NewFace>& newFaces)
{
    const auto isNear = [&](std::size_t face) {
        return std::ranges::binary_search(near, face, {}, &NearFace::face);
    };
    std::size_t slot = 0;
    for (NewFace& newFace : newFaces) {
        const FilingKey key{newFace.place, newFace.nextPlace};
        if (newFace.place.face == kAfterAllFaces) {
            newFace.before = first.size();
            continue;
        }
        for (slot = std::max(slot, newFace.place.face); slot < first.size(); ++slot) {
            if (isNear(slot))
                continue;
            if (!notes[slot].isCrowded)
                break;
            const std::optional<FilingKey> staying = FilingOfStaying(first, notes, slot);
            if (!staying || *staying == key)
                return false;
            if (key < *staying)
                break;
        }
        newFace.before = slot;
    }
    return true;
}

NearFacesBefore::NearFacesBefore(const Faces& first, const std::vector<FaceNote>& notes,
                                 const std::vector<NearFace>& near)
{
    m_faces.reserve(near.size());
    for (std::size_t index = 0; index < near.size(); ++index) {
        const std::size_t face = near[index].face;
        const bool isKept = notes[face].isCrowded && !notes[face].isCrowdedOtherwise;
        m_faces.push_back({face - index, OutlineBox(notes[face]), notes[face].isCrowded,
                           isKept ? std::optional<Face>(first[face]) : std::nullopt});
    }
}

void NearFacesBefore::markWhatMayMove(const Faces& first, std::vector<FaceNote>& notes,
                                      const std::vector<std::size_t>& fresh) const
{
    std::vector<char> isMatched(m_faces.size());
    std::vector<std::size_t> candidates = fresh;
    std::size_t next = 0;
    for (std::size_t index = 0; index < fresh.size(); ++index) {
        const std::size_t slot = fresh[index] - index;
        bool isChanged = true;
        for (std::size_t before = next; before < m_faces.size() && m_faces[before].slot <= slot; ++before) {
            if (m_faces[before].slot == slot && m_faces[before].face &&
                IsSameFace(*m_faces[before].face, first[fresh[index]])) {
                isMatched[before] = true;
                isChanged = false;
                next = before + 1;
                break;
            }
        }
        if (isChanged && notes[fresh[index]].isCrowded)
            AddFacesMeeting(notes, OutlineBox(notes[fresh[index]]), candidates);
    }
    for (std::size_t before = 0; before < m_faces.size(); ++before) {
        if (!isMatched[before] && m_faces[before].isCrowded)
            AddFacesMeeting(notes, m_faces[before].box, candidates);
    }
    Settling(first, notes).settle(std::move(candidates));
}

bool MarkWhatMayMoveAfterAll(const Faces& before, const std::vector<FaceNote>& beforeNotes,
                             const Faces& after, std::vector<FaceNote>& afterNotes)
{
    const bool meetsAtCorners = std::ranges::any_of(
        afterNotes, [](const FaceNote& note) { return note.isCrowded && !note.isCrowdedOtherwise; });
    if (!meetsAtCorners)
        return false;
    // The faces mostly come back in their order, a few merged or gone: each is sought a few places on.
    constexpr std::size_t kSoughtAhead = 16;
    std::vector<char> isMatched(before.size());
    std::vector<std::size_t> candidates;
    std::size_t next = 0;
    for (std::size_t face = 0; face < after.size(); ++face) {
        bool isChanged = true;
        const std::size_t last = std::min(before.size(), next + kSoughtAhead);
        for (std::size_t old = next; old < last; ++old) {
            if (IsSameFace(before[old], after[face])) {
                isMatched[old] = true;
                isChanged = false;
                next = old + 1;
                break;
            }
        }
        afterNotes[face].mayBeFiledAnew = false;
        if (!isChanged)
            continue;
        candidates.push_back(face);
        if (afterNotes[face].isCrowded)
            AddFacesMeeting(afterNotes, OutlineBox(afterNotes[face]), candidates);
    }
    for (std::size_t old = 0; old < before.size(); ++old) {
        if (!isMatched[old] && beforeNotes[old].isCrowded)
            AddFacesMeeting(afterNotes, OutlineBox(beforeNotes[old]), candidates);
    }
    Settling(after, afterNotes).settle(std::move(candidates));
    return true;
}

} // namespace Near
