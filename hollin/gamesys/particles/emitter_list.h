/*
 * Keeps the emitters of one manager or layer in an array that owns them, and passes updates,
 * drawing and totals on to each. New emitters go at the end. Removing one either closes the gap or
 * leaves a null place, so every walk through the array has to allow for nulls. Pointers to the
 * remaining emitters outlast removal and sorting, but indexes do not.
 */
#pragma once

#include <algorithm>
#include <memory>

#include "hollin/gamesys/array.h"
#include "hollin/gamesys/particles/emitter.h"
#include "hollin/gfx/package/package_manager.h"

/// As an emitter's maximum number of particles: the one in its record.
inline constexpr int kRecordMaxParticles = -1;

/// What a manager is told about a new emitter.
struct EmitterOrder {
    const tagGsEmitter* record = nullptr;  ///< Null for the default settings.
    TGXPOINT position;
    int frame = 0;
    int maxParticles = kRecordMaxParticles;
    bool generating = false;
    bool screenRelative = false;
    bool followCamera = false;
};

/// Owns emitters, which it updates and draws in order. A place may be empty.
template <class Emitter>
class EmitterList {
public:
    static constexpr int kMaxEmitters = 128;
    static constexpr int kNotFound = -1;

    int count() const { return m_emitters.GetCount(); }
    /// Null out of range.
    Emitter* at(int index) const {
        return index >= 0 && index < count() ? m_emitters[index].get() : nullptr;
    }

    int indexOf(const Emitter* emitter) const {
        for (int i = 0; emitter != nullptr && i < count(); ++i) {
            if (at(i) == emitter) {
                return i;
            }
        }
        return kNotFound;
    }

    /// Null when the list is full.
    Emitter* create(const EmitterOrder& order) {
        // Empty places count towards the limit, since a new emitter never fills one.
        if (count() >= kMaxEmitters) {
            return nullptr;
        }
        const tagGsEmitter record = order.record ? *order.record : tagGsEmitter{};
        // Resolved here, because the emitter's constructor takes the number as it comes.
        const int maxParticles =
            order.maxParticles == kRecordMaxParticles ? record.maxParticles : order.maxParticles;
        m_emitters.Add(
            std::make_unique<Emitter>(&record, order.frame, maxParticles, order.generating));
        Emitter* emitter = at(count() - 1);
        emitter->SetPosition(order.position.x, order.position.y, false);
        emitter->SetScreenRelative(order.screenRelative);
        emitter->SetFollowCamera(order.followCamera);
        return emitter;
    }

    /// Deletes any emitter. One of this list's leaves its place empty, unless the later ones are
    /// to move down.
    void destroy(Emitter* emitter, bool closeGap) {
        const int index = indexOf(emitter);
        if (index == kNotFound) {
            // An emitter from outside the list must have been made with `new` and have no other
            // owner. Null ends up here as well, and deleting it does nothing.
            delete emitter;
        } else if (closeGap) {
            m_emitters.Remove(index);
        } else {
            m_emitters[index].reset();
        }
    }

    void clear() { m_emitters.Clear(); }

    void update(int cameraX, int cameraY) {
        for (int i = 0; i < count();) {
            Emitter* emitter = at(i);
            if (emitter && emitter->UpdateEmitter(cameraX, cameraY) == EMITTER_FINISHED &&
                emitter->IsAutoDelete()) {
                // The later emitters move down, so `i` stays put to reach the one that takes this
                // place.
                m_emitters.Remove(i);
            } else {
                ++i;
            }
        }
    }

    void draw(const CGxPZxMgr* package) const {
        if (package != nullptr) {
            forEach([package](const Emitter& emitter) {
                // A frame that comes back null is skipped by `RenderEmitter`.
                emitter.RenderEmitter(package->GetFrame(emitter.GetFrameIndex()));
            });
        }
    }

    // Emitters do not fall silent at once: each goes on until its count reaches its maximum. One
    // with 40 counted of 128 may still emit 88.
    void stopGenerating() {
        forEach([](Emitter& emitter) { emitter.SetGenerating(false); });
    }

    int particleCount() const {
        int total = 0;
        forEach([&total](const Emitter& emitter) { total += emitter.GetCount(); });
        return total;
    }

    void sortByY() {
        // An empty place sorts as y 0, ahead of emitters with a positive y. Emitters at the same y
        // may change places, since `std::sort` keeps no order among equals.
        const auto yOf = [](const auto& emitter) { return emitter ? emitter->GetPosition().y : 0; };
        std::sort(m_emitters.begin(), m_emitters.end(),
                  [&yOf](const auto& a, const auto& b) { return yOf(a) < yOf(b); });
    }

private:
    // Being const does not make the emitters const, because a const `unique_ptr` still gives a
    // mutable object. `stopGenerating` relies on that.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& emitter : m_emitters) {
            if (emitter) {
                visit(*emitter);
            }
        }
    }

    CGsArray<std::unique_ptr<Emitter>> m_emitters;
};
