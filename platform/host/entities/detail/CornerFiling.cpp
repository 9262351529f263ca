// Why filing faces that meet at corners takes so little: see CornerFiling.h.

#include "CornerFiling.h"

#include "CornerContacts.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <numeric>
#include <span>

namespace Near {
namespace {

using CornerFit = KvDbRegion::CornerFit;
using CornerContact = KvDbRegion::CornerContact;

/// Where a point comes among those of the overlay: the face it first came with, by its place, and its
/// corner there.
using PointPlace = std::pair<std::size_t, std::size_t>;

/// Where the overlay files a face: the places of the ends of its edge that comes first by them, the lesser
/// first.
using FilingKey = std::pair<PointPlace, PointPlace>;

/// A face as the overlay files it: by its key, and from which of its corners.
struct Filing
{
    FilingKey key;
    std::size_t start;
};

/// Forgets all that filing by corners knew of the faces, where it knew it.
void ForgetCorners(std::vector<FaceNote>& notes)
{
    if (notes.empty() || notes.front().corners.fit != CornerFit::kFits)
        return;
    for (FaceNote& note : notes)
        note.corners = {};
}

/// Whether the face is plain and comes back as it is from an overlay of its own; marks it where not.
bool FitsAlone(const Face& face, FaceNote& note)
{
    if (note.corners.fit != CornerFit::kUnfit && !(IsPlainFace(face) && StaysAsItIs(face, note)))
        note.corners.fit = CornerFit::kUnfit;
    return note.corners.fit != CornerFit::kUnfit;
}

/// Notes on both faces the corners that they share, and that they come near each other.
void AddContacts(std::vector<FaceNote>& notes, std::size_t one, std::size_t other,
                 const std::vector<SharedCorner>& corners)
{
    for (const SharedCorner& shared : corners) {
        notes[one].corners.contacts.push_back({shared.corner, notes[other].corners.id, shared.otherCorner});
        notes[other].corners.contacts.push_back({shared.otherCorner, notes[one].corners.id, shared.corner});
    }
    if (!corners.empty())
        notes[one].isCrowded = notes[other].isCrowded = true;
}

/// Whether every face is plain, as far as that is known; marks those found not to be.
bool AreAllPlain(const Faces& faces, std::vector<FaceNote>& notes)
{
    for (std::size_t face = 0; face < faces.size(); ++face) {
        CornerFit& fit = notes[face].corners.fit;
        if (fit == CornerFit::kUntried)
            fit = IsPlainFace(faces[face]) ? CornerFit::kPlain : CornerFit::kUnfit;
        if (fit == CornerFit::kUnfit)
            return false;
    }
    return true;
}

/// Notes where all faces meet, each to be filed anew, if they fit. Marks one that is found not to.
bool StartFilingByCorners(const Faces& faces, std::vector<FaceNote>& notes)
{
    for (std::size_t face = 0; face < faces.size(); ++face) {
        if (!FitsAlone(faces[face], notes[face]))
            return false;
    }
    for (std::size_t face = 0; face < faces.size(); ++face)
        notes[face].corners = {CornerFit::kFits, face, {}, true};
    std::vector<std::size_t> all(faces.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    std::optional<std::size_t> unfit;
    ForEachMeetingPair(
        all, [&](std::size_t face) -> const Box& { return notes[face].loops.front().box; },
        [&](std::size_t one, std::size_t other) {
            if (unfit)
                return;
            const std::optional<std::vector<SharedCorner>> corners = CornersShared(
                faces[one], notes[one].loops.front().box, faces[other], notes[other].loops.front().box);
            if (corners)
                AddContacts(notes, one, other, *corners);
            else
                unfit = one;
        });
    if (!unfit)
        return true;
    ForgetCorners(notes);
    notes[*unfit].corners.fit = CornerFit::kUnfit;
    return false;
}

/// The faces that the new face shares corners with, and those corners; nothing where it meets one
/// otherwise.
std::optional<std::vector<std::pair<std::size_t, std::vector<SharedCorner>>>>
MeetingsOf(const Faces& faces, const std::vector<FaceNote>& notes, const Face& added, const Box& box)
{
    std::vector<std::pair<std::size_t, std::vector<SharedCorner>>> meetings;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        const Box& faceBox = notes[face].loops.front().box;
        if (!Overlap(faceBox, box))
            continue;
        std::optional<std::vector<SharedCorner>> corners = CornersShared(faces[face], faceBox, added, box);
        if (!corners)
            return std::nullopt;
        if (!corners->empty())
            meetings.emplace_back(face, std::move(*corners));
    }
    return meetings;
}

/// The faces' places, by their lasting numbers.
std::vector<std::size_t> PlacesById(const std::vector<FaceNote>& notes)
{
    std::vector<std::size_t> places(notes.size());
    for (std::size_t face = 0; face < notes.size(); ++face)
        places[notes[face].corners.id] = face;
    return places;
}

/// Where the overlay of all numbers each corner of the face at `place`: where it first came.
void PlacesOfCorners(const FaceNote& note, const std::vector<std::size_t>& places, std::size_t place,
                     std::span<PointPlace> points)
{
    for (std::size_t corner = 0; corner < points.size(); ++corner)
        points[corner] = {place, corner};
    for (const CornerContact& contact : note.corners.contacts) {
        PointPlace& point = points[contact.corner];
        point = std::min(point, PointPlace{places[contact.other], contact.otherCorner});
    }
}

/// How the overlay of all files the face at `place`.
Filing FilingOf(const Faces& faces, const std::vector<FaceNote>& notes,
                const std::vector<std::size_t>& places, std::size_t place)
{
    // Most faces that meet in corners have few; those are numbered without taking room.
    constexpr std::size_t kFewCorners = 8;
    const std::size_t count = faces[place].outline.size();
    std::array<PointPlace, kFewCorners> few;
    std::vector<PointPlace> many(count > kFewCorners ? count : 0);
    const std::span<PointPlace> points = count > kFewCorners ? std::span(many) : std::span(few).first(count);
    PlacesOfCorners(notes[place], places, place, points);

    Filing filing{std::minmax(points[count - 1], points[0]), 0};
    for (std::size_t corner = 0; corner < count; ++corner) {
        const FilingKey edge = std::minmax(points[corner], points[(corner + 1) % count]);
        if (edge < filing.key)
            filing.key = edge;
        if (points[corner] < points[filing.start])
            filing.start = corner;
    }
    return filing;
}

/// The faces that stay in their order, by their places, told by the few places of those that move.
class StayingFaces
{
public:
    StayingFaces(std::size_t faceCount, std::vector<std::size_t> movingPlaces)
        : m_faceCount(faceCount), m_moving(std::move(movingPlaces))
    {}

