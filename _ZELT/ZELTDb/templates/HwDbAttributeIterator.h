#pragma once

#include "HwIIterator.h"
#include "ZeltTemplObject.h"

/// Walks the attribute numbers of an object template in order, repeats included. It stands at its end
/// until `First`; at its end it answers 0 and false.
class ZELTDB_EXPORT HwDbAttributeIterator : public HwIIterator<long>
{
public:
    /// Finds the template in the current application context, and keeps to it when the context changes.
    /// A name without a template gives a walk over nothing.
    explicit HwDbAttributeIterator(const CString& objName);

    void First() override;
    void operator++() override;
    long operator*() const override;
    bool IsEnd() const override { return m_attribute == nullptr; }

    /// Whether the current attribute is a list.
    bool IsList() const;

protected:
    friend class HwDbVarIterator;

    /// Null at the end.
    ZeltTempl::Attribute* GetAttr() const { return m_attribute; }

private:
    void MoveTo(long position);

    ZeltTempl::Object* m_object;
    long m_position = 0;
    ZeltTempl::Attribute* m_attribute = nullptr;
};
