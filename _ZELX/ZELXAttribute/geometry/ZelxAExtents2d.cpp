#include "ZelxAExtents2d.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxAExtents2d::_version = 1;

template <class Self>
auto ZelxAExtents2d::Params(Self& self)
{
    return ParamTable(Param{ZELX_PAR_POINT_MIN, self.m_minimum}, Param{ZELX_PAR_POINT_MAX, self.m_maximum});
}

bool ZelxAExtents2d::GetValue(long par, KvGePoint2d& out, int /*index*/) const
{
    return GetParam(par, out, Params(*this));
}

bool ZelxAExtents2d::SetValue(long par, const KvGePoint2d& value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

Kvad::ErrorStatus ZelxAExtents2d::dwgInFields(KvDbDwgFiler* filer)
{
    return ReadParams(filer, _version, Params(*this));
}

Kvad::ErrorStatus ZelxAExtents2d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return WriteParams(filer, _version, Params(*this));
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
