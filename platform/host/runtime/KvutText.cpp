#include "KvutText.h"

#include <cwchar>
#include <utility>

Kvad::ErrorStatus kvutNewString(const wchar_t* text, wchar_t*& buffer)
{
    if (!text) {
        buffer = nullptr;
        return Kvad::eOk;
    }
    const std::size_t size = std::wcslen(text) + 1;
    buffer = std::wmemcpy(new wchar_t[size], text, size);
    return Kvad::eOk;
}

Kvad::ErrorStatus kvutUpdString(const wchar_t* text, wchar_t*& buffer)
{
    wchar_t* former = buffer;
    const Kvad::ErrorStatus status = kvutNewString(text, buffer);
    kvutDelBuffer(former);
    return status;
}

void kvutDelBuffer(wchar_t*& buffer)
{
    delete[] std::exchange(buffer, nullptr);
}
