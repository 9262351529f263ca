#pragma once

#include "ZeltDlgDialogMngr.h"
#include "ZeltTemplMngr.h"

#include <memory>
#include <string_view>
#include <vector>

/// The definitions of one product family: its object templates and the dialogs bound to them.
/// Until it is opened, every operation answers null.
class ZELTDB_EXPORT HwDbDatabase
{
public:
    HwDbDatabase() = default;
    HwDbDatabase(const HwDbDatabase&) = delete;
    HwDbDatabase& operator=(const HwDbDatabase&) = delete;
    virtual ~HwDbDatabase() = default;

    /// Builds the definitions of the current application context's family. They are compiled in, so the
    /// paths are not read. A further call builds fresh managers; what the former ones handed out stays
    /// valid as long as the database lives.
    void Open(const CString& templatesPath, const CString& controlsPath, const CString& formulaPath);

    ZeltDlg::DialogMngr* GetDialogMngr() const;
    ZeltTempl::Mngr* GetObjTemplateMngr() const;

    /// As `ZeltTempl::Mngr::GetObject`.
    ZeltTempl::Object* GetObjInfoEx(long objType) const;
    ZeltTempl::Object* GetObjInfoEx(const CString& objName) const;

    /// As `ZeltTempl::Mngr::GetAttr`.
    ZeltTempl::Attribute* GetAttrInfoEx(long objType, long attr) const;
    ZeltTempl::Attribute* GetAttrInfoEx(const CString& objName, long attr) const;

    /// As `ZeltTempl::Mngr::GetParam`.
    ZeltTempl::Param* GetParamInfoEx(long objType, long attr, long param) const;
    ZeltTempl::Param* GetParamInfoEx(const CString& objName, long attr, long param) const;

protected:
    /// As `Open`, for the family with this prefix.
    void OpenFamily(std::wstring_view prefix);

private:
    struct Managers
    {
        ZeltTempl::Mngr templates;
        ZeltDlg::DialogMngr dialogs{&templates};
    };

    /// One for each `Open`; the last is in use.
    std::vector<std::unique_ptr<Managers>> m_managers;
};

/// The reinforcement family's definitions, whatever the current context.
class ZELTDB_EXPORT HwDbReinfDatabase : public HwDbDatabase
{
public:
    HwDbReinfDatabase();
};

/// The steel family's definitions, whatever the current context.
class ZELTDB_EXPORT HwDbSteelDatabase : public HwDbDatabase
{
public:
    HwDbSteelDatabase();
};

/// The formwork family's definitions, whatever the current context.
class ZELTDB_EXPORT HwDbFormworkDatabase : public HwDbDatabase
{
public:
    HwDbFormworkDatabase();
};

/// The common family's definitions, whatever the current context.
class ZELTDB_EXPORT HwDbCommonDatabase : public HwDbDatabase
{
public:
    HwDbCommonDatabase();
};

/// The shared database of the current application context's family. Each family's is created on its first
/// request, without a lock, and lives until the library is unloaded.
ZELTDB_EXPORT HwDbDatabase* GetDatabaseInstance();

/// The template manager of one family's shared database, whatever the current context.
ZELTDB_EXPORT ZeltTempl::Mngr* ZelrGetObjTemplMngr();
ZELTDB_EXPORT ZeltTempl::Mngr* ZelsGetObjTemplMngr();
ZELTDB_EXPORT ZeltTempl::Mngr* ZelxGetObjTemplMngr();
ZELTDB_EXPORT ZeltTempl::Mngr* ZeltGetObjTemplMngr();

/// The dialog manager of one family's shared database, whatever the current context.
ZELTDB_EXPORT ZeltDlg::DialogMngr* ZelrGetDlgMngr();
ZELTDB_EXPORT ZeltDlg::DialogMngr* ZelsGetDlgMngr();
ZELTDB_EXPORT ZeltDlg::DialogMngr* ZelxGetDlgMngr();
ZELTDB_EXPORT ZeltDlg::DialogMngr* ZeltGetDlgMngr();
