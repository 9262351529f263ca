#pragma once

/// The handle of a window. What it points to is the operating system's own affair.
using HWND = struct WinWindow*;
