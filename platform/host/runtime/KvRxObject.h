#pragma once

#include "kvrx_export.h"

#include <string>
#include <type_traits>

class KvRxObject;

/// The run-time description of a class derived from `KvRxObject`.
class KVRX_EXPORT KvRxClass
{
public:
    using Factory = KvRxObject* (*)();

    KvRxClass(std::wstring name, const KvRxClass* parent, Factory factory);
    KvRxClass(const KvRxClass&) = delete;
    KvRxClass& operator=(const KvRxClass&) = delete;

    const wchar_t* name() const { return m_name.c_str(); }

    /// True for `other` itself and for every class derived from it.
    bool isDerivedFrom(const KvRxClass* other) const;

    /// A new object that the caller owns; null for a class without a public default constructor.
    KvRxObject* create() const;

    /// The factory of `Class`, or null when it cannot be default-constructed.
    template <class Class>
    static constexpr Factory factoryOf()
    {
        if constexpr (std::is_default_constructible_v<Class>)
            return []() -> KvRxObject* { return new Class; };
        else
            return nullptr;
    }

private:
    std::wstring m_name;
    const KvRxClass* m_parent;
    Factory m_factory;
};

/// The root of the classes that the host can tell apart at run time.
class KVRX_EXPORT KvRxObject
{
public:
    virtual ~KvRxObject();

    static KvRxClass* desc();
    virtual KvRxClass* isA() const;

    /// True when the object is of `rxClass` or of a class derived from it.
    bool isKindOf(const KvRxClass* rxClass) const;

protected:
    KvRxObject() = default;
    KvRxObject(const KvRxObject&) = default;
    KvRxObject& operator=(const KvRxObject&) = default;
};

/// In a class's public section: declares `desc`, `isA` and `cast` (null for an object of another class).
#define KVRX_DECLARE_MEMBERS(Class)                                                                          \
    static KvRxClass* desc();                                                                                \
    KvRxClass* isA() const override;                                                                         \
    static Class* cast(KvRxObject* object)                                                                   \
    {                                                                                                        \
        return dynamic_cast<Class*>(object);                                                                 \
    }                                                                                                        \
    static const Class* cast(const KvRxObject* object)                                                       \
    {                                                                                                        \
        return dynamic_cast<const Class*>(object);                                                           \
    }

/// In a class's source file: defines what `KVRX_DECLARE_MEMBERS` declared.
#define KVRX_DEFINE_MEMBERS(Class, Parent)                                                                   \
    KvRxClass* Class::desc()                                                                                 \
    {                                                                                                        \
        static KvRxClass description(L"" #Class, Parent::desc(), KvRxClass::factoryOf<Class>());             \
        return &description;                                                                                 \
    }                                                                                                        \
    KvRxClass* Class::isA() const                                                                            \
    {                                                                                                        \
        return desc();                                                                                       \
    }
