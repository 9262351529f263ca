// Why the faces that a union does not look at stay as they are: see FaceFiling.h.

#include "FaceFiling.h"

#include <algorithm>
#include <numeric>

namespace Near {
namespace {

/// Fewer faces cost less to look at one by one at each union than to file: 100 circles apart cost more
/// with a grid than without.
constexpr std::size_t kLeastFacesFiled = 128;

/// Puts the face in the grid where it is quiet and not in it yet, and among the restless ones otherwise.
void File(const std::vector<FaceNote>& notes, FiledFaces& filed, std::size_t face)
{
    if (!IsQuiet(notes[face])) {
        filed.restless.push_back(face);
        return;
    }
    if (filed.inGrid[face])
        return;
    AddToGrid(filed.grid, face, notes[face].loops.front().box);
    filed.inGrid[face] = true;
}

/// Files the faces from `count` on.
void FileTheRest(const std::vector<FaceNote>& notes, FiledFaces& filed)
{
    filed.inGrid.resize(notes.size());
    for (std::size_t face = filed.count; face < notes.size(); ++face)
        File(notes, filed, face);
    filed.count = notes.size();
}

} // namespace

bool IsQuiet(const FaceNote& note)
{
    if (note.isCrowded || !note.staysAsItIs)
        return false;
    if (*note.staysAsItIs)
        return true;
    return note.takesItsOrbits.value_or(false) && std::ranges::all_of(note.loops, [](const LoopNote& loop) {
               return !HasOrbit(loop) || ComesRound(loop);
           });
}

void FileWhenItPays(const std::vector<FaceNote>& notes, FaceFiling& filing)
{
    ++filing.calm;
    if (filing.filed) {
        ++filing.filed->unions;
        return;
    }
    // Filing costs about what looking at every face at a few dozen unions costs: faces that stayed in their
    // places for half as many unions as there are of them are likely to stay.
    if (notes.size() < kLeastFacesFiled || filing.calm < std::max(filing.calmNeeded, notes.size() / 2))
        return;
    std::vector<Box> boxes(notes.size());
    std::ranges::transform(notes, boxes.begin(), [](const FaceNote& note) { return note.loops.front().box; });
    filing.filed = FiledFaces();
    FiledFaces& filed = *filing.filed;
    StartGrid(filed.grid, boxes);
    FileTheRest(notes, filed);
}

void DropFiling(FaceFiling& filing)
{
    filing.calm = 0;
    if (!filing.filed)
        return;
    if (filing.filed->unions < filing.calmNeeded)
        filing.calmNeeded *= 2;
    filing.filed.reset();
}

std::size_t FiledCount(const FaceFiling& filing)
{
    return filing.filed ? filing.filed->count : 0;
}

std::optional<std::vector<std::size_t>> FacesToLookAt(const FaceFiling& filing, std::size_t faceCount,
                                                      const Box& box)
{
    if (!filing.filed)
        return std::nullopt;
    const FiledFaces& filed = *filing.filed;
    std::optional<std::vector<std::size_t>> faces = FacesInCellsOf(filed.grid, box);
    if (!faces)
        return std::nullopt;
    const std::size_t inCells = faces->size();
    faces->insert(faces->end(), filed.restless.begin(), filed.restless.end());
    std::inplace_merge(faces->begin(), faces->begin() + static_cast<std::ptrdiff_t>(inCells), faces->end());
    faces->erase(std::unique(faces->begin(), faces->end()), faces->end());
    for (std::size_t face = filed.count; face < faceCount; ++face)
        faces->push_back(face);
    return faces;
}

void Refile(const std::vector<FaceNote>& notes, FaceFiling& filing, std::vector<std::size_t> touched)
{
    if (!filing.filed)
        return;
    FiledFaces& filed = *filing.filed;
    std::erase_if(touched, [&](std::size_t face) { return face >= filed.count; });
    touched.insert(touched.end(), filed.restless.begin(), filed.restless.end());
    std::ranges::sort(touched);
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    filed.restless.clear();
    for (const std::size_t face : touched)
        File(notes, filed, face);
    FileTheRest(notes, filed);
}

void Unfile(FaceFiling& filing, std::size_t face)
{
    if (filing.filed && face < filing.filed->count)
        filing.filed->inGrid[face] = false;
}

} // namespace Near
