/*
 * Shared helpers for the database tests: a guard that switches the application context, and
 * functions that turn dialogs into plain lists of ids, which matchers can compare in one step.
 */
#pragma once

#include "ZELTContext.h"
#include "hwdb_database.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

/// Makes an application context current for as long as it lives.
class ScopedContext
{
public:
    explicit ScopedContext(long context) { ZELTContext::SetContext(context); }
    // A copy would restore the former context a second time, possibly after another guard has
    // changed it.
    ScopedContext(const ScopedContext&) = delete;
    ScopedContext& operator=(const ScopedContext&) = delete;
    ~ScopedContext() { ZELTContext::SetContext(m_former); }

private:
    // The initializer runs before the constructor's body, so it reads the context that SetContext
    // is about to replace.
    long m_former = ZELTContext().GetContext();
};

inline std::wstring Text(const CString& text)
{
    return text.GetString();
}

inline std::vector<long> ControlIds(const ZeltDlg::Dialog& dialog)
{
    std::vector<long> ids;
    for (const auto& control : dialog.GetControls())
        ids.push_back(control->GetControlId());
    return ids;
}

inline std::vector<ZeltDlg::Dialog*> PagesOf(const ZeltDlg::DialogMngr& dialogs, long parentId)
{
    std::vector<ZeltDlg::Dialog*> pages;
    dialogs.GetTabDialogs(parentId, pages);
    return pages;
}

inline std::vector<long> PageIdsOf(const ZeltDlg::DialogMngr& dialogs, long parentId)
{
    std::vector<long> ids;
    for (const ZeltDlg::Dialog* page : PagesOf(dialogs, parentId))
        ids.push_back(page->GetDialogId());
    return ids;
}
