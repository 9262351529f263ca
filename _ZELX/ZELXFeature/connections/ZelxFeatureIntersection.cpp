#include "ZelxFeatureIntersection.h"

#include "Attempt.h"
#include "DwgFiling.h"
#include "ZeltDebugDump.h"
#include "ZeltGeABodyProcessor.h"
#include "ZeltGeBodyGeomProcessor.h"
#include "detail/Partner.h"

#include <optional>
#include <string>

namespace {

/// The attribute of the bodies, the member's and the partner's, that take no part in a subtraction.
constexpr unsigned long kExemptBody = 1;

std::wstring HandleText(KvDbObjectId id)
{
    wchar_t text[KvDbHandle::kTextSize];
    id.handle().getIntoAsciiBuffer(text);
    return text;
}

/// A copy, which is empty when the member has no solid; nothing when the member cannot be opened.
std::optional<ZeltGe::MultiBody> TakeCuttingSolid(KvDbObjectId member)
{
    const OpenedPartner partner = OpenPartner(member);
    if (!partner)
        return std::nullopt;
    const ZeltGe::MultiBody* solid = partner->GetSolid(ZelxIBody::eCuttingSolid);
    return solid ? *solid : ZeltGe::MultiBody();
}

} // namespace

const short ZelxFeatureIntersection::m_nLastVersion = 1;
bool ZelxFeatureIntersection::m_bFaceLifting = true;

Kvad::ErrorStatus ZelxFeatureIntersection::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, Dwg::BasePart{ZelxConnectionFeature::dwgInFields(filer)}, m_nLastVersion,
                           m_cuts);
}

Kvad::ErrorStatus ZelxFeatureIntersection::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, Dwg::BasePart{ZelxConnectionFeature::dwgOutFields(filer)}, m_nLastVersion,
                            m_cuts);
}

ZelxIFeature* ZelxFeatureIntersection::CreateCopy() const
{
    return new ZelxFeatureIntersection(*this);
}

bool ZelxFeatureIntersection::ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity*, ZelxBodyConstructParams*)
{
    const bool isTraced = ZeltGe::ABodyProcessor::m_bDebugMode;
    ZeltDebugDump trace(nullptr, false);
    if (isTraced)
        trace.Start(L"Conn isec: " + HandleText(FirstPartner()) + L" - " + HandleText(SecondPartner()));

    return FalseOnThrow([&] {
        if (!MeetPartner(body))
            return false;
        if (isTraced)
            trace.Start(L" OK");
        return true;
    });
}

void ZelxFeatureIntersection::OnConnectionStart()
{
    ZelxConnectionFeature::OnConnectionStart();
    m_hasSubtracted = false;
}

bool ZelxFeatureIntersection::ApplyColor(ZeltGe::MultiBody& body)
{
    return IsColoring() && ColorizeConnectionEdges(body);
}

bool ZelxFeatureIntersection::MeetPartner(ZeltGe::MultiBody& body)
{
    const std::optional<ZeltGe::MultiBody> tool = TakeCuttingSolid(SecondPartner());
    if (!tool)
        return false;
    if (!m_cuts || m_hasSubtracted)
        return true;

    m_hasSubtracted = Subtract(body, *tool);
    return m_hasSubtracted;
}

bool ZelxFeatureIntersection::Subtract(ZeltGe::MultiBody& body, const ZeltGe::MultiBody& tool) const
{
    ZeltGe::BodyGeomProcessor processor(&body);
    if (GetColor() == kCutFacesColor)
        processor.SetOperationColor(kCutFacesColor);
    if (m_bFaceLifting)
        processor.SetFaceLifting(true);
    processor.SetBodyFilter(ZeltGe::AttrBodyFilter(0, kExemptBody));
    return processor.BoolOper(tool, ZeltGe::eSubtract);
}
