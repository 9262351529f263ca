#pragma once

#include "KvArray.h"
#include "KvDbCurve.h"
#include "KvDbSegment.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace KvDb {

enum BoolOperType
{
    kBoolUnite = 0,
    kBoolIntersect = 1,
    kBoolSubtract = 2,
};

} // namespace KvDb

/// A planar area bounded by lines and circular arcs. It may be empty, have holes and fall into pieces.
class KVDBENT_EXPORT KvDbRegion : public KvDbEntity
{
public:
    KVRX_DECLARE_MEMBERS(KvDbRegion)

    /// Points and edges that are closer than this count as one.
    static constexpr double kTolerance = 1e-5;

    /// A closed chain, in the coordinates of the region's plane, with the area on its left.
    /// The first vertex is not repeated.
    using Loop = std::vector<KvDbVertex>;

    /// One piece of the area.
    struct Face
    {
        Loop outline;
        std::vector<Loop> holes;
    };

    /// Appends one new region, which the caller owns, for each curve; it takes the curve's normal.
    /// The curves are polylines that run either way round and are closed by their flag, by a repeated
    /// vertex or by both. Any other curve, a flat or self-crossing one, or an empty list answers
    /// `eInvalidInput` and appends nothing.
    static Kvad::ErrorStatus createFromCurves(const KvArray<const KvDbCurve*>& curves,
                                              KvArray<KvDbRegion*>& regions);

    bool isNull() const { return m_faces.empty(); }
    /// The faces in their order. Unions may leave them to be put in order when they are next asked for, so
    /// that a region read from two threads at once must have been read once before.
    const std::vector<Face>& faces() const;
    const KvDbEntityPlane& entityPlane() const { return m_plane; }

    Kvad::ErrorStatus getArea(double& area) const;
    Kvad::ErrorStatus getNormal(KvGeVector3d& normal) const;
    Kvad::ErrorStatus getPlane(KvGePlane& plane) const;

    /// Combines `other` into this region, keeping arcs as arcs. An empty region lies in every plane;
    /// otherwise different planes answer `eNonCoplanarGeometry`. A failure changes nothing.
    Kvad::ErrorStatus booleanOper(KvDb::BoolOperType operation, const KvDbRegion* other);

    /// The normal follows the matrix, so a mirror in the region's own plane reverses it. A matrix that
    /// would distort circles answers `eCannotScaleNonUniformly`.
    Kvad::ErrorStatus transformBy(const KvGeMatrix3d& matrix) override;
    Kvad::ErrorStatus copyFrom(const KvRxObject* source) override;

    /// A box in the region's plane: the least x and y, then the greatest.
    using Box = std::array<double, 4>;

    /// The bulges that arcs of a long outline came out of overlays with; defined where the region uses it.
    struct ArcBulges;

    /// The overlays that batches of faces went through lately, by what went in; defined where the region
    /// uses it.
    struct BatchOverlays;

    /// What overlays of clusters of holes that come near each other, each alone, gave, by what went in;
    /// defined where the region uses it.
    struct ClusterOverlays;

    /// The states that the arcs of a run of edges step through as overlays cut them, pass after pass;
    /// defined where the region uses it.
    struct RunOrbit;

    /// Edges that follow each other round a loop, from the one that leaves the corner `first`, with the box
    /// round them.
    struct EdgeRun
    {
        std::size_t first = 0;
        std::size_t count = 0;
        Box box{};
        /// Round the corners where its edges begin, and how far its arcs stray from their chords.
        Box corners{};
        double arcReach = 0.0;
        /// Round those of its edges that an overlay gives back as they are where nothing comes near, and how
        /// far their arcs stray from their chords: all of `box` but for arcs that step as overlays cut them.
        /// Kept only where `unsteady` is not 0; elsewhere they are `box` and `arcReach`.
        Box wholeEdges{};
        double wholeReach = 0.0;
        /// Whether an overlay gives each of its edges back as it is where nothing comes near.
        bool staysWhole = true;
        /// Whether the loop turns clearly at each corner between its edges.
        bool turnsClearly = true;
        /// How many of its edges an overlay does not give back as they are, and whether those that it does
        /// are all straight and the loop turns clearly at each corner between two of them.
        std::uint32_t unsteady = 0;
        bool turnsClearlyBesideWhole = true;
        /// Where every edge that an overlay does not give back as it is is an arc that steps, the states that
        /// the run went through, kept with the bulges of the outline's arcs (`ArcBulges`), and the place of
        /// the one it is in; null until known.
        RunOrbit* orbit = nullptr;
        std::uint32_t orbitStep = 0;
        /// Whether the union that made the run left it standing at that state, its arcs at the state's
        /// bulges and the corners beside it as the orbit saw them, so that it need not be looked at again.
        bool isOnOrbit = false;
    };

