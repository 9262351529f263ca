#include "detail/MovedFaces.h"

#include "detail/BandBlocks.h"
#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {

namespace {

/// Where `groups` list `face`, a face of one of their groups that is to move to `place`; while it still
/// stands in its old place.
MovedGroupFace movedGroupFace(const FarGroups& groups, const Face& face, int place)
{
    const int from = Topology::indexOf(&face);
    const FarGroups::Group& group = groups.groups[groups.groupOfFace[from].group];
    const std::span<Face* const> listed = groups.facesOf(group);
    const auto found = std::find(listed.begin(), listed.end(), &face);
    return {group.firstFace + static_cast<int>(found - listed.begin()), from, place};
}

/// `kept`, sorted, with the faces `made` in a stretch's place, by index in order, which stand where they were
/// copied: faces made never move as the gaps close.
BandFaces withMadeFaces(const BandFaces& kept, const std::vector<int>& made, PartStore<Face>& faces)
{
    BandFaces merged;
    merged.faces.reserve(kept.faces.size() + made.size());
    merged.boxes.reserve(kept.faces.size() + made.size());
    std::size_t next = 0;
    for (const int face : made) {
        for (; next < kept.faces.size() && kept.faces[next] < face; ++next) {
            merged.faces.push_back(kept.faces[next]);
            merged.boxes.push_back(kept.boxes[next]);
        }
        merged.faces.push_back(face);
        merged.boxes.push_back(boxOf(faces[static_cast<std::size_t>(face)]));
    }
    for (; next < kept.faces.size(); ++next) {
        merged.faces.push_back(kept.faces[next]);
        merged.boxes.push_back(kept.boxes[next]);
    }
    return merged;
}

} // namespace

void closeGapsNoting(Topology& topology, const FarGroups& groups, PutBackReport& report,
                     const OutlineBand* band)
{
    // The band's faces stay in the body, each in its place unless closing the gaps moves it.
    std::vector<int> bandPlaces;
    bool isBandMoved = false;
    topology.closeGaps([&](const Face& face, int place) {
        if (report.band) {
            for (int& holder : report.band->holders) {
                if (holder == Topology::indexOf(&face))
                    holder = place;
            }
        }
        if (band && band->holds(&face)) {
            const std::vector<int>& placesBefore = band->faces->faces;
            if (!isBandMoved)
                bandPlaces = placesBefore;
            const auto found =
                std::lower_bound(placesBefore.begin(), placesBefore.end(), Topology::indexOf(&face));
            bandPlaces[found - placesBefore.begin()] = place;
            isBandMoved = true;
            return;
        }
        report.movedFaces.push_back(movedGroupFace(groups, face, place));
    });
    if (!band)
        return;
    const std::vector<int>& made = report.band->madeFaces;
    if (!isBandMoved && made.empty()) {
        report.band->faces = band->faces;
        return;
    }
    auto moved = std::make_shared<BandFaces>();
    if (isBandMoved)
        moved->faces = std::move(bandPlaces);
    else
        moved->faces = band->faces->faces;
    moved->boxes = band->faces->boxes;
    if (isBandMoved)
        sortFacesWithBoxes(moved->faces, moved->boxes, [](int place) { return place; });
    if (!made.empty())
        *moved = withMadeFaces(*moved, made, topology.faces());
    report.band->holdsMadeFaces = !made.empty();
    report.band->madeFaces.clear();
    moved->blockBoxes = blockBoxesOf(moved->boxes);
    report.band->faces = std::move(moved);
}

void followMovedFaces(FarGroups& groups, std::span<const MovedGroupFace> moved, PartStore<Face>& faces)
{
    for (const MovedGroupFace& face : moved) {
        groups.groupFaces[face.listed] = &faces[face.to];
        groups.groupOfFace[face.to] = groups.groupOfFace[face.from];
    }
    // The places dropped at the end name no face.
    if (groups.groupOfFace.size() > faces.size())
        groups.groupOfFace.resize(faces.size());
}

void refileMovedFace(NearFacesIndex& index, const Face& face, int place)
{
    eraseFace(index, Topology::indexOf(&face));
    fileFace(index, place, face);
    index.longLoops.moveFace(Topology::indexOf(&face), place);
}

} // namespace Polykern
