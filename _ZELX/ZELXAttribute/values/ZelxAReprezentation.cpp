/*
 * Files the representation's name as a versioned text record, in DWG and DXF. The text itself is
 * held by the base template, which also serves the parameter. The DXF name repeats the unusual
 * spelling of the class; changing it would part the class from records in saved drawings.
 */
#include "ZelxAReprezentation.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxAReprezentation::_version = 1;

Kvad::ErrorStatus ZelxAReprezentation::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_text);
}

Kvad::ErrorStatus ZelxAReprezentation::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_text);
}

Kvad::ErrorStatus ZelxAReprezentation::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadCollectedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kText, m_text));
}

Kvad::ErrorStatus ZelxAReprezentation::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kText, m_text));
}

const wchar_t* ZelxAReprezentation::GetDxfName() const
{
    return ZelxMakeDxfName("REPREZENTATION");
}