    /// The loops that overlaying a loop alone gives, again and again; defined where the region uses it.
    struct LoopOrbit;

    /// A box within a plain loop, straight edges only and few corners, that none of its edges comes within
    /// the overlay's reach of: whatever lies in it keeps clear of the loop, and lies inside it or outside it
    /// all alike.
    struct LoopHollow
    {
        /// Holds no point where the loop leaves no room.
        Box box{};
        bool isInside = false;
    };

    /// What the boolean operations know of one loop, to tell whether it can stay out of an overlay.
    struct LoopNote
    {
        /// Round the loop and its arcs, widened by as far as the overlay reaches.
        Box box{};
        /// Whether it comes near another loop of its face.
        bool isCrowded = false;
        /// Whether overlaying it alone gives it back as it is, once that has been tried.
        std::optional<bool> settles;
        /// Whether the face still holds an earlier loop of `orbit` than the one at `orbitStep`: unions step
        /// the note alone, and the face is given that loop where it is next read.
        bool isBehind = false;
        /// The loop's place in `orbit`.
        std::uint32_t orbitStep = 0;
        /// Where `orbit` comes round, the region's count of steps at which the loop stood at `orbitStep`: the
        /// steps counted since are still to be taken.
        std::uint64_t stepsTaken = 0;
        /// Of a long outline, its edges in runs, in their order from corner 0; empty until needed.
        std::vector<EdgeRun> runs;
        /// Where it does not settle, the loops that overlaying it alone gave, pass after pass, as far as they
        /// are known; null until needed.
        std::shared_ptr<const LoopOrbit> orbit;
        /// Of a long outline, the bulges that those of its arcs that an overlay cuts and joins again came
        /// out with; null where none is known.
        std::shared_ptr<const ArcBulges> arcBulges;
        /// Of a plain loop, made where first needed; forgotten where the loop steps along its orbit.
        std::optional<LoopHollow> hollow;
    };

    /// A corner that a face shares, to the bit, with a corner of another face.
    struct CornerContact
    {
        std::size_t corner = 0;
        /// The other face, by its lasting number, and its corner there.
        std::size_t other = 0;
        std::size_t otherCorner = 0;
    };

    /// Whether a face can be filed by its corners: its outline has only straight edges, an overlay of its own
    /// gives it back as it is, and it meets other faces only at corners of their outlines that they share,
    /// nothing coming near its holes; or it lies clear of every other face, and an overlay of its own gives
    /// it back as it is or with the next loops of their orbits.
    enum class CornerFit : unsigned char
    {
        kUntried,
        /// Its outline plain: only straight edges; the rest untried.
        kPlain,
        /// Its outline not plain: it fits only where it lies clear of every other face; the rest untried.
        kRound,
        kFits,
        kUnfit,
    };

    /// What filing by corners knows of a face. Either every face of a region fits, or none is known to.
    struct CornerNote
    {
        CornerFit fit = CornerFit::kUntried;
        /// Lasting while the faces fit, whatever their order.
        std::size_t id = 0;
        std::vector<CornerContact> contacts;
        /// Whether the next union may file it otherwise: a face that it shares a corner with moved or turned.
        bool mayMove = false;
        /// Whether it fits though its outline is not plain: it lies clear of every other face, and takes the
        /// next loops of its orbits at each union.
        bool isApart = false;
    };

    /// The notes of a face's loops, the outline first.
    struct FaceNote
    {
        std::vector<LoopNote> loops;
        /// Whether it comes near another face.
        bool isCrowded = false;
        /// Whether it comes out of an overlay as it is where it lies clear of all else, once that has been
        /// tried.
        std::optional<bool> staysAsItIs;
        /// Whether, where it lies clear of all else, it comes out of an overlay as it is or with the next
        /// loops of their orbits, once that has been tried; forgotten with `staysAsItIs`.
        std::optional<bool> takesItsOrbits;
        CornerNote corners;
        /// Whether it comes near another face otherwise than at corners of their outlines that both have.
        bool isCrowdedOtherwise = false;
        /// Whether the overlay may start or file it otherwise than it stands: it, or a face that it shares a
        /// corner with, changed or moved in the last operation. Known only while the filing says so.
        bool mayBeFiledAnew = true;
    };

    /// Faces, by their numbers, in the cells of a grid that their outlines' boxes meet; a face whose box
    /// meets many cells, or lies far out, is in `wide` instead.
    struct FaceCells
    {
        double cellSize = 0.0;
        std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells;
        std::vector<std::size_t> wide;
    };

