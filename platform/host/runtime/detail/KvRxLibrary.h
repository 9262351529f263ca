#pragma once

#include <filesystem>
#include <string>

// The operating system's shared libraries, as the module loader needs them.
namespace KvRxLibrary {

/// The folder of the library that holds the module loader.
std::filesystem::path LoaderFolder();

/// The name of `file` without its folder, as the system spells it.
std::wstring FileName(const std::filesystem::path& file);

/// Opens the library at `file`, keeping its symbols to itself. Throws `std::runtime_error` with the
/// system's reason when it cannot.
void* Open(const std::filesystem::path& file);

/// Closes a library that `Open` gave; the last close unloads it and runs its static destructors.
void Close(void* library);

/// The function called `name` that `library` itself defines and exports, or null: a function of a
/// library that it links against does not count.
void* OwnFunction(void* library, const std::filesystem::path& file, const char* name);

} // namespace KvRxLibrary
