#pragma once

#include "ZelxIObjectAttribute.h"

#include <type_traits>

/// The base of an attribute that is a length, addressed by `kLengthPar`, together with the
/// `Reference` that says how to take it, addressed by `kReferencePar`.
template <class Reference, long kReferencePar, long kLengthPar>
class ZEL_INTERFACE ZelxTPlacementAttribute : public ZelxIObjectAttribute
{
    using Argument = std::conditional_t<std::is_arithmetic_v<Reference>, Reference, const Reference&>;

public:
    using ZelxIObjectAttribute::GetValue;
    using ZelxIObjectAttribute::SetValue;

    bool GetValue(long par, Reference& out, int /*index*/) const override
    {
        out = par == kReferencePar ? m_reference : Reference();
        return par == kReferencePar;
    }

    bool SetValue(long par, Argument value, int /*index*/) override
    {
        if (par != kReferencePar)
            return false;
        m_reference = value;
        return true;
    }

    bool GetValue(long par, double& out, int /*index*/) const override
    {
        out = par == kLengthPar ? m_length : 0.0;
        return par == kLengthPar;
    }

    bool SetValue(long par, double value, int /*index*/) override
    {
        if (par != kLengthPar)
            return false;
        m_length = value;
        return true;
    }

protected:
    Reference m_reference = Reference();
    double m_length = 0.0;
};
