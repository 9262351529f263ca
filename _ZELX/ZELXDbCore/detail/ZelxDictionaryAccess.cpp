#include "detail/ZelxDictionaryAccess.h"

#include "KvDbHostApplicationServices.h"
#include "detail/Singleton.h"
#include "detail/ZelxDicAccFactory.h"

#include <map>
#include <memory>

namespace {

using Registry = std::map<long, std::unique_ptr<ZelxIDictionaryAccessFactory>>;

void Register(long number, std::unique_ptr<ZelxIDictionaryAccessFactory> factory)
{
    if (auto* registry = Singleton<Registry>())
        registry->try_emplace(number, std::move(factory));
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
    Register(number, std::make_unique<ZelxTDicAccRootFactory>(number, rxClass));
}

void ZelxDictionaryAccess::RegisterSubDictionary(long number, long parentNumber, KvRxClass* rxClass)
{
    Register(number, std::make_unique<ZelxTDicAccSubFactory>(number, parentNumber, rxClass));
}

KvRxClass* ZelxDictionaryAccess::GetClass(long number) const
{
    const ZelxIDictionaryAccessFactory* factory = FindFactory(number);
    return factory ? factory->GetClass() : nullptr;
}
