/*
 * Files an object id as a versioned record, in DWG and DXF alike. The wrapper around the value
 * marks it as a soft pointer, a reference that neither owns its target nor protects it from
 * purging. Readers and writers must keep the same wrapper, DXF name and version.
 */
#include "ZelxASoftPointer.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxASoftPointer::_version = 1;

Kvad::ErrorStatus ZelxASoftPointer::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, Dwg::SoftPointer(m_value));
}

Kvad::ErrorStatus ZelxASoftPointer::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, Dwg::SoftPointer(m_value));
}

Kvad::ErrorStatus ZelxASoftPointer::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadCollectedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kSoftPointer, m_value));
}

Kvad::ErrorStatus ZelxASoftPointer::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kSoftPointer, m_value));
}

const wchar_t* ZelxASoftPointer::GetDxfName() const
{
    return ZelxMakeDxfName("SOFTPOINTER");
}
