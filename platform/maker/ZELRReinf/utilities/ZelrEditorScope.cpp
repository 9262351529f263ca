#include "ZelrEditorScope.h"

#include "KvDbDatabase.h"
#include "KvDbHostApplicationServices.h"
#include "ZelrReUtil.h"

ZelrEditorScope::ZelrEditorScope(long kind, int editingType, int /*flags*/)
    : m_kind(kind), m_editingType(editingType)
{}

void ZelrEditorScope::Open(KvDbObjectId id, KvDb::OpenMode mode)
{
    Release();
    m_manipulator.SetObjectId(id);
    m_opened = m_manipulator.Open(mode);
    if (ZelrReUtil::GetReObjType(m_opened) != m_kind)
        Release();
}

void ZelrEditorScope::Create()
{
    Release();
    m_created = ZelrObject::Create(m_kind);
}

KvDbObjectId ZelrEditorScope::Accept()
{
    KvDbDatabase* drawing = kvdbHostApplicationServices()->workingDatabase();
    if (!m_created || !drawing)
        return {};

    if (m_editingType == kEditGeometry)
        m_created->Update();
    return drawing->addClosed(std::move(m_created));
}

void ZelrEditorScope::Release()
{
    m_manipulator.CloseAll();
    m_opened = nullptr;
    m_created.reset();
}
