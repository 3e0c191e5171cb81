/*
 * Keeps timed callbacks in a doubly linked list, newest at the head, and fires those whose
 * processor time has come. `fireTimers` walks the list towards older entries, while callbacks may
 * add, stop or free entries, so a shared cursor and the `firing` flag keep the walk and the
 * running entry valid. A `Timer` puts itself in the list as the retained target of a repeating
 * entry.
 */
#include "ksr/engine/foundation/timing/ns_timer.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "ksr/engine/foundation/math/scalar_math.h"

NSTimer::Entry* NSTimer::root = nullptr;
NSTimer::Entry* NSTimer::tail = nullptr;

namespace {

using Entry = NSTimer::Entry;

constexpr double kMicrosecondsPerSecond = 1000000;

/// Where `fireTimers` goes on. Unlinking that entry moves it along, so a callback may free it.
Entry* s_nextToVisit = nullptr;

/// The handset's `clock` wraps at 32 bits, so only its differences are trusted.
int64_t processorMicroseconds() {
    static uint32_t s_lastReading = 0;
    static int64_t s_total = 0;
    const auto reading = static_cast<uint32_t>(clock());
    // Unsigned subtraction bridges the wrap: from 0xFFFFFFF0 to 0x10 it adds 0x20. Two readings
    // must lie less than 2^32 ticks apart.
    s_total += static_cast<uint32_t>(reading - s_lastReading);
    s_lastReading = reading;
    return s_total;
}

Entry* addNewEntry(NSTimer::Callback callback, NSObject* target, double seconds) {
    auto* entry = new Entry;
    entry->callback = callback;
    entry->target = retained(target);
    entry->interval = truncateToInt(seconds * kMicrosecondsPerSecond);
    entry->fireTime = processorMicroseconds() + entry->interval;
    NSTimer::addEntry(entry);
    return entry;
}

/// An entry whose callback is running is left for `fire` to free.
void discard(Entry* entry) {
    // `fire` still reads the entry after its callback returns. These two flags send it to the
    // branch that discards the entry.
    if (entry->firing) {
        entry->repeats = false;
        entry->owned = true;
        return;
    }
    // Unlinked before the target is released, since that release may destroy the target and run
    // code that uses the list.
    NSTimer::removeEntry(entry);
    const std::unique_ptr<Entry> freed(entry);
    releaseAndClear(freed->target);
}

void fire(Entry* entry, int64_t now) {
    entry->firing = true;
    entry->callback(entry->target);
    entry->firing = false;
    if (entry->repeats) {
        // Keeps the rhythm without catching up on missed firings. Due at 1000 with an interval of
        // 500, it moves to 1500 if now is 1200, but to 2700 if now is 2700, and so fires again on
        // the next tick.
        entry->fireTime = std::max(entry->fireTime + entry->interval, now);
    } else if (entry->owned) {
        discard(entry);
    } else {
        // The `NSTimer` still points to this entry and frees it in its `dealloc`.
        NSTimer::removeEntry(entry);
    }
}

}  // namespace

NSTimer* NSTimer::schedule(Callback callback, NSObject* target, double seconds, bool repeats) {
    auto* timer = new NSTimer;
    timer->entry = addNewEntry(callback, target, seconds);
    timer->entry->repeats = repeats;
    return timer;
}

Entry* NSTimer::registerDelayedObjectCall(Callback callback, NSObject* object, double seconds) {
    Entry* entry = addNewEntry(callback, object, seconds);
    // The entry is freed after it fires, so the returned pointer must not be used after that.
    entry->owned = true;
    return entry;
}

void NSTimer::addEntry(Entry* entry) {
    if (entry->linked) {
        return;
    }
    // New entries go in at the head, behind the walk, so one added by a callback waits for the
    // next tick.
    entry->next = root;
    entry->prev = nullptr;
    (root != nullptr ? root->prev : tail) = entry;
    root = entry;
    entry->linked = true;
}

void NSTimer::removeEntry(Entry* entry) {
    if (!entry->linked) {
        return;
    }
    if (s_nextToVisit == entry) {
        s_nextToVisit = entry->next;
    }
    (entry->prev != nullptr ? entry->prev->next : root) = entry->next;
    (entry->next != nullptr ? entry->next->prev : tail) = entry->prev;
    entry->linked = false;
}

void NSTimer::fireTimers() {
    const int64_t now = processorMicroseconds();
    for (Entry* entry = root; entry != nullptr; entry = s_nextToVisit) {
        // Set before firing, because the entry may be gone afterwards.
        s_nextToVisit = entry->next;
        if (now >= entry->fireTime) {
            fire(entry, now);
        }
    }
}

void NSTimer::removeAllEntries() {
    // Starts from the head each time, as releasing a target may change the list. Entries that
    // belong to an `NSTimer` are unlinked but not freed.
    while (Entry* entry = root) {
        removeEntry(entry);
        if (entry->owned) {
            discard(entry);
        }
    }
}

void NSTimer::invalidate() {
    dealloc();
}

void NSTimer::dealloc() {
    if (entry != nullptr) {
        discard(entry);
    }
    NSObject::dealloc();
}

Timer* Timer::init() {
    return this;
}

void Timer::dealloc() {
    stopTimer();
    NSObject::dealloc();
}

bool Timer::isTimerStarted() const {
    return nsTimer != nullptr;
}

void Timer::startTimer() {
    nsTimer = NSTimer::schedule(timer_internalUpdate, this, interval, true);
}

void Timer::stopTimer() {
    // Invalidating may give up the last reference to this object.
    if (NSTimer* started = std::exchange(nsTimer, nullptr)) {
        started->invalidate();
    }
}

void Timer::setTimerInterval(float seconds) {
    interval = seconds;
    if (isTimerStarted()) {
        // Stopping may release the last reference before starting retains the object again.
        const KeepAlive self(this);
        stopTimer();
        startTimer();
    }
}

void Timer::internalUpdate() {
    update();
}

void Timer::timer_internalUpdate(NSObject* timer) {
    static_cast<Timer*>(timer)->internalUpdate();
}
