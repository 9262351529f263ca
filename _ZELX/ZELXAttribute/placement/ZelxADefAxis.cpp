#include "ZelxADefAxis.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxADefAxis::_version = 1;

Kvad::ErrorStatus ZelxADefAxis::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_reference, m_length);
}

Kvad::ErrorStatus ZelxADefAxis::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_reference, m_length);
}

Kvad::ErrorStatus ZelxADefAxis::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadOrderedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kInt32, m_reference),
                                  Dxf::Group(Dxf::kReal, m_length));
}

Kvad::ErrorStatus ZelxADefAxis::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kInt32, m_reference),
                            Dxf::Group(Dxf::kReal, m_length));
}

const wchar_t* ZelxADefAxis::GetDxfName() const
{
    return ZelxMakeDxfName("DEF_AXIS");
}
