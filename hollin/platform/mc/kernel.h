// The handset's memory, clock, log, system properties and assets.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "hollin/platform/mc/error_codes.h"

/// Blocks from `MC_knlCalloc` and `MC_knlAlloc` that have not been freed. A diagnostic only.
extern int alocCount;

/// Null when memory is short, as it is for any size above `MC_knlGetTotalMemory`.
void* MC_knlCalloc(size_t size);
void* MC_knlAlloc(size_t size);
void MC_knlFree(void* block);

inline int32_t MC_knlGetTotalMemory() {
    return INT32_MAX;
}
inline int32_t MC_knlGetFreeMemory() {
    return INT32_MAX;
}

struct KnlDeleter {
    void operator()(void* block) const { MC_knlFree(block); }
};
/// Owns a block from `MC_knlCalloc`, `GcxLoadResData` or `GxUncompressZT1`.
using KnlBuffer = std::unique_ptr<uint8_t[], KnlDeleter>;

/// The wall clock in milliseconds since 1970.
int64_t MC_knlCurrentTime();
inline int MC_knlTimeZoneDiffTime() {
    return 0;
}

/// Writes to standard output and to the Android log.
[[gnu::format(printf, 1, 2)]] int MC_knlPrintk(const char* format, ...);

/// These give 0, or `M_E_SHORTBUF` when the text had to be cut. It is terminated either way.
int formatBounded(char* buffer, size_t capacity, const char* format, va_list arguments);
[[gnu::format(printf, 3, 4)]] int MC_knlSprintk(char* buffer, size_t capacity, const char* format,
                                                ...);

template <size_t Capacity>
[[gnu::format(printf, 2, 3)]] int MC_knlSprintk(char (&buffer)[Capacity], const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int result = formatBounded(buffer, Capacity, format, arguments);
    va_end(arguments);
    return result;
}

/// "PHONEMODEL" needs 7 bytes and writes no terminator; "PHONENUMBER" needs 64.
int MC_knlGetSystemProperty(const char* name, char* buffer, int size);
inline int MC_knlSetSystemProperty(const char* /*name*/, const char* /*value*/) {
    return 0;
}

/// Selects the asset that the next `MC_knlGetResource` reads, and gives its length. The id that it
/// returns is the same for every asset; a missing one gives `M_E_NOENT`.
int MC_knlGetResourceID(const char* name, int* length);
/// Selects an asset that is known to exist, without asking the shell. False for a name too long.
bool selectResource(const char* name);
/// Copies the first `size` bytes of the selected asset, and fails when it has fewer.
int MC_knlGetResource(int id, void* buffer, int size);

// Only the shell can end the application, and there are no other programs to manage.
inline void MC_knlExit(int /*code*/) {}
inline int MC_knlExecute(const char* /*program*/) {
    return 0;
}
inline int MC_knlLoad(const char* /*library*/) {
    return 0;
}
inline int MC_knlUnload(int /*id*/) {
    return 0;
}
inline void* MC_knlGetDllInterface(const char* /*name*/) {
    return nullptr;
}
inline int MC_knlProgramStop(int /*id*/) {
    return 0;
}
inline int MC_knlGetCurProgramID() {
    return 0;
}
inline int MC_knlGetParentProgramID() {
    return 0;
}
inline int MC_knlGetAppManagerID() {
    return 0;
}
inline int MC_knlGetProgramInfo(int* /*buffer*/, int /*size*/) {
    return 0;
}
inline int MC_knlGetAccessLevel() {
    return 0;
}
inline int MC_knlGetProgramName(char* /*buffer*/, int /*size*/) {
    return 0;
}
inline int MC_knlGetExecNames(char* /*buffer*/, int /*size*/) {
    return 0;
}
