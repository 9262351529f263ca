#include "support/SharedLibrary.h"

// This does not go through the module loader's opening code, though both make the same system calls.
// That code is private to the runtime library, whose exports are the host's, and the host hands out
// modules, not the libraries under them. Its lookup of a function takes the path of a library that it
// opened itself, to tell the library's own functions from those it links, where a test looks into a
// module that the host loaded and knows only by name. And `FindLoaded`, which looks without loading,
// is what tells a test that the loader really unloaded a module: it must not be the loader's own.

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#ifdef _WIN32

void* SharedLibrary::FindLoaded(const char* fileName)
{
    return GetModuleHandleA(fileName);
}

void* SharedLibrary::Open(const char* path)
{
    return LoadLibraryA(path);
}

void SharedLibrary::Close(void* library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

void* SharedLibrary::Function(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

#else

void* SharedLibrary::FindLoaded(const char* fileName)
{
    void* library = dlopen(fileName, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library;
}

void* SharedLibrary::Open(const char* path)
{
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

void SharedLibrary::Close(void* library)
{
    dlclose(library);
}

void* SharedLibrary::Function(void* library, const char* name)
{
    return dlsym(library, name);
}

#endif
