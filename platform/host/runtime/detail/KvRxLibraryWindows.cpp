#ifdef _WIN32

#include "detail/KvRxLibrary.h"

#include "WinText.h"

#include <windows.h>

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string LastError()
{
    const DWORD error = GetLastError();
    wchar_t* message = nullptr;
    const DWORD flags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    const DWORD length =
        FormatMessageW(flags, nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string text = length ? WideToUtf8({message, length}) : "error " + std::to_string(error);
    LocalFree(message);
    return text;
}

} // namespace

fs::path KvRxLibrary::LoaderFolder()
{
    static const char anchor = 0;
    HMODULE loader = nullptr;
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(&anchor), &loader))
        throw std::runtime_error("the module loader does not know its folder: " + LastError());

    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(loader, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(2 * path.size());
    path.resize(length);
    return fs::path(path).parent_path();
}

std::wstring KvRxLibrary::FileName(const fs::path& file)
{
    return file.filename().wstring();
}

void* KvRxLibrary::Open(const fs::path& file)
{
    HMODULE library = LoadLibraryW(file.c_str());
    if (!library)
        throw std::runtime_error(LastError());
    return library;
}

void KvRxLibrary::Close(void* library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

void* KvRxLibrary::OwnFunction(void* library, const fs::path& /*file*/, const char* name)
{
    // A library's table of exports holds only what it defines itself.
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

#endif
