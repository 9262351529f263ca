// Why filing faces that meet at corners takes so little: see CornerFiling.h.

#include "CornerFiling.h"

#include "CornerContacts.h"
#include "FaceGrid.h"
#include "FaceOrder.h"
#include "LoopOrbits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <span>

namespace Near {
namespace {

using CornerFit = KvDbRegion::CornerFit;
using CornerContact = KvDbRegion::CornerContact;

/// Where a point comes among those of the overlay: the face it first came with, by its place, and its
/// corner there, in one number that orders them so.
using PointPlace = std::uint64_t;

/// Room for the corners of a plain face below the place of the face.
constexpr unsigned kCornerBits = 8;
static_assert(kMostPlainCorners <= (std::size_t{1} << kCornerBits));

PointPlace PointPlaceOf(std::size_t place, std::size_t corner)
{
    return (static_cast<std::uint64_t>(place) << kCornerBits) | corner;
}

std::size_t FacePlaceOf(PointPlace point)
{
    return static_cast<std::size_t>(point >> kCornerBits);
}

/// Where the overlay files a face: the places of the ends of its edge that comes first by them, the lesser
/// first.
using FilingKey = std::pair<PointPlace, PointPlace>;

/// A face as the overlay files it: by its key, and from which of its corners.
struct Filing
{
    FilingKey key;
    std::size_t start;
};

/// Forgets all that filing by corners knew of the faces, where it knew it, and leaves them in their order.
void ForgetCorners(Faces& faces, std::vector<FaceNote>& notes, CornerIndex& index)
{
    PutInOrder(faces, notes, index);
    CornerIndex forgotten;
    forgotten.retryIn = index.retryIn;
    forgotten.retryGap = index.retryGap;
    index = std::move(forgotten);
    if (notes.empty() || notes.front().corners.fit != CornerFit::kFits)
        return;
    for (FaceNote& note : notes)
        note.corners = {};
}

/// Whether the faces are being filed by their corners, with the index kept beside them.
bool IsFilingByCorners(const std::vector<FaceNote>& notes, const CornerIndex& index)
{
    return !notes.empty() && notes.front().corners.fit == CornerFit::kFits &&
           index.places.size() == notes.size();
}

/// Indexes the faces as they are, each to be filed anew: their lasting numbers are their places.
void StartIndex(const std::vector<FaceNote>& notes, CornerIndex& index)
{
    index.places.resize(notes.size());
    std::iota(index.places.begin(), index.places.end(), std::size_t{0});
    index.order = index.places;
    index.isByLastingNumber = true;
    index.mayMove = index.places;
    index.united = 0;
    index.hasGrid = false;
    index.apart.clear();
    for (std::size_t id = 0; id < notes.size(); ++id) {
        if (notes[id].corners.isApart)
            index.apart.push_back(id);
    }
}

/// Puts the faces in a grid, once filing by corners has lasted long enough to repay it: a region whose
/// filing breaks off often has its faces looked at one by one, as building the grid would cost as much.
void GridWhenItPays(const std::vector<FaceNote>& notes, CornerIndex& index)
{
    constexpr std::size_t kUnionsBeforeGrid = 16;
    if (index.hasGrid || index.united < kUnionsBeforeGrid)
        return;
    std::vector<Box> boxes(notes.size());
    std::ranges::transform(notes, boxes.begin(), [](const FaceNote& note) { return note.loops.front().box; });
    StartGrid(index.grid, boxes);
    // The box of a face apart grows with its orbits, so that it is looked at wherever a face comes.
    for (std::size_t id = 0; id < notes.size(); ++id) {
        if (notes[id].corners.isApart)
            index.grid.wide.push_back(id);
        else
            AddToGrid(index.grid, id, boxes[id]);
    }
    index.hasGrid = true;
}

/// Puts off trying to file by corners again, where it broke off: it is tried at the next union where it
/// lasted a quarter as many unions as there are faces, which is about what starting it costs, and otherwise
/// after twice as many unions as the last time, so that a region where it breaks off soon does not file all
/// its faces anew at each union.
void PutOff(CornerIndex& index, std::size_t faceCount)
{
    index.retryGap = 4 * index.united >= faceCount ? 0 : std::max<std::size_t>(1, 2 * index.retryGap);
    index.retryIn = index.retryGap;
}

/// Whether filing by corners is put off for this union; counts it.
bool IsPutOff(CornerIndex& index)
{
    if (index.retryIn == 0)
        return false;
    --index.retryIn;
    return true;
}

/// Whether the face's note knows each hole, and the face comes back from an overlay of its own as it is,
/// where its outline is plain, or as it is or with the next loops of their orbits, where it is round; marks
/// it where not.
bool FitsAlone(const Face& face, FaceNote& note)
{
    if (note.corners.fit == CornerFit::kUnfit)
        return false;
    const bool knowsHoles = note.loops.size() == face.holes.size() + 1;
    const bool fits = note.corners.fit == CornerFit::kRound
                          ? knowsHoles && StaysOrTakesItsOrbit(face, note)
                          : HasPlainOutline(face) && knowsHoles && StaysAsItIs(face, note);
    if (!fits)
        note.corners.fit = CornerFit::kUnfit;
    return fits;
}

/// Whether the face fits only where it lies clear of every other face, its outline not being plain.
bool IsRound(const FaceNote& note)
{
    return note.corners.fit == CornerFit::kRound || note.corners.isApart;
}

/// Whether the holes of the face keep clear of `box`: nothing comes near the holes of faces filed by corners.
bool HolesKeepClear(const FaceNote& note, const Box& box)
{
    return std::all_of(note.loops.begin() + 1, note.loops.end(),
                       [&](const LoopNote& hole) { return !Overlap(hole.box, box); });
}

/// How two faces meet, as `CornersShared` tells; nothing also where one comes near a hole of the other, or
/// where their boxes meet and one is round.
std::optional<std::vector<SharedCorner>> ContactsOf(const Face& one, const FaceNote& note, const Face& other,
                                                    const FaceNote& otherNote)
{
    const Box& box = note.loops.front().box;
    const Box& otherBox = otherNote.loops.front().box;
    if (!Overlap(box, otherBox))
        return std::vector<SharedCorner>();
    if (IsRound(note) || IsRound(otherNote) || !HolesKeepClear(note, otherBox) ||
        !HolesKeepClear(otherNote, box))
        return std::nullopt;
    return CornersShared(one, box, other, otherBox);
}

/// Notes on both faces, by their lasting numbers, the corners that they share, and that they come near each
/// other.
void AddContacts(std::vector<FaceNote>& notes, std::size_t one, std::size_t other,
                 const std::vector<SharedCorner>& corners)
{
    for (const SharedCorner& shared : corners) {
        notes[one].corners.contacts.push_back({shared.corner, other, shared.otherCorner});
        notes[other].corners.contacts.push_back({shared.otherCorner, one, shared.corner});
    }
    if (!corners.empty())
        notes[one].isCrowded = notes[other].isCrowded = true;
}

/// Whether no face is known not to fit; marks each whose outline is not known yet plain or round.
bool MayAllFit(const Faces& faces, std::vector<FaceNote>& notes)
{
    for (std::size_t face = 0; face < faces.size(); ++face) {
        CornerFit& fit = notes[face].corners.fit;
        if (fit == CornerFit::kUntried)
            fit = HasPlainOutline(faces[face]) ? CornerFit::kPlain : CornerFit::kRound;
        if (fit == CornerFit::kUnfit)
            return false;
    }
    return true;
}

/// Notes where all faces meet, each to be filed anew, if they fit. Marks one that is found not to.
bool StartFilingByCorners(Faces& faces, std::vector<FaceNote>& notes, CornerIndex& index, std::uint64_t steps)
{
    for (std::size_t face = 0; face < faces.size(); ++face) {
        ShowLoopsIfBehind(faces[face], notes[face], steps);
        if (!FitsAlone(faces[face], notes[face]))
            return false;
    }
    for (std::size_t face = 0; face < faces.size(); ++face)
        notes[face].corners = {CornerFit::kFits, face, {}, true, IsRound(notes[face])};
    std::vector<std::size_t> all(faces.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    std::optional<std::size_t> unfit;
    ForEachMeetingPair(
        all, [&](std::size_t face) -> const Box& { return notes[face].loops.front().box; },
        [&](std::size_t one, std::size_t other) {
            if (unfit)
                return;
            const std::optional<std::vector<SharedCorner>> corners =
                ContactsOf(faces[one], notes[one], faces[other], notes[other]);
            if (corners)
                AddContacts(notes, one, other, *corners);
            else
                unfit = one;
        });
    if (!unfit) {
        StartIndex(notes, index);
        return true;
    }
    ForgetCorners(faces, notes, index);
    notes[*unfit].corners.fit = CornerFit::kUnfit;
    return false;
}

/// The lasting numbers of the faces whose boxes may meet `box`, as the grid finds them; nothing where every
/// face is to be looked at.
std::optional<std::vector<std::size_t>> FacesNear(const CornerIndex& index, bool isFiling, const Box& box)
{
    return isFiling && index.hasGrid ? FacesInCellsOf(index.grid, box) : std::nullopt;
}

/// The faces that the new face, with its note, shares corners with, and those corners; nothing where it
/// meets one otherwise. Only the faces `near` can meet it, or any where it holds nothing. Where filing by
/// corners has started, faces go by their lasting numbers; otherwise those are their places. The outlines
/// that are read are given the loops that their notes stepped on to.
std::optional<std::vector<std::pair<std::size_t, std::vector<SharedCorner>>>>
MeetingsOf(Faces& faces, std::vector<FaceNote>& notes, const std::optional<std::vector<std::size_t>>& near,
           const Face& added, const FaceNote& note, std::uint64_t steps)
{
    std::vector<std::pair<std::size_t, std::vector<SharedCorner>>> meetings;
    const std::size_t count = near ? near->size() : faces.size();
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t face = near ? (*near)[index] : index;
        if (!Overlap(notes[face].loops.front().box, note.loops.front().box))
            continue;
        ShowLoopsIfBehind(faces[face], notes[face], steps);
        std::optional<std::vector<SharedCorner>> corners = ContactsOf(faces[face], notes[face], added, note);
        if (!corners)
            return std::nullopt;
        if (!corners->empty())
            meetings.emplace_back(face, std::move(*corners));
    }
    return meetings;
}

/// Where the overlay of all numbers each corner of the face at `place`: where it first came.
void PlacesOfCorners(const FaceNote& note, const std::vector<std::size_t>& places, std::size_t place,
                     std::span<PointPlace> points)
{
    for (std::size_t corner = 0; corner < points.size(); ++corner)
        points[corner] = PointPlaceOf(place, corner);
    for (const CornerContact& contact : note.corners.contacts) {
        PointPlace& point = points[contact.corner];
        point = std::min(point, PointPlaceOf(places[contact.other], contact.otherCorner));
    }
}

/// How the overlay files a face whose corners come at `points`, the least of them at `least`, going by every
/// edge.
Filing FilingByEdges(std::span<const PointPlace> points, std::size_t least)
{
    const std::size_t count = points.size();
    Filing filing{std::minmax(points[count - 1], points[0]), least};
    for (std::size_t corner = 0; corner + 1 < count; ++corner) {
        const FilingKey edge = std::minmax(points[corner], points[corner + 1]);
        filing.key = std::min(filing.key, edge);
    }
    return filing;
}

/// How the overlay of all files the face with the lasting number `id`. Its first edge by the places of its
/// ends is one of the two at its least corner, where that corner is the only one at its place.
Filing FilingOf(const Faces& faces, const std::vector<FaceNote>& notes,
                const std::vector<std::size_t>& places, std::size_t id)
{
    const std::size_t count = faces[id].outline.size();
    if (count > kMostPlainCorners) [[unlikely]] {
        // A face apart, whose corners are its own, its first the least.
        return {{PointPlaceOf(places[id], 0), PointPlaceOf(places[id], 1)}, 0};
    }
    std::array<PointPlace, kMostPlainCorners> room;
    const std::span<PointPlace> points = std::span(room).first(count);
    PlacesOfCorners(notes[id], places, places[id], points);
    std::size_t least = 0;
    bool isLeastAlone = true;
    for (std::size_t corner = 1; corner < count; ++corner) {
        if (points[corner] == points[least])
            isLeastAlone = false;
        else if (points[corner] < points[least])
            least = corner, isLeastAlone = true;
    }
    if (!isLeastAlone)
        return FilingByEdges(points, least);
    const PointPlace before = points[(least + count - 1) % count];
    const PointPlace after = points[(least + 1) % count];
    return {{points[least], std::min(before, after)}, least};
}

/// A face to be filed anew: where it was, among the faces that stay in their order, and where it goes.
struct Move
{
    std::size_t id;
    std::size_t place;
    Filing filing;
    /// The number of staying faces before it, and its rank among the moving faces between the same two.
    std::pair<std::size_t, std::size_t> slot;
    std::pair<std::size_t, std::size_t> newSlot;
};

/// Sorts the faces to be filed anew by their keys. They come in their old order, which is that of their keys
/// but for the few that move, and mostly few: those are sorted by steps.
void SortByKeys(std::vector<Move>& moves)
{
    constexpr std::size_t kFewMoves = 64;
    const auto byKey = [](const Move& move) { return move.filing.key; };
    if (moves.size() > kFewMoves) {
        std::ranges::sort(moves, {}, byKey);
        return;
    }
    for (auto next = moves.begin(); next != moves.end(); ++next) {
        if (next == moves.begin() || (next - 1)->filing.key < next->filing.key)
            continue;
        const auto place = std::ranges::upper_bound(moves.begin(), next, next->filing.key, {}, byKey);
        std::rotate(place, next, next + 1);
    }
}

/// The first of the staying faces from `least` on that the overlay files after `key`, sought from `hint` by
/// steps that double, either way, and then by halves: it is mostly near.
std::size_t FirstFiledAfter(const Faces& faces, const std::vector<FaceNote>& notes, const CornerIndex& index,
                            const StayingFaces& staying, std::size_t least, std::size_t hint,
                            const FilingKey& key)
{
    const auto isBefore = [&](std::size_t position) {
        return FilingOf(faces, notes, index.places, index.order[staying[position]]).key < key;
    };
    std::size_t begin = std::max(least, std::min(hint, staying.size()));
    std::size_t end = begin;
    std::size_t step = 1;
    if (begin > least && !isBefore(begin - 1)) {
        end = begin - 1;
        begin = end > least + step ? end - step : least;
        while (begin > least && !isBefore(begin)) {
            end = begin;
            step *= 2;
            begin = end > least + step ? end - step : least;
        }
    } else {
        while (end < staying.size() && isBefore(end)) {
            begin = end + 1;
            end = std::min(staying.size(), end + step);
            step *= 2;
        }
    }
    while (begin < end) {
        const std::size_t middle = begin + (end - begin) / 2;
        if (isBefore(middle))
            begin = middle + 1;
        else
            end = middle;
    }
    return begin;
}

/// Where each face to be filed anew goes among the staying ones, which the overlay files in their order.
/// A staying face before the place where the key's least point first came is filed before it.
void FindNewSlots(const Faces& faces, const std::vector<FaceNote>& notes, const CornerIndex& index,
                  const StayingFaces& staying, std::vector<Move>& moves)
{
    SortByKeys(moves);
    std::optional<std::size_t> lastSlot;
    std::size_t rank = 0;
    for (Move& move : moves) {
        const std::size_t firstCame = FacePlaceOf(move.filing.key.first);
        const std::size_t least = staying.countBefore(firstCame);
        // A face mostly stays where it was; the new one, which was last, goes near where its point came.
        const bool isNew = move.place + 1 == faces.size();
        const std::size_t hint = isNew ? least : move.slot.first;
        const std::size_t slot = FirstFiledAfter(faces, notes, index, staying, least, hint, move.filing.key);
        rank = lastSlot == slot ? rank + 1 : 0;
        lastSlot = slot;
        move.newSlot = {slot, rank};
    }
}

/// The faces to be filed anew, where they were among the staying ones, by their places.
std::vector<Move> MovesOf(const CornerIndex& index)
{
    std::vector<std::size_t> movingPlaces(index.mayMove.size());
    std::ranges::transform(index.mayMove, movingPlaces.begin(),
                           [&](std::size_t id) { return index.places[id]; });
    // All faces move when filing starts, and come in their order.
    if (!std::ranges::is_sorted(movingPlaces))
        std::ranges::sort(movingPlaces);
    std::vector<Move> moves;
    moves.reserve(movingPlaces.size());
    std::optional<std::size_t> lastSlot;
    std::size_t rank = 0;
    for (const std::size_t place : movingPlaces) {
        const std::size_t slot = place - moves.size();
        rank = lastSlot == slot ? rank + 1 : 0;
        lastSlot = slot;
        moves.push_back({index.order[place], place, {}, {slot, rank}, {}});
    }
    return moves;
}

/// Turns the face to start at `start`, and its contacts and theirs with it.
void Turn(Face& face, FaceNote& note, std::vector<FaceNote>& notes, std::size_t start)
{
    const std::size_t count = face.outline.size();
    const auto turned = [&](std::size_t corner) { return (corner + count - start) % count; };
    std::rotate(face.outline.begin(), face.outline.begin() + static_cast<std::ptrdiff_t>(start),
                face.outline.end());
    std::vector<CornerContact*> backs;
    for (const CornerContact& contact : note.corners.contacts) {
        for (CornerContact& back : notes[contact.other].corners.contacts) {
            if (back.other == note.corners.id && back.otherCorner == contact.corner &&
                back.corner == contact.otherCorner)
                backs.push_back(&back);
        }
    }
    for (CornerContact* back : backs)
        back->otherCorner = turned(back->otherCorner);
    for (CornerContact& contact : note.corners.contacts)
        contact.corner = turned(contact.corner);
    LoopNote& outline = note.loops.front();
    outline.runs.clear();
    outline.settles.reset();
    outline.orbit = nullptr;
    ForgetHowItComesOut(note);
}

/// Marks the faces that the next union must file anew, and no others: those that moved or turned, and
/// those that share corners with them. Of the rest, only `moves` were marked.
void MarkWhatMayMove(std::vector<FaceNote>& notes, CornerIndex& index, const std::vector<std::size_t>& moved)
{
    for (const std::size_t id : index.mayMove)
        notes[id].corners.mayMove = false;
    index.mayMove.clear();
    const auto mark = [&](std::size_t id) {
        bool& mayMove = notes[id].corners.mayMove;
        if (!mayMove)
            index.mayMove.push_back(id);
        mayMove = true;
    };
    for (const std::size_t id : moved) {
        mark(id);
        for (const CornerContact& contact : notes[id].corners.contacts)
            mark(contact.other);
    }
}

/// The loops of the faces apart that an overlay does not give back as they are, which take the next loops of
/// their orbits at each union, and whose orbits do not come round yet: the others take it by the count of
/// steps.
std::vector<LoopIndex> OrbitingApart(const std::vector<FaceNote>& notes, const CornerIndex& index)
{
    std::vector<LoopIndex> loops;
    for (const std::size_t id : index.apart) {
        for (std::size_t loop = 0; loop < notes[id].loops.size(); ++loop) {
            const LoopNote& note = notes[id].loops[loop];
            if (!*note.settles && !ComesRound(note))
                loops.emplace_back(id, loop);
        }
    }
    return loops;
}

/// Files anew the faces that may move, as the overlay of all files them, and marks those that the next union
/// must.
void FileAnew(Faces& faces, std::vector<FaceNote>& notes, CornerIndex& index)
{
    std::vector<Move> moves = MovesOf(index);
    std::vector<std::size_t> movingPlaces(moves.size());
    std::ranges::transform(moves, movingPlaces.begin(), &Move::place);
    const StayingFaces staying(faces.size(), std::move(movingPlaces));
    for (Move& move : moves)
        move.filing = FilingOf(faces, notes, index.places, move.id);
    FindNewSlots(faces, notes, index, staying, moves);

    std::vector<std::size_t> moved;
    std::vector<SlotChange> changes;
    changes.reserve(moves.size());
    for (const Move& move : moves) {
        if (move.filing.start != 0) {
            Turn(faces[move.id], notes[move.id], notes, move.filing.start);
            moved.push_back(move.id);
        } else if (move.slot != move.newSlot || move.place + 1 == faces.size()) {
            moved.push_back(move.id);
        }
        changes.push_back({move.id, move.slot.first, move.newSlot.first});
    }
    Reorder(index, staying, changes);
    MarkWhatMayMove(notes, index, moved);
}

} // namespace

CornerUnion UnitedAtCorners(Faces& first, std::vector<FaceNote>& notes, CornerIndex& index,
                            std::uint64_t& steps, KvDb::BoolOperType operation, const Faces& second)
{
    if (operation != KvDb::kBoolUnite || second.size() != 1 || !IsPlainFace(second.front())) {
        ForgetCorners(first, notes, index);
        return CornerUnion::kNotFiled;
    }
    // What costs little is asked first, and an overlay only where all else fits.
    const bool isFiling = IsFilingByCorners(notes, index);
    if (!isFiling && (IsPutOff(index) || !MayAllFit(first, notes)))
        return CornerUnion::kNotFiled;
    if (isFiling)
        PutByLastingNumber(first, notes, index);
    const Face& added = second.front();
    FaceNote note{{NoteOf(added.outline)}, false, std::nullopt, std::nullopt, {}};
    const Box box = note.loops.front().box;
    const auto meetings = MeetingsOf(first, notes, FacesNear(index, isFiling, box), added, note, steps);
    if (!meetings || (!isFiling && !StartFilingByCorners(first, notes, index, steps)) ||
        !Settles(added, 0, note.loops.front())) {
        PutOff(index, first.size());
        ForgetCorners(first, notes, index);
        return CornerUnion::kNotFiled;
    }
    const std::vector<LoopIndex> orbiting = OrbitingApart(notes, index);
    if (!FindNextLoops(first, notes, orbiting, steps)) {
        ForgetCorners(first, notes, index);
        return CornerUnion::kOverlayAll;
    }
    const std::size_t id = first.size();
    note.staysAsItIs = true;
    note.corners = {CornerFit::kFits, id, {}, true};
    first.push_back(added);
    notes.push_back(std::move(note));
    index.places.push_back(id);
    index.order.push_back(id);
    index.mayMove.push_back(id);
    if (index.hasGrid)
        AddToGrid(index.grid, id, box);
    for (const auto& [face, corners] : *meetings)
        AddContacts(notes, face, id, corners);
    FileAnew(first, notes, index);
    TakeNextLoops(first, notes, orbiting, steps);
    ++index.united;
    GridWhenItPays(notes, index);
    return CornerUnion::kUnited;
}

} // namespace Near
