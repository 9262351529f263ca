#include "ZelxAPoint2d.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxAPoint2d::_version = 1;

Kvad::ErrorStatus ZelxAPoint2d::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_value);
}

Kvad::ErrorStatus ZelxAPoint2d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_value);
}

Kvad::ErrorStatus ZelxAPoint2d::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadCollectedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kPoint, m_value));
}

Kvad::ErrorStatus ZelxAPoint2d::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kPoint, m_value));
}

const wchar_t* ZelxAPoint2d::GetDxfName() const
{
    return ZelxMakeDxfName("POINT2D");
}
