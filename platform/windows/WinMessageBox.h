#pragma once

#include "zelwindows_export.h"

#include <functional>

/// What shows a message box.
using MessageBoxHook = std::function<void(const wchar_t* text, const wchar_t* title)>;

/// Shows a message through the hook; without one, writes "title: text" to the standard error stream.
ZELWINDOWS_EXPORT void MessageBox(const wchar_t* text, const wchar_t* title);

/// Replaces the hook and answers the former one. An empty hook restores the default.
ZELWINDOWS_EXPORT MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
