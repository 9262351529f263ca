/*
 * Steps through the parameters of one attribute by index and reads their types and defaults, with
 * a null parameter as the mark of the end. The attribute is fixed at construction, so moving the
 * attribute iterator on doesn't affect this walk.
 */
#include "HwDbVarIterator.h"

void HwDbVarIterator::First()
{
    MoveTo(0);
}

void HwDbVarIterator::operator++()
{
    if (!IsEnd())
        MoveTo(m_position + 1);
}

long HwDbVarIterator::operator*() const
{
    return m_param ? m_param->GetName() : 0;
}

DATA_TYPE HwDbVarIterator::GetType() const
{
    // At the end this is the enumeration's zero value, so check IsEnd before relying on it.
    return m_param ? m_param->GetType() : DATA_TYPE{};
}

CString HwDbVarIterator::GetDefValue() const
{
    return m_param ? m_param->GetDefValue() : CString();
}

CString HwDbVarIterator::GetDefStrValue() const
{
    return m_param ? m_param->GetDefStrValue() : CString();
}

double HwDbVarIterator::GetDefDoubleValue() const
{
    return m_param ? m_param->GetDefDoubleValue() : 0.0;
}

long HwDbVarIterator::GetDefLongValue() const
{
    return m_param ? m_param->GetDefLongValue() : 0;
}

int HwDbVarIterator::GetDefBoolValue() const
{
    return m_param ? m_param->GetDefBoolValue() : 0;
}

void HwDbVarIterator::MoveTo(long position)
{
    m_position = position;
    // A missing attribute ends the walk at once.
    m_param = m_attribute ? m_attribute->GetParamByIndx(position) : nullptr;
}
