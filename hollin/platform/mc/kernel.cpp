/*
 * Provides the handset's heap, clock, log, properties and assets on top of the C library and the
 * Java bridge. Reading an asset takes two steps that share `g_fileName`: a selection stores a name
 * there, and the read uses whichever name was stored last. Allocation and release share a counter
 * in the same way, so a block must come from and go back through these calls.
 */
#include "hollin/platform/mc/kernel.h"

#include <sys/time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "hollin/platform/jni/java_bridge.h"
#include "hollin/platform/jni/log.h"

int alocCount = 0;

namespace {

constexpr size_t kLogLineCapacity = 1024;
constexpr std::string_view kPhoneModel = "IPHONE";
constexpr int kDeviceIdCapacity = 64;
constexpr int kResourceId = 1;

// Empty when nothing is selected. A name may have up to 511 characters.
char g_fileName[512] = {};

// A negative int passed as a size turns into a huge `size_t`, so this refuses it before the C
// library sees it.
bool isAllocatable(size_t size) {
    return size <= static_cast<size_t>(MC_knlGetTotalMemory());
}

void* counted(void* block) {
    if (block) {
        ++alocCount;
    }
    return block;
}

}  // namespace

void* MC_knlCalloc(size_t size) {
    // A size of 0 becomes 1, because `calloc` may answer 0 with null, which a caller would take
    // for a lack of memory.
    return isAllocatable(size) ? counted(std::calloc(std::max<size_t>(size, 1), 1)) : nullptr;
}

void* MC_knlAlloc(size_t size) {
    return isAllocatable(size) ? counted(std::malloc(std::max<size_t>(size, 1))) : nullptr;
}

void MC_knlFree(void* block) {
    if (block) {
        --alocCount;
        std::free(block);
    }
}

int64_t MC_knlCurrentTime() {
    timeval now{};
    gettimeofday(&now, nullptr);
    // The seconds are widened first, so that the product does not overflow where `tv_sec` has 32
    // bits.
    return int64_t{now.tv_sec} * 1000 + now.tv_usec / 1000;
}

int MC_knlPrintk(const char* format, ...) {
    char line[kLogLineCapacity];
    va_list arguments;
    va_start(arguments, format);
    // The result is ignored on purpose: a long line is cut to 1023 characters and still logged.
    formatBounded(line, sizeof line, format, arguments);
    va_end(arguments);
    std::fputs(line, stdout);
    NATIVE_LOG("%s", line);
    return 0;
}

int formatBounded(char* buffer, size_t capacity, const char* format, va_list arguments) {
    const int length = std::vsnprintf(buffer, capacity, format, arguments);
    // `vsnprintf` returns the length that the whole text needs: with a capacity of 8, a length of
    // 7 fits and 8 is cut. A negative length, a formatting error, also gives `M_E_SHORTBUF`.
    return length >= 0 && static_cast<size_t>(length) < capacity ? M_E_SUCCESS : M_E_SHORTBUF;
}

int MC_knlSprintk(char* buffer, size_t capacity, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int result = formatBounded(buffer, capacity, format, arguments);
    va_end(arguments);
    return result;
}

int MC_knlGetSystemProperty(const char* name, char* buffer, int size) {
    NATIVE_LOG("MC_knlGetSystemProperty(%s)", name);
    if (std::strcmp(name, "PHONEMODEL") == 0) {
        if (size <= static_cast<int>(kPhoneModel.size())) {
            return M_E_SHORTBUF;
        }
        // Six characters are copied and the seventh byte is left as it was, so the caller has to
        // clear the buffer beforehand.
        kPhoneModel.copy(buffer, kPhoneModel.size());
        return M_E_SUCCESS;
    }
    if (std::strcmp(name, "PHONENUMBER") == 0) {
        if (size < kDeviceIdCapacity) {
            return M_E_SHORTBUF;
        }
        getDeviceID(buffer, static_cast<size_t>(size));
        return M_E_SUCCESS;
    }
    NATIVE_LOG(">>>>>>>>> MC_knlGetSystemProperty: M_E_INVALID");
    return M_E_INVALID;
}

bool selectResource(const char* name) {
    const bool fits = MC_knlSprintk(g_fileName, "%s", name) == M_E_SUCCESS;
    if (!fits) {
        // A cut name could match a different asset, so the selection is dropped and the next read
        // gives `M_E_NOENT`.
        g_fileName[0] = '\0';
    }
    return fits;
}

int MC_knlGetResourceID(const char* name, int* length) {
    if (!selectResource(name)) {
        return M_E_LONGNAME;
    }
    const int assetLength = isAssetExist(name);
    // An empty asset counts as missing, and `*length` is not written on failure.
    if (assetLength < 1) {
        g_fileName[0] = '\0';
        return M_E_NOENT;
    }
    *length = assetLength;
    return kResourceId;
}

int MC_knlGetResource(int /*id*/, void* buffer, int size) {
    if (!buffer || size < 0) {
        return M_E_INVALID;
    }
    if (g_fileName[0] == '\0') {
        return M_E_NOENT;
    }
    // The selection stays after a read, so the same asset can be read again.
    return readAssets(g_fileName, buffer, size) ? M_E_SUCCESS : M_E_ERROR;
}
