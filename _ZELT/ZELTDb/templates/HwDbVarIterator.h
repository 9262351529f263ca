#pragma once

#include "HwDbAttributeIterator.h"

/// Walks the parameter numbers of an attribute template in order, repeats included. It stands at its end
/// until `First`; at its end it answers 0, false and the empty text.
class ZELTDB_EXPORT HwDbVarIterator : public HwIIterator<long>
{
public:
    /// Over the attribute at which `it` stands now; over nothing when `it` is at its end.
    explicit HwDbVarIterator(const HwDbAttributeIterator& it) : m_attribute(it.GetAttr()) {}

    void First() override;
    void operator++() override;
    long operator*() const override;
    bool IsEnd() const override { return m_param == nullptr; }

    /// False even in a list attribute: a template does not say which parameters are lists.
    bool IsList() const { return false; }

    /// As the operations of the current `ZeltTempl::Param`.
    DATA_TYPE GetType() const;
    CString GetDefValue() const;
    CString GetDefStrValue() const;
    double GetDefDoubleValue() const;
    long GetDefLongValue() const;
    int GetDefBoolValue() const;

private:
    void MoveTo(long position);

    ZeltTempl::Attribute* m_attribute;
    long m_position = 0;
    ZeltTempl::Param* m_param = nullptr;
};
