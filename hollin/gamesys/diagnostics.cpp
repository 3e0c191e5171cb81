/*
 * Writes memory figures and exit messages to the kernel's log, and passes exit requests on to the
 * kernel.
 */
#include "hollin/gamesys/diagnostics.h"

#include <algorithm>

#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/runtime/block_memory.h"

void GsPutMemoryInfo(const char* title) {
    static int32_t s_mostUsed = 0;
    const int32_t total = MC_knlGetTotalMemory();
    const int32_t free = MC_knlGetFreeMemory();
    // The heap's maximum is the highest use seen at any call of this function, so a peak between
    // two calls goes unnoticed.
    s_mostUsed = std::max(s_mostUsed, total - free);

    uint32_t blockTotal = 0;
    uint32_t blockUsed = 0;
    uint32_t blockMostUsed = 0;
    Gcx_MM_States(&blockTotal, &blockUsed, &blockMostUsed);

    MC_knlPrintk("< ================= %s ================= >\r\n", title);
    MC_knlPrintk("< TotalHeap:%d, Free:%d, Used:%d[max:%d] >\r\n", total, free, total - free,
                 s_mostUsed);
    MC_knlPrintk("< StaticMem:%d, CurUsed:%d, MaxUsed:%d >\r\n", blockTotal, blockUsed,
                 blockMostUsed);
}

void GsExitLog(int code, const char* message) {
    // Printed through "%s" so that a per cent sign in the message is not taken as a format.
    MC_knlPrintk("%s", message);
    GsExit(code);
}

void GsExit(int code) {
    MC_knlExit(code);
}
