/*
 * Files one integer as a versioned record, in DWG and DXF. The DXF group is a 32-bit one, which
 * fits `long` on Windows. Version, group and name have to stay the same for reading and writing,
 * as saved drawings depend on them.
 */
#include "ZelxALong.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxALong::_version = 1;

Kvad::ErrorStatus ZelxALong::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_value);
}

Kvad::ErrorStatus ZelxALong::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_value);
}

Kvad::ErrorStatus ZelxALong::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadCollectedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kInt32, m_value));
}

Kvad::ErrorStatus ZelxALong::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kInt32, m_value));
}

const wchar_t* ZelxALong::GetDxfName() const
{
    return ZelxMakeDxfName("LONG");
}