    std::size_t size() const { return m_faceCount - m_moving.size(); }

    /// The place of the staying face `index`.
    std::size_t operator[](std::size_t index) const
    {
        std::size_t place = index;
        for (const std::size_t moving : m_moving) {
            if (moving > place)
                break;
            ++place;
        }
        return place;
    }

    /// The place of the staying face after the one at `place`.
    std::size_t placeAfter(std::size_t place) const
    {
        ++place;
        while (std::ranges::binary_search(m_moving, place))
            ++place;
        return place;
    }

    /// The number of staying faces before the place.
    std::size_t countBefore(std::size_t place) const
    {
        return place - static_cast<std::size_t>(std::ranges::lower_bound(m_moving, place) - m_moving.begin());
    }

private:
    std::size_t m_faceCount;
    std::vector<std::size_t> m_moving;
};

/// A face to be filed anew: where it was, among the faces that stay in their order, and where it goes.
struct Move
{
    std::size_t place;
    Filing filing;
    /// The number of staying faces before it, and its rank among the moving faces between the same two.
    std::pair<std::size_t, std::size_t> slot;
    std::pair<std::size_t, std::size_t> newSlot;
};

/// The first of the staying faces from `least` on that the overlay files after `key`, sought from `hint` by
/// steps that double, either way, and then by halves: it is mostly near.
std::size_t FirstFiledAfter(const Faces& faces, const std::vector<FaceNote>& notes,
                            const std::vector<std::size_t>& places, const StayingFaces& staying,
                            std::size_t least, std::size_t hint, const FilingKey& key)
{
    const auto isBefore = [&](std::size_t index) {
        return FilingOf(faces, notes, places, staying[index]).key < key;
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
void FindNewSlots(const Faces& faces, const std::vector<FaceNote>& notes,
                  const std::vector<std::size_t>& places, const StayingFaces& staying,
                  std::vector<Move>& moves)
{
    std::ranges::sort(moves, {}, [](const Move& move) { return move.filing.key; });
    std::optional<std::size_t> lastSlot;
    std::size_t rank = 0;
    for (Move& move : moves) {
        const std::size_t firstCame = move.filing.key.first.first;
        const std::size_t least = staying.countBefore(firstCame);
        // A face mostly stays where it was; the new one, which was last, goes near where its point came.
        const bool isNew = move.place + 1 == faces.size();
        const std::size_t hint = isNew ? least : move.slot.first;
        const std::size_t slot = FirstFiledAfter(faces, notes, places, staying, least, hint, move.filing.key);
        rank = lastSlot == slot ? rank + 1 : 0;
        lastSlot = slot;
        move.newSlot = {slot, rank};
    }
}

/// The faces to be filed anew, where they were among the staying ones, by their places.
std::vector<Move> MovesOf(const std::vector<FaceNote>& notes)
{
    std::vector<Move> moves;
    std::optional<std::size_t> lastSlot;
    std::size_t rank = 0;
    for (std::size_t place = 0; place < notes.size(); ++place) {
        if (!notes[place].corners.mayMove)
            continue;
        const std::size_t slot = place - moves.size();
        rank = lastSlot == slot ? rank + 1 : 0;
        lastSlot = slot;
        moves.push_back({place, {}, {slot, rank}, {}});
    }
    return moves;
}

/// Turns the face to start at `start`, and its contacts and theirs with it.
void Turn(Face& face, FaceNote& note, std::vector<FaceNote>& notes, const std::vector<std::size_t>& places,
          std::size_t start)
{
    const std::size_t count = face.outline.size();
    const auto turned = [&](std::size_t corner) { return (corner + count - start) % count; };
    std::rotate(face.outline.begin(), face.outline.begin() + static_cast<std::ptrdiff_t>(start),
                face.outline.end());
    std::vector<CornerContact*> backs;
    for (const CornerContact& contact : note.corners.contacts) {
        for (CornerContact& back : notes[places[contact.other]].corners.contacts) {
            if (back.other == note.corners.id && back.otherCorner == contact.corner &&
                back.corner == contact.otherCorner)
                backs.push_back(&back);
        }
    }
    for (CornerContact* back : backs)
        back->otherCorner = turned(back->otherCorner);
    for (CornerContact& contact : note.corners.contacts)
        contact.corner = turned(contact.corner);
    note.loops.front().runs.clear();
    note.loops.front().settles.reset();
    note.staysAsItIs.reset();
}

/// Marks the faces that the next union must file anew, and no others: those that moved or turned, and
/// those that share corners with them. Of the rest, only `moves` were marked.
void MarkWhatMayMove(std::vector<FaceNote>& notes, const std::vector<std::size_t>& places,
                     const std::vector<std::size_t>& moves, const std::vector<std::size_t>& moved)
{
    for (const std::size_t id : moves)
        notes[places[id]].corners.mayMove = false;
    for (const std::size_t id : moved) {
        FaceNote& note = notes[places[id]];
        note.corners.mayMove = true;
        for (const CornerContact& contact : note.corners.contacts)
            notes[places[contact.other]].corners.mayMove = true;
    }
}

/// The places that the new order changes, from the first on, and the old place of the face that goes to
/// each. `moves` come in their new order.
struct NewOrder
{
    std::size_t first = 0;
    std::vector<std::size_t> from;
};

NewOrder NewOrderOf(const StayingFaces& staying, const std::vector<Move>& moves)
{
    std::vector<std::size_t> newPlaces(moves.size());
    std::size_t first = std::numeric_limits<std::size_t>::max();
    std::size_t end = 0;
    for (std::size_t index = 0; index < moves.size(); ++index) {
        newPlaces[index] = moves[index].newSlot.first + index;
        first = std::min({first, moves[index].place, newPlaces[index]});
        end = std::max({end, moves[index].place + 1, newPlaces[index] + 1});
    }
    NewOrder order{first, {}};
    order.from.reserve(end - first);
    std::size_t nextMove = 0;
    std::size_t nextStaying = first < end ? staying[first] : 0;
    for (std::size_t place = first; place < end; ++place) {
        while (nextMove < moves.size() && newPlaces[nextMove] < place)
            ++nextMove;
        if (nextMove < moves.size() && newPlaces[nextMove] == place) {
            order.from.push_back(moves[nextMove].place);
        } else {
            order.from.push_back(nextStaying);
            nextStaying = staying.placeAfter(nextStaying);
        }
    }
    return order;
}

/// Puts the faces and their notes in the new order, moving each that it changes once, round the cycles of
/// the order.
void Reorder(Faces& faces, std::vector<FaceNote>& notes, const NewOrder& order)
{
    const auto fromOf = [&](std::size_t place) { return order.from[place - order.first]; };
    std::vector<char> isDone(order.from.size());
    for (std::size_t start = order.first; start < order.first + order.from.size(); ++start) {
        if (isDone[start - order.first])
            continue;
        Face heldFace = std::move(faces[start]);
        FaceNote heldNote = std::move(notes[start]);
        std::size_t place = start;
        for (; fromOf(place) != start; place = fromOf(place)) {
            faces[place] = std::move(faces[fromOf(place)]);
            notes[place] = std::move(notes[fromOf(place)]);
            isDone[place - order.first] = true;
        }
        faces[place] = std::move(heldFace);
        notes[place] = std::move(heldNote);
        isDone[place - order.first] = true;
    }
}

/// Files anew the faces that may move, as the overlay of all files them, and marks those that the next union
/// must.
void FileAnew(Faces& faces, std::vector<FaceNote>& notes)
{
    std::vector<std::size_t> places = PlacesById(notes);
    std::vector<Move> moves = MovesOf(notes);
    std::vector<std::size_t> movingPlaces(moves.size());
    std::ranges::transform(moves, movingPlaces.begin(), &Move::place);
    const StayingFaces staying(faces.size(), std::move(movingPlaces));
    for (Move& move : moves)
        move.filing = FilingOf(faces, notes, places, move.place);
    FindNewSlots(faces, notes, places, staying, moves);

    std::vector<std::size_t> moving(moves.size());
    std::vector<std::size_t> moved;
    for (std::size_t index = 0; index < moves.size(); ++index) {
        const Move& move = moves[index];
        const std::size_t id = notes[move.place].corners.id;
        moving[index] = id;
        if (move.filing.start != 0) {
            Turn(faces[move.place], notes[move.place], notes, places, move.filing.start);
            moved.push_back(id);
        } else if (move.slot != move.newSlot || move.place + 1 == faces.size()) {
            moved.push_back(id);
        }
    }
    const NewOrder order = NewOrderOf(staying, moves);
    Reorder(faces, notes, order);
    for (std::size_t place = order.first; place < order.first + order.from.size(); ++place)
        places[notes[place].corners.id] = place;
    MarkWhatMayMove(notes, places, moving, moved);
}

} // namespace

bool UnitedAtCorners(Faces& first, std::vector<FaceNote>& notes, KvDb::BoolOperType operation,
                     const Faces& second)
{
    if (operation != KvDb::kBoolUnite || second.size() != 1 || !IsPlainFace(second.front())) {
        ForgetCorners(notes);
        return false;
    }
    // What costs little is asked first, and an overlay only where all else fits.
    const bool isFiling = !notes.empty() && notes.front().corners.fit == CornerFit::kFits;
    if (!isFiling && !AreAllPlain(first, notes))
        return false;
    const Face& added = second.front();
    FaceNote note{{NoteOf(added.outline)}, false, std::nullopt, {}};
    const auto meetings = MeetingsOf(first, notes, added, note.loops.front().box);
    if (!meetings || (!isFiling && !StartFilingByCorners(first, notes)) ||
        !Settles(added, 0, note.loops.front())) {
        ForgetCorners(notes);
        return false;
    }
    note.staysAsItIs = true;
    note.corners = {CornerFit::kFits, first.size(), {}, true};
    first.push_back(added);
    notes.push_back(std::move(note));
    for (const auto& [face, corners] : *meetings)
        AddContacts(notes, face, first.size() - 1, corners);
    FileAnew(first, notes);
    return true;
}

} // namespace Near
