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

/// Implements the `HwIData` of `Base` over a store.
template <class Base>
class ZELRREINF_TEMPLATE_EXPORT ZelrStoredData : public Base
{
public:
    HwIAttribute* GetAttribute(long attr, int index) override { return m_attributes.Find(attr, index); }
    bool SetAttrNum(long attr, int count) override { return m_attributes.Resize(attr, count); }

    bool GetAttrNum(long attr, int& count) const override
    {
        count = m_attributes.Count(attr);
        return count >= 0;
    }

    ZelrAttributeStore& Attributes() { return m_attributes; }
    const ZelrAttributeStore& Attributes() const { return m_attributes; }

private:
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
