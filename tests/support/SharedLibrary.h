#pragma once

// Shared libraries as a test opens and looks into them, on either system.
namespace SharedLibrary {

/// The library of that file name if the process holds it, or null. It is not held any longer for this.
void* FindLoaded(const char* fileName);

/// Opens the library at `path` for the caller, keeping its symbols to itself; null when it cannot.
void* Open(const char* path);

/// Closes what `Open` gave.
void Close(void* library);

/// The exported function `name` of `library`, or null.
void* Function(void* library, const char* name);

} // namespace SharedLibrary
