/*
 * Assigns a text and files it as a versioned record, in DWG and DXF. Both filings work on the text
 * held by the base template, and their version, group and DXF name must match between reading and
 * writing.
 */
#include "ZelxAString.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ZelxMakeDxfName.h"

const long ZelxAString::_version = 1;

const ZelxAString& ZelxAString::operator=(const ZelxAString& other)
{
    // Only the text is taken over; the base class's own assignment is not called.
    m_text = other.m_text;
    return *this;
}

const ZelxAString& ZelxAString::operator=(const wchar_t* text)
{
    m_text = text;
    return *this;
}

Kvad::ErrorStatus ZelxAString::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_text);
}

Kvad::ErrorStatus ZelxAString::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_text);
}

Kvad::ErrorStatus ZelxAString::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadCollectedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kText, m_text));
}

Kvad::ErrorStatus ZelxAString::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kText, m_text));
}

const wchar_t* ZelxAString::GetDxfName() const
{
    return ZelxMakeDxfName("STRING");
}
