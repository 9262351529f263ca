#pragma once

#include "HwIAttribute.h"

/// A data object: attributes addressed by an attribute number and an index, which is `kSingleValue`
/// for an attribute that is not a list.
///
/// An implementer overrides the structural operations for the numbers it knows and inherits the typed
/// ones. These hand the call to the addressed attribute; without one they answer false and touch nothing.
class ZEL_INTERFACE HwIData
{
public:
    virtual ~HwIData() = default;

    virtual long Reserved1() { return 0; }
    virtual int Reserved2(int) { return -1; }

    /// The name of the object's type.
    virtual const wchar_t* GetName() const = 0;

    /// The addressed attribute, or null. The object owns it; resizing its list invalidates it.
    virtual HwIAttribute* GetAttribute(long /*attr*/, int /*index*/) { return nullptr; }

    /// The length of a list attribute; false for any other. An override may then leave `count` as it
    /// was, so preset it to `kSingleValue`.
    virtual bool GetAttrNum(long /*attr*/, int& count) const
    {
        count = kSingleValue;
        return false;
    }

    /// Resizes a list attribute.
    virtual bool SetAttrNum(long /*attr*/, int /*count*/) { return false; }

    /// Inserts `count` default values into a list attribute, before `index`.
    virtual bool InsertAttr(long /*attr*/, int /*index*/, int /*count*/) { return false; }

    /// Removes `count` values from a list attribute, from `index` on.
    virtual bool DeleteAttr(long /*attr*/, int /*index*/, int /*count*/) { return false; }

    virtual void* Reserved3() { return nullptr; }
    virtual void Reserved4(void*) {}

    virtual bool GetAttrValue(long attr, long par, KvDbObjectId& out, int attrIndex, int parIndex)
    {
        return ForwardGet(attr, par, out, attrIndex, parIndex);
    }

    virtual bool GetAttrValue(long attr, long par, KvGeMatrix3d& out, int attrIndex, int parIndex)
    {
        return ForwardGet(attr, par, out, attrIndex, parIndex);
    }

    virtual bool GetAttrValue(long attr, long par, KvGeMatrix2d& out, int attrIndex, int parIndex)
    {
        return ForwardGet(attr, par, out, attrIndex, parIndex);
    }

    virtual bool GetAttrValue(long attr, long par, KvGeVector3d& out, int attrIndex, int parIndex)
    {
        return ForwardGet(attr, par, out, attrIndex, parIndex);
    }

    virtual bool GetAttrValue(long attr, long par, KvGeVector2d& out, int attrIndex, int parIndex)
    {
        return ForwardGet(attr, par, out, attrIndex, parIndex);
    }

    virtual bool GetAttrValue(long attr, long par, KvGePoint3d& out, int attrIndex, int parIndex)
    {
        return ForwardGet(attr, par, out, attrIndex, parIndex);
    }

    virtual bool GetAttrValue(long attr, long par, KvGePoint2d& out, int attrIndex, int parIndex)
    {
        return ForwardGet(attr, par, out, attrIndex, parIndex);
    }

    /// Hands out the attribute's own buffer, and answers whether that is not null.
    virtual bool GetAttrValue(long attr, long par, const wchar_t*& out, int attrIndex, int parIndex)
    {
        const HwIAttribute* attribute = GetAttribute(attr, attrIndex);
        if (!attribute)
            return false;
        out = attribute->GetValue(par, parIndex);
        return out != nullptr;
    }

    virtual bool GetAttrValue(long attr, long par, HwIData*& out, int attrIndex, int parIndex)
    {
        return ForwardGet(attr, par, out, attrIndex, parIndex);
    }

    virtual bool GetAttrValue(long attr, long par, double& out, int attrIndex, int parIndex)
    {
        return ForwardGet(attr, par, out, attrIndex, parIndex);
    }

    virtual bool GetAttrValue(long attr, long par, long& out, int attrIndex, int parIndex)
    {
        return ForwardGet(attr, par, out, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, KvDbObjectId value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, const KvGeMatrix3d& value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, const KvGeMatrix2d& value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, const KvGeVector3d& value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, const KvGeVector2d& value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, const KvGePoint3d& value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, const KvGePoint2d& value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, const wchar_t* value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, HwIData* value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, double value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

    virtual bool SetAttrValue(long attr, long par, long value, int attrIndex, int parIndex)
    {
        return ForwardSet(attr, par, value, attrIndex, parIndex);
    }

private:
    template <class Value>
    bool ForwardGet(long attr, long par, Value& out, int attrIndex, int parIndex)
    {
        const HwIAttribute* attribute = GetAttribute(attr, attrIndex);
        return attribute && attribute->GetValue(par, out, parIndex);
    }

    template <class Value>
    bool ForwardSet(long attr, long par, const Value& value, int attrIndex, int parIndex)
    {
        HwIAttribute* attribute = GetAttribute(attr, attrIndex);
        return attribute && attribute->SetValue(par, value, parIndex);
    }
};
