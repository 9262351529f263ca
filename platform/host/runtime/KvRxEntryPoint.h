#pragma once

namespace KvRx {

/// The version of the host's programming interface that these headers describe.
inline constexpr int kApiVersion = 1;

/// The messages that the host sends to a module.
enum AppMsgCode
{
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
};

/// A module's answer to a message.
enum AppRetCode
{
    kRetOK = 0,
    kRetError = 3,
};

} // namespace KvRx

/// Exports one of the two functions by which the host knows a library.
#ifdef _WIN32
#define KVRX_HOST_FUNCTION __declspec(dllexport)
#else
#define KVRX_HOST_FUNCTION [[gnu::visibility("default")]]
#endif

extern "C" {

/// Defined by every library that is built for the host: the interface version it was built with.
KVRX_HOST_FUNCTION int kvrxGetApiVersion();

/// Defined by every module: receives the host's messages.
KVRX_HOST_FUNCTION KvRx::AppRetCode kvrxEntryPoint(KvRx::AppMsgCode message, void* packet);
}
