#pragma once

#include "PolykernBody.h"

#include "detail/PartStore.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Polykern {

struct FarGroupsRecord;
struct HoleHolder;
struct NearFacesIndex;
class Topology;

/// What a body keeps for its next boolean, and the one place that keeps it valid: each call says what
/// happened to the body, and the caches that no longer hold go.
///
/// - The far-groups record (`FarGroupsRecord`), which the last union or subtraction that put far parts back
///   made, promises that the bridges of the faces with holes are those that boolean made, each with a clear
///   view, and that the place of each hole holds it and its bridges. It goes at an edit, at a boolean that
///   changes the faces near its tool or the whole body, and when a client sets the seam flag of an edge of
///   any body. Colours and the flags of vertices keep it.
/// - The index of the faces (`NearFacesIndex`), with the long loops in blocks and the checks of a tool
///   alone, which the last boolean on the near faces kept up to date, promises that its boxes are those of
///   the faces as they stand. It goes at an edit, at a boolean on the far parts or the whole body, and when a
///   client sets the seam flag, or the colour that decides whether a vertex stays, of an edge of any body.
///
/// An edge or a vertex does not know its body, so a mark set on one is counted for every body, and each
/// cache is checked against the counts when it is read.
class BodyCaches
{
public:
    /// The body is a copy, whose parts lie at the same places in `copy` as in the original, whose caches
    /// are `original`: it takes a copy of the index and of the record, which names in the copy only what
    /// stands of the body.
    void copyFor(const BodyCaches& original, Topology& copy);

    /// The record, where it still holds.
    std::shared_ptr<const FarGroupsRecord> farGroupsRecord() const
    {
        return m_seamFlagChangesAtRecord == changesOf(Mark::seamFlag) ? m_farGroupsRecord : nullptr;
    }
    /// Whether no vertex has flags: the boolean that made the record cleared them, and no client has set
    /// any on any body since. Only while the record holds, or since a boolean took it.
    bool hasNoVertexFlags() const { return m_vertexFlagChangesAtRecord == changesOf(Mark::vertexFlags); }
    /// The index, where it still holds.
    POLYKERNLIB_EXPORT const NearFacesIndex* nearFacesIndex() const;

    /// The body's parts, their order, points or marks changed otherwise than by a move or by a boolean that
    /// keeps its caches: none holds any more.
    void edited()
    {
        m_farGroupsRecord.reset();
        m_nearFaces.reset();
    }
    /// The body moved by `map`, which keeps lengths, and `faces` stand where it took them: the record is
    /// carried along with its holders mapped by `mapHolder`, and each face is filed in the index again under
    /// its box where it now lies, the long loops blocked afresh when a boolean asks.
    void moved(const Transf3d& map, const std::function<void(HoleHolder&)>& mapHolder,
               const PartStore<Face>& faces);

    /// A boolean begins and takes the record, where it holds, to continue the far groups from; the body no
    /// longer keeps it.
    std::shared_ptr<const FarGroupsRecord> takeFarGroupsRecord()
    {
        std::shared_ptr<const FarGroupsRecord> record = farGroupsRecord();
        m_farGroupsRecord.reset();
        return record;
    }
    /// A boolean begins and takes the index, where it holds, to find the faces near its tool; the body no
    /// longer keeps it.
    std::shared_ptr<NearFacesIndex> takeNearFacesIndex();
    /// The faces with holes or their bridges may no longer be those that the record holds, as where a boolean
    /// on the near faces begins to replace some: the record goes. Such a boolean took the index, and keeps it
    /// up to date itself.
    void farGroupsChanged() { m_farGroupsRecord.reset(); }
    /// A boolean ends and keeps `index`, which holds for the body as it left it. Where `clearedVertexFlags`,
    /// it cleared the flags of every vertex.
    POLYKERNLIB_EXPORT void keepNearFacesIndex(std::shared_ptr<NearFacesIndex> index,
                                               bool clearedVertexFlags);
    /// Whether no vertex of the body that keeps `index`, or that a boolean took it from, has flags: the
    /// boolean on the near faces that kept it cleared them, and no client has set any on any body since.
    static bool hasNoVertexFlags(const NearFacesIndex& index);
    /// A union or a subtraction that put far parts back ends and keeps `record`, which it made for the body
    /// as it left it, with every vertex without flags: the index no longer holds.
    void keepFarGroupsRecord(std::shared_ptr<const FarGroupsRecord> record);

    /// A mark that a client sets on a part of a body.
    enum class Mark
    {
        seamFlag,    ///< By `Edge::setApproxFlag`.
        vertexFlags, ///< By `Vertex::setFlags`.
        /// By `Edge::setColor`, where the colour differs at an edge with an end on fewer than three edges: a
        /// boolean on the whole body may then join two edges in one line that it kept apart before.
        edgeColour,
    };
    /// Counts a change of `mark` on a part of any body. Safe from any thread.
    static void countChange(Mark mark);

private:
    POLYKERNLIB_EXPORT static std::uint64_t changesOf(Mark mark);
    /// The count of changes to the seam flags and the colours of edges.
    static std::uint64_t edgeMarkChangeCount();

    std::shared_ptr<const FarGroupsRecord> m_farGroupsRecord;
    std::uint64_t m_seamFlagChangesAtRecord = 0;
    std::uint64_t m_vertexFlagChangesAtRecord = 0;
    std::shared_ptr<NearFacesIndex> m_nearFaces;
};

} // namespace Polykern
