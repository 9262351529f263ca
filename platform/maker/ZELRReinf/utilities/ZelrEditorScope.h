#pragma once

#include "HwManipulators.h"
#include "ZelrObject.h"

/// Holds one object of a kind while it is edited. It closes an opened one when it ends, and discards a
/// created one that was not accepted.
class ZELRREINF_EXPORT ZelrEditorScope
{
public:
    /// The editing types.
    static constexpr int kEditValues = 0;
    static constexpr int kEditGeometry = 2;

    ZelrEditorScope(long kind, int editingType, int flags);

    /// Holds nothing when the id does not open or names an object of another kind.
    void Open(KvDbObjectId id, KvDb::OpenMode mode);
    void Create();

    /// Null while nothing is held.
    HwIData* GetData() const { return m_created ? m_created.get() : m_opened; }

    /// Adds the created object to the working drawing, updated when its geometry was edited.
    /// The null id without either.
    KvDbObjectId Accept();

private:
    void Release();

    long m_kind;
    int m_editingType;
    HwTElementItemManipulator<ZelrObject> m_manipulator;
    ZelrObject* m_opened = nullptr;
    std::unique_ptr<ZelrObject> m_created;
};
