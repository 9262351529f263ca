/*
 * Steps through an object template by index, with a null attribute as the mark of the end; the
 * name is looked up once, at construction, and First must run before reading.
 */
#include "HwDbAttributeIterator.h"

#include "hwdb_database.h"

HwDbAttributeIterator::HwDbAttributeIterator(const CString& objName)
    : m_object(GetDatabaseInstance()->GetObjInfoEx(objName))
{}

void HwDbAttributeIterator::First()
{
    MoveTo(0);
}

void HwDbAttributeIterator::operator++()
{
    // Also makes a step before First do nothing.
    if (!IsEnd())
        MoveTo(m_position + 1);
}

long HwDbAttributeIterator::operator*() const
{
    return m_attribute ? m_attribute->GetName() : 0;
}

bool HwDbAttributeIterator::IsList() const
{
    return m_attribute && m_attribute->IsList();
}

void HwDbAttributeIterator::MoveTo(long position)
{
    m_position = position;
    // With two attributes, positions 0 and 1 hold one and position 2 ends the walk.
    m_attribute = m_object ? m_object->GetAttrByIndx(position) : nullptr;
}
