/*
 * Hands each message to one shared hook, or prints it as UTF-8 while the hook is empty.
 */
#include "WinMessageBox.h"

#include "WinText.h"

#include <iostream>
#include <utility>

namespace {

MessageBoxHook& CurrentHook()
{
    // Built on first use, so initialisers of other statics can set it.
    static MessageBoxHook hook;
    return hook;
}

} // namespace

void MessageBox(const wchar_t* text, const wchar_t* title)
{
    if (CurrentHook())
        CurrentHook()(text, title);
    else
        std::cerr << WideToUtf8(title) << ": " << WideToUtf8(text) << '\n';
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    return std::exchange(CurrentHook(), std::move(hook));
}
