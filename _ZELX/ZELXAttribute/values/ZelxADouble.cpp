/*
 * Files one real number as a versioned record, in DWG and DXF. Access by parameter comes from the
 * base template. Reading and writing must agree on version, group code and DXF name, or drawings
 * already saved can no longer be read.
 */
#include "ZelxADouble.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxADouble::_version = 1;

Kvad::ErrorStatus ZelxADouble::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_value);
}

Kvad::ErrorStatus ZelxADouble::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_value);
}

Kvad::ErrorStatus ZelxADouble::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadCollectedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kReal, m_value));
}

Kvad::ErrorStatus ZelxADouble::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kReal, m_value));
}

const wchar_t* ZelxADouble::GetDxfName() const
{
    return ZelxMakeDxfName("DOUBLE");
}
