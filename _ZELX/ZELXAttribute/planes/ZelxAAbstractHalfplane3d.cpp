#include "ZelxAAbstractHalfplane3d.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

#include <utility>

const long ZelxAAbstractHalfplane3d::_version = 1;

namespace {

/// The half-plane's own part must follow its plane part: a record that ends there misses its marker, and
/// one that goes on with another group has a group that does not belong. The marker stays unread.
Kvad::ErrorStatus ExpectOwnPart(KvDbDxfFiler& filer, const wchar_t* name)
{
    KvDbDxfGroup next;
    if (filer.readGroup(next) != Kvad::eOk)
        return filer.setError(Kvad::eMissingDxfField, L"\nMissing DXF group code: %d", KvDb::kDxfSubclass);
    filer.pushBackGroup();
    if (next != KvDbDxfGroup{KvDb::kDxfSubclass, name})
        return filer.setError(Kvad::eInvalidDxfCode, L"\nError: expected group code %d", KvDb::kDxfSubclass);
    return Kvad::eOk;
}

} // namespace

KvGeVector3d ZelxAAbstractHalfplane3d::GetNormal() const
{
    return (m_points[1] - m_points[0]).crossProduct(m_points[2] - m_points[1]);
}

bool ZelxAAbstractHalfplane3d::GetValue(long par, KvGePoint3d& out, int index) const
{
    if (par != ZELX_PAR_VECTOR)
        return ZelxAAbstractPlane3d::GetValue(par, out, index);
    out = KvGePoint3d() + GetNormal();
    return true;
}

bool ZelxAAbstractHalfplane3d::SetValue(long par, const KvGePoint3d& value, int index)
{
    if (par == ZELX_PAR_VECTOR && GetNormal().dotProduct(value.asVector()) < 0.0)
        std::swap(m_points[1], m_points[2]);
    return ZelxAAbstractPlane3d::SetValue(par, value, index);
}

Kvad::ErrorStatus ZelxAAbstractHalfplane3d::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, Dwg::BasePart{ZelxAAbstractPlane3d::dwgInFields(filer)}, _version);
}

Kvad::ErrorStatus ZelxAAbstractHalfplane3d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, Dwg::BasePart{ZelxAAbstractPlane3d::dwgOutFields(filer)}, _version);
}

Kvad::ErrorStatus ZelxAAbstractHalfplane3d::dxfInFields(KvDbDxfFiler* filer)
{
    if (const Kvad::ErrorStatus status = ZelxAAbstractPlane3d::dxfInFields(filer); status != Kvad::eOk)
        return status;
    if (const Kvad::ErrorStatus status = ExpectOwnPart(*filer, GetDxfName()); status != Kvad::eOk)
        return status;
    return Dxf::ReadOrderedRecord(filer, GetDxfName(), _version);
}

Kvad::ErrorStatus ZelxAAbstractHalfplane3d::dxfOutFields(KvDbDxfFiler* filer) const
{
    if (const Kvad::ErrorStatus status = ZelxAAbstractPlane3d::dxfOutFields(filer); status != Kvad::eOk)
        return status;
    return Dxf::WriteRecord(filer, GetDxfName(), _version);
}

const wchar_t* ZelxAAbstractHalfplane3d::GetDxfName() const
{
    return ZelxMakeDxfName("ABSTRACT_HALFPLANE3D");
}
