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
        if (!m_database)
            m_database = std::make_unique<Database>();
        return m_database.get();
    }

private:
    std::unique_ptr<Database> m_database;
};

DatabaseSingletonGuard<HwDbReinfDatabase> reinfDatabase;
DatabaseSingletonGuard<HwDbSteelDatabase> steelDatabase;
DatabaseSingletonGuard<HwDbFormworkDatabase> formworkDatabase;
DatabaseSingletonGuard<HwDbCommonDatabase> commonDatabase;

} // namespace

HwDbDatabase* GetDatabaseInstance()
{
    switch (ZELTContext(nullptr).GetContext()) {
    case ZELTCONTEXT_REINF:
        return reinfDatabase.Get();
    case ZELTCONTEXT_STEEL:
        return steelDatabase.Get();
    case ZELTCONTEXT_FORMWORK:
        return formworkDatabase.Get();
    default:
        return commonDatabase.Get();
    }
}

ZeltTempl::Mngr* ZelrGetObjTemplMngr()
{
    return reinfDatabase.Get()->GetObjTemplateMngr();
}

ZeltTempl::Mngr* ZelsGetObjTemplMngr()
{
    return steelDatabase.Get()->GetObjTemplateMngr();
}

ZeltTempl::Mngr* ZelxGetObjTemplMngr()
{
    return formworkDatabase.Get()->GetObjTemplateMngr();
}

ZeltTempl::Mngr* ZeltGetObjTemplMngr()
{
    return commonDatabase.Get()->GetObjTemplateMngr();
}

ZeltDlg::DialogMngr* ZelrGetDlgMngr()
{
    return reinfDatabase.Get()->GetDialogMngr();
}

ZeltDlg::DialogMngr* ZelsGetDlgMngr()
{
    return steelDatabase.Get()->GetDialogMngr();
}

ZeltDlg::DialogMngr* ZelxGetDlgMngr()
{
    return formworkDatabase.Get()->GetDialogMngr();
}

ZeltDlg::DialogMngr* ZeltGetDlgMngr()
{
    return commonDatabase.Get()->GetDialogMngr();
}
