#ifndef _WIN32

#include "detail/KvRxLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path LibraryHolding(const void* address)
{
    Dl_info library{};
    return dladdr(address, &library) ? library.dli_fname : "";
}

} // namespace

fs::path KvRxLibrary::LoaderFolder()
{
    static const char anchor = 0;
    return LibraryHolding(&anchor).parent_path();
}

std::wstring KvRxLibrary::FileName(const fs::path& file)
{
    const std::string name = file.filename();
    return {name.begin(), name.end()};
}

void* KvRxLibrary::Open(const fs::path& file)
{
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(dlerror());
    return library;
}

void KvRxLibrary::Close(void* library)
{
    dlclose(library);
}

void* KvRxLibrary::OwnFunction(void* library, const fs::path& file, const char* name)
{
    void* function = dlsym(library, name);
    return function && fs::equivalent(LibraryHolding(function), file) ? function : nullptr;
}

#endif
