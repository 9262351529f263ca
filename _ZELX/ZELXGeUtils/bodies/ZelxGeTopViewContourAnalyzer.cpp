#include "ZelxGeTopViewContourAnalyzer.h"

#include "Attempt.h"
#include "ZeltGeBodyStructureIterator.h"
#include "ZelxEpsLength.h"
#include "ZelxGeCast.h"
#include "detail/TopViewCircles.h"

#include <algorithm>

using Polykern::Edge;
using Polykern::Face;
using ZeltGe::Polygon;

namespace ZelxGe {
namespace {

using detail::TopViewCircles;

constexpr Polykern::Color kHiddenColor = 4;

struct FaceFromAbove
{
    Polygon outline;
    std::vector<Polygon> holes;
};

std::vector<const Face*> UpwardFaces(const ZeltGe::MultiBody* body)
{
    std::vector<const Face*> faces;
    for (ZeltGe::BodyStructureIterator walk(body); !walk.IsEnd(); walk.NextFace()) {
        if (walk.GetFace()->plane().normal.z > gZelxEpsLength)
            faces.push_back(walk.GetFace());
    }
    return faces;
}

bool IsHidden(const Face& face)
{
    return std::ranges::all_of(face.edges(), [](const Edge* edge) { return edge->color() == kHiddenColor; });
}

Polygon Project(const std::vector<Edge*>& contour, const TopViewCircles& circles)
{
    ZeltGe::Polyline polyline;
    for (const Edge* edge : contour) {
        polyline.Points().push_back(CastXY(KvGePoint3d(edge->point())));
        polyline.Attributes().push_back(circles.HashOf(edge));
    }
    return {polyline, false};
}

FaceFromAbove Project(const Face& face, const TopViewCircles& circles)
{
    const std::vector<std::vector<Edge*>> contours = face.contours();
    FaceFromAbove projection{Project(contours.front(), circles), {}};
    for (size_t hole = 1; hole < contours.size(); ++hole)
        projection.holes.push_back(Project(contours[hole], circles));
    return projection;
}

std::vector<Polygon> PiecesWithoutHoles(FaceFromAbove face)
{
    std::vector<Polygon> pieces = {face.outline};
    Polygon::ConvertToAxMonotonePolygons(pieces);
    if (!face.holes.empty()) {
        Polygon::ConvertToAxMonotonePolygons(face.holes);
        Polygon::BoolOper(pieces, face.holes, ZeltGe::eSubtract);
    }
    return pieces;
}

std::vector<Polygon> Unite(const std::vector<FaceFromAbove>& faces, bool merge)
{
    if (faces.size() == 1 && faces.front().holes.empty())
        return {faces.front().outline};

    std::vector<Polygon> contours;
    for (const FaceFromAbove& face : faces)
        std::ranges::move(PiecesWithoutHoles(face), std::back_inserter(contours));
    Polygon::BoolOper(contours, {}, ZeltGe::eUnite);
    if (merge)
        ZeltGe::PolygonCreator::MergePolygons(contours, ZeltGe::PolygonCreator::eMergeNeighbours);
    return contours;
}

std::vector<Polygon> ContoursFromAbove(const ZeltGe::MultiBody* body, bool merge)
{
    TopViewCircles circles;
    std::vector<FaceFromAbove> faces;
    for (const Face* face : UpwardFaces(body)) {
        circles.Collect(*face);
        if (!IsHidden(*face))
            faces.push_back(Project(*face, circles));
    }

    std::vector<Polygon> contours = Unite(faces, merge);
    for (Polygon& contour : contours)
        circles.Restore(contour.GetPolyline());
    return contours;
}

} // namespace

bool TopViewContourAnalyzer::GetBodyTopViewContour(const ZeltGe::MultiBody* body,
                                                   std::vector<Polygon>& contours, bool merge)
{
    return TopViewContourAnalyzer(body, merge).GetContours(contours);
}

bool TopViewContourAnalyzer::GetContours(std::vector<Polygon>& contours) const
{
    CalcContours();
    contours = m_contours;
    return !contours.empty();
}

bool TopViewContourAnalyzer::GetProfile(ZelxComposedProfile& profile) const
{
    CalcContours();
    if (m_contours.empty())
        return false;

    profile.Clear();
    for (const Polygon& contour : m_contours)
        profile.emplace_back(ZelxContour(contour));
    return true;
}

bool TopViewContourAnalyzer::ContoursInterfere(const TopViewContourAnalyzer& other) const
{
    CalcContours();
    other.CalcContours();
    for (const Polygon& contour : m_contours) {
        for (const Polygon& otherContour : other.m_contours) {
            if (contour.Interfere(otherContour, true))
                return true;
        }
    }
    return false;
}

bool TopViewContourAnalyzer::ShiftContourEdges(double distance)
{
    CalcContours();
    for (Polygon& polygon : m_contours) {
        ZelxContour contour(polygon);
        contour.ApproximateArcs();
        contour.ShiftEdges(contour.IsClockwise() ? distance : -distance);
        polygon = contour;
    }
    return true;
}

bool TopViewContourAnalyzer::CalcContours() const
{
    return !m_contours.empty() || Attempt([this] { m_contours = ContoursFromAbove(m_body, m_merge); });
}

} // namespace ZelxGe