    /// What filing by corners keeps of all faces while they fit, beside their notes; empty otherwise.
    struct CornerIndex
    {
        /// Each face's place, by its lasting number, and the lasting number of the face at each place.
        std::vector<std::size_t> places;
        std::vector<std::size_t> order;
        /// Whether the faces and their notes lie by their lasting numbers rather than in their order, so that
        /// filing one anew moves only numbers.
        bool isByLastingNumber = false;
        /// The lasting numbers of the faces that the next union must file anew, once each.
        std::vector<std::size_t> mayMove;
        /// The unions filed by corners since it started.
        std::size_t united = 0;
        /// Where filing by corners broke off soon after it started, the unions that are to pass before it is
        /// tried again, and how many were to pass the last time; kept when the rest is forgotten.
        std::size_t retryIn = 0;
        std::size_t retryGap = 0;
        /// Whether the faces are in `grid`, by their lasting numbers.
        bool hasGrid = false;
        FaceCells grid;
        /// The lasting numbers of the faces that fit apart, by rising number.
        std::vector<std::size_t> apart;
    };

    /// The faces before `count` that a union clear of them leaves as they are, or steps only by the region's
    /// count of steps, in `grid` by their places, each where `inGrid` says so, with its outline's box as it
    /// is; the others before `count` are `restless`, by rising place. A union looks at those, at the faces
    /// from `count` on, and at those in the cells that its box meets.
    struct FiledFaces
    {
        FaceCells grid;
        std::size_t count = 0;
        std::vector<bool> inGrid;
        std::vector<std::size_t> restless;
        /// The unions since the faces were filed.
        std::size_t unions = 0;
    };

    /// What the unions keep of all faces beside their notes, so that a union looks only at the faces that it
    /// may change rather than at all.
    struct FaceFiling
    {
        /// The unions that stepped the loops that stayed out of them on along their orbits. A loop whose
        /// orbit comes round takes those steps in its note only where it is read.
        std::uint64_t steps = 0;
        std::optional<FiledFaces> filed;
        /// The unions in a row that moved no face, and how many must pass before the faces are filed: more
        /// each time the faces moved soon after they were filed.
        std::size_t calm = 0;
        std::size_t calmNeeded = 64;
        /// Whether the last union overlaid the whole region, so that no face has been asked yet whether it
        /// stays out of the next overlay, which costs an overlay of each that comes out otherwise.
        bool overlaidWhole = false;
        /// The overlays that batches of faces apart went through lately, by what went in; shared with a copy
        /// of the region until either overlays the whole region.
        std::shared_ptr<BatchOverlays> batchOverlays;
        /// The overlays that clusters of holes went through alone, by what went in; shared with a copy of the
        /// region until either adds to them.
        std::shared_ptr<ClusterOverlays> clusterOverlays;
        /// Whether the faces' notes know which of them may be started or filed anew, so that a face that
        /// meets others only at shared corners can stay out of the overlay.
        bool knowsWhatMayMove = false;
        /// Whether the last overlay of the whole region that told which faces meet others only at shared
        /// corners, since the notes were made, found none.
        bool foundNoCornerMeetings = false;
    };

    /// What the boolean operations keep of all faces beside their notes.
    struct Filings
    {
        CornerIndex corners;
        FaceFiling faces;
    };

private:
    /// Owns the filings, which are large and which most regions never need: made by the first boolean
    /// operation that does, and copied with the region.
    class FilingsHolder
    {
    public:
        FilingsHolder() = default;
        FilingsHolder(const FilingsHolder& other) : m_filings(CopyOf(other.m_filings)) {}
        FilingsHolder(FilingsHolder&& other) noexcept = default;
        FilingsHolder& operator=(const FilingsHolder& other)
        {
            if (this != &other)
                m_filings = CopyOf(other.m_filings);
            return *this;
        }
        FilingsHolder& operator=(FilingsHolder&& other) noexcept = default;
        ~FilingsHolder() = default;

        /// The filings, made empty where there were none.
        Filings& get()
        {
            if (!m_filings)
                m_filings = std::make_unique<Filings>();
            return *m_filings;
        }
        /// The filings; null where none were made.
        Filings* find() const { return m_filings.get(); }
        void reset() { m_filings.reset(); }

    private:
        static std::unique_ptr<Filings> CopyOf(const std::unique_ptr<Filings>& filings)
        {
            return filings ? std::make_unique<Filings>(*filings) : nullptr;
        }

        std::unique_ptr<Filings> m_filings;
    };

    KvDbEntityPlane m_plane;
    /// Put in order by `faces` where the corner index holds them by their lasting numbers.
    mutable std::vector<Face> m_faces;
    /// Beside the faces, kept by the boolean operations; empty until they need them, as are the filings.
    mutable std::vector<FaceNote> m_notes;
    mutable FilingsHolder m_filings;
};
