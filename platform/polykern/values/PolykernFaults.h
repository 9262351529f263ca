#pragma once

#include "PolykernErrorCode.h"
#include "polykernlib_export.h"

/// A way for tests to make the modeller and the body kernel fail where the real ones can. While a failure
/// is armed, every operation that may fail counts itself on entry, and the one that reaches the armed
/// number throws instead of running, leaving its operands as they were. Nothing but a test arms it; when
/// it is off, an operation pays one comparison.
namespace Polykern::faults {

/// The calls still to come up to the failing one; 0 while nothing is armed.
extern POLYKERNLIB_EXPORT long gCallsToFailure;

/// Whether the armed failure has been thrown since it was armed.
extern POLYKERNLIB_EXPORT bool gHasFailed;

/// What the armed failure throws.
extern POLYKERNLIB_EXPORT ErrorCode gArmedError;

/// Makes the `n`-th operation from now throw `error`; 0 disarms.
POLYKERNLIB_EXPORT void armFailure(long n, ErrorCode error = eInconsistentGeometry);

/// The places inside the modeller where it gives up a quick way for a slower one that must come to the
/// same result: a test arms one to run that slower way.
enum class Fallback
{
    none,
    /// The copy of what lies near the tool does not pair up, and the boolean works on the whole body.
    nearPartsPaired,
    /// The boolean on what lies near the tool fails, and the boolean works on the whole body.
    nearTool,
    /// The far holes find no face of the result to go into, and the boolean works on the whole body.
    farHolesPlaced,
    /// The contours of a face can't all be bridged with a clear view, and the rest are bridged without.
    clearView,
    /// A face that takes far holes back finds no bridge for some part of its loop, and is bridged afresh.
    mendedLoop,
    /// The boolean on the faces near the tool fails, or would change where they meet the others, and the
    /// boolean works on the whole body.
    nearFaces,
    /// No ray from the tool tells how the sections of faces far from it wind about it in a plane of its
    /// faces, and the boolean on the faces near the tool takes the sections of all that the plane passes
    /// through.
    farWinding,
    /// The sections that a plane of the tool's faces took for a box round the tool and its members don't
    /// cross the box's border cleanly, and the boolean works on the whole body.
    cutSections,
    /// No sections were picked for a plane of the tool's faces, as where a face that the index did not find
    /// near the tool seeds it, and the boolean works on the whole body.
    pickedSections,
    /// The sections of a plane whose long loops were cut to a box round the tool and the other members don't
    /// cross the box's border cleanly, and the plane is overlaid whole.
    clippedSections,
    /// The stitching of a boolean on the faces near the tool, with the runs of faces back to back with the
    /// frame pinched, fails, reaches farther than the weld or pairs a chord with another than its run's
    /// half-edge of the frame, here the last, and the whole mesh is stitched.
    framedRuns,
    /// A chord of the faces that a boolean on the faces near the tool made stands for no stretch of a near
    /// face's loop without bridges, here one that ends elsewhere than where the chord does, and the boolean
    /// works on the whole body.
    chordStretches,
    /// An attempt of the boolean at one tolerance gives a body that its checks must refuse, here one turned
    /// inside out, and the next tolerance is tried.
    unsoundAttempt,
    /// The half-edge filed as leaving a vertex that closing the gaps of a body moves is taken for unknown,
    /// and the faces are walked to find the vertex's half-edges.
    leavingEdges,
    /// The loops of a mesh that the stitching makes a body of are taken for out of the order of their faces,
    /// and sorted by face.
    loopsByFace,
    /// A walk round a vertex gives up at once, as it does after its limit of steps round a vertex of a faulty
    /// body: setting an edge's colour takes the vertex for one that the colours decide on, closing the gaps
    /// of a body walks the faces to find the vertex's half-edges, and the boolean on the faces near the tool
    /// works on the whole body.
    stepsRoundVertex,
    /// The blocks of a long loop don't tell which of its half-edges a chord that the boolean on the faces
    /// near the tool makes from the start begins and ends at, and they are found by walking the face's loop.
    chordEndsInBlocks,
    /// A block of a long loop that a face made by the boolean on the faces near the tool takes over is taken
    /// for one that no longer holds, and is measured again.
    blockTakenOver,
    /// The far holes of a piece, placed hole by hole, are taken for going into two faces, and neither face is
    /// mended: both are bridged afresh.
    pieceInOneFace,
    /// A bridge that mending made in the last union or subtraction is taken for one that leads into an
    /// outline, and the far groups are found by a walk of the whole body instead of being continued.
    mendedBridgeIntoOutline,
    /// The loop of a face that the last union or subtraction bridged afresh is taken for one that does not
    /// begin on its outline, and the far groups are found by a walk of the whole body instead of being
    /// continued.
    afreshLoopOffOutline,
    /// A face that took far holes back is taken for one that differs from the face that held them, in the
    /// normal of its plane or in its surface, and the far groups are found by a walk of the whole body
    /// instead of being continued.
    holderUnlike,
    /// A block that a face made by the boolean on the faces near the tool would take over near the start of
    /// its loop is taken for one that holds the start after its first half-edge, and the half-edges of that
    /// block are blocked afresh.
    blockHoldingStart,
    /// A far hole, placed hole by hole, is taken for one that finds no face of the result to go into, and
    /// the boolean works on the whole body.
    holePlaced,
    /// The half-edges of the body that the blocks of a long loop tell a chord made from the start begins and
    /// ends at are taken for others than those that the mesh copies, and its stretch goes in half-edge by
    /// half-edge.
    chordCopies,
    /// The loops of the frame round the faces near the tool are taken for ones that don't hold together, as
    /// where a half-edge would be framed twice, and the boolean works on the whole body.
    frameLoops,
    /// A point of a far stretch of a long loop, in a block that does not lie clear of the tool, is taken for
    /// one that does not lie clear either, and the stretch goes into the result half-edge by half-edge, for
    /// the stitching to keep as a run.
    stretchPointClear,
    /// A run of a face back to back with the frame round the faces near the tool is taken for one that would
    /// leave a loop too short or turning back on itself, and is given up: its half-edges are stitched one by
    /// one.
    runKeepsLoopsOpen,
    /// A long loop round the box that the long loops of a plane are cut to is taken for one that the face
    /// bounded by the border can't take whole, and the plane is overlaid whole.
    loopRoundTaken,
    /// A half-edge of the frame round the faces near the tool, back to back with a face's, is taken for one
    /// back to back with two, and belongs to no run: the runs through it end there.
    frameEdgeClaimed,
    /// The crossings of a long loop beyond the box that a plane's sections are cut to, nearest to the box,
    /// are taken for ones that can't be told apart from the next, so that leaving out the others is unsure,
    /// and the plane is combined again with the sections of every crossing.
    nearestCrossings,
    /// Where a section crosses the border of the box that a plane's sections are cut to, the cut is taken for
    /// one that lies near another cut of the border but not at its point, so that the section does not cross
    /// the border cleanly: the plane is overlaid whole, or where its sections were picked for the box, the
    /// boolean works on the whole body.
    cutBesideAnother,
    /// A run of the border of the box that a plane's long loops were cut to, in a face that the overlay
    /// makes, is taken for one where no loop leaves the box, so that it can't be spliced into a loop: the
    /// plane is overlaid whole.
    exitOfBorderRun,
    /// The outlines that would stand for those of the band of faces round a slab's outline, in the copy of
    /// what lies near the tool, are taken for ones that can't be placed clear of the band, and the far parts
    /// are picked again with the band among the faces near the tool.
    standInsPlaced,
    /// The outlines that stood for those of the band are taken for ones that the boolean on what lies near
    /// the tool changed, so that the band's outlines can't go back in their place, and the boolean works on
    /// the faces near the tool or on the whole body.
    standInsFound,
    /// The stretch of the band that a tool reaches is taken for one whose path leaves a hole of the groups
    /// that stay outside it, and the far parts are picked again with the band among the faces near the tool.
    stretchPlaced,
    /// The path that closed the band's stretch is taken for one that the boolean on what lies near the tool
    /// changed, so that the rest of the band can't go back in its place, and the boolean works on the faces
    /// near the tool or on the whole body.
    stretchFound,
    /// The faces that a boolean on a stretch of the band made in its place are taken for ones that can't be
    /// told for the band's, and the record lists only the band's faces beyond the stretch: the next boolean
    /// walks the band afresh.
    stretchRecorded,
};

/// The fallback armed, until it is taken.
extern POLYKERNLIB_EXPORT Fallback gArmedFallback;

/// Makes the modeller take `fallback` the next time it reaches it; `Fallback::none` disarms.
POLYKERNLIB_EXPORT void armFallback(Fallback fallback);

/// Whether a test armed `fallback` and the modeller has not taken it yet.
inline bool isArmed(Fallback fallback)
{
    return gArmedFallback == fallback;
}

/// Whether the modeller takes `fallback` here, as it does once where a test armed it.
inline bool takesFallback(Fallback fallback)
{
    if (gArmedFallback == fallback) [[unlikely]] {
        gArmedFallback = Fallback::none;
        return true;
    }
    return false;
}

/// Called on entry by every operation that may fail.
inline void countCall()
{
    if (gCallsToFailure != 0) [[unlikely]] {
        if (--gCallsToFailure == 0) {
            gHasFailed = true;
            throw gArmedError;
        }
    }
}

} // namespace Polykern::faults
