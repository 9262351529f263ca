#include "ZelxAExtents2d.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ParamAccess.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxAExtents2d::_version = 1;

bool ZelxAExtents2d::GetValue(long par, KvGePoint2d& out, int /*index*/) const
{
    return GetParam(par, out, {{ZELX_PAR_POINT_MIN, m_minimum}, {ZELX_PAR_POINT_MAX, m_maximum}});
}

bool ZelxAExtents2d::SetValue(long par, const KvGePoint2d& value, int /*index*/)
{
    return SetParam(par, value, {{ZELX_PAR_POINT_MIN, m_minimum}, {ZELX_PAR_POINT_MAX, m_maximum}});
}

Kvad::ErrorStatus ZelxAExtents2d::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_minimum, m_maximum);
}

Kvad::ErrorStatus ZelxAExtents2d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_minimum, m_maximum);
}

Kvad::ErrorStatus ZelxAExtents2d::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadOrderedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kPoint, m_minimum),
                                  Dxf::Group(Dxf::kPoint, m_maximum));
}

Kvad::ErrorStatus ZelxAExtents2d::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kPoint, m_minimum),
                            Dxf::Group(Dxf::kPoint, m_maximum));
}

const wchar_t* ZelxAExtents2d::GetDxfName() const
{
    return ZelxMakeDxfName("EXTENTS2D");
}
