#include "ZelxACavityLocation.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxACavityLocation::_version = 1;

Kvad::ErrorStatus ZelxACavityLocation::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_reference, m_length);
}

Kvad::ErrorStatus ZelxACavityLocation::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_reference, m_length);
}

Kvad::ErrorStatus ZelxACavityLocation::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadOrderedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kInt32, m_reference),
                                  Dxf::Group(Dxf::kReal, m_length));
}

Kvad::ErrorStatus ZelxACavityLocation::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kInt32, m_reference),
                            Dxf::Group(Dxf::kReal, m_length));
}

const wchar_t* ZelxACavityLocation::GetDxfName() const
{
    return ZelxMakeDxfName("CAVITY_LOCATION");
}
