// The shared database of each family.

#include "ZELTContext.h"
#include "hwdb_database.h"

namespace {

/// Owns a family's database from its first request until the library is unloaded. The guard itself dates
/// from the load, so the database outlives the static objects of every client.
template <class Database>
class DatabaseSingletonGuard
{
public:
    HwDbDatabase* Get()
    {
        // The first call builds the database and later calls answer the same one. The guard keeps
        // ownership, so callers must not delete the pointer.
        if (!m_database)
            m_database = std::make_unique<Database>();
        return m_database.get();
    }

private:
    std::unique_ptr<Database> m_database;
};

// The default constructor of unique_ptr is constexpr, so these guards are ready before any dynamic
// initialiser runs. They are destroyed in reverse order, the common database first and the
// reinforcement one last.
DatabaseSingletonGuard<HwDbReinfDatabase> reinfDatabase;
DatabaseSingletonGuard<HwDbSteelDatabase> steelDatabase;
DatabaseSingletonGuard<HwDbFormworkDatabase> formworkDatabase;
DatabaseSingletonGuard<HwDbCommonDatabase> commonDatabase;

HwDbDatabase* GetReinfDatabase()
{
    return reinfDatabase.Get();
}

HwDbDatabase* GetSteelDatabase()
{
    return steelDatabase.Get();
}

HwDbDatabase* GetFormworkDatabase()
{
    return formworkDatabase.Get();
}

HwDbDatabase* GetCommonDatabase()
{
    return commonDatabase.Get();
}

} // namespace

HwDbDatabase* GetDatabaseInstance()
{
    // The context is read afresh at each call, so two calls can answer different databases. A
    // context without a case gets the common one.
    switch (ZELTContext(nullptr).GetContext()) {
    case ZELTCONTEXT_REINF:
        return GetReinfDatabase();
    case ZELTCONTEXT_STEEL:
        return GetSteelDatabase();
    case ZELTCONTEXT_FORMWORK:
        return GetFormworkDatabase();
    default:
        return GetCommonDatabase();
    }
}

// Bound to one family whatever the current context is. Asking for the manager also creates that
// family's database if it does not exist yet.
ZeltTempl::Mngr* ZelrGetObjTemplMngr()
{
    return GetReinfDatabase()->GetObjTemplateMngr();
}

ZeltTempl::Mngr* ZelsGetObjTemplMngr()
{
    return GetSteelDatabase()->GetObjTemplateMngr();
}

ZeltTempl::Mngr* ZelxGetObjTemplMngr()
{
    return GetFormworkDatabase()->GetObjTemplateMngr();
}

ZeltTempl::Mngr* ZeltGetObjTemplMngr()
{
    return GetCommonDatabase()->GetObjTemplateMngr();
}

// Comes from the same database object as ZelrGetObjTemplMngr, so a family's dialogs and templates
// share one lifetime.
ZeltDlg::DialogMngr* ZelrGetDlgMngr()
{
    return GetReinfDatabase()->GetDialogMngr();
}

ZeltDlg::DialogMngr* ZelsGetDlgMngr()
{
    return GetSteelDatabase()->GetDialogMngr();
}

ZeltDlg::DialogMngr* ZelxGetDlgMngr()
{
    return GetFormworkDatabase()->GetDialogMngr();
}

ZeltDlg::DialogMngr* ZeltGetDlgMngr()
{
    return GetCommonDatabase()->GetDialogMngr();
}
