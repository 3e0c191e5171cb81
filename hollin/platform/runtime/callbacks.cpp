/*
 * Defers function calls through a linked queue of records, with an event posted for each one
 * queued. `Set` appends a record and posts its address, and `GcxCallbackDo` runs a record only
 * when it is at the head. The queue links the records themselves, so one must stay in place while
 * queued. Runnables build on this by queuing themselves again.
 */
#include "hollin/platform/runtime/callbacks.h"

#include <algorithm>

#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/runtime/events.h"

TGXCALLBACK* s_pcbHead = nullptr;

namespace {

/// The link that points at a queued record; for null, the one that ends the queue.
TGXCALLBACK*& linkTo(const TGXCALLBACK* record) {
    TGXCALLBACK** link = &s_pcbHead;
    while (*link != record) {
        link = &(*link)->next;
    }
    return *link;
}

void dequeue(TGXCALLBACK* record) {
    linkTo(record) = record->next;
    record->next = nullptr;
    record->cancel = nullptr;
    record->self = nullptr;
}

}  // namespace

void GcxCallbackDo(TGXCALLBACK* record, intptr_t /*p1*/) {
    // Cancelling does not withdraw the posted event, so a record that is no longer queued must be
    // ignored here.
    if (record && record == s_pcbHead) {
        // Taken off before the call, so that the function can queue the same record again.
        dequeue(record);
        if (record->function) {
            record->function(record->parameter);
        }
    }
}

CGxCallback::CGxCallback(Function function, void* parameter) {
    m_record.function = function;
    m_record.parameter = parameter;
}

void CGxCallback::Set() {
    if (!m_record.function) {
        return;
    }
    // Appending a record that is already the last one would link it to itself and make the queue
    // endless.
    Cancel();
    linkTo(nullptr) = &m_record;
    m_record.cancel = dequeue;
    m_record.self = &m_record;
    GxPostEvent(GX_EVENT_CALLBACK, 0, reinterpret_cast<intptr_t>(&m_record));
}

void CGxCallback::Set(Function function, void* parameter) {
    m_record.function = function;
    m_record.parameter = parameter;
    Set();
}

void CGxCallback::Cancel() {
    if (IsQueued()) {
        m_record.cancel(m_record.self);
    }
}

void CGxCBRunnable::OnRunnable() {
    if (DoRunnable() != 0) {
        m_callback.Set();
    }
}

void CGxCBRunnable::CBRunnable(void* runnable) {
    static_cast<CGxCBRunnable*>(runnable)->OnRunnable();
}

void CGxCBRunnableC101::SetRunnable() {
    CGxCBRunnable::SetRunnable();
    m_nextDue = MC_knlCurrentTime() + m_periodMs;
}

void CGxCBRunnableC101::OnRunnable() {
    const int64_t now = MC_knlCurrentTime();
    if (m_nextDue <= now) {
        // A late run drops missed periods: due at 100 with a period of 50, a run at 120 sets 150,
        // but one at 300 sets 300.
        m_nextDue = std::max(m_nextDue + m_periodMs, now);
        CGxCBRunnable::OnRunnable();
    } else {
        // The base version is named because this class's own would push the due time back at every
        // early check.
        CGxCBRunnable::SetRunnable();
    }
}
