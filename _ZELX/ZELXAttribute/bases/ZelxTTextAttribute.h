#pragma once

#include "ZelxIObjectAttribute.h"
#include "ZelxOwnedText.h"

/// The base of an attribute that is one text or none, addressed by the parameter `kPar`.
/// Null stands for no text, which is filed as the empty one.
template <long kPar>
class ZEL_INTERFACE ZelxTTextAttribute : public ZelxIObjectAttribute
{
public:
    using ZelxIObjectAttribute::GetValue;
    using ZelxIObjectAttribute::SetValue;

    wchar_t* GetValue(long par, int /*index*/) const override
    {
        return par == kPar ? m_text.Buffer() : nullptr;
    }

    bool SetValue(long par, const wchar_t* value, int /*index*/) override
    {
        if (par != kPar)
            return false;
        m_text = value;
        return true;
    }

protected:
    ZelxOwnedText m_text;
};
