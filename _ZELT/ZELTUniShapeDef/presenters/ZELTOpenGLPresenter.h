#pragma once

#include "WinTypes.h"
#include "ZELTSectionPresenter.h"

/// The preview presenter. It draws nothing, and is neither copied nor compared.
class ZELTUNISHAPEDEF_EXPORT ZELTOpenGLPresenter : public ZELTSectionPresenter
{
public:
    ZELTOpenGLPresenter() = default;
    /// A new presenter: nothing is taken from `other`.
    ZELTOpenGLPresenter(const ZELTOpenGLPresenter& other);
    virtual ~ZELTOpenGLPresenter();

    /// Changes nothing, and answers `other`, not this presenter.
    ZELTOpenGLPresenter& operator=(ZELTOpenGLPresenter& other);

    /// Both are always false.
    bool operator==(const ZELTOpenGLPresenter& other) const;
    bool operator!=(const ZELTOpenGLPresenter& other) const;

    /// Leaves the window alone. Always true.
    bool defineWindow(HWND window);
};
