#pragma once

#include "KvDbDictionary.h"

/// Finds or creates one registered dictionary in any drawing. The null id stands for every failure.
class ZelxIDictionaryAccessFactory
{
public:
    virtual ~ZelxIDictionaryAccessFactory() = default;

    /// A null `database` means the working one.
    virtual KvDbObjectId GetDictionaryId(KvDbDatabase* database, bool create) = 0;
    virtual KvRxClass* GetClass() const = 0;
};

/// Reaches a numbered dictionary in two steps: first its parent, then its entry there.
class ZelxDicAccFactory : public ZelxIDictionaryAccessFactory
{
public:
    explicit ZelxDicAccFactory(long number) : m_number(number) {}

    KvDbObjectId GetDictionaryId(KvDbDatabase* database, bool create) override;

protected:
    virtual KvDbObjectId GetEntryId(KvDbObjectId parentId, bool create) = 0;
    virtual KvDbObjectId GetParentId(KvDbDatabase& database, bool create) = 0;

    const wchar_t* EntryName() const;

private:
    long m_number;
};

/// Creates a missing entry from a run-time class.
class ZelxTDicAccFactoryBase : public ZelxDicAccFactory
{
public:
    ZelxTDicAccFactoryBase(long number, KvRxClass* rxClass) : ZelxDicAccFactory(number), m_class(rxClass) {}

    KvRxClass* GetClass() const override { return m_class; }

protected:
    KvDbObjectId GetEntryId(KvDbObjectId parentId, bool create) override;

private:
    KvDbObjectId AddEntry(KvDbDictionary& parent) const;

    KvRxClass* m_class;
};

/// For a dictionary that lies in the named objects dictionary.
class ZelxTDicAccRootFactory : public ZelxTDicAccFactoryBase
{
public:
    using ZelxTDicAccFactoryBase::ZelxTDicAccFactoryBase;

protected:
    KvDbObjectId GetParentId(KvDbDatabase& database, bool create) override;
};

/// For a dictionary that lies in another registered one.
class ZelxTDicAccSubFactory : public ZelxTDicAccFactoryBase
{
public:
    ZelxTDicAccSubFactory(long number, long parentNumber, KvRxClass* rxClass)
        : ZelxTDicAccFactoryBase(number, rxClass), m_parentNumber(parentNumber)
    {}

protected:
    KvDbObjectId GetParentId(KvDbDatabase& database, bool create) override;

private:
    long m_parentNumber;
    bool m_seekingParent = false;
};
