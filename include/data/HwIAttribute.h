#pragma once

#include "KvDbObjectId.h"
#include "KvGeMatrix2d.h"
#include "KvGeMatrix3d.h"
#include "KvGePoint2d.h"
#include "KvGePoint3d.h"
#include "KvGeVector2d.h"
#include "KvGeVector3d.h"
#include "ZelInterface.h"

class HwIData;

/// The index, and the count, of an attribute or a parameter that is a single value and not a list.
inline constexpr int kSingleValue = -1;

/// An attribute: typed values addressed by a parameter number and an index into that parameter.
///
/// Each operation answers whether the attribute has the parameter in that type. By default it has
/// none, and a reader then leaves the type's zero in `out` (the null id, the identity, the origin).
class ZEL_INTERFACE HwIAttribute
{
public:
    virtual ~HwIAttribute() = default;

    virtual long Reserved1() { return 0; }
    virtual int Reserved2(int) { return -1; }

    /// The number of values of a list parameter; `kSingleValue` and false for any other.
    virtual bool GetParamNum(long /*par*/, int& count) const
    {
        count = kSingleValue;
        return false;
    }

    /// Resizes a list parameter.
    virtual bool SetParamNum(long /*par*/, int /*count*/) { return false; }

    virtual bool GetValue(long /*par*/, KvDbObjectId& out, int /*index*/) const { return Refuse(out); }
    virtual bool GetValue(long /*par*/, KvGeMatrix3d& out, int /*index*/) const { return Refuse(out); }
    virtual bool GetValue(long /*par*/, KvGeMatrix2d& out, int /*index*/) const { return Refuse(out); }
    virtual bool GetValue(long /*par*/, KvGeVector3d& out, int /*index*/) const { return Refuse(out); }
    virtual bool GetValue(long /*par*/, KvGeVector2d& out, int /*index*/) const { return Refuse(out); }
    virtual bool GetValue(long /*par*/, KvGePoint3d& out, int /*index*/) const { return Refuse(out); }
    virtual bool GetValue(long /*par*/, KvGePoint2d& out, int /*index*/) const { return Refuse(out); }

    /// The attribute's own buffer, valid until its text changes; null when there is no such text.
    virtual wchar_t* GetValue(long /*par*/, int /*index*/) const { return nullptr; }

    virtual bool GetValue(long /*par*/, HwIData*& out, int /*index*/) const { return Refuse(out); }
    virtual bool GetValue(long /*par*/, double& out, int /*index*/) const { return Refuse(out); }
    virtual bool GetValue(long /*par*/, long& out, int /*index*/) const { return Refuse(out); }
    virtual bool GetValue(long /*par*/, long long& out, int /*index*/) const { return Refuse(out); }

    virtual bool SetValue(long /*par*/, const KvDbObjectId& /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, const KvGeMatrix3d& /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, const KvGeMatrix2d& /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, const KvGeVector3d& /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, const KvGeVector2d& /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, const KvGePoint3d& /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, const KvGePoint2d& /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, HwIData* /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, const wchar_t* /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, double /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, long /*value*/, int /*index*/) { return false; }
    virtual bool SetValue(long /*par*/, long long /*value*/, int /*index*/) { return false; }

private:
    template <class Value>
    static bool Refuse(Value& out)
    {
        out = Value();
        return false;
    }
};
