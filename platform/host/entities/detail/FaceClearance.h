#pragma once

#include "LoopBoxes.h"

namespace Near {

using FaceNote = KvDbRegion::FaceNote;

/// The second operand of a union, to tell which faces of the first keep clear of it although their boxes
/// meet its box: a face nested in a hole of another, or a face that sprawls round a new one.
class Clearance
{
public:
    /// The faces must outlive it; `reach` is their box, as `BoxOfAll` gives it.
    Clearance(const Faces& second, const Box& reach);

    /// Whether `keepsClear` can tell of the face, whose note is `note`: neither it nor the second operand
    /// has arcs, or more corners than a plain face, which would make telling it cost much.
    bool canTell(const Face& face, FaceNote& note) const;

    /// Whether the face, of which `canTell`, keeps clear of the second operand, so that an overlay of both
    /// leaves it as an overlay of it alone does: no edge of one comes within the overlay's reach of an edge
    /// of the other, and neither's area holds a loop of the other.
    bool keepsClear(const Face& face, FaceNote& note) const;

private:
    const Faces& m_second;
    Box m_reach;
    bool m_isPlain;
};

} // namespace Near
