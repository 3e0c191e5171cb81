#include "hollin/platform/mc/timers.h"

#include "hollin/platform/mc/kernel.h"

namespace {

_MCTimer* s_armedTimers = nullptr;

/// The link that points at `record`; for null, the one that ends the list.
_MCTimer*& linkTo(const _MCTimer* record) {
    _MCTimer** link = &s_armedTimers;
    while (*link != record) {
        link = &(*link)->link;
    }
    return *link;
}

_MCTimer* nextToFire() {
    _MCTimer* record = s_armedTimers;
    while (record && !record->firesInThisPass) {
        record = record->link;
    }
    return record;
}

}  // namespace

void MC_knlDefTimer(_MCTimer* record, MC_TimerCallback callback) {
    record->callback = callback;
}

int MC_knlSetTimer(_MCTimer* record, int64_t timeoutMs, void* parameter) {
    MC_knlUnsetTimer(record);
    record->timeout = timeoutMs;
    record->due = MC_knlCurrentTime() + timeoutMs;
    record->parameter = parameter;
    record->armed = true;
    linkTo(nullptr) = record;
    return M_E_SUCCESS;
}

void MC_knlUnsetTimer(_MCTimer* record) {
    if (record->armed) {
        linkTo(record) = record->link;
        record->link = nullptr;
        record->armed = false;
        record->firesInThisPass = false;
    }
}

void threadCallback() {
    const int64_t now = MC_knlCurrentTime();
    for (_MCTimer* record = s_armedTimers; record; record = record->link) {
        record->firesInThisPass = record->due <= now;
    }
    // The list is searched afresh each time, since a callback may destroy any record in it.
    while (_MCTimer* record = nextToFire()) {
        MC_knlUnsetTimer(record);
        if (record->callback) {
            record->callback(record, record->parameter);
        }
    }
}
