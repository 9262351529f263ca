#pragma once

/// Marks a header-only interface or exception that crosses libraries, so that casts and handlers
/// see one type everywhere.
#define ZEL_INTERFACE [[gnu::visibility("default")]]
