#pragma once

#include "FaceNotes.h"

#include <cstdint>
#include <unordered_map>

namespace Near {

/// The loops of a region that its notes know to come back as they are from an overlay of their own, found
/// by their corners and bulges. An overlay of all gives every face new notes; where it gives back a loop
/// among these, in the same part, an outline or a hole, the new note knows so without another overlay.
/// Holds the addresses of the loops and their notes, which must outlive it and stay as they are.
class SettledLoops
{
public:
    SettledLoops(const Faces& faces, const std::vector<FaceNote>& notes);

    /// Notes that the loops of `faces` settle where they are among these, the outlines as outlines and the
    /// holes as holes. A hole's overlay of its own is framed round its note's box, so a hole must also have
    /// the same box as the one it matches. `notes` are fresh ones of `faces`. The faces that `passedOver`
    /// marks, whose notes know already, are not looked at.
    void markIn(const Faces& faces, std::vector<FaceNote>& notes,
                const std::vector<bool>& passedOver = {}) const;

private:
    struct Known
    {
        const Loop* loop;
        const LoopNote* note;
    };

    std::unordered_multimap<std::uint64_t, Known> m_known;
};

} // namespace Near
