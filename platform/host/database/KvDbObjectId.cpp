#include "KvDbObjectId.h"

#include "KvDbObject.h"
#include "detail/ObjectTable.h"

#include <cinttypes>
#include <cwchar>

void KvDbHandle::getIntoAsciiBuffer(wchar_t (&buffer)[kTextSize]) const
{
    std::swprintf(buffer, kTextSize, L"%" PRIX64, m_value);
}

constinit const KvDbObjectId KvDbObjectId::kNull;

bool KvDbObjectId::isValid() const
{
    return ObjectTable::instance().find(*this) != nullptr;
}

bool KvDbObjectId::isErased() const
{
    const KvDbObject* object = ObjectTable::instance().find(*this);
    return object && object->isErased();
}
