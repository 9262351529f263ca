#include "ZelxAPoint3d.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxAPoint3d::_version = 1;

Kvad::ErrorStatus ZelxAPoint3d::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_value);
}

Kvad::ErrorStatus ZelxAPoint3d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_value);
}

Kvad::ErrorStatus ZelxAPoint3d::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadCollectedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kPoint, m_value));
}

Kvad::ErrorStatus ZelxAPoint3d::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kPoint, m_value));
}

const wchar_t* ZelxAPoint3d::GetDxfName() const
{
    return ZelxMakeDxfName("POINT3D");
}
