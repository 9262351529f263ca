#include "detail/ZelxMakeDxfName.h"

#include <string>
#include <string_view>

const wchar_t* ZelxMakeDxfName(const char* name)
{
    // Room for any class's name, so that a text handed out earlier changes but never dangles.
    constexpr std::size_t kCapacity = 64;
    static std::wstring shared(kCapacity, L'\0');

    shared.clear();
    for (const char character : std::string_view(name))
        shared.push_back(static_cast<wchar_t>(character));
    return shared.c_str();
}
