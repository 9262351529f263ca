#include "ZelxConnectionFeature.h"

#include "DwgFiling.h"
#include "PolykernErrorCode.h"
#include "detail/FlushEdges.h"
#include "detail/Partner.h"

namespace {

/// A copy of the member's solid, which is empty when it has none.
ZeltGe::MultiBody TakeValidSolid(const ZelxIBody& member)
{
    try {
        const ZeltGe::MultiBody* solid = member.GetSolid(ZelxIBody::eOwnSolid);
        if (!solid)
            return {};
        if (solid->IsValid())
            return *solid;
    } catch (...) {
        // A solid that cannot be taken is reported like one that is not valid.
    }
    throw Polykern::eInvalidBody;
}

} // namespace

const short ZelxConnectionFeature::m_nLastVersion = 1;

Kvad::ErrorStatus ZelxConnectionFeature::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, Dwg::BasePart{ZelxFeature::dwgInFields(filer)}, m_nLastVersion);
}

Kvad::ErrorStatus ZelxConnectionFeature::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, Dwg::BasePart{ZelxFeature::dwgOutFields(filer)}, m_nLastVersion);
}

void ZelxConnectionFeature::OnConnectionStart()
{
    m_color = kNoColor;
    m_firstPartner.setNull();
    m_secondPartner.setNull();
    m_siblings.clear();
}

void ZelxConnectionFeature::SetPartners(const KvDbObjectId& first, const KvDbObjectId& second)
{
    m_firstPartner = first;
    m_secondPartner = second;
}

bool ZelxConnectionFeature::ColorizeConnectionEdges(ZeltGe::MultiBody& body) const
{
    OpenedPartner partner = OpenPartner(m_secondPartner);
    if (!partner || !body.IsValid())
        return false;

    const ZeltGe::MultiBody partnerSolid = TakeValidSolid(*partner);
    partner.reset();
    if (m_color != kCutFacesColor)
        ColorizeConnectionEdges(body, partnerSolid);
    return true;
}

void ZelxConnectionFeature::ColorizeConnectionEdges(ZeltGe::MultiBody& body,
                                                    const ZeltGe::MultiBody& partner) const
{
    if (!m_bDebugDisableColors)
        ColorFlushEdges(body, partner, m_color);
}
