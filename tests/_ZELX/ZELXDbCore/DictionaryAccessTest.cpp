/*
 * Tests the lookup and creation of named dictionaries by number. The object maps supply the name
 * for a number, and a registration supplies its class and, for a sub-dictionary, its parent. A
 * request with creation walks up to the root dictionary and adds what is missing from the top
 * down. Registrations are shared between access objects, whereas each access object keeps to the
 * drawing it was created for.
 */
#include "DbCoreFixture.h"
#include "ZeltDictionaryObject.h"

namespace {

constexpr long kMembers = 1;
constexpr long kWalls = 2;
constexpr long kOpenings = 3;
constexpr long kNameless = 4;

class DictionaryAccessTest : public DbCoreFixture
{
protected:
    DictionaryAccessTest()
    {
        ZELTObjectMaps& maps = *GetObjectMaps(ZELTCONTEXT_FORMWORK);
        maps.RegisterDic(L"MEMBERS", kMembers);
        maps.RegisterDic(L"WALLS", kWalls);
        maps.RegisterDic(L"OPENINGS", kOpenings);
        maps.RegisterDic(L"", kNameless);
    }

    static std::unique_ptr<ZelxIDictionaryAccess> NewAccess(KvDbDatabase* database = nullptr)
    {
        return std::unique_ptr<ZelxIDictionaryAccess>(Service().CreateDictionaryAccess(database));
    }

    // The id starts as the root's, so a failed lookup passes for null only if GetDictionaryId
    // clears it. The call must also return a reference to the very id it was given.
    KvDbObjectId Get(long number, bool create)
    {
        KvDbObjectId id = RootId();
        EXPECT_EQ(&m_access->GetDictionaryId(id, number, create), &id);
        return id;
    }
    KvDbObjectId Find(long number) { return Get(number, false); }
    KvDbObjectId Create(long number) { return Get(number, true); }

    KvDbObjectId RootId() const { return m_host.Drawing().namedObjectsDictionaryId(); }

    static KvDbObjectId EntryOf(KvDbObjectId dictionaryId, const wchar_t* name)
    {
        ZelxTManipulator<KvDbDictionary> dictionary;
        dictionary.SetObjectId(dictionaryId);
        KvDbObjectId id;
        dictionary.Open(KvDb::kForRead)->getAt(name, id);
        return id;
    }

    // Initialised after the base class has loaded the module and before the constructor body
    // registers the names.
    std::unique_ptr<ZelxIDictionaryAccess> m_access = NewAccess();
};

TEST_F(DictionaryAccessTest, CreatesOnRequestOnlyAndOnceFromTheFirstRegisteredClass)
{
    // Registered through another access object, which is gone by the next line. Its class must
    // still win over the later registration.
    NewAccess()->RegisterRootDictionary(kMembers, ZeltDictionaryObject::desc());
    m_access->RegisterRootDictionary(kMembers, KvDbDictionary::desc());
    EXPECT_EQ(m_access->GetClass(kMembers), ZeltDictionaryObject::desc());
    EXPECT_TRUE(Find(kMembers).isNull());

    const KvDbObjectId id = Create(kMembers);
    EXPECT_EQ(EntryOf(RootId(), L"MEMBERS"), id);
    EXPECT_EQ(Find(kMembers), id);
    EXPECT_EQ(Create(kMembers), id);

    ZelxTManipulator<ZeltDictionaryObject> created;
    created.SetObjectId(id);
    // Opening the entry as ZeltDictionaryObject shows that the first registered class was the one
    // created.
    EXPECT_NE(created.Open(KvDb::kForRead), nullptr);
}

TEST_F(DictionaryAccessTest, CreatesAncestorsFirstOnceTheyAreRegistered)
{
    // A child may be registered before its parent. Creation yields null until the chain reaches a
    // registered root dictionary.
    m_access->RegisterSubDictionary(kOpenings, kWalls, KvDbDictionary::desc());
    m_access->RegisterSubDictionary(kWalls, kMembers, KvDbDictionary::desc());
    EXPECT_TRUE(Create(kOpenings).isNull());
    EXPECT_EQ(m_access->GetClass(kMembers), nullptr);

    m_access->RegisterRootDictionary(kMembers, KvDbDictionary::desc());
    // A search without creation must not add ancestors on its way either.
    EXPECT_TRUE(Find(kOpenings).isNull());
    EXPECT_TRUE(Find(kMembers).isNull());

    const KvDbObjectId openings = Create(kOpenings);
    ASSERT_FALSE(openings.isNull());
    EXPECT_EQ(EntryOf(EntryOf(EntryOf(RootId(), L"MEMBERS"), L"WALLS"), L"OPENINGS"), openings);
    // Ids grow in the order in which objects are added, so the smaller id shows that the parent
    // was made first.
    EXPECT_LT(Find(kMembers), Find(kWalls));
    EXPECT_LT(Find(kWalls), openings);
}

TEST_F(DictionaryAccessTest, ItsOwnAncestorHasNoId)
{
    // One cycle of a single step and one of two steps. The walk to the root must end with a null
    // id instead of going round forever.
    m_access->RegisterSubDictionary(kMembers, kMembers, KvDbDictionary::desc());
    m_access->RegisterSubDictionary(kWalls, kOpenings, KvDbDictionary::desc());
    m_access->RegisterSubDictionary(kOpenings, kWalls, KvDbDictionary::desc());

    EXPECT_TRUE(Create(kMembers).isNull());
    EXPECT_TRUE(Create(kWalls).isNull());
}

TEST_F(DictionaryAccessTest, AddsNothingWithoutADictionaryClassOrWhenTheParentRefuses)
{
    m_access->RegisterRootDictionary(kMembers, nullptr);
    m_access->RegisterRootDictionary(kWalls, ZeltObject::desc());
    m_access->RegisterRootDictionary(kNameless, KvDbDictionary::desc());
    for (const long number : {kMembers, kWalls, kNameless})
        EXPECT_TRUE(Create(number).isNull()) << number;

    ZelxTManipulator<KvDbDictionary> reader;
    reader.SetObjectId(RootId());
    // Holding the root open for reading keeps it from being opened for writing, so the new entry
    // cannot be added. The count of 0 below also covers the three requests before it.
    const KvDbDictionary* root = reader.Open(KvDb::kForRead);
    m_access->RegisterRootDictionary(kOpenings, KvDbDictionary::desc());
    EXPECT_TRUE(Create(kOpenings).isNull());
    EXPECT_EQ(root->numEntries(), 0);
}

TEST_F(DictionaryAccessTest, StaysWithItsDrawingWhenTheWorkingOneChanges)
{
    m_access->RegisterRootDictionary(kMembers, KvDbDictionary::desc());
    m_access->RegisterSubDictionary(kWalls, kMembers, KvDbDictionary::desc());
    KvDbDatabase other;
    kvdbHostApplicationServices()->setWorkingDatabase(&other);

    // m_access was created while the host's drawing was the working one and still creates there. A
    // new access without a database follows the working drawing, `other`, and finds nothing.
    const KvDbObjectId walls = Create(kWalls);

    KvDbObjectId id;
    EXPECT_FALSE(walls.isNull());
    EXPECT_TRUE(NewAccess()->GetDictionaryId(id, kMembers, false).isNull());
    EXPECT_EQ(NewAccess(&m_host.Drawing())->GetDictionaryId(id, kWalls, false), walls);
}

} // namespace
