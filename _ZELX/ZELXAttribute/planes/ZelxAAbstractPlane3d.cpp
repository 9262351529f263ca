#include "ZelxAAbstractPlane3d.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxAAbstractPlane3d::_version = 1;

Kvad::ErrorStatus ZelxAAbstractPlane3d::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_points);
}

Kvad::ErrorStatus ZelxAAbstractPlane3d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_points);
}

Kvad::ErrorStatus ZelxAAbstractPlane3d::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadOrderedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kPoint, m_points));
}

Kvad::ErrorStatus ZelxAAbstractPlane3d::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kPoint, m_points));
}

const wchar_t* ZelxAAbstractPlane3d::GetDxfName() const
{
    return ZelxMakeDxfName("ABSTRACT_PLANE3D");
}
