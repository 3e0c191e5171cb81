// Timed calls on the process's processor clock, fired by the frame tick.
#pragma once

#include <cstdint>

#include "ksr/engine/foundation/objects/ns_object.h"

class NSTimer : public NSObject {
public:
    using Callback = void (*)(NSObject* target);

    /// Times are microseconds of processor time.
    struct Entry {
        int64_t fireTime = 0;
        int64_t interval = 0;
        bool repeats = false;
        bool linked = false;
        bool owned = false;  ///< By the list, which frees it after its last firing.
        bool firing = false;
        Callback callback = nullptr;
        NSObject* target = nullptr;  ///< Retained.
        Entry* next = nullptr;       ///< The next older one.
        Entry* prev = nullptr;
    };

    /// The caller owns the timer.
    static NSTimer* schedule(Callback callback, NSObject* target, double seconds, bool repeats);
    /// One call, for which the caller has nothing to release.
    static Entry* registerDelayedObjectCall(Callback callback, NSObject* object, double seconds);

    static void addEntry(Entry* entry);
    static void removeEntry(Entry* entry);
    /// Fires what is due, newest first. A callback may add and end any timer, its own too.
    static void fireTimers();
    static void removeAllEntries();

    /// Destroys the timer at once, whatever its reference count.
    virtual void invalidate();
    void dealloc() override;

    static Entry* root;  ///< The newest entry.
    static Entry* tail;

private:
    Entry* entry = nullptr;
};

/// The base of objects that want a periodic `update`. While started, it keeps itself alive.
class Timer : public NSObject {
public:
    Timer* init() override;
    void dealloc() override;

    virtual bool isTimerStarted() const;
    virtual void startTimer();
    virtual void stopTimer();
    virtual void update() {}
    /// A started timer begins a whole new interval. With 0 it fires on every tick.
    virtual void setTimerInterval(float seconds);
    virtual void internalUpdate();

    static void timer_internalUpdate(NSObject* timer);

private:
    NSTimer* nsTimer = nullptr;
    double interval = 0;
};
