#pragma once

// Faces that meet others only at corners that they share, as the cells of a grid that touch at corners do,
// chain nearly all faces of a region together, yet an overlay of all gives each of them back as it is but
// for the corner it starts at and where it is filed: each starts at its corner of the least number, a
// corner taking the number of the first face that has it, and the faces are filed by their edges whose
// ends have the least numbers. Such a face is filed otherwise only where it, or a face that it shares a
// corner with, changed or moved. So a union may leave out of its overlay every face that meets others only
// at shared corners, keeps clear of the second operand and is known to stand as the overlay files it, as
// long as the faces that go through are numbered as an overlay of all numbers them: the earlier faces that
// share their corners go through beside them, and what comes out of those is dropped. The new faces are
// filed among those that stayed by the numbers of their first edges, and what they changed marks the faces
// that the next union must overlay again.

#include "NearAssembly.h"

#include <optional>

namespace Near {

/// The fewest loops of a region whose unions leave out faces that meet others only at shared corners: in a
/// smaller one, telling how faces meet costs more than overlaying them.
inline constexpr std::size_t kLeastChainedLoops = 32;

/// Whether the faces hold at least `kLeastChainedLoops` loops.
inline bool HasEnoughLoopsToChain(const Faces& faces)
{
    // Every face has an outline, so only a region of fewer faces has its holes counted.
    if (faces.size() >= kLeastChainedLoops)
        return true;
    std::size_t loops = 0;
    for (const Face& face : faces) {
        loops += 1 + face.holes.size();
        if (loops >= kLeastChainedLoops)
            return true;
    }
    return false;
}

/// How two faces whose outlines come near each other meet at corners that both have, where their edges part
/// clearly: not so (they meet otherwise somewhere), by their outlines alone, both plain and neither's holes
/// reaching the other's box, or with one lying in a hole of the other, which it meets only at such corners.
/// The overlay files a face that lies in a hole by that hole's corners where the hole's face comes first.
enum class CornerMeeting : unsigned char
{
    kOtherwise,
    kByOutlines,
    kInHoleOfOne,
    kInHoleOfOther,
};
/// Where `oneIsStraight`, every edge of `one` is known to be straight and every corner finite, so that its
/// outline is not gone over for that.
CornerMeeting HowTheyMeetAtCorners(const Face& one, const FaceNote& note, const Face& other,
                                   const FaceNote& otherNote, bool oneIsStraight = false);

/// Whether a face that comes near others may stay out of an overlay with the second operand in `reach`:
/// it meets others only at shared corners, keeps clear of `reach`, and stands as the overlay files it.
bool MayStayOutAtCorners(const FaceNote& note, const Box& reach);

/// The faces that stay out of the overlay and share corners with a near face after them, by rising
/// index: they go through beside the near faces, so that the shared corners are numbered as an overlay of
/// all numbers them. Nothing where one of them could not go through alone: it holds a near face.
std::optional<std::vector<std::size_t>> BesideFacesOf(const Faces& first, const std::vector<FaceNote>& notes,
                                                      const std::vector<NearFace>& near);

/// Drops from the overlay's faces those of the faces beside, each of which comes out as it went in but
/// for its start. False where that is not so.
bool DropFacesBeside(std::vector<TracedFace>& traced, const Faces& first,
                     const std::vector<std::size_t>& beside);

/// Notes on each new face before which face of `first` that stays out of the overlay it is filed, by the
/// ends of its first edge: faces that share corners with earlier ones are filed by those, not by their own.
/// False where a face that stays out would not start at its first corner, or is filed by the same edge as a
/// new face: then it does not stand as the overlay files it.
bool FindSlotsAmongStaying(const Faces& first, const std::vector<FaceNote>& notes,
                           const std::vector<NearFace>& near, std::vector<NewFace>& newFaces);

/// The near faces as they went into the overlay, to tell afterwards which came out as they were.
class NearFacesBefore
{
public:
    NearFacesBefore(const Faces& first, const std::vector<FaceNote>& notes,
                    const std::vector<NearFace>& near);

    /// Marks the faces that the next union must overlay again: the fresh ones that came out otherwise than
    /// a near face went in or at another place among the staying faces, the faces that share corners with
    /// those, and those that shared corners with a near face that is gone. `fresh` by rising place.
    void markWhatMayMove(const Faces& first, std::vector<FaceNote>& notes,
                         const std::vector<std::size_t>& fresh) const;

private:
    struct Before
    {
        std::size_t slot;
        Box box;
        bool isCrowded;
        /// The face, where it met others only at corners; otherwise it counts as changed.
        std::optional<Face> face;
    };

    std::vector<Before> m_faces;
};

/// After an overlay of all, from `before` with `beforeNotes` to `after` with its fresh `afterNotes`, marks
/// the faces that the next union must overlay again: those that changed or moved, and those that share
/// corners with them or with faces that are gone. Answers whether any face meets others only at shared
/// corners; where none does, nothing is marked.
bool MarkWhatMayMoveAfterAll(const Faces& before, const std::vector<FaceNote>& beforeNotes,
                             const Faces& after, std::vector<FaceNote>& afterNotes);

} // namespace Near
