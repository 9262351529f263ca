#pragma once

#include "KvDbMemoryDwgFiler.h"

#include <cstdint>
#include <span>

/// Told of each input that a DWG reader took whole and of the bytes that it was written back as. The
/// replay of the seeds sets it, to hold that records read on one system are written back alike.
inline void (*gWrittenBack)(std::span<const std::uint8_t> input,
                            const KvDbMemoryDwgFiler::Bytes& written) = nullptr;
