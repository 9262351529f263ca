#include "detail/ZelxDictionaryAccess.h"

#include "KvDbHostApplicationServices.h"
#include "detail/Singleton.h"
#include "detail/ZelxDicAccFactory.h"

#include <map>
#include <memory>
#include <new>

namespace {

using Registry = std::map<long, std::unique_ptr<ZelxIDictionaryAccessFactory>>;

/// Out of memory, registers nothing.
template <class Factory, class... Arguments>
void Register(long number, const Arguments&... arguments)
{
    auto* registry = Singleton<Registry>();
    if (!registry)
        return;
    try {
        registry->try_emplace(number, std::make_unique<Factory>(number, arguments...));
    } catch (const std::bad_alloc&) {
        // The number stays unregistered.
    }
}

ZelxIDictionaryAccessFactory* FindFactory(long number)
{
    const auto* registry = Singleton<Registry>();
    return registry && registry->contains(number) ? registry->at(number).get() : nullptr;
}

} // namespace

ZelxDictionaryAccess::ZelxDictionaryAccess(KvDbDatabase* database)
    : m_database(database ? database : kvdbHostApplicationServices()->workingDatabase())
{}

KvDbObjectId& ZelxDictionaryAccess::GetDictionaryId(KvDbObjectId& id, long number, bool create)
{
    ZelxIDictionaryAccessFactory* factory = FindFactory(number);
    id = factory ? factory->GetDictionaryId(m_database, create) : KvDbObjectId();
    return id;
}

void ZelxDictionaryAccess::RegisterRootDictionary(long number, KvRxClass* rxClass)
{
    Register<ZelxTDicAccRootFactory>(number, rxClass);
}

void ZelxDictionaryAccess::RegisterSubDictionary(long number, long parentNumber, KvRxClass* rxClass)
{
    Register<ZelxTDicAccSubFactory>(number, parentNumber, rxClass);
}

KvRxClass* ZelxDictionaryAccess::GetClass(long number) const
{
    const ZelxIDictionaryAccessFactory* factory = FindFactory(number);
    return factory ? factory->GetClass() : nullptr;
}
