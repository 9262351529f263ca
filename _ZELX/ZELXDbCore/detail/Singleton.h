#pragma once

#include <cstddef>
#include <new>

/// The module's one `Class`, created at the first request and gone with the module. Null when memory runs
/// out; the next request tries again.
template <class Class>
Class* Singleton()
{
    try {
        static Class instance;
        return &instance;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

/// As `Singleton`, but the destructor never runs.
template <class Class>
Class* UndestroyedSingleton()
{
    struct Storage
    {
        alignas(Class) std::byte bytes[sizeof(Class)];
        Class* instance = new (bytes) Class;
    };
    Storage* storage = Singleton<Storage>();
    return storage ? storage->instance : nullptr;
}
