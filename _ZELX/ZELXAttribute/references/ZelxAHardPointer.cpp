#include "ZelxAHardPointer.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxAHardPointer::_version = 1;

Kvad::ErrorStatus ZelxAHardPointer::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, Dwg::HardPointer(m_value));
}

Kvad::ErrorStatus ZelxAHardPointer::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, Dwg::HardPointer(m_value));
}

Kvad::ErrorStatus ZelxAHardPointer::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadCollectedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kHardPointer, m_value));
}

Kvad::ErrorStatus ZelxAHardPointer::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kHardPointer, m_value));
}

const wchar_t* ZelxAHardPointer::GetDxfName() const
{
    return ZelxMakeDxfName("HARDPOINTER");
}
