#pragma once

#include "HwIData.h"
#include "ZelrAttribute.h"

#include <initializer_list>
#include <vector>

/// The attributes of a data object. Only those that were added exist. Each is a list, whose first
/// instance is also its single value.
class ZELRREINF_EXPORT ZelrAttributeStore
{
public:
    /// Adds attributes with one instance each.
    ZelrAttributeStore& AddSingles(std::initializer_list<long> attributes);
    /// Adds attributes without instances.
    ZelrAttributeStore& AddLists(std::initializer_list<long> attributes);
    void Remove(long attribute) { m_attributes.erase(attribute); }

    ZelrAttribute* Find(long attribute, int index);
    /// -1 for an attribute that does not exist.
    int Count(long attribute) const;
    /// A new instance of an attribute that nests data comes with that data.
    bool Resize(long attribute, int count);

private:
    std::map<long, std::vector<ZelrAttribute>> m_attributes;
};

/// Implements the `HwIData` of `Base` over a store. While the data may not change, a write through the
/// interface answers false and changes nothing.
template <class Base>
class ZELRREINF_TEMPLATE_EXPORT ZelrStoredData : public Base
{
public:
    HwIAttribute* GetAttribute(long attr, int index) override { return m_attributes.Find(attr, index); }
    bool SetAttrNum(long attr, int count) override
    {
        return IsWritable() && m_attributes.Resize(attr, count);
    }

    using Base::SetAttrValue;
    bool SetAttrValue(long attr, long par, KvDbObjectId value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }
    bool SetAttrValue(long attr, long par, const KvGeMatrix3d& value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }
    bool SetAttrValue(long attr, long par, const KvGeMatrix2d& value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }
    bool SetAttrValue(long attr, long par, const KvGeVector3d& value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }
    bool SetAttrValue(long attr, long par, const KvGeVector2d& value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }
    bool SetAttrValue(long attr, long par, const KvGePoint3d& value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }
    bool SetAttrValue(long attr, long par, const KvGePoint2d& value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }
    bool SetAttrValue(long attr, long par, const wchar_t* value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }
    bool SetAttrValue(long attr, long par, HwIData* value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }
    bool SetAttrValue(long attr, long par, double value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }
    bool SetAttrValue(long attr, long par, long value, int attrIndex, int parIndex) override
    {
        return Write(attr, par, value, attrIndex, parIndex);
    }

    bool GetAttrNum(long attr, int& count) const override
    {
        count = m_attributes.Count(attr);
        return count >= 0;
    }

    ZelrAttributeStore& Attributes() { return m_attributes; }
    const ZelrAttributeStore& Attributes() const { return m_attributes; }

protected:
    /// Whether the data may change now.
    virtual bool IsWritable() const { return true; }

private:
    template <class Value>
    bool Write(long attr, long par, const Value& value, int attrIndex, int parIndex)
    {
        return IsWritable() && Base::SetAttrValue(attr, par, value, attrIndex, parIndex);
    }

    ZelrAttributeStore m_attributes;
};

/// Data that is no database object, such as the nested data of one.
class ZELRREINF_EXPORT ZelrData : public ZelrStoredData<HwIData>
{
public:
    /// The shape data of a bar, of a sub-shape or of a net.
    static ZelrData ShapeData();

    const wchar_t* GetName() const override;
    virtual std::unique_ptr<ZelrData> Clone() const;
};
