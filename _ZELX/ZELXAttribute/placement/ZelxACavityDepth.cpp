#include "ZelxACavityDepth.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxACavityDepth::_version = 1;

Kvad::ErrorStatus ZelxACavityDepth::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_reference, m_length);
}

Kvad::ErrorStatus ZelxACavityDepth::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_reference, m_length);
}

Kvad::ErrorStatus ZelxACavityDepth::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadOrderedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kInt32, m_reference),
                                  Dxf::Group(Dxf::kReal, m_length));
}

Kvad::ErrorStatus ZelxACavityDepth::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kInt32, m_reference),
                            Dxf::Group(Dxf::kReal, m_length));
}

const wchar_t* ZelxACavityDepth::GetDxfName() const
{
    return ZelxMakeDxfName("CAVITY_DEPTH");
}
