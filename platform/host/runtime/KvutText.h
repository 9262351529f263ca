#pragma once

// Text buffers that the host allocates, so that one library can free what another made.

#include "KvadErrorStatus.h"
#include "kvrx_export.h"

#include <memory>

/// Stores a new copy of `text` in `buffer`, null for null. What `buffer` held is not freed.
KVRX_EXPORT Kvad::ErrorStatus kvutNewString(const wchar_t* text, wchar_t*& buffer);

/// Replaces `buffer` by a copy of `text`, null for null. `text` may lie inside `buffer`.
KVRX_EXPORT Kvad::ErrorStatus kvutUpdString(const wchar_t* text, wchar_t*& buffer);

/// Frees `buffer`, which may be null, and clears the pointer.
KVRX_EXPORT void kvutDelBuffer(wchar_t*& buffer);

struct KvutTextDeleter
{
    void operator()(wchar_t* buffer) const { kvutDelBuffer(buffer); }
};

/// The owner of a text buffer.
using KvutTextPtr = std::unique_ptr<wchar_t, KvutTextDeleter>;
