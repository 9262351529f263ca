// Creates a nested dictionary in a transaction that is aborted, then in one that ends.
// A program of its own; it builds against the installed package with
//   find_package(Zel REQUIRED)
//   add_executable(dictionary-in-transaction DictionaryInTransaction.cpp)
//   target_link_libraries(dictionary-in-transaction PRIVATE Zel::Platform)

#include "Host.h"
#include "ZelServices.h"
#include "ZeltDictionaryObject.h"
#include "ZelxISvDb.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

/// Stops the program unless `holds`; `expectation` says what should have been so.
void Expect(bool holds, const char* expectation)
{
    if (!holds)
        throw std::runtime_error(std::string("expected that ") + expectation);
}

// The keys that tie a registered name to its dictionary and to later lookups; they must differ
// from each other.
constexpr long kMembers = 1;
constexpr long kWalls = 2;

// Gives both names their numbers, then places WALLS under MEMBERS by passing the parent's number.
// This has to run before the first lookup by number.
void RegisterDictionaries(ZelxIDictionaryAccess& dictionaries)
{
    GetObjectMaps(ZELTCONTEXT_FORMWORK)->RegisterDic(L"MEMBERS", kMembers);
    GetObjectMaps(ZELTCONTEXT_FORMWORK)->RegisterDic(L"WALLS", kWalls);
    dictionaries.RegisterRootDictionary(kMembers, ZeltDictionaryObject::desc());
    dictionaries.RegisterSubDictionary(kWalls, kMembers, ZeltDictionaryObject::desc());
}

void CreateDictionaryInTransaction(Host& host)
{
    host.Load(L"ZELXDbCore.nmx");
    auto* service = FindServiceByNumber<ZelxISvDb>(ZELTCONTEXT_FORMWORK, ZELX_SRV_DBCORE);
    Expect(service != nullptr, "the module offers the database core service");

    ZelxIDb& database = *service->GetDb();
    // The caller owns the access object and frees it through the unique_ptr, whereas the database
    // is only borrowed from the service.
    const std::unique_ptr<ZelxIDictionaryAccess> dictionaries(service->CreateDictionaryAccess(nullptr));
    RegisterDictionaries(*dictionaries);
    KvDbObjectId id;

    // Passing true creates what is missing. Only WALLS is asked for, but its parent MEMBERS comes
    // into being with it, so the abort has two dictionaries to undo.
    database.StartTransaction();
    Expect(!dictionaries->GetDictionaryId(id, kWalls, true).isNull(), "WALLS is created");
    database.AbortTransaction();
    // Passing false only looks; with true the lookup could create MEMBERS anew and hide whether
    // the abort had worked.
    Expect(dictionaries->GetDictionaryId(id, kMembers, false).isNull(), "the abort undoes its parent too");
    std::cout << "MEMBERS/WALLS was created in a transaction, and went with its abort\n";

    database.StartTransaction();
    dictionaries->GetDictionaryId(id, kWalls, true);
    database.EndTransaction();
    // Looked up without creating, after the transaction has ended, so an id found here can only
    // come from the creation above.
    Expect(!dictionaries->GetDictionaryId(id, kWalls, false).isNull(), "WALLS outlasts its transaction");
    std::cout << "created again in a transaction that ended, it stays\n";
}

} // namespace

int main()
{
    try {
        Host host;
        CreateDictionaryInTransaction(host);
        Expect(host.Drawing().numOpenObjects() == 0, "no object is left open");
    } catch (const std::exception& error) {
        std::cerr << "Failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
