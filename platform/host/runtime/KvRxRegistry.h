#pragma once

#include "KvRxDictionary.h"
#include "KvRxDynamicLinker.h"

/// The keys of the system registry.
inline constexpr const wchar_t* kKvrxServiceDictionary = L"ServiceDictionary";
inline constexpr const wchar_t* kKvrxDynamicLinker = L"DynamicLinker";

/// The system registry, which starts with the service dictionary and the dynamic linker. Never null.
KVRX_EXPORT KvRxDictionary* kvrxSysRegistry();

/// The registry's "ServiceDictionary"; null when that entry is missing or of another class.
KVRX_EXPORT KvRxDictionary* kvrxServiceDictionary();

/// The registry's "DynamicLinker"; null when that entry is missing or of another class.
KVRX_EXPORT KvRxDynamicLinker* kvrxDynamicLinker();

/// True when the service dictionary has an entry of that name.
KVRX_EXPORT bool kvrxServiceIsRegistered(const wchar_t* name);
