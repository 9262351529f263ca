#include "KvRxObject.h"

#include <utility>

KvRxClass::KvRxClass(std::wstring name, const KvRxClass* parent, Factory factory)
    : m_name(std::move(name)), m_parent(parent), m_factory(factory)
{}

bool KvRxClass::isDerivedFrom(const KvRxClass* other) const
{
    return this == other || (m_parent && m_parent->isDerivedFrom(other));
}

KvRxObject* KvRxClass::create() const
{
    return m_factory ? m_factory() : nullptr;
}

KvRxObject::~KvRxObject() = default;

KvRxClass* KvRxObject::desc()
{
    static KvRxClass description(L"KvRxObject", nullptr, nullptr);
    return &description;
}

KvRxClass* KvRxObject::isA() const
{
    return desc();
}

bool KvRxObject::isKindOf(const KvRxClass* rxClass) const
{
    return isA()->isDerivedFrom(rxClass);
}
