#pragma once

#include "CString.h"
#include "ZaRODiro_export.h"

/// The add-on's wide text: a `CString` that converts to and from one.
class ZARODIRO_EXPORT ZELTString : public CString
{
public:
    using CString::CString;

    ZELTString() = default;
    ZELTString(CString text) : CString(std::move(text)) {}
};
