#pragma once

#include "HwIData.h"
#include "ZelrAttribute.h"

#include <initializer_list>
#include <vector>

/// The attributes of a data object. Only those that were added exist. Each is a list, whose first
/// instance is also its single value. The attributes answer for their writes to the store's holder; the
/// store's own operations, with which the stand-in builds its objects, ask nobody.
class ZELRREINF_EXPORT ZelrAttributeStore
{
public:
    ZelrAttributeStore() = default;
    /// A copy is held by nothing until a data object takes it.
    ZelrAttributeStore(const ZelrAttributeStore& other) : m_attributes(other.m_attributes) {}
    ZelrAttributeStore(ZelrAttributeStore&& other) noexcept;
    /// Keeps its holder, which then holds the new attributes.
    ZelrAttributeStore& operator=(const ZelrAttributeStore& other);
    ZelrAttributeStore& operator=(ZelrAttributeStore&& other) noexcept;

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
    template <class>
    friend class ZelrStoredData;

    void HoldBy(const ZelrWriteGate* holder);
    void HoldInstances(std::vector<ZelrAttribute>& instances) const;

    std::map<long, std::vector<ZelrAttribute>> m_attributes;
    const ZelrWriteGate* m_holder = nullptr;
};

/// Implements the `HwIData` of `Base` over a store. While the data may not change, a write through the
/// interface, through an attribute it handed out or to nested data it holds answers false and changes
/// nothing. Nested data may change while it may itself and the data that holds it may.
template <class Base>
class ZELRREINF_TEMPLATE_EXPORT ZelrStoredData : public Base, public ZelrWriteGate
{
public:
    ZelrStoredData() { m_attributes.HoldBy(this); }
    /// A copy is held by nothing until an attribute takes it.
    ZelrStoredData(const ZelrStoredData& other) : Base(other), m_attributes(other.m_attributes)
    {
        m_attributes.HoldBy(this);
    }
    ZelrStoredData(ZelrStoredData&& other) noexcept
        : Base(std::move(other)), m_attributes(std::move(other.m_attributes))
    {
        m_attributes.HoldBy(this);
    }
    /// Keeps its holder.
    ZelrStoredData& operator=(const ZelrStoredData& other)
    {
        if (&other != this) {
            Base::operator=(other);
            m_attributes = other.m_attributes;
        }
        return *this;
    }
    ZelrStoredData& operator=(ZelrStoredData&& other) noexcept
    {
        m_attributes = std::move(other.m_attributes);
        Base::operator=(std::move(other));
        return *this;
    }
    ~ZelrStoredData() override = default;

    HwIAttribute* GetAttribute(long attr, int index) override { return m_attributes.Find(attr, index); }
    bool SetAttrNum(long attr, int count) override { return MayChange() && m_attributes.Resize(attr, count); }

    bool GetAttrNum(long attr, int& count) const override
    {
        count = m_attributes.Count(attr);
        return count >= 0;
    }

    bool MayChange() const final { return IsWritable() && (!m_holder || m_holder->MayChange()); }

    ZelrAttributeStore& Attributes() { return m_attributes; }
    const ZelrAttributeStore& Attributes() const { return m_attributes; }

protected:
    /// Whether the data may change now, as far as it depends on the data itself.
    virtual bool IsWritable() const { return true; }

private:
    friend class ZelrAttribute;

    void HoldBy(const ZelrWriteGate* holder) { m_holder = holder; }

    ZelrAttributeStore m_attributes;
    const ZelrWriteGate* m_holder = nullptr;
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
