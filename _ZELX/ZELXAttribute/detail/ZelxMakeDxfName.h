#pragma once

/// `name` as a wide text, in the one buffer that all classes of the module share: the next call
/// overwrites it.
const wchar_t* ZelxMakeDxfName(const char* name);
