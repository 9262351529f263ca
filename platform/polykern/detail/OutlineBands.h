#pragma once

#include "PolykernBody.h"

#include "detail/OrientedBox.h"
#include "detail/PartStore.h"
#include "detail/PlaneFrame.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Polykern {

namespace bridging {
struct KeptBlocks;
}

struct FarGroups;

/// The sides of the rectangle that stands for an outline, and so its corners, and the faces that close the
/// two rectangles, one on each side.
inline constexpr int kRectangleSides = 4;

/// A band's faces by index in order, with their boxes in the world's frame in the same order and the boxes
/// round those, block by block (`blockBoxesOf`). Shared, never changed, from one boolean to the next while
/// the faces stay where they are.
struct BandFaces
{
    std::vector<int> faces;
    std::vector<OrientedBox> boxes;
    std::vector<OrientedBox> blockBoxes;
};

/// The faces that close a slab round its outline, as its sides do: the faces in no far group and without
/// holes, which meet the faces with holes only along the outlines of two of them, the top and the bottom.
/// Where all of them lie clear of the tool, a boolean works on a copy in which a rectangle round the tool
/// stands for each of the two outlines, closed by four faces of its own, and the outlines go back into the
/// faces made in the rectangles' places; the band stays in the body as it stands.
struct OutlineBand
{
    std::array<Face*, 2> holders{}; ///< The top and the bottom.
    std::shared_ptr<const BandFaces> faces;
    PartStore<Face>* store = nullptr; ///< The faces of the body.
    /// The corners of the rectangle standing for each holder's outline, counter-clockwise about the top's
    /// normal: those of the bottom lie below those of the top along it, corner for corner.
    std::array<std::array<Point3d, kRectangleSides>, 2> corners;
    /// The frame on the top's plane in which the rectangles are laid out, turned to the tool's where it can
    /// be, and how much farther than the tool's points its box in the boolean's frame may then reach.
    std::optional<PlaneFrame> frame;
    double reach = 0.0;
    /// The frame on the top's plane along its outline's first edge, in which the band's faces are told
    /// apart from the tool and the rectangles where their boxes in the world's frame don't tell: along a
    /// slab's outline, their boxes there are tight.
    std::optional<PlaneFrame> outlineFrame;
    /// The blocks of the top's outline that the record kept, where the band comes from it: they stand as
    /// the outline does where they begin at its first half-edge.
    std::shared_ptr<const bridging::KeptBlocks> topOutlineBlocks;

    /// Whether `face`, while it stands in its place, is one of the band's.
    bool holds(const Face* face) const;
    /// The band's face numbered `number` in its order.
    Face& face(std::size_t number) const { return (*store)[static_cast<std::size_t>(faces->faces[number])]; }
    /// Which of the two holders `face` is, or nothing.
    std::optional<int> holderNumberOf(const Face* face) const;
};

/// What a union or a subtraction that left the band out of its work knows of it for the next, while the
/// body keeps its record: the faces that hold its outlines, and its faces with their boxes, by index in
/// order.
struct KnownBand
{
    /// By holder: the blocks of its outline's corners that the last mending of its face used, while the
    /// outline stays in the body as it was; none once the body moves or is copied.
    using OutlineBlocks = std::shared_ptr<const bridging::KeptBlocks>;

    std::array<int, 2> holders{};
    std::shared_ptr<const BandFaces> faces;
    /// Whether the body has moved since, so that the boxes are to be measured again.
    bool isMoved = false;
    std::array<OutlineBlocks, 2> outlineBlocks;
    /// Whether `faces` lists the whole band. Where a boolean worked on a stretch of it and the faces it made
    /// there can't be told for the band's, they are only the faces that stayed beyond it, listed for the far
    /// groups: the next boolean walks the band afresh.
    bool isWhole = true;
    /// Where a boolean worked on a stretch: the faces that it made in the stretch's place, by index, which
    /// join `faces` as the gaps close; and then whether `faces` holds some, which the far groups continued
    /// from the record know as faces made already.
    std::vector<int> madeFaces;
    bool holdsMadeFaces = false;
};

/// The band of `groups`' body where it lies clear of `tool`, whose box is `toolBox`, by `clearance`: its
/// faces in no group are two with holes, whose outlines border nothing but faces without holes, and those,
/// which reach each other and the two outlines only, none of their corners between two faces alone, and
/// many: a few sides cost less to work on than the rectangles.
/// Nothing where the body is not so made. Where the groups know the whole band from the last boolean, it is
/// not walked again. `isReached`, where given, tells whether it was the tool, near the band or its outlines,
/// that made it nothing.
std::optional<OutlineBand> outlineBandOf(const Body& body, const FarGroups& groups, const Body& tool,
                                         const OrientedBox& toolBox, double clearance,
                                         bool* isReached = nullptr);

/// A band that a tool may reach, walked whole: its faces that come near the tool, none where it lies clear.
struct ReachedBand
{
    OutlineBand band;
    /// In the order walked, or in the band's order where the band is known from the last boolean.
    std::vector<Face*> nearFaces;
};

/// The band of `groups`' body as `outlineBandOf` finds it, whether or not it lies clear of `tool`: its faces
/// within `clearance` of the tool, by their boxes as there, are noted rather than making it fail.
POLYKERNLIB_EXPORT std::optional<ReachedBand> reachedBandOf(const Body& body, const FarGroups& groups,
                                                            const Body& tool, const OrientedBox& toolBox,
                                                            double clearance);

/// Places the rectangles of `band` round `points`, which lie between the top and the bottom and hold the
/// tool's, so that the tool's box, in the frame in which a boolean tells which faces come near it, lies
/// clear of their sides by `clearance`; and tells whether they stand for the outlines there: every face of
/// the band lies clear of them by `clearance`, and they lie inside the top's outline.
bool placeStandIns(OutlineBand& band, const std::vector<Point3d>& points, double clearance);

/// The faces of `band` that do not lie clear of its rectangles, as they were last placed, by `clearance`, in
/// its order.
std::vector<Face*> facesNearStandIns(const OutlineBand& band, double clearance);

} // namespace Polykern
