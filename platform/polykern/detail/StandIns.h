#pragma once

#include "bridging/Mending.h"
#include "detail/CornersByPoint.h"
#include "detail/FarParts.h"
#include "detail/OutlineBands.h"
#include "detail/ResultFaces.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Polykern {

/// The rectangles that stood for the outlines of a band's holders in the copy that a boolean worked on, as
/// its result holds them, and the holders' outlines, which stayed in the body, put back in their places.
class StandIns
{
public:
    /// Finds the rectangles among the contours of `result`, and the faces that close them. The holders'
    /// outlines are noted as they begin now, before the body changes.
    StandIns(const OutlineBand& band, const Body& result);

    /// Whether the result holds each rectangle once, each side from a corner to the next, and the faces
    /// that close them, one on each side, with no other corners: only then did the boolean leave them as they
    /// went in. Told once, as the stand-ins are found.
    bool areFound() const { return m_areFound; }
    /// By the index of a face of the result: whether it closes the rectangles, and is to be left out.
    const std::vector<char>& closingFaces() const { return m_isClosing; }
    /// The face of the result whose outline stands for that of `holder`, where it is a holder of the band.
    const Face* takerFor(const Face* holder) const;

    /// Puts each holder's outline into the face of `copied`, the result copied into `topology`, that holds
    /// its rectangle, in the rectangle's place, and releases the rectangle. Returns what the record is to
    /// keep of the band so far: the faces that took the outlines, which keep their places as the gaps
    /// close, and the blocks of the outlines' corners that the mendings of those faces use; closing the gaps
    /// adds the band's faces and their boxes. Each such mending, by
    /// copied face in `mendings`, is lent the blocks that the band kept as the last boolean left it out,
    /// where `earlier` knows it.
    std::shared_ptr<KnownBand> putOutlinesBack(Topology& topology, UnbridgedCopy& copied,
                                               const FarGroups& earlier,
                                               std::vector<bridging::Mending>& mendings) const;

private:
    std::optional<int> rectangleOf(Edge* first) const;

    /// The rectangles' corners, each with its holder and place.
    CornersByPoint m_corners;
    std::array<const Face*, 2> m_holders{};
    std::array<Edge*, 2> m_outlines{};
    std::vector<char> m_isClosing;
    int m_closingFaceCount = 0;
    std::array<const Face*, 2> m_takers{};
    bool m_areFound = false;
};

} // namespace Polykern
