// Deferred calls, and the runnables built on them. Each call waits for a posted event, and this
// platform drops those, so it runs only if its event is sent by hand. Timed work uses `CGxTimer`.
#pragma once

#include <cstdint>

struct TGXCALLBACK {
    TGXCALLBACK* next = nullptr;
    void (*cancel)(TGXCALLBACK*) = nullptr;  ///< Set while the record is queued, as `self` is.
    TGXCALLBACK* self = nullptr;
    void (*function)(void*) = nullptr;
    void* parameter = nullptr;
};

/// Runs the record if it heads the queue. Any other pointer is ignored and never followed.
void GcxCallbackDo(TGXCALLBACK* record, intptr_t p1);

class CGxCallback {
public:
    using Function = void (*)(void* parameter);

    explicit CGxCallback(Function function = nullptr, void* parameter = nullptr);
    CGxCallback(const CGxCallback&) = delete;
    CGxCallback& operator=(const CGxCallback&) = delete;
    ~CGxCallback() { Cancel(); }

    /// Moves the call to the tail of the queue and posts its event.
    void Set();
    void Set(Function function, void* parameter);
    void Cancel();
    bool IsQueued() const { return m_record.cancel != nullptr; }

private:
    TGXCALLBACK m_record;
};

/// The oldest queued record.
extern TGXCALLBACK* s_pcbHead;

/// Work that is queued again for as long as `DoRunnable` returns non-zero.
class CGxCBRunnable {
public:
    virtual ~CGxCBRunnable() = default;

    virtual int DoRunnable() = 0;
    virtual void OnRunnable();
    virtual void SetRunnable() { m_callback.Set(); }
    virtual void CancelRunnable() { m_callback.Cancel(); }

    static void CBRunnable(void* runnable);

private:
    CGxCallback m_callback{CBRunnable, this};
};

/// The same at a fixed rate: a delivery that comes early only queues the work again.
class CGxCBRunnableC101 : public CGxCBRunnable {
public:
    explicit CGxCBRunnableC101(uint32_t periodMs) : m_periodMs(periodMs) {}

    void OnRunnable() override;
    void SetRunnable() override;

private:
    uint32_t m_periodMs = 0;
    int64_t m_nextDue = 0;
};
