#include "support/SharedLibrary.h"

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
