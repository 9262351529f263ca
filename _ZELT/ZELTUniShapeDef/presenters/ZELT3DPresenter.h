#pragma once

#include "KvGePoint3d.h"
#include "PolykernChain.h"
#include "PolykernTransf3d.h"
#include "ZELTSectionPresenter.h"

class KvDb3dSolid;
class KvDbPolyline;
class ZELTContour;
class ZELTSection;
class ZeLTBody;
class ZeLTPath;

/// Sweeps the first attached cross section along a path, into a faceted body or a host solid.
///
/// The cross section is turned by the placement angle, in radians, moved by the placement offset, and set
/// across the start of the path. Its X axis, not its Y axis, follows the up vector; an up vector along the
/// path gives way to some perpendicular. Every builder answers false when no cross section is attached.
///
/// In a faceted body, a contour that the modeller cannot sweep is left out, and the answer is true even if
/// that leaves nothing. A failure in uniting, subtracting or cutting reaches the caller as a
/// `Polykern::ErrorCode`.
class ZELTUNISHAPEDEF_EXPORT ZELT3DPresenter : public ZELTSectionPresenter
{
public:
    /// Compares the base and the slice counts, but not the marks.
    bool operator==(const ZELT3DPresenter& other) const;
    bool operator!=(const ZELT3DPresenter& other) const { return !(*this == other); }

    /// The facets of each arc and each full circle of a contour. Fewer than 4 are refused.
    int getSlices() const { return m_slices; }
    bool setSlices(int slices);
    /// The facets of each arc of a path and each turn of a spiral. Fewer than 4 are refused.
    int getPathSlices() const { return m_pathSlices; }
    bool setPathSlices(int slices);

    /// The colour, combined with `Polykern::gDefaultColor`, of the faces that holes and outer contours sweep
    /// in a faceted body; 0 for none. Faces in the planes of the path's two ends stay unmarked. Always true.
    bool setInnerMark(unsigned int mark);
    bool setOuterMark(unsigned int mark);

    /// Replace `body` by the cross section swept along the path. False, with an empty body, for a path of
    /// fewer than two vertices or without a direction at its start. The contours of a section are taken in
    /// their order, so a hole is cut only from those before it.
    bool createBody(ZeLTBody& body, const ZeLTPath& path, const KvGeVector3d& up);
    bool createBody(ZeLTBody& body, const KvDbPolyline& path, const KvGeVector3d& up);
    /// Each point has the bulge of its index, about `normal`; missing bulges are 0.
    bool createBody(ZeLTBody& body, const KvArray<KvGePoint3d>& points, const KvGeVector3d& up,
                    const KvArray<double>& bulges, const KvGeVector3d& normal);

    /// Replaces `body` by straight pieces between the points, mitred at the corners. The path is closed when
    /// its last point repeats the first. False, with an empty body, for fewer than two different points.
    bool extrudeBody(ZeLTBody& body, const KvArray<KvGePoint3d>& points, const KvGeVector3d& up);

    /// Build the cross section along the path into `solid`, which must be empty. Never throw.
    ///
    /// A planar path other than one line needs a working drawing, and stays there as a polyline in the block
    /// record "_ZELTPathExtrusion". A path that is not planar is followed in straight, mitred pieces, by the
    /// path slices, and the answer is true if any piece could be built.
    bool createACISBody(KvDb3dSolid& solid, const ZeLTPath& path, const KvGeVector3d& up) const;
    bool createACISBody(KvDb3dSolid& solid, const KvDbPolyline& path, const KvGeVector3d& up) const;

private:
    static constexpr int kDefaultSlices = 32;
    static constexpr int kMinSlices = 4;

    /// A copy of the first cross section at its placement; nothing when there is none or it is not valid.
    std::optional<ZELTCrossSection> placedCrossSection() const;

    ZeLTBody createSectionBody(const ZELTSection& section, const Polykern::Chain& path) const;
    ZeLTBody createContourBody(const ZELTContour& contour, const Polykern::Chain& path) const;
    ZeLTBody extrudeSection(const ZELTSection& section, const KvGeVector3d& vector) const;
    ZeLTBody extrudeContour(const ZELTContour& contour, const KvGeVector3d& vector) const;

    /// Marks the body of a contour, and adds it to that of its section or, for a hole, takes it away.
    void combine(ZeLTBody& sectionBody, ZeLTBody contourBody, bool isHole) const;
    void unmarkEnds(ZeLTBody& body, const Polykern::Plane& start, const Polykern::Plane& end) const;

    int m_slices = kDefaultSlices;
    int m_pathSlices = kDefaultSlices;
    Polykern::Transf3d m_transform; ///< Where the section's plane lies for the piece being built.
    double m_twist = 0.0;           ///< Of the section along the whole path being built, in radians.
    unsigned int m_outerMark = 0;
    unsigned int m_innerMark = 0;
};
