#include "ZelxADefLevel.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxADefLevel::_version = 1;

Kvad::ErrorStatus ZelxADefLevel::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, Dwg::HardPointer(m_reference), m_length);
}

Kvad::ErrorStatus ZelxADefLevel::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, Dwg::HardPointer(m_reference), m_length);
}

Kvad::ErrorStatus ZelxADefLevel::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadOrderedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kHardPointer, m_reference),
                                  Dxf::Group(Dxf::kReal, m_length));
}

Kvad::ErrorStatus ZelxADefLevel::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kHardPointer, m_reference),
                            Dxf::Group(Dxf::kReal, m_length));
}

const wchar_t* ZelxADefLevel::GetDxfName() const
{
    return ZelxMakeDxfName("DEF_LEVEL");
}
